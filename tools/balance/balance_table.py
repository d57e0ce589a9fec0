#!/usr/bin/env python3
"""Balance table from an autoplay run: per task, the bot's seconds against the mission time, and the money
earned per minute of play. Usage: balance_table.py [BINARY] [MINUTES] [SEED]"""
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


def main():
    binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build", "rescue-drive")
    minutes = sys.argv[2] if len(sys.argv) > 2 else "60"
    seed = sys.argv[3] if len(sys.argv) > 3 else "1"
    mission_time = {m["Id"]: int(m["MissionTime"]) for m in table("Mission")}
    task_mission = {t["Id"]: t["MissionId"] for t in table("Task")}
    with tempfile.TemporaryDirectory() as data:
        out = subprocess.run([binary, "--headless", "--seed", seed, "--data-dir", data, "--autoplay", minutes],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False).stdout
    line = re.compile(r"^\[autoplay\]\s+([0-9.]+) min: (.*)$")
    runs, task, started = {}, None, None
    for text in out.splitlines():
        m = line.match(text)
        if not m:
            continue
        t, what = float(m.group(1)) * 60, m.group(2)
        if what.startswith("task ") and what.endswith("open its info"):
            task = what.split()[1].rstrip(":")
        elif what in ("start the task", "endless: start"):
            started = t
        elif what.startswith(("task done", "task failed", "endless run over")) and started is not None:
            runs.setdefault(task, []).append((t - started, what.startswith("task failed")))
            started = None
    print("%-6s %8s %10s %8s" % ("task", "mission", "bot used", "failed"))
    for task in sorted(runs):
        used = ", ".join("%.0f" % s for s, _ in runs[task])
        failed = sum(1 for _, f in runs[task] if f)
        print("%-6s %7ss %9ss %8d" % (task, mission_time.get(task_mission.get(task, ""), "?"), used, failed))
    summary = [s for s in out.splitlines() if s.startswith("autoplay: ")]
    if summary:
        played = float(re.search(r"([0-9.]+) game minutes", summary[0]).group(1))
        money = int(re.search(r"money (\d+)", summary[0]).group(1))
        print(summary[0])
        print("money per minute of play (kept money, after spending): %.1f" % (money / played if played else 0))


if __name__ == "__main__":
    main()
