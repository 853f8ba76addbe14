#!/usr/bin/env python3
"""How long `reversi-cli nboard` takes to answer a ping that stops a long search.

Starts the engine, and for each trial asks for a search of a minute or more
(`go`, `hint` or `analyze` at depth 16), waits a moment so that it is deep in
the tree, sends `ping N` and times the wall clock until `pong N` arrives.

  bench/nboard_ping_latency.py build/release/reversi-cli [--trials 20]
"""
import argparse
import statistics
import subprocess
import time


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("cli", help="the reversi-cli program")
    parser.add_argument("--weights", help="weight file for the engine")
    parser.add_argument("--trials", type=int, default=20)
    parser.add_argument("--wait", type=float, default=0.3, help="seconds of search before the ping")
    args = parser.parse_args()
    command = [args.cli, "nboard"] + (["--weights", args.weights] if args.weights else [])
    engine = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True,
                              bufsize=1)

    def send(line):
        engine.stdin.write(line + "\n")
        engine.stdin.flush()

    send("set depth 16")
    send("move f5")
    latencies = {}
    for trial in range(args.trials):
        search = ("go", "hint 5", "analyze")[trial % 3]
        send(search)
        time.sleep(args.wait)
        start = time.monotonic()
        send(f"ping {trial}")
        while engine.stdout.readline().strip() != f"pong {trial}":
            pass
        latencies.setdefault(search, []).append((time.monotonic() - start) * 1000)
    send("quit")
    engine.wait()
    for search, ms in latencies.items():
        print(f"{search:8} {len(ms)} pings: median {statistics.median(ms):.2f} ms, "
              f"max {max(ms):.2f} ms")


if __name__ == "__main__":
    main()
