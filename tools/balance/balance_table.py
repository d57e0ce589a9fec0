#!/usr/bin/env python3
"""Balance table from an autoplay run: per task, the bot's seconds against the mission time; each endless run's
minutes; the money earned per minute of play; and when the garage was used. Usage:
balance_table.py [BINARY] [MINUTES] [SEED], or balance_table.py --log FILE for the output of a run already made."""
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def table(name):
    with open(os.path.join(ROOT, "assets", "ConfigTable", name + ".txt"), encoding="utf-8") as f:
        rows = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    return [dict(zip(rows[0], r)) for r in rows[1:]]


def run(binary, minutes, seed):
    with tempfile.TemporaryDirectory() as data:
        return subprocess.run([binary, "--headless", "--seed", seed, "--data-dir", data, "--autoplay", minutes],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False).stdout


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "--log":
        with open(sys.argv[2], encoding="utf-8", errors="replace") as f:
            out = f.read()
    else:
        binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "rescue-drive")
        out = run(binary, sys.argv[2] if len(sys.argv) > 2 else "60", sys.argv[3] if len(sys.argv) > 3 else "1")
    mission_time = {m["Id"]: int(m["MissionTime"]) for m in table("Mission")}
    task_mission = {t["Id"]: t["MissionId"] for t in table("Task")}
    line = re.compile(r"^\[autoplay\]\s+([0-9.]+) min: (.*)$")
    # the first-run guide plays the first task without the task list
    runs, endless, garage, task, started = {}, [], [], "1001", None
    for text in out.splitlines():
        m = line.match(text)
        if not m:
            continue
        minute, what = float(m.group(1)), m.group(2)
        if what.startswith("task ") and what.endswith("open its info"):
            task = what.split()[1].rstrip(":")
        elif what == "endless: start":
            started = minute
        elif what.startswith("endless run over") and started is not None:
            endless.append(minute - started)
            started = None
        elif what.startswith("task done in "):
            # the seconds the settlement shows, as the mission counted them
            runs.setdefault(task, []).append((int(what.split()[3]), False))
        elif what.startswith("task failed"):
            runs.setdefault(task, []).append((mission_time.get(task_mission.get(task, ""), 0), True))
        elif what.startswith(("garage: buy ", "garage: upgrade ")):
            garage.append((minute, what[len("garage: "):]))
    print("%-6s %8s %10s %6s %7s" % ("task", "mission", "bot used", "share", "failed"))
    for task in sorted(runs):
        limit = mission_time.get(task_mission.get(task, ""), 0)
        best = min(s for s, f in runs[task] if not f) if any(not f for _, f in runs[task]) else None
        used = ", ".join("%d" % s for s, f in runs[task] if not f) or "-"
        failed = sum(1 for _, f in runs[task] if f)
        share = "%3.0f%%" % (100.0 * best / limit) if best is not None and limit else "-"
        print("%-6s %7ss %9ss %6s %7d" % (task, limit or "?", used, share, failed))
    if endless:
        print("endless runs: %s minutes" % ", ".join("%.1f" % m for m in endless))
    for minute, what in garage:
        print("%5.1f min: %s" % (minute, what))
    bought = [minute for minute, what in garage if what.startswith("buy ")]
    print("second vehicle bought: %s" % ("at %.1f game minutes" % bought[0] if bought else "not in this run"))
    summary = [s for s in out.splitlines() if s.startswith("autoplay: ")]
    if summary:
        played = float(re.search(r"([0-9.]+) game minutes", summary[0]).group(1))
        money = int(re.search(r"money (\d+)", summary[0]).group(1))
        spent = sum(int(re.search(r" for (\d+)", what).group(1)) for _, what in garage)
        if "endless: unlock with money" in out:
            spent += int(next(t["InitiativeUnlockParam"] for t in table("Task") if t["TaskType"] == "1"))
        print(summary[0])
        print("money per minute of play (kept %d plus %d spent on the garage and the endless unlock): %.1f" %
              (money, spent, (money + spent) / played if played else 0))


if __name__ == "__main__":
    main()
