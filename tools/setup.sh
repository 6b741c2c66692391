#!/usr/bin/env bash
# Installs the Debian 12 packages that the build, the programs and the tests
# need (only the missing ones), as root or through sudo.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config            # the build
  liballegro4-dev liballegro4.4 x11-utils     # Allegro 4 with dat/pat2dat, xmessage for its messages
  libgtest-dev libbenchmark-dev               # unit tests, benchmarks
  nlohmann-json3-dev                          # tests read the JSON lines of the tools
  clang libclang-rt-14-dev                    # libFuzzer and the sanitizers' runtime for clang
  xvfb xdotool imagemagick                    # end-to-end tests of the real programs
  python3 python3-pil fonts-dejavu-core fonts-dejavu-extra sox freepats  # the asset build
  pyflakes3                                   # the Python sources stay clean
  python3-xlib                                # end-to-end tests press the window close button
  dpkg-dev desktop-file-utils groff-base      # the .deb (dpkg-shlibdeps) and the checks of what it installs
  lintian appstream python3-debian            # the .deb passes Debian's checks, its metadata and copyright file parse
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -q
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
