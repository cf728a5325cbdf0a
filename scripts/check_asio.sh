#!/usr/bin/env bash
# asio stays inside the socket layer: only the .cpp files of src/runtime/net include it, so
# no header under src/ carries it into the game.
#   scripts/check_asio.sh [source dir] [build dir [translation unit]]
# With a build dir (its compile_commands.json), the translation unit (by default the login
# screen's mediator) is also preprocessed and its output searched for asio, and its compile
# time is printed.
set -euo pipefail

src_dir=${1:-$(cd "$(dirname "$0")/.." && pwd)}
build_dir=${2:-}
unit=${3:-src/game/ui/Screen/login/LoginScreenMediator.cpp}
cd "$src_dir"

status=0
leaks=$(grep -rlE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]asio' src \
          --include='*.h' --include='*.hpp' --include='*.cpp' | grep -vE '^src/runtime/net/[^/]+\.cpp$' || true)
if [ -n "$leaks" ]; then
  echo "asio included outside the .cpp files of src/runtime/net:"
  echo "$leaks"
  status=1
fi

if [ -n "$build_dir" ]; then
  command -v python3 >/dev/null || { echo "python3 is needed to read compile_commands.json"; exit 1; }
  cmd=$(python3 - "$build_dir/compile_commands.json" "$src_dir/$unit" <<'EOF'
import json, os, shlex, sys
db, unit = sys.argv[1], os.path.realpath(sys.argv[2])
for e in json.load(open(db)):
    if os.path.realpath(os.path.join(e["directory"], e["file"])) == unit:
        args = shlex.split(e["command"]) if "command" in e else e["arguments"]
        out = []
        skip = False
        for a in args:
            if skip:
                skip = False
                continue
            if a == "-o":
                skip = True
                continue
            out.append(a)
        print(shlex.join(out))
        break
EOF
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
