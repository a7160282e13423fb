#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks the installed copy:
#  - the layout: both programs in one program folder, links to them in bin/,
#    the icon at every size, the manual pages;
#  - the desktop entry (desktop-file-validate) and the metainfo
#    (appstreamcli validate --no-net), with their texts in each of the
#    wizard's languages;
#  - the ".lit" type, registered in a private MIME database and recognised
#    by name and by content;
#  - the package's documentation (copyright file, changelog) and, when
#    lintian is installed, the Debian package made by cpack, which must
#    recommend Qt's translations and which lintian must pass without an error;
#  - the installed programs' command lines: the wizard's --help and
#    --version without a display (--help in German too), its one-line
#    message when there is none;
#  - the installed tessarc and wizard run from a read-only program folder
#    with a private HOME: the settings file, the work folder and the log land
#    in ~/.local/share/lumevra/, the ebook beside its package, nothing in the
#    program folder, and the wizard closes cleanly when asked to by SIGTERM.
# The read-only mount is made in a mount namespace of this script alone; it
# needs root. Without it the runs are skipped (exit code 77) after the rest
# has passed.
#
#   install_test.sh BUILD_FOLDER "NAME VERSION"
set -euo pipefail

build=$1
product=$2

# Mounts stay inside this script: re-run it in a mount namespace of its own.
if [ -z "${LUMEVRA_INSTALL_TEST_NAMESPACE:-}" ] && unshare --mount --propagation private true 2>/dev/null; then
  LUMEVRA_INSTALL_TEST_NAMESPACE=1 exec unshare --mount --propagation private bash "$0" "$@"
fi

scratch=$(mktemp -d)
tree=$scratch/root/usr
programs=$tree/libexec/lumevra
cleanup() {
  if mountpoint -q "$programs" 2>/dev/null; then umount "$programs"; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAILED: $*" >&2
  exit 1
}
expect_equal() {  # what, actual, expected
  [ "$2" = "$3" ] || fail "$1: got \"$2\", expected \"$3\""
}

echo "-- install into $scratch/root"
DESTDIR=$scratch/root cmake --install "$build" --prefix /usr > "$scratch/install.log" ||
  { cat "$scratch/install.log"; fail "cmake --install"; }

