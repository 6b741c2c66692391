#!/bin/bash
# The .deb: cpack -G DEB builds it; dpkg-deb shows its control fields and its
# files. It depends on exactly what the programs link and on xmessage, holds
# the commands, programs, data, menu entries, AppStream metadata, icons,
# manual pages, copyright file and changelog in the places Debian puts a
# game's, all owned by root and writable by root only. lintian finds no error
# and no warning in it, appstreamcli accepts its metadata, and the version of
# packaging/changelog is the one the package, the README, the manual pages,
# the metadata and the title screen show. Nothing is installed on this
# machine: the package is unpacked into a temporary folder.
source "$(dirname "$0")/e2e_lib.sh"
: "${MOX_BUILD:=$(cd "$MOX_BIN/.." && pwd)}"

[[ -f "$MOX_BUILD/CPackConfig.cmake" ]] || e2e_fail "$MOX_BUILD has no CPack configuration"
for tool in dpkg-deb dpkg-shlibdeps lintian appstreamcli; do
    type -P "$tool" >/dev/null || e2e_fail "$tool is missing (tools/setup.sh installs it)"
done

SCRATCH=$(mktemp -d /tmp/mox-deb-XXXXXX) || e2e_fail "mktemp failed"
(cd "$SCRATCH" && cpack -G DEB --config "$MOX_BUILD/CPackConfig.cmake" -B "$SCRATCH/out") >"$SCRATCH/cpack.log" 2>&1 ||
    { cat "$SCRATCH/cpack.log" >&2; e2e_fail "cpack failed"; }
