#!/bin/sh
# driver_streams.sh DRIVER: the driver's standard streams and options, as a
# shell hands them over. A run whose answers cannot be written, or that has
# no standard input or output, never ends as a success; a read error is told
# from the end of the input; an option without its value names it.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export DRIVER="$1" SCENARIO='["get", "Label1"]' TMP="$tmp"
failed=0

# check NAME STATUS OUT ERR COMMAND: COMMAND (run by sh, the driver as
# "$DRIVER") ends with STATUS, the last line of its standard output is OUT
# ("" for none), and its standard error holds ERR.
check() {
  sh -c "$5" >"$tmp/out" 2>"$tmp/err"
  status=$?
  out=$(tail -n 1 "$tmp/out")
  if [ "$status" != "$2" ] || [ "$out" != "$3" ] || { [ -n "$4" ] && ! grep -qF -- "$4" "$tmp/err"; }; then
    echo "FAILED: $1: status $status (wanted $2), last line '$out' (wanted '$3'), standard error:"
    cat "$tmp/err"
    failed=1
  fi
}

check "a run as it should be" 0 \
  '{"control": "Label1", "text": "欢迎使用Kelvaro", "visible": true, "bold": true, "color": "#c00000"}' "" \
  'printf "%s\n" "$SCENARIO" | "$DRIVER"'

lost="kelvaro-script: the answers could not be written to standard output; the run was ended"
check "answers into a full device" 2 "" "$lost" 'printf "%s\n" "$SCENARIO" | "$DRIVER" >/dev/full'
check "an export's line into a full device" 2 "" "$lost" \
  'printf "%s\n" "[\"open\", \"管子膨胀量计算\"]" "[\"click\", \"Command4\"]" | "$DRIVER" --export-dir "$TMP/x" >/dev/full'
check "standard output closed" 2 "" "kelvaro-script: cannot start: standard output is closed" \
  'printf "%s\n" "$SCENARIO" | "$DRIVER" >&-'
check "standard input closed" 2 "" "kelvaro-script: cannot start: standard input is closed" '"$DRIVER" <&-'
check "standard input a folder" 1 '{"error": "the scenario could not be read to its end"}' "" '"$DRIVER" <"$TMP"'

for options in '--export-dir=' '--export-dir ""' '--export-dir'; do
  check "$options" 2 "" "kelvaro-script: --export-dir needs a folder" "\"\$DRIVER\" $options </dev/null"
done
for options in '--lang' '--lang='; do
  check "$options" 2 "" "kelvaro-script: --lang needs a language (the languages are zh, en)" \
    "\"\$DRIVER\" $options </dev/null"
done
exit $failed
