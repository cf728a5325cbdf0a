#!/usr/bin/env bash
# The layer rules of the source tree, checked on the sources:
# - asio stays inside the socket layer: only the .cpp files of src/runtime/net include it;
# - the runtime knows nothing of the game or the launcher;
# - the display tree knows no mediator map (src/runtime/display includes nothing of the context);
# - the network core lists no protocol family (src/game/network/impl includes no family);
# - the game reaches files only through the runtime (no streams, stdio or filesystem calls);
# - the screen manager's folder names no screen or pop-up (the catalogues on top make them);
# - the top folder (src/game/shell: start-up, context, catalogues) is included only from
#   itself and from outside the game; the ground headers below every layer (src/game/ground:
#   settings, constants, the platform facade) include nothing of the game above them;
# - no header include loop under src/, and no view header (src/game/ui) that brings in the
#   JSON library, directly or through what it includes (needs python3; skipped without it).
#   scripts/check_layers.sh [source dir] [build dir [translation unit]]
# With a build dir (its compile_commands.json), the translation unit (by default the login
# screen's mediator) is also preprocessed and its output searched for asio, and its compile
# time is printed.
set -euo pipefail

src_dir=${1:-$(cd "$(dirname "$0")/.." && pwd)}
build_dir=${2:-}
unit=${3:-src/game/ui/Screen/login/LoginScreenMediator.cpp}
cd "$src_dir"

status=0
include='^[[:space:]]*#[[:space:]]*include[[:space:]]*'
# rule <what> <regex> <folder> [files to leave out (regex)]; with grep_kind=-P the regex is
# a Perl one (for a lookahead).
grep_kind=-E
rule() {
  local found
  found=$(grep -rl "$grep_kind" "$2" "$3" --include='*.h' --include='*.hpp' --include='*.cpp' | grep -vE "${4:-^$}" || true)
  if [ -n "$found" ]; then
    echo "$1:"
    echo "$found" | sed 's/^/  /'
    status=1
  fi
}

rule "asio included outside the .cpp files of src/runtime/net" "${include}[<\"]asio" src '^src/runtime/net/[^/]+\.cpp$'
rule "the runtime includes the game or the launcher" "${include}\"(game|launcher)/" src/runtime
rule "the display tree includes the context" "${include}\"runtime/context/" src/runtime/display
rule "the network core names protocol families" \
  "${include}\"game/network/packets/(account/|gateway/|NetworkFamilies\.h)" src/game/network/impl
rule "the game touches files itself" \
  "${include}<(fstream|cstdio|stdio\.h)>|\bf(open|read|write)\(|std::[io]?fstream|(std::filesystem|\bfs)::(exists|is_[a-z_]+|create_[a-z_]+|remove[a-z_]*|rename|copy[a-z_]*|file_size|[a-z_]*directory_iterator|last_write_time|permissions|status|resize_file|current_path|temp_directory_path)\b" \
  src/game
rule "the screen manager's folder includes a screen or pop-up" \
  "${include}\"game/ui/(Screen|PopScreen|Dialog|Message)/" src/game/manager
rule "a layer of the game includes the top folder" "${include}\"game/shell/" src/game '^src/game/shell/'
grep_kind=-P rule "the ground folder includes a layer above it" \
  '^\s*#\s*include\s*"(launcher/|game/(?!ground/))' src/game/ground

if command -v python3 >/dev/null; then
  python3 - <<'PY' || status=1
import os, re, sys
graph, json_headers = {}, set()
for root, _, files in os.walk("src"):
    for f in files:
        if f.endswith((".h", ".hpp")):
            p = os.path.relpath(os.path.join(root, f), "src")
            text = open(os.path.join("src", p), encoding="utf-8", errors="replace").read()
            graph[p] = [m for m in re.findall(r'^\s*#\s*include\s*"([^"]+)"', text, re.M)
                        if os.path.exists(os.path.join("src", m))]
            if re.search(r'^\s*#\s*include\s*<nlohmann/json\.hpp>', text, re.M):
                json_headers.add(p)
state, loops = {}, []
def visit(node, path):
    state[node] = 1
    path.append(node)
    for nxt in graph.get(node, []):
        if state.get(nxt) == 1:
            loops.append(path[path.index(nxt):] + [nxt])
        elif nxt not in state:
            visit(nxt, path)
    path.pop()
    state[node] = 2
sys.setrecursionlimit(10000)
for n in sorted(graph):
    if n not in state:
        visit(n, [])
for l in loops:
    print("header include loop: " + " -> ".join(l))
# The way from a header to the JSON library, or None.
way = {}
def to_json(node):
    if node not in way:
        way[node] = None  # a loop (reported above) ends the search
        if node in json_headers:
            way[node] = [node]
        else:
            for nxt in graph.get(node, []):
                w = to_json(nxt)
                if w:
                    way[node] = [node] + w
                    break
    return way[node]
heavy = [to_json(h) for h in sorted(graph) if h.startswith("game/ui/") and to_json(h)]
for w in heavy:
    print("a view header brings in the JSON library: " + " -> ".join(w + ["<nlohmann/json.hpp>"]))
sys.exit(1 if loops or heavy else 0)
PY
else
  echo "python3 not found: include loops not checked"
fi

if [ -n "$build_dir" ]; then
  command -v python3 >/dev/null || { echo "python3 is needed to read compile_commands.json"; exit 1; }
  cmd=$(python3 - "$build_dir/compile_commands.json" "$src_dir/$unit" <<'PY'
import json, os, shlex, sys
db, unit = sys.argv[1], os.path.realpath(sys.argv[2])
for e in json.load(open(db)):
    if os.path.realpath(os.path.join(e["directory"], e["file"])) == unit:
        args = shlex.split(e["command"]) if "command" in e else e["arguments"]
        out, skip = [], False
        for a in args:
            if skip:
                skip = False
            elif a == "-o":
                skip = True
            else:
                out.append(a)
        print(shlex.join(out))
        break
PY
)
  [ -n "$cmd" ] || { echo "$unit is not in $build_dir/compile_commands.json"; exit 1; }
  pre=$(cd "$build_dir" && eval "$cmd -E -o -")
  lines=$(grep -cE '^# [0-9]+ "[^"]*/asio/' <<<"$pre" || true)
  echo "$unit: $(wc -l <<<"$pre") preprocessed lines, $lines line markers from asio headers"
  [ "$lines" -eq 0 ] || status=1
  start=$(date +%s.%N)
  (cd "$build_dir" && eval "$cmd -o /dev/null")
  end=$(date +%s.%N)
  echo "$unit: compiled in $(python3 -c "print(f'{$end - $start:.2f}')") s"
fi
exit $status