echo "-- layout"
expect_equal "programs" "$(ls -A "$programs" | tr '\n' ' ')" "Tessarc lumevra "
expect_equal "bin/lumevra" "$(readlink "$tree/bin/lumevra")" "../libexec/lumevra/lumevra"
expect_equal "bin/tessarc" "$(readlink "$tree/bin/tessarc")" "../libexec/lumevra/Tessarc"
desktop_entries=("$tree"/share/applications/*.desktop)
[ ${#desktop_entries[@]} -eq 1 ] || fail "one desktop entry expected: ${desktop_entries[*]}"
app_id=$(basename "${desktop_entries[0]}" .desktop)
expect_equal "Icon of the desktop entry" "$(sed -n 's/^Icon=//p' "${desktop_entries[0]}")" "$app_id"
for size in 16 22 24 32 48 64 128 256; do
  icon=$tree/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "icon $icon: $(file -b "$icon")"
done
for page in lumevra tessarc; do
  header=$(zcat "$tree/share/man/man1/$page.1.gz" | head -n 1)
  expect_equal "manual page $page" "$header" ".TH ${page^^} 1 \"\" \"$product\" \"User Commands\""
done

echo "-- desktop entry and metainfo"
desktop-file-validate "${desktop_entries[0]}" || fail "desktop-file-validate"
metainfo=$tree/share/metainfo/$app_id.metainfo.xml
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $app_id.desktop"
# The wizard's languages: its name and comment in each, beside English.
for language in de es fr ja; do
  for key in Name GenericName Comment; do
    grep -q "^$key\[$language\]=." "${desktop_entries[0]}" || fail "the desktop entry has no $key[$language]"
  done
  grep -q "<summary xml:lang=\"$language\">" "$metainfo" || fail "the metainfo has no summary in $language"
done

echo "-- the .lit type"
mime=$scratch/mime-data
mkdir -p "$mime/mime/packages" "$scratch/files"
cp "$tree"/share/mime/packages/*.xml "$mime/mime/packages/"
update-mime-database "$mime/mime" > "$scratch/mime.out" 2>&1 || { cat "$scratch/mime.out"; fail "update-mime-database"; }
printf 'ITOLITLS\1\0\0\0(\0\0\0' > "$scratch/files/ebook"       # no extension: known by content
printf 'not an ebook yet' > "$scratch/files/book.lit"             # known by name
printf 'ITOLITL plain text' > "$scratch/files/almost"             # neither
content_type() {  # attribute, file
  XDG_DATA_DIRS=$mime XDG_DATA_HOME=$scratch/no-data gio info -a "standard::$1" "$2" |
    sed -n "s/^ *standard::$1: //p"
}
expect_equal "type of book.lit by name" "$(content_type fast-content-type "$scratch/files/book.lit")" \
  application/x-ms-reader
expect_equal "type of ebook by content" "$(content_type content-type "$scratch/files/ebook")" \
  application/x-ms-reader
[ "$(content_type content-type "$scratch/files/almost")" != application/x-ms-reader ] ||
  fail "a file without the signature is taken for an ebook"

echo "-- documentation"
doc=$tree/share/doc/lumevra
head -n 1 "$doc/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' ||
  fail "copyright is not in the machine-readable format"
gzip -t "$doc/changelog.gz" || fail "changelog.gz is not gzip"
zcat "$doc/changelog.gz" | head -n 1 | grep -q "^lumevra (${product#* }) " || fail "the changelog's newest entry"
grep -q '<project_license>' "$metainfo" || fail "no project_license in the metainfo"
grep -q '<release version="'"${product#* }"'" date="' "$metainfo" || fail "no release of this version in the metainfo"

echo "-- command lines without a display"
no_display=(env -i HOME="$scratch/nohome" PATH=/usr/bin:/bin)
expect_equal "lumevra --version" "$("${no_display[@]}" "$tree/bin/lumevra" --version)" "$product"
"${no_display[@]}" "$tree/bin/lumevra" --help | grep -q -- '--version' || fail "lumevra --help"
status=0
"${no_display[@]}" "$tree/bin/lumevra" > "$scratch/nodisplay.out" 2>&1 || status=$?
expect_equal "exit code of the wizard without a display" "$status" 1
expect_equal "its message" "$(cat "$scratch/nodisplay.out")" \
  "lumevra: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"
[ ! -e "$scratch/nohome" ] || fail "the wizard without a display made files"
# In the user's language, Qt's own words (qt6-translations-l10n) included.
"${no_display[@]}" LANGUAGE=de LANG=de_DE.UTF-8 "$tree/bin/lumevra" --help | grep -q '^Aufruf: ' ||
  fail "lumevra --help under LANGUAGE=de is not in German"

if command -v lintian > /dev/null; then
  echo "-- Debian package and lintian"
  (cd "$build" && cpack -G DEB -B "$scratch/deb" > "$scratch/cpack.log" 2>&1) ||
    { cat "$scratch/cpack.log"; fail "cpack -G DEB"; }
  debs=("$scratch"/deb/*.deb)
  [ ${#debs[@]} -eq 1 ] || fail "one package expected: ${debs[*]}"
  dpkg-deb -f "${debs[0]}" Recommends | grep -q 'qt6-translations-l10n' ||
    fail "the package does not recommend Qt's translations"
  lintian --fail-on error --tag-display-limit 0 "${debs[0]}" > "$scratch/lintian.out" 2>&1 ||
    { cat "$scratch/lintian.out"; fail "lintian found errors"; }
  cat "$scratch/lintian.out"
else
  echo "(lintian is not installed: the package is not checked)"
fi

if [ -z "${LUMEVRA_INSTALL_TEST_NAMESPACE:-}" ]; then
  echo "SKIPPED: the runs from a read-only program folder need root (a mount namespace and a mount)."
  exit 77
fi

echo "-- read-only program folder"
mount --bind "$programs" "$programs"
mount -o remount,bind,ro "$programs"
if touch "$programs/probe" 2>/dev/null; then fail "the program folder can still be written"; fi
home=$scratch/home
data=$home/.local/share/lumevra
mkdir -p "$home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
# A clean environment: a private HOME, no XDG_DATA_HOME.
as_user=(env -i HOME="$home" PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM=offscreen)

echo "-- tessarc"
book=$scratch/book
mkdir -p "$book"
cat > "$book/tiny.opf" <<'OPF'
<?xml version="1.0"?>
<package unique-identifier="id">
  <metadata>
    <dc-metadata xmlns:dc="http://purl.org/metadata/dublin_core"
                 xmlns:oebpackage="http://openebook.org/namespaces/oeb-package/1.0/">
      <dc:Title>Tiny</dc:Title>
      <dc:Identifier id="id" scheme="x">1</dc:Identifier>
      <dc:Language>en</dc:Language>
    </dc-metadata>
  </metadata>
  <manifest>
    <item id="one" href="one.htm" media-type="text/x-oeb1-document"/>
  </manifest>
  <spine>
    <itemref idref="one"/>
  </spine>
</package>
OPF
printf '<html><body><p>One page.</p></body></html>\r\n' > "$book/one.htm"
(cd "$book" && "${as_user[@]}" "$tree/bin/tessarc" tiny.opf) || fail "tessarc: exit code $?"
expect_equal "first line of the log" "$(head -n 1 "$data/Tessarc.log")" $'[ERROR_NONE]\r'
expect_equal "the ebook's signature" "$(head -c 8 "$book/tiny.lit")" ITOLITLS

echo "-- wizard"
settings=$data/Lumevra.ini
work="$data/Temporary Ebook Files"
"${as_user[@]}" "$tree/bin/lumevra" > "$scratch/wizard.out" 2>&1 &
wizard=$!
# Waits up to 30 s for a condition (a shell command), polling.
wait_for() {
  local deadline=$((SECONDS + 30))
  until eval "$1"; do
    [ $SECONDS -lt $deadline ] || return 1
    sleep 0.05
  done
}
wait_for '[ -s "$settings" ] && [ -d "$work" ] || ! kill -0 $wizard 2>/dev/null' || fail "the wizard did not start"
kill -0 $wizard 2>/dev/null || { cat "$scratch/wizard.out"; fail "the wizard ended at start-up"; }
# An installed copy's first dialogs start in the user's documents folder, or
# at home when there is none (as here), never in its program folder.
expect_equal "settings at start-up" "$(cat "$settings")" \
  "ProductName=$product"$'\r\n'"SourcePath=$home/"$'\r'
kill -TERM $wizard
wait_for '! kill -0 $wizard 2>/dev/null' || { kill -KILL $wizard; fail "the wizard did not close on SIGTERM"; }
status=0
wait $wizard || status=$?
[ $status -eq 0 ] || { cat "$scratch/wizard.out"; fail "the wizard ended with exit code $status"; }
expect_equal "settings at close" "$(cat "$settings")" "SourcePath=$home/"$'\r\n'"MakeEpub=1"$'\r'
[ ! -e "$work" ] || fail "the work folder is still there after closing"
expect_equal "programs afterwards" "$(ls -A "$programs" | tr '\n' ' ')" "Tessarc lumevra "

echo "PASSED"
