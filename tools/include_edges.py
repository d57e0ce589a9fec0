#!/usr/bin/env python3
"""Include edges between the rooms of the code, and the check that keeps the house top-down.

    python3 tools/include_edges.py            prints the table of edges between subsystems
    python3 tools/include_edges.py --check    also fails (exit 1) on a forbidden or unlisted edge
    python3 tools/include_edges.py --rev REV  the table of a git revision instead of the work tree

A room is app/, game/flow/, a game subsystem (game/<name>/, each dialog family game/dialogs/<family>/),
game/core/ (the game's base) or an engine subsystem (engine/<name>/). The house reads top-down:

    app  >  game/flow  >  game subsystems  >  game/core  >  engine

An include may go down or stay in its room. It may never go up (the engine never includes the game, the
game's base never includes a subsystem, nothing includes the flow but the app) unless ALLOWED names it with
its reason. Edges between two game subsystems, or two engine subsystems, are between equals: each must be
listed in ALLOWED with its reason, so a new dependency is a decision, not an accident.
"""
import argparse
import fnmatch
import os
import re
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
INCLUDE = re.compile(r'^\s*#\s*include\s+"((?:app|game|engine)/[^"]+)"', re.M)

# (from room, to room, reason). A pattern ("game/*") stands for rooms of one layer, the source's; an edge up
# a layer is allowed only by an entry that names both rooms.
ALLOWED = [
    # the engine: every part reads its fields and resources from asset files, and files through the platform
    ("engine/*", "engine/core", "the scene graph, time, events and errors every engine part stands on"),
    ("engine/*", "engine/assets", "components read their fields and resources from asset files"),
    ("engine/*", "engine/platform", "files are read and written through the platform's file access"),
    ("engine/core", "engine/input", "the frame loop polls input at the start of a frame"),
    ("engine/anim", "engine/ui", "clips animate widget properties (colour, alpha, rect)"),
    ("engine/physics", "engine/audio", "the vehicle's engine, tyre and impact sounds follow its physics"),
    ("engine/physics", "engine/render", "deformation bends the body's mesh"),
    ("engine/render", "engine/input", "the SDL window backend turns window events into input"),
    ("engine/ui", "engine/input", "the event system reads pointers and keys"),
    ("engine/ui", "engine/render", "widgets draw into the UI draw list, with the render layer's textures"),
    # the game's subsystems on the ones every screen and system uses
    ("game/*", "game/ui", "the dialog framework and the UI helpers every screen and HUD part is built on"),
    ("game/*", "game/config", "the configuration and language tables"),
    ("game/*", "game/save", "the player's progress and settings"),
    ("game/*", "game/sound", "interface sounds, music and the listener"),
    ("game/*", "game/platform", "every click and screen change is reported to the host app"),
    # a screen shows and drives what it is about
    ("game/dialogs/*", "game/vehicle", "the driving and menu screens show and switch the current vehicle"),
    ("game/dialogs/*", "game/controls", "the driving screen holds the steering modes and pedals"),
    ("game/dialogs/*", "game/camera", "the menus switch between the show and chase cameras"),
    ("game/dialogs/*", "game/map", "the minimap sub-dialog shows the map manager's view"),
    ("game/dialogs/*", "game/mission", "mission screens show the mission's aims and start missions"),
    ("game/dialogs/*", "game/minigame", "the treatment dialog holds and draws the mini-game"),
    ("game/dialogs/*", "game/props", "settlement screens play their celebration effects"),
    ("game/dialogs/*", "game/dialogs/*", "screens open one another (menu to driving, confirmations, notices)"),
    ("game/dialogs/*", "game/guide", "screens tell the first-run guide what the player did"),
    # systems that meet
    ("game/camera", "game/sound", "the chase camera carries the sound listener"),
    ("game/config", "game/world", "the content checks hold the tables' positions against the road grid"),
    ("game/controls", "game/vehicle", "the driving controls shift the vehicle's gears"),
    ("game/map", "game/camera", "the minimap's cameras are scene cameras"),
    ("game/mission", "game/vehicle", "a mission drives, places and repairs the current vehicle"),
    ("game/mission", "game/camera", "a job turns the chase camera to its patient"),
    ("game/mission", "game/world", "jobs are placed on the road grid"),
    ("game/mission", "game/guide", "the guide's free drive tells the guide when the player has driven off"),
    ("game/guide", "game/dialogs/*", "the guide points at and waits on the screens it teaches"),
    ("game/mission", "game/minigame", "the task part pools hold the treatment's spots beside the arrows"),
    ("game/mission", "game/props", "endless play lays out and clears the collectible props"),
    ("game/minigame", "game/dialogs/minigame", "the mini-game sweeps over the spots of its own dialog"),
    ("game/minigame", "game/mission", "the treatment's spots are taken from the task part pools"),
    ("game/props", "game/mission", "a time pick-up adds seconds to the running mission"),
    ("game/props", "game/vehicle", "a repair pick-up mends the current vehicle"),
    ("game/mission", "game/dialogs/*", "a mission opens its info, aims, mini-game, settlement and failure screens"),
    ("game/save", "game/vehicle", "the player data names the driving state and the city's configuration"),
    ("game/vehicle", "game/camera", "getting in and out switches the chase camera"),
    ("game/vehicle", "game/controls", "the vehicle manager wires the phone input to the vehicle it drives"),
    ("game/vehicle", "game/props", "impacts hit the street props"),
    ("game/vehicle", "game/dialogs/drive", "getting in shows the driving screen"),
    ("game/vehicle", "game/dialogs/notices", "a hard impact shows the damage warning"),
]

