#!/usr/bin/env bash
# floor_check_test.sh CXX DOWN_OBJECT UP_OBJECT FLOOR_LIBS...
# Links each object as a floor's shared check, against the player floor and
# the floors below it: the call down links, the call up fails on its symbol.
set -u
cxx="$1" down="$2" up="$3"; shift 3
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
link()
{
    local object="$1"; shift
    "$cxx" -shared -Wl,--no-undefined -o "$out/check.so" "$object" "$@" $(pkg-config --libs allegro) 2>&1
}
if ! msg="$(link "$down" "${@}")"; then
  echo "a call down a floor failed to link:"; echo "$msg"; exit 1
fi
if msg="$(link "$up" "${@}")"; then
  echo "a call up a floor linked"; exit 1
fi
if ! grep -q "undefined reference to \`run_main_menu()'" <<<"$msg"; then
  echo "the call up failed for another reason:"; echo "$msg"; exit 1
fi
