#!/usr/bin/env bash
# Plays one script headless in a fresh data directory and checks its "# expect: REGEX" lines against the
# output (the dump lines and the log), and "# expect-exit: N" against the exit status (default 0).
set -u
bin=$1
script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# A script plays a returning player, who has been through the first-run guide, unless it says "# guide: on".
if ! grep -q '^# guide: on' "$script"; then
  printf '{"IsCompleteGuide": 1}\n' >"$data/prefs.json"
fi
out=$("$bin" --headless --seed 7 --data-dir "$data" --script "$script" 2>&1)
status=$?
want_status=$(sed -n 's/^# expect-exit: *//p' "$script" | head -1)
want_status=${want_status:-0}
fail=0
if [ "$status" != "$want_status" ]; then
  echo "exit status $status, expected $want_status"
  fail=1
fi
while IFS= read -r pattern; do
  if ! grep -Eq -- "$pattern" <<<"$out"; then
    echo "missing: $pattern"
    fail=1
  fi
done < <(sed -n 's/^# expect: *//p' "$script")
if [ "$fail" != 0 ]; then
  echo "---- output of $script ----"
  echo "$out" | tail -60
fi
exit $fail
