#!/usr/bin/env python3
"""Regenerates every generated asset: each generator under tools/, all into one assets tree.

    python3 tools/generate.py               rewrites assets/ in place (commit the result)
    python3 tools/generate.py --out DIR     writes the same files under DIR instead (the tests compare the two)

Every generator takes its output root from RD_ASSETS_OUT, which this sets. A new generator is a
tools/*/gen_*.py file and joins without an edit here. The generators share no output, so they run side by side.
"""
import argparse
import concurrent.futures
import glob
import os
import subprocess
import sys

TOOLS = os.path.dirname(os.path.abspath(__file__))


def generators():
    found = sorted(os.path.relpath(p, TOOLS) for p in glob.glob(os.path.join(TOOLS, "*", "gen_*.py")))
    return found + ["content/make_tables.py"]


def run(generator, env):
    done = subprocess.run([sys.executable, os.path.join(TOOLS, generator)], env=env, stdout=subprocess.DEVNULL,
                          stderr=subprocess.PIPE, text=True)
    return generator, done.returncode, done.stderr


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", help="the assets root to write (default: the repository's assets/)")
    args = ap.parse_args()
    env = dict(os.environ, PYTHONDONTWRITEBYTECODE="1")
    if args.out:
        os.makedirs(args.out, exist_ok=True)
        env["RD_ASSETS_OUT"] = os.path.abspath(args.out)
    else:
        env.pop("RD_ASSETS_OUT", None)
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        for generator, code, err in pool.map(lambda g: run(g, env), generators()):
            print(("generated: " if code == 0 else "FAILED: ") + generator, flush=True)
            if code:
                sys.stderr.write(err)
                failed += 1
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
