#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Whole-process start-up of Versewell against a minimal QPlainTextEdit program.

Both programs get the same text (startup_data writes it) and are run one after
the other, several times, under one X server. Each is ended by its probe once
what its user waits for is on the screen: the minimal program's first paint;
Versewell's first paint and its count of due texts, shown once the progress
files are read. The start-up time is from just before the process is started
to then, the peak memory is the process's maximum resident set. Prints the
medians and the ratios Versewell / minimal.
Goals: start-up within 1.2 times and peak memory within 1.3 times.

    bench/startup.py [--bin build/bench] [--display :99] [--runs 7] [--words 100000 1000000]
                     [--reviews TEXTS RECORDS]

With --reviews the data folder holds TEXTS more texts after the measured one
and RECORDS drill records of them in the month files of one machine, as after
long use, and Versewell is measured again in the same run over the same
collection without progress files. Goals: start-up within 1.2 times that, and
peak memory within 1.3 times that plus the progress files' size.

Starts Xvfb on the given display (and stops it at the end) unless
--use-running-x says an X server already runs there.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time


def run_once(command, env):
    start = time.monotonic_ns()
    process = subprocess.Popen(command, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    output = process.stdout.read()
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    lines = output.decode().split()
    if process.returncode != 0 or not lines:
        sys.exit(f"{command[0]} failed (exit {process.returncode})")
    painted = int(lines[-1])
    return (painted - start) / 1e6, usage.ru_maxrss / 1024.0  # ms, MB


def measure(args, words, env, reviews=None):
    folder = tempfile.mkdtemp(prefix="versewell-startup-")
    reviews = [str(n) for n in reviews] if reviews else []
    subprocess.run([os.path.join(args.bin, "startup_data"), str(words), folder] + reviews, check=True)
    data = os.path.join(folder, "versewell")
    progress_mb = sum(os.path.getsize(os.path.join(data, name)) for name in os.listdir(data)
                      if name.startswith("progress") and name.endswith(".dat")) / 1048576.0
    run_env = dict(env, HOME=folder, XDG_DATA_HOME=folder)
    programs = {
        "versewell": [os.path.join(args.bin, "startup_versewell")],
        "minimal": [os.path.join(args.bin, "startup_minimal"), os.path.join(folder, "text.txt")],
    }
    results = {name: ([], []) for name in programs}
    for name, command in programs.items():  # warm the caches once
        run_once(command, run_env)
    for _ in range(args.runs):
        for name, command in programs.items():
            ms, mb = run_once(command, run_env)
            results[name][0].append(ms)
            results[name][1].append(mb)
    subprocess.run(["rm", "-rf", folder], check=True)
    medians = {name: (statistics.median(t), statistics.median(m)) for name, (t, m) in results.items()}
    medians["progress files"] = progress_mb
    return medians


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default=os.path.join(os.path.dirname(__file__), "..", "build", "bench"))
    parser.add_argument("--display", default=":99")
    parser.add_argument("--use-running-x", action="store_true")
    parser.add_argument("--runs", type=int, default=7)
    parser.add_argument("--words", type=int, nargs="+", default=[100000, 1000000])
    parser.add_argument("--reviews", type=int, nargs=2, metavar=("TEXTS", "RECORDS"))
    args = parser.parse_args()

    env = dict(os.environ, DISPLAY=args.display, QT_QPA_PLATFORM="xcb")
    xvfb = None
    if not args.use_running_x:
        xvfb = subprocess.Popen(["Xvfb", args.display, "-screen", "0", "1280x1024x24"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        time.sleep(1.0)
        if xvfb.poll() is not None:
            sys.exit(f"Xvfb could not start on {args.display} (in use? then pass --use-running-x)")
    try:
        print(f"{'words':>9} | {'Versewell':>10} | {'minimal':>10} | ratio | goal")
        for words in args.words:
            r = measure(args, words, env, args.reviews)
            (vt, vm), (mt, mm) = r["versewell"], r["minimal"]
            print(f"{words:>9} | {vt:>7.0f} ms | {mt:>7.0f} ms | {vt / mt:5.2f} | 1.2 start-up")
            print(f"{words:>9} | {vm:>7.1f} MB | {mm:>7.1f} MB | {vm / mm:5.2f} | 1.3 peak memory")
            if args.reviews:
                # The same collection without progress files, measured in the
                # same run: what the records cost the learner.
                texts, records = args.reviews
                b = measure(args, words, env, [texts, 0])
                bt, bm = b["versewell"]
                files = r["progress files"]
                print(f"{'':>9} | {records} records ({files:.1f} MB of progress files) against none, {texts} texts")
                print(f"{words:>9} | {vt:>7.0f} ms | {bt:>7.0f} ms | {vt / bt:5.2f} | 1.2 start-up to the due count")
                print(f"{words:>9} | {vm:>7.1f} MB | {bm:>7.1f} MB | {vm / (bm + files):5.2f} | 1.3 peak memory "
                      f"(against {bm:.1f} + {files:.1f} MB)")
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()


if __name__ == "__main__":
    main()
