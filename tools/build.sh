#!/usr/bin/env bash
# Configures and builds one build tree:
#   tools/build.sh DIR [--target TARGET] [cmake options...]
# The default tree "build" also builds the datafiles, music and patches into data/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"; shift
target=()
if [[ "${1:-}" == "--target" ]]; then
  target=(--target "$2"); shift 2
fi
cmake -S "$root" -B "$root/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" > "$root/$dir.configure.log" 2>&1 ||
  { cat "$root/$dir.configure.log"; exit 1; }
cmake --build "$root/$dir" -j"$(nproc)" "${target[@]}"
