#!/usr/bin/env bash
# Two numbered development packs over the packaged version 3, signed with the development
# key, laid out as the development server serves them (devserver --updates OUT):
#   pack 4: a note file; pack 5: the note again and the game module of the build.
#   scripts/dev_packs.sh [BUILD_DIR] [OUT]
set -euo pipefail
BUILD=${1:-build/launcher}
OUT=${2:-$BUILD/updates}
ROOT=$(cd "$(dirname "$0")/.." && pwd)
CHANNEL=channal_uc
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
rm -rf "$OUT/$CHANNEL"
mkdir -p "$OUT/$CHANNEL" "$WORK/4/pc" "$WORK/5/pc"
echo "development pack 4" > "$WORK/4/pc/update-note.txt"
echo "development pack 5" > "$WORK/5/pc/update-note.txt"
cp "$BUILD/GameMain.so" "$WORK/5/GameMain.so"
"$BUILD/updatepack" pack --tree "$WORK/4" --version 4 --out "$OUT/$CHANNEL"
"$BUILD/updatepack" pack --tree "$WORK/5" --version 5 --out "$OUT/$CHANNEL"
"$BUILD/updatepack" sign --out "$OUT/$CHANNEL" --key "$ROOT/keys/development-only/update-signing.seed"
echo "packs 4 and 5 in $OUT/$CHANNEL"
