#!/usr/bin/env bash
# play_in_window.sh BINARY DATA_DIR RECORDING LOG [DRIVE_SECONDS]
# Plays the game in a window as a person does, with the X server's own mouse and keyboard (xdotool): the start
# screen, the seat belt, a drive on the keys, the main menu, the garage's arrows, the task list, a task started
# and driven. The game records every input to RECORDING and logs to LOG. Needs an X display of 1280x720
# (xvfb-run). DRIVE_SECONDS (default 4) is how long each stretch of driving holds the gas.
# The widgets' places come from a headless run of the same screen that taps the same widgets by path.
set -euo pipefail
bin=$1 data=$2 rec=$3 log=$4 drive=${5:-4}
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null; rm -rf "$work"' EXIT

widgets=(
  StartDialog/BtnStart
  ControlDialog/BtnSafety
  ControlDialog/BtnMenu
  MainMenuDialog/MenuBar/BtnGarage
  MainMenuDialog/GaragePanel/BtnArrowRight
  MainMenuDialog/MenuBar/BtnTask
  MainMenuDialog/TaskPanel/TaskItemSrollRect/Viewport/Content/Task1001/TackSpot/TackBottom/BtnEnterTask
  NormalPickPatientTaskInfoDialog/Window/BtnStart
  ControlDialog/BtnSafety
)
{
  echo "wait 4"
  for w in "${widgets[@]}"; do printf 'tap %s\nwait 6\n' "$w"; done
} >"$work/where.txt"
cp -r "$data" "$work/data"
ALSOFT_DRIVERS=null "$bin" --headless --data-dir "$work/data" --script "$work/where.txt" --record "$work/where.rec" >"$work/where.log" 2>&1 ||
  { echo "the headless run that finds the widgets failed:"; tail -20 "$work/where.log"; exit 1; }
mapfile -t at < <(awk '/^touch down/ {print $4, $5}' "$work/where.rec")
[ "${#at[@]}" = "${#widgets[@]}" ] || { echo "found ${#at[@]} of ${#widgets[@]} widgets"; exit 1; }

ALSOFT_DRIVERS=null "$bin" --data-dir "$data" --record "$rec" >"$log" 2>&1 &
pid=$!
win=$(xdotool search --sync --onlyvisible --pid "$pid" | head -1)
eval "$(xdotool getwindowgeometry --shell "$win")"
[ "$WIDTH" = 1280 ] && [ "$HEIGHT" = 720 ] || { echo "the window is ${WIDTH}x${HEIGHT}, not 1280x720"; exit 1; }
# Keys go to the window under the pointer (no window manager hands out the focus).
xdotool mousemove --window "$win" 640 360

# Clicks widget N (the screen's y runs up, the window's down). With a log line to wait for, clicks again until
# it shows up: a button still sliding in may miss the first click.
click() {
  local n=$1 want=${2:-} x y before tries
  read -r x y <<<"${at[$n]}"
  before=$( [ -z "$want" ] || grep -c -- "$want" "$log" || true)
  for tries in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --window "$win" "$x" $((HEIGHT - y)) click 1
    [ -n "$want" ] || { sleep 2; return 0; }
    for _ in $(seq 20); do
      sleep 0.25
      [ "$(grep -c -- "$want" "$log" || true)" -gt "$before" ] && { sleep 0.5; return 0; }
    done
  done
  echo "no '$want' after clicking ${widgets[$n]}"
  exit 1
}
hold() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; }
drive() {
  xdotool key d
  hold w "$drive"
  xdotool keydown w; hold Right 1; xdotool keyup w
  hold s 2
}

for _ in $(seq 60); do grep -q 'loaded Scenes/City' "$log" && break; sleep 0.5; done
sleep 2
click 0 'ClickBtnStart'
click 1 'ClickBtnSafety'
drive
click 2 'ClickBtnMenu'
click 3 'ClickBtnGarage'
click 4 'ClickOnClickBtnArrowRight'
click 5 'ClickBtnTask'
click 6
click 7
click 8 'ClickBtnSafety'
drive
# The game ends on SIGTERM as on closing its window, and closes the recording.
kill -TERM "$pid"
wait "$pid"
pid=
