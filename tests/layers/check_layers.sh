#!/bin/sh
# Checks that the layers hold: the folders below platform/ see no Qt, and
# each folder includes only its own headers and those of the folders below
# it. Usage: check_layers.sh SOURCE_DIR. Prints every include that breaks a
# rule and exits with 1 when there is one.
set -u
cd "$1" || exit 2
status=0

fail() {
  echo "$1"
  status=1
}

# The layer of a header named in an include ("compiler/lit/X.h" -> compiler/lit,
# "compiler/X.h" -> compiler).
layer_of_include() {
  case "$1" in
    compiler/lzx/* | compiler/lit/* | compiler/epub/*) echo "${1%/*}" ;;
    */*) echo "${1%%/*}" ;;
    *) echo "" ;;
  esac
}

# check FOLDER FILES... -- ALLOWED LAYERS...: every project include of the
# files names a header of an allowed layer.
check() {
  files=""
  while [ "$1" != "--" ]; do
    files="$files $1"
    shift
  done
  shift
  allowed=" $* "
  for file in $files; do
    [ -f "$file" ] || continue
    grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | while IFS= read -r line; do
      header=$(echo "$line" | sed 's/.*include[[:space:]]*"\([^"]*\)".*/\1/')
      layer=$(layer_of_include "$header")
      [ -z "$layer" ] && continue
      case "$allowed" in
        *" $layer "*) ;;
        *) echo "$file:${line%%:*}: includes $header, which its layer may not use" ;;
      esac
    done
  done
}

sources() { find "$@" -maxdepth 1 \( -name '*.h' -o -name '*.cpp' \) | sort; }

# No Qt below platform/: neither a Qt header nor a Qt module's.
for file in $(find util markup publish compiler \( -name '*.h' -o -name '*.cpp' \) | sort); do
  for number in $(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$file" | cut -d: -f1); do
    fail "$file:$number: includes Qt, which its layer may not use"
  done
done

book=$(sources compiler | grep -v -e '/Compiler\.' -e '/main\.cpp$')
run=$(sources compiler | grep -e '/Compiler\.' -e '/main\.cpp$')
found=$(
  check $(sources util) -- util
  check $(sources markup) -- util markup
  check $(sources publish) -- util markup publish
  check $(sources compiler/lzx) -- util markup compiler/lzx
  check $book -- util markup compiler
  check $(sources compiler/lit) -- util markup compiler compiler/lzx compiler/lit
  check $(sources compiler/epub) -- util markup compiler compiler/epub
  check $run -- util markup compiler compiler/lzx compiler/lit compiler/epub
)
if [ -n "$found" ]; then
  echo "$found"
  status=1
fi
[ "$status" -eq 0 ] && echo "The layers hold."
exit "$status"
