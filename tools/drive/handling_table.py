#!/usr/bin/env python3
"""Handling table: runs the vehicle scenario tests (every vehicle on flat ground at upgrade level 0 and at the
top level) and prints, per vehicle and level, the braking distance from 100 km/h, the time from 0 to 50 km/h,
the coasting loss, the grip limit with its body roll, the hand brake's turn and the tyre sound while braking. Usage:
handling_table.py [TEST_BINARY], or handling_table.py --log FILE for the output of a run already made."""
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SUITE = "EveryVehicleAtBothEndsOfTheUpgrades/VehicleScenarioTest"
TESTS = ["BrakesAcceleratesAndCoastsLikeALoadedVan", "CornersAtItsGripLimitLeansSlidesPastItAndRecoversWithoutFlipping",
         "HandBrakeLocksTheRearWheelsAndSwingsTheTail"]
NUM = r"([-0-9.]+)"
LINES = [
    (re.compile(rf"^vehicle (\d+) level (\d+): 0-50 km/h {NUM} s, 100-0 km/h {NUM} m \({NUM} m/s2\), "
                rf"coasting at 50 km/h {NUM} m/s2, tyres at {NUM} while braking$"), ("t50", "stop", "decel", "coast", "squeal")),
    (re.compile(rf"^vehicle (\d+) level (\d+): grip limit {NUM} g, roll {NUM} deg; past it {NUM} g, "
                rf"sliding {NUM} m/s$"), ("grip", "roll", "past", "slide")),
    (re.compile(rf"^vehicle (\d+) level (\d+): 1 s at 30 % steer from 50 km/h turns {NUM} deg, "
                rf"with the hand brake {NUM} deg$"), ("turn", "turnHand")),
]


def names():
    with open(os.path.join(ROOT, "assets", "ConfigTable", "Vehicle.txt"), encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    return {r[0]: r[1] for r in rows[1:]}


def run(binary):
    filt = ":".join(f"{SUITE}.{t}/*" for t in TESTS)
    env = dict(os.environ, ALSOFT_DRIVERS="null")
    done = subprocess.run([binary, f"--gtest_filter={filt}"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True, check=False, env=env)
    if done.returncode != 0:
        print("warning: some scenario tests failed; their figures are still listed", file=sys.stderr)
    return done.stdout


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--log":
        with open(sys.argv[2], encoding="utf-8", errors="replace") as f:
            out = f.read()
    else:
        out = run(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "rd_tests"))
    rows = {}
    for text in out.splitlines():
        for pattern, keys in LINES:
            m = pattern.match(text.strip())
            if m:
                row = rows.setdefault((m.group(1), int(m.group(2))), {})
                row.update(zip(keys, (float(x) for x in m.groups()[2:])))
    if not rows:
        sys.exit("no scenario figures in the output")
    name = names()
    print("| vehicle | level | 100-0 km/h | decel | 0-50 km/h | coast at 50 | grip limit | roll | past the limit "
          "| 1 s at 30 % steer | with hand brake | tyre volume braking |")
    print("|---|---|---|---|---|---|---|---|---|---|---|---|")
    dash = "-"
    for (vid, level), r in sorted(rows.items()):
        def f(key, fmt):
            return fmt.format(r[key]) if key in r else dash
        print(f"| {vid} {name.get(vid, '')} | {level} | {f('stop', '{:.1f} m')} | {f('decel', '{:.2f} m/s²')} "
              f"| {f('t50', '{:.2f} s')} | {f('coast', '{:.2f} m/s²')} | {f('grip', '{:.2f} g')} "
              f"| {f('roll', '{:.1f}°')} | {f('past', '{:.2f} g')}, {f('slide', '{:.1f} m/s')} slide "
              f"| {f('turn', '{:.1f}°')} | {f('turnHand', '{:.1f}°')} | {f('squeal', '{:.2f}')} |")


if __name__ == "__main__":
    main()
