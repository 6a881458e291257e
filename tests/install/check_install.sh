#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a temporary prefix and checks that every file lands where the
# desktop conventions put it, that the desktop entry and the metainfo
# validate, that the installed command seeds the play folder with the
# starter list of the desktop's language and starts the game there, and that
# the Debian package holds the same files.
set -euo pipefail
source_dir="$1"
build_dir="$2"
app_id=org.ponderix.ponderix
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null
for file in \
    bin/ponderix \
    libexec/ponderix/ponderix-game \
    share/ponderix/objects.lst \
    share/ponderix/translations/ponderix_de.qm \
    share/applications/$app_id.desktop \
    share/metainfo/$app_id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$app_id.svg \
    share/doc/Ponderix/LICENSE; do
    [ -f "$prefix/$file" ] || fail "$file was not installed"
done
[ -x "$prefix/bin/ponderix" ] || fail "the ponderix command is not executable"
cmp -s "$prefix/share/ponderix/objects.lst" "$source_dir/data/objects.lst" ||
    fail "the installed starter list differs from data/objects.lst"
# Every other language's starter list, in a folder of its name.
lists=()
for list in "$source_dir"/data/*/objects.lst; do
    [ -f "$list" ] || continue
    language="$(basename "$(dirname "$list")")"
    lists+=("share/ponderix/$language/objects.lst")
    cmp -s "$prefix/share/ponderix/$language/objects.lst" "$list" ||
        fail "the installed $language starter list differs from data/$language/objects.lst"
done

desktop-file-validate "$prefix/share/applications/$app_id.desktop"
appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml"
grep -q '^Exec=ponderix$' "$prefix/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not run the ponderix command"
grep -q "^Icon=$app_id$" "$prefix/share/applications/$app_id.desktop" ||
    fail "the desktop entry does not name the icon by the application id"
# The menus and software centres of a German desktop show German.
for key in 'Name\[de\]' 'Comment\[de\]'; do
    grep -q "^$key=" "$prefix/share/applications/$app_id.desktop" ||
        fail "the desktop entry has no $key"
done
for element in summary p; do
    grep -q "<$element xml:lang=\"de\">" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
        fail "the metainfo has no German $element"
done

# Without a display: one clear line and a failure, not a Qt crash.
if message="$(env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" "$prefix/bin/ponderix" 2>&1)"; then
    fail "the command succeeded without a display"
fi
[ "$(printf '%s\n' "$message" | wc -l)" -eq 1 ] || fail "more than one line without a display: $message"

# The installed command on a desktop of a language (the LANG and LANGUAGE it
# names; no other language setting) with a display (offscreen here), its
# play folder in data; the rest of the arguments are how long it runs.
play() {
    local lang="$1" language="$2" data="$3"
    shift 3
    env -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG="$lang" ${language:+LANGUAGE="$language"} \
        HOME="$work/home" XDG_DATA_HOME="$data" XDG_CONFIG_HOME="$work/config" DISPLAY=:none \
        QT_QPA_PLATFORM=offscreen timeout "$@" "$prefix/bin/ponderix" >/dev/null 2>&1
}

# It seeds the play folder, runs there, and leaves an existing list alone.
data="$work/data"
status=0
play en_US.UTF-8 "" "$data" 3 || status=$?
[ "$status" -eq 124 ] || fail "the game did not keep running (status $status)"
cmp -s "$data/Ponderix/objects.lst" "$source_dir/data/objects.lst" ||
    fail "the play folder was not seeded with the starter list"
printf 'Is it alive?\r\na dog\r\na house\r\n' >"$data/Ponderix/objects.lst"
play en_US.UTF-8 "" "$data" 2 || true
[ "$(wc -c <"$data/Ponderix/objects.lst")" -eq 30 ] || fail "the launcher replaced an existing list"

# On a German desktop a new play folder gets the German starter list; until
# data/de holds one, a list of the test's own stands in for it in the prefix.
german="$prefix/share/ponderix/de/objects.lst"
if [ ! -f "$german" ]; then
    mkdir -p "$(dirname "$german")"
    printf 'Lebt es?\r\nein Hund\r\nein Haus\r\n' >"$german"
fi
play de_DE.UTF-8 de "$work/german" 3 || true
cmp -s "$work/german/Ponderix/objects.lst" "$german" ||
    fail "a German desktop's play folder was not seeded with the German starter list"
# An existing list stays, whatever the language; a language without a
# starter list of its own (German, once its list is gone) gets English's.
play de_AT.UTF-8 "" "$data" 2 || true
[ "$(wc -c <"$data/Ponderix/objects.lst")" -eq 30 ] ||
    fail "the launcher replaced an existing list on a German desktop"
rm "$german"
play de_DE.UTF-8 de "$work/nolist" 3 || true
cmp -s "$work/nolist/Ponderix/objects.lst" "$source_dir/data/objects.lst" ||
    fail "a language without a starter list did not get the English one"

# Without a display, on a German desktop: the one line in German.
message="$(env -u DISPLAY -u WAYLAND_DISPLAY -u LC_ALL -u LC_MESSAGES -u LANGUAGE LANG=de_DE.UTF-8 \
    HOME="$work/home" "$prefix/bin/ponderix" 2>&1 || true)"
case "$message" in "Ponderix braucht eine grafische Oberfläche"*) ;;
    *) fail "no German line without a display: $message" ;; esac

# The Debian package: section games, dependencies from shlibdeps, the files.
(cd "$build_dir" && cpack -G DEB -B "$work/package" >/dev/null)
deb="$(ls "$work"/package/*.deb)"
dpkg-deb -f "$deb" Section | grep -qx games || fail "the package is not in section games"
depends="$(dpkg-deb -f "$deb" Depends)"
case "$depends" in *libqt6widgets6*) ;; *) fail "shlibdeps found no Qt dependency: $depends" ;; esac
# No library links the Wayland platform plugin: it is named by hand, so that
# the game runs as a Wayland client on a Wayland desktop.
case ", $depends," in *", qt6-wayland"[,\ ]*) ;; *) fail "the package does not depend on qt6-wayland: $depends" ;; esac
# Qt's own texts in the player's language.
dpkg-deb -f "$deb" Recommends | grep -q qt6-translations-l10n ||
    fail "the package does not recommend qt6-translations-l10n"
contents="$(dpkg-deb -c "$deb")"
for file in ./usr/bin/ponderix ./usr/libexec/ponderix/ponderix-game \
    ./usr/share/applications/$app_id.desktop ./usr/share/metainfo/$app_id.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/$app_id.svg ./usr/share/ponderix/objects.lst \
    ./usr/share/ponderix/translations/ponderix_de.qm "${lists[@]/#/./usr/}"; do
    grep -q " $file\$" <<<"$contents" || fail "the package lacks $file"
done
echo "install and package checks passed"
