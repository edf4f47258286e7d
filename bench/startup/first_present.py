#!/usr/bin/env python3
"""Start to first present: the game against the bare SDL yardstick, run in turn.

Runs `vialyn --frames 1` (it quits as soon as its first frame is shown) and `startup_yardstick` (opens
a window of the game's size, presents once, quits) one after the other, RUNS times each, and prints
each one's median and range and the ratio of the pairs, twice: from the start to the end of the first
SDL_RenderPresent (first_present_probe.so, preloaded into both, notes that moment), and for the whole
process, its quit included. The environment is passed on,
so SDL_VIDEODRIVER=dummy or DISPLAY choose the display. --first-start gives the game a new data
folder every run (a new player's records are written); otherwise one folder is reused (a returning
player). --level N makes that one folder a player's at level N first, by a headless run of the
script `set-level N` (a player past level 1 starts on the main screen).

  bench/startup/first_present.py BUILD_DIR [--runs N] [--first-start | --level N] [--pin CPU]
                                 [-- GAME ARGS...]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def timed(cmd, env, stamp):
    """(start to first present, whole process) in seconds; the probe writes the monotonic clock, which
    perf_counter reads too."""
    if os.path.exists(stamp):
        os.remove(stamp)
    t0 = time.perf_counter()
    subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
    t1 = time.perf_counter()
    try:
        with open(stamp) as f:
            shown = float(f.read()) - t0
    except (OSError, ValueError):
        sys.exit(f"first_present: {cmd[-1] if cmd else ''} presented no frame")
    return shown, t1 - t0


def summary(xs):
    return f"median {statistics.median(xs) * 1000:7.1f} ms  (min {min(xs) * 1000:.1f}, max {max(xs) * 1000:.1f})"


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("build", help="the build folder (holds bin/vialyn and bench/startup_yardstick)")
    ap.add_argument("--runs", type=int, default=20)
    ap.add_argument("--first-start", action="store_true", help="a new data folder for every run of the game")
    ap.add_argument("--level", type=int, help="make the reused data folder a player's at this level first")
    ap.add_argument("--pin", help="run both on these processors (taskset list, e.g. 3)")
    ap.add_argument("game_args", nargs="*", help="more arguments for the game (after --)")
    a = ap.parse_args()
    if a.level is not None and a.first_start:
        sys.exit("first_present: --level prepares the reused folder; it does not go with --first-start")
    game = os.path.join(a.build, "bin", "vialyn")
    bare = os.path.join(a.build, "bench", "startup_yardstick")
    probe = os.path.abspath(os.path.join(a.build, "bench", "first_present_probe.so"))
    for exe in (game, bare, probe):
        if not os.access(exe, os.X_OK):
            sys.exit(f"first_present: {exe} is not built")
    pin = ["taskset", "-c", a.pin] if a.pin else []
    env = dict(os.environ)
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    env["LD_PRELOAD"] = probe + (":" + env["LD_PRELOAD"] if env.get("LD_PRELOAD") else "")
    root = tempfile.mkdtemp(prefix="vialyn-first-present-")
    kept = os.path.join(root, "kept")
    env["VIALYN_FIRST_PRESENT_STAMP"] = stamp = os.path.join(root, "stamp")
    try:
        if a.level is not None:
            script = os.path.join(root, "level.script")
            with open(script, "w") as f:
                f.write(f"set-level {a.level}\n")
            r = subprocess.run([game, "--headless", "--data-dir", kept, "--script", script], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=False)
            if r.returncode != 0:
                sys.exit(f"first_present: preparing level {a.level} failed: {r.stderr.strip()}")

        def game_cmd(i):
            data = os.path.join(root, f"new{i}") if a.first_start else kept
            return pin + [game, "--frames", "1", "--data-dir", data] + a.game_args

        # One warm-up each: the first runs read the files from disk.
        timed(game_cmd(-1), env, stamp)
        timed(pin + [bare], env, stamp)
        g, b = [], []
        for i in range(a.runs):
            g.append(timed(game_cmd(i), env, stamp))
            b.append(timed(pin + [bare], env, stamp))
        who = "first start" if a.first_start else "returning player" + (f" at level {a.level}" if a.level else "")
        for k, what in ((0, "start to first present"), (1, "whole process")):
            gk, bk = [x[k] for x in g], [x[k] for x in b]
            ratios = [x / y for x, y in zip(gk, bk)]
            print(f"{what}:")
            print(f"  game  {summary(gk)}")
            print(f"  bare  {summary(bk)}")
            print(f"  ratio median {statistics.median(ratios):.2f}  (min {min(ratios):.2f}, max {max(ratios):.2f}), "
                  f"{a.runs} pairs, {who}")
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
