#!/usr/bin/env bash
# autoplay_two_hours.sh BINARY: the bot plays two game hours from a fresh start, headless. It fails on an error
# line or a bad exit (a sanitizer's report is one), and when the resident memory after 120 game minutes is more
# than 10 % away from that after 10.
set -u
bin=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# Under the address sanitizer freed blocks are held back (256 MB by default) to catch late uses; that hold
# fills over the first hundred game minutes and would read as growth. 16 MB keeps the figure to the game's own.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}${ASAN_OPTIONS:+:}quarantine_size_mb=16"
"$bin" --headless --seed 1 --data-dir "$data" --autoplay 120 >"$data/log.txt" 2>&1
status=$?
grep -E '^autoplay: |resident memory' "$data/log.txt"
fail=0
if [ "$status" != 0 ] || grep -q '^\[error\]' "$data/log.txt"; then
  echo "exit status $status; the end of the log:"
  grep -v '^\[autoplay\] .* min: ' "$data/log.txt" | tail -40
  fail=1
fi
at() { sed -n "s/^\[autoplay\] resident memory after $1 game minutes: \([0-9]*\) kB$/\1/p" "$data/log.txt"; }
early=$(at 10) late=$(at 120)
if [ -z "$early" ] || [ -z "$late" ]; then
  echo "no resident memory logged after 10 and 120 game minutes"
  fail=1
elif [ $((late * 10)) -gt $((early * 11)) ] || [ $((late * 10)) -lt $((early * 9)) ]; then
  echo "resident memory after 120 game minutes ($late kB) is more than 10 % away from that after 10 ($early kB)"
  fail=1
fi
exit $fail
