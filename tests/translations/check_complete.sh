#!/bin/sh
# Fails when a catalogue still has a text without a finished translation, as
# lrelease counts them: "check_complete.sh LRELEASE FILE.ts..."
lrelease=$1
shift
status=0
for catalogue in "$@"; do
  report=$("$lrelease" "$catalogue" -qm /dev/null 2>&1) || { echo "$report"; status=1; continue; }
  untranslated=$(printf '%s\n' "$report" | sed -n 's/.*Ignored \([0-9]*\) untranslated.*/\1/p')
  unfinished=$(printf '%s\n' "$report" | sed -n 's/.*(\([0-9]*\) finished and \([0-9]*\) unfinished).*/\2/p')
  if [ "${untranslated:-0}" -ne 0 ] || [ "${unfinished:-0}" -ne 0 ]; then
    echo "$(basename "$catalogue"): ${unfinished:-0} unfinished and ${untranslated:-0} untranslated texts"
    status=1
  fi
done
exit $status