LAYER = {"app": 5, "flow": 4, "subsystem": 3, "core": 2, "engine": 1}


def room_of(path):
    parts = path.split("/")
    if parts[0] == "app":
        return "app"
    if parts[0] == "engine":
        return "engine/" + parts[1] if len(parts) > 2 else "engine"
    if parts[0] == "game":
        if len(parts) > 3 and parts[1] == "dialogs":
            return "game/dialogs/" + parts[2]
        return "game/" + parts[1] if len(parts) > 2 else "game"
    return None


def layer_of(room):
    if room == "app":
        return "app"
    if room == "game/flow":
        return "flow"
    if room == "game/core":
        return "core"
    if room.startswith("engine"):
        return "engine"
    return "subsystem"


def sources(rev):
    """(path, text) of every C++ file under app/, game/ and engine/."""
    if rev:
        names = subprocess.run(["git", "-C", ROOT, "ls-tree", "-r", "--name-only", rev, "--", "app", "game", "engine"],
                               check=True, capture_output=True, text=True).stdout.split()
        for n in names:
            if n.endswith((".h", ".cpp", ".c")):
                yield n, subprocess.run(["git", "-C", ROOT, "show", f"{rev}:{n}"], check=True,
                                        capture_output=True, text=True, errors="replace").stdout
        return
    for top in ("app", "game", "engine"):
        for dirpath, _, files in os.walk(os.path.join(ROOT, top)):
            for f in sorted(files):
                if f.endswith((".h", ".cpp", ".c")):
                    full = os.path.join(dirpath, f)
                    with open(full, encoding="utf-8", errors="replace") as fh:
                        yield os.path.relpath(full, ROOT), fh.read()


def edges(rev=None):
    """{(from room, to room): [file -> include, ...]} for includes that leave their room."""
    found = {}
    for path, text in sources(rev):
        src = room_of(path)
        for inc in INCLUDE.findall(text):
            dst = room_of(inc)
            if src and dst and src != dst:
                found.setdefault((src, dst), []).append(f"{path} -> {inc}")
    return found


def matches(pattern, room, layer):
    if "*" in pattern:
        return fnmatch.fnmatch(room, pattern) and layer_of(room) == layer
    return room == pattern


def allowed(src, dst):
    up = LAYER[layer_of(src)] < LAYER[layer_of(dst)]
    for a, b, reason in ALLOWED:
        if up and ("*" in a or "*" in b):
            continue  # an edge up a layer is named exactly
        if matches(a, src, layer_of(src)) and matches(b, dst, layer_of(src)):
            return reason
    return None


def unused(found):
    """Allowed entries no edge needs any more: candidates to remove from the list."""
    return [(a, b) for a, b, _ in ALLOWED
            if not any(matches(a, s, layer_of(s)) and matches(b, d, layer_of(s)) for s, d in found)]


def problems(found):
    out = []
    for (src, dst), where in sorted(found.items()):
        ls, ld = layer_of(src), layer_of(dst)
        if src.startswith("engine") and not dst.startswith("engine"):
            out.append(f"{src} -> {dst}: the engine never includes the game or the app ({where[0]})")
            continue
        if LAYER[ls] < LAYER[ld]:
            if not allowed(src, dst):
                out.append(f"{src} -> {dst}: goes up from {ls} to {ld} ({where[0]})")
            continue
        if ls == ld and ls in ("subsystem", "engine") and not allowed(src, dst):
            out.append(f"{src} -> {dst}: not in the allowed list of tools/include_edges.py ({where[0]})")
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="fail on a forbidden or unlisted edge")
    ap.add_argument("--rev", help="read a git revision instead of the work tree")
    args = ap.parse_args()
    found = edges(args.rev)
    print("| from | to | includes |")
    print("|---|---|---|")
    for (src, dst), where in sorted(found.items()):
        print(f"| {src} | {dst} | {len(where)} |")
    bad = problems(found)
    peers = [k for k in found if layer_of(k[0]) == layer_of(k[1]) == "subsystem"]
    print(f"\n{len(found)} edges between rooms ({sum(map(len, found.values()))} includes), "
          f"{len(peers)} between game subsystems ({sum(len(found[k]) for k in peers)} includes), "
          f"{len(bad)} forbidden or unlisted")
    if args.check:
        for p in bad:
            print("include edge: " + p, file=sys.stderr)
        for a, b in unused(found):
            print(f"note: allowed edge {a} -> {b} is not used", file=sys.stderr)
        if bad:
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