debs=("$SCRATCH"/out/moxquest_*.deb)
((${#debs[@]} == 1)) && [[ -f "${debs[0]}" ]] || e2e_fail "cpack made no single moxquest_*.deb"
deb=${debs[0]}
[[ "$(basename "$deb")" == "moxquest_"*"_$(dpkg --print-architecture).deb" ]] || e2e_fail "odd package name $deb"

# Control fields.
field() { dpkg-deb -f "$deb" "$1"; }
version=$(sed -nE '1s/^moxquest \(([^)]+)\) .*/\1/p' "$MOX_ROOT/packaging/changelog")
[[ -n "$version" ]] || e2e_fail "packaging/changelog names no version on its first line"
[[ "$(field Version)" == "$version" ]] || e2e_fail "package version $(field Version), changelog $version"
grep -qF "version $version" "$MOX_ROOT/README.md" || e2e_fail "the README does not say version $version"
dpkg-deb -I "$deb" >"$SCRATCH/info" || e2e_fail "dpkg-deb -I failed"
[[ "$(field Package)" == moxquest ]] || e2e_fail "package name $(field Package)"
[[ "$(field Section)" == games ]] || e2e_fail "section $(field Section)"
[[ "$(field Architecture)" == "$(dpkg --print-architecture)" ]] || e2e_fail "architecture $(field Architecture)"
[[ -n "$(field Maintainer)" && -n "$(field Description)" ]] || e2e_fail "no maintainer or description"
depends=$(field Depends)
echo "Depends: $depends"
for needed in liballegro4.4 libc6 x11-utils; do
    grep -Eq "(^|, )$needed( |,|$)" <<<"$depends" || e2e_fail "Depends lacks $needed: $depends"
done
grep -Eq '(^|, )liballegro4\.4 \(>= [^)]+\)' <<<"$depends" || e2e_fail "no version bound on Allegro: $depends"
# Nothing the programs do not use: each dependency is the C/C++ runtime,
# Allegro or xmessage's package.
while read -r dep; do
    name=${dep%% *}
    [[ "$name" =~ ^(liballegro4\.4|libc6|libgcc-s1|libstdc\+\+6|x11-utils)$ ]] || e2e_fail "needless dependency $dep"
done < <(tr ',' '\n' <<<"$depends" | sed 's/^ *//')

# Files: every one in its place, owned by root, writable only by root, and
# nothing outside /usr or written at run time.
dpkg-deb -c "$deb" >"$SCRATCH/contents" || e2e_fail "dpkg-deb -c failed"
paths=$(sed -E 's/^\S+ \S+ +\S+ \S+ \S+ //' "$SCRATCH/contents")
has() { grep -qxF "./usr/$1" <<<"$paths" || e2e_fail "the package lacks /usr/$1"; }
for f in games/moxquest games/moxedit lib/games/moxquest/moxquest lib/games/moxquest/moxedit lib/games/moxquest/moxsolve lib/games/moxquest/user-folder; do
    has "$f"
    grep -qE "^-rwxr-xr-x root/root .* \./usr/$f\$" "$SCRATCH/contents" || e2e_fail "/usr/$f is not a root-owned program"
done
for f in d_player d_tiles d_build_tiles d_sounds d_backgrounds d_system d_portraits d_data patches; do
    has "share/games/moxquest/data/$f.dat"
done
has "share/games/moxquest/data/levels/original levels/level1.map"
has "share/games/moxquest/data/levels/original levels/credits.map"
has "share/games/moxquest/data/levels/original levels/credits.nmv"
has "share/games/moxquest/data/levels/deep dreams/deep dreams.nls"
has "share/games/moxquest/data/levels/deep dreams/dream1.map"
grep -qE '^\./usr/share/games/moxquest/data/music/[^/]+\.mid$' <<<"$paths" || e2e_fail "the package has no music"
for size in 16 32 48 64 128 256; do
    has "share/icons/hicolor/${size}x${size}/apps/moxquest.png"
    has "share/icons/hicolor/${size}x${size}/apps/moxedit.png"
done
for p in moxquest moxedit; do
    has share/applications/org.example.somnara.$p.desktop
    has share/metainfo/org.example.somnara.$p.metainfo.xml
    has share/man/man6/$p.6.gz
done
has share/doc/moxquest/copyright
has share/doc/moxquest/changelog.gz
! grep -vE '^\./(usr/.*)?$' <<<"$paths" | grep -q . || e2e_fail "files outside /usr: $(grep -vE '^\./(usr/.*)?$' <<<"$paths")"
! grep -qE 'settings\.txt|/saves|/src/|\.keep$' <<<"$paths" || e2e_fail "the package holds files of a player's or sources"
! grep -vqE '^\S+ root/root ' "$SCRATCH/contents" || e2e_fail "files not owned by root"
! grep -qE '^\S{5}w|^\S{8}w' "$SCRATCH/contents" || e2e_fail "files writable by others than root"

# Unpacked: the menu entries name the installed commands, the icons are the
# size their folder says, the manual pages format without a warning, and the
# metadata carry the entries' ids.
dpkg-deb -x "$deb" "$SCRATCH/unpacked" || e2e_fail "dpkg-deb -x failed"
usr=$SCRATCH/unpacked/usr   # the package installs under /usr
share=$usr/share
for p in moxquest moxedit; do
    id=org.example.somnara.$p
    entry=$share/applications/$id.desktop
    grep -qx "Exec=/usr/games/$p" "$entry" || e2e_fail "$id.desktop does not run /usr/games/$p"
    grep -qx "Icon=$p" "$entry" || e2e_fail "$id.desktop names no icon $p"
    if type -P desktop-file-validate >/dev/null; then
        out=$(desktop-file-validate "$entry" 2>&1) && [[ -z "$out" ]] || e2e_fail "$id.desktop: $out"
    fi
    for size in 16 48 256; do
        got=$(/usr/bin/convert "$share/icons/hicolor/${size}x${size}/apps/$p.png" -format '%wx%h' info:)
        [[ "$got" == "${size}x${size}" ]] || e2e_fail "the ${size}px icon of $p is $got"
    done
    out=$(zcat "$share/man/man6/$p.6.gz" | groff -man -Tutf8 -ww -z 2>&1) && [[ -z "$out" ]] ||
        e2e_fail "the manual page $p.6 has warnings: $out"
    zcat "$share/man/man6/$p.6.gz" | grep -q '^\.SH FILES' || e2e_fail "$p.6 has no FILES section"
    zcat "$share/man/man6/$p.6.gz" | head -n 1 | grep -qF "\"moxquest $version\"" ||
        e2e_fail "$p.6 is not of version $version: $(zcat "$share/man/man6/$p.6.gz" | head -n 1)"
    metainfo=$share/metainfo/$id.metainfo.xml
    grep -qF "<id>$id</id>" "$metainfo" || e2e_fail "$id.metainfo.xml has another id"
    grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        e2e_fail "$id.metainfo.xml launches no $id.desktop"
    grep -qF "<binary>$p</binary>" "$metainfo" || e2e_fail "$id.metainfo.xml provides no binary $p"
    grep -qF "<release version=\"$version\"" "$metainfo" || e2e_fail "$id.metainfo.xml has no release $version"
done
# The title screen's "Version N" is the package's version.
grep -aqF "Version $version" "$usr/lib/games/moxquest/moxquest" ||
    e2e_fail "the title screen does not show Version $version"
zcat "$share/doc/moxquest/changelog.gz" | cmp -s - "$MOX_ROOT/packaging/changelog" ||
    e2e_fail "changelog.gz is not packaging/changelog"
out=$(/usr/bin/python3 "$MOX_ROOT/tests/e2e/check_copyright.py" "$share/doc/moxquest/copyright" "$MOX_ROOT") ||
    e2e_fail "the copyright file: $out"
out=$(appstreamcli validate-tree --no-net "$SCRATCH/unpacked" 2>&1) || e2e_fail "appstreamcli: $out"

# Debian's own checks of a binary package. Its notes on hardening are only
# informational, but the programs are built with every flag they ask for.
lintian --fail-on error,warning --display-info "$deb" >"$SCRATCH/lintian" 2>&1
status=$?
cat "$SCRATCH/lintian"
((status == 0)) && ! grep -qE '^[EW]: ' "$SCRATCH/lintian" || e2e_fail "lintian reports errors or warnings"
! grep -q 'hardening-no-' "$SCRATCH/lintian" || e2e_fail "the programs lack hardening: $(grep 'hardening-no-' "$SCRATCH/lintian")"
echo "PASS"
