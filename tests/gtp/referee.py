#!/usr/bin/env python3
"""A small GTP referee for Othello: plays whole games between two engines.

Each engine is a command line speaking the Go Text Protocol on its standard
input and output (vertices a1-h8, a1 the top-left square, case-insensitive).
The referee keeps its own board, asks the side to move for `genmove`, checks
that the answer is a legal move (or "pass" exactly when there is none),
relays it to the other engine with `play`, and fails on any illegal move,
malformed or mismatched response, error answer, time-out or crash.

Engines that reject `play COLOUR pass` and move on by themselves (GRhino's
gtp-rhino) are named with --no-pass-black / --no-pass-white: they are not
told about passes.

Exit status: 0 when every game ended properly, 1 on a failure, 77 when an
engine program is missing (a skipped test).
"""
import argparse
import os
import select
import shlex
import shutil
import subprocess
import sys
import time

DIRS = [(-1, 0), (1, 0), (0, -1), (0, 1), (-1, -1), (-1, 1), (1, 1), (1, -1)]


class Board:
    def __init__(self):
        self.cells = [["." for _ in range(8)] for _ in range(8)]
        self.cells[3][3] = self.cells[4][4] = "O"
        self.cells[3][4] = self.cells[4][3] = "X"

    def flips(self, r, c, me):
        if self.cells[r][c] != ".":
            return []
        them = "O" if me == "X" else "X"
        out = []
        for dr, dc in DIRS:
            run = []
            rr, cc = r + dr, c + dc
            while 0 <= rr < 8 and 0 <= cc < 8 and self.cells[rr][cc] == them:
                run.append((rr, cc))
                rr += dr
                cc += dc
            if run and 0 <= rr < 8 and 0 <= cc < 8 and self.cells[rr][cc] == me:
                out += run
        return out

    def moves(self, me):
        return [(r, c) for r in range(8) for c in range(8) if self.flips(r, c, me)]

    def play(self, r, c, me):
        for rr, cc in self.flips(r, c, me):
            self.cells[rr][cc] = me
        self.cells[r][c] = me

    def count(self, me):
        return sum(row.count(me) for row in self.cells)


def vertex(r, c):
    return "abcdefgh"[c] + str(r + 1)


def parse_vertex(text):
    t = text.strip().lower()
    if len(t) == 2 and t[0] in "abcdefgh" and t[1] in "12345678":
        return int(t[1]) - 1, "abcdefgh".index(t[0])
    return None


class RefereeError(Exception):
    pass


class Engine:
    def __init__(self, name, command, timeout, tells_pass):
        self.name = name
        self.command = command
        self.timeout = timeout
        self.tells_pass = tells_pass
        self.next_id = 1
        argv = shlex.split(command)
        if shutil.which(argv[0]) is None and not os.path.exists(argv[0]):
            raise FileNotFoundError(argv[0])
        self.proc = subprocess.Popen(argv, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.DEVNULL, text=True, bufsize=1)
        self.buffer = ""

    def _read_line(self, deadline):
        while "\n" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0:
                raise RefereeError(f"{self.name}: no answer within {self.timeout} s")
            ready, _, _ = select.select([self.proc.stdout], [], [], left)
            if not ready:
                continue
            chunk = os.read(self.proc.stdout.fileno(), 65536).decode()
            if chunk == "":
                raise RefereeError(f"{self.name}: the engine closed its output "
                                   f"(exit status {self.proc.poll()})")
            self.buffer += chunk
        line, self.buffer = self.buffer.split("\n", 1)
        return line.rstrip("\r")

    def send(self, command, allow_error=False):
        """Sends a command with an id; returns (ok, text of the answer)."""
        cid = self.next_id
        self.next_id += 1
        try:
            self.proc.stdin.write(f"{cid} {command}\n")
            self.proc.stdin.flush()
        except BrokenPipeError:
            raise RefereeError(f"{self.name}: the engine is gone (command {command!r})")
        deadline = time.monotonic() + self.timeout
        first = self._read_line(deadline)
        while first.strip() == "":  # tolerate stray blank lines before an answer
            first = self._read_line(deadline)
        if not first or first[0] not in "=?":
            raise RefereeError(f"{self.name}: malformed answer {first!r} to {command!r}")
        ok = first[0] == "="
        rest = first[1:]
        digits = ""
        while rest and rest[0].isdigit():
            digits += rest[0]
            rest = rest[1:]
        if digits != str(cid):
            raise RefereeError(f"{self.name}: answer id {digits!r} for command id {cid} "
                               f"({command!r})")
        lines = [rest.strip()]
        while True:
            line = self._read_line(deadline)
            if line.strip() == "":
                break
            lines.append(line)
        text = "\n".join(lines).strip()
        if not ok and not allow_error:
            raise RefereeError(f"{self.name}: error {text!r} for {command!r}")
        return ok, text

    def quit(self):
        try:
            self.send("quit")
        except RefereeError:
            pass
        try:
            self.proc.stdin.close()
        except OSError:
            pass
        try:
            return self.proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            return None


def play_game(black, white, log):
    board = Board()
    for engine in (black, white):
        engine.send("boardsize 8")
        engine.send("clear_board")
        engine.send("komi 0")
    engines = {"X": black, "O": white}
    colour = {"X": "black", "O": "white"}
    me = "X"
    moves = 0
    passes = 0
    record = []
    while True:
        legal = board.moves(me)
        other = "O" if me == "X" else "X"
        if not legal:
            if not board.moves(other):
                break
            # A pass: the engines that take passes are told of it.
            for engine in (black, white):
                if engine.tells_pass:
                    engine.send(f"play {colour[me]} pass")
            record.append("pass")
            passes += 1
            me = other
            continue
        mover = engines[me]
        _, answer = mover.send(f"genmove {colour[me]}")
        if answer.lower() == "pass":
            raise RefereeError(f"{mover.name} passed with legal moves "
                               f"{[vertex(*m) for m in legal]}")
        square = parse_vertex(answer)
        if square is None:
            raise RefereeError(f"{mover.name}: genmove answered {answer!r}, not a vertex")
        if square not in legal:
            raise RefereeError(f"{mover.name} played the illegal move {answer} as {colour[me]}")
        board.play(square[0], square[1], me)
        record.append(vertex(*square))
        moves += 1
        listener = engines[other]
        listener.send(f"play {colour[me]} {vertex(*square)}")
        me = other
    b, w = board.count("X"), board.count("O")
    # Both engines must agree with the board on who won.
    for engine in (black, white):
        ok, score = engine.send("final_score", allow_error=True)
        if ok:
            want = "0" if b == w else ("B+" if b > w else "W+")
            if not score.upper().startswith(want):
                raise RefereeError(f"{engine.name}: final_score {score!r} for black {b}, "
                                   f"white {w}")
    log(f"  {''.join(m if m == 'pass' else m for m in record)}")
    return b, w, moves, passes


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--black", required=True, help="command line of the first engine")
    parser.add_argument("--white", required=True, help="command line of the second engine")
    parser.add_argument("--games", type=int, default=1)
    parser.add_argument("--swap", action="store_true",
                        help="swap the colours after every game")
    parser.add_argument("--no-pass-black", action="store_true",
                        help="the first engine rejects 'play COLOUR pass'")
    parser.add_argument("--no-pass-white", action="store_true",
                        help="the second engine rejects 'play COLOUR pass'")
    parser.add_argument("--timeout", type=float, default=120.0,
                        help="seconds allowed for one answer")
    args = parser.parse_args()

    def log(text):
        print(text, flush=True)

    specs = [("first", args.black, not args.no_pass_black),
             ("second", args.white, not args.no_pass_white)]
    try:
        first = Engine(f"first ({args.black.split()[0]})", args.black, args.timeout, specs[0][2])
        second = Engine(f"second ({args.white.split()[0]})", args.white, args.timeout,
                        specs[1][2])
    except FileNotFoundError as e:
        log(f"engine program not found: {e}")
        return 77
    passed = failed = 0
    try:
        for game in range(args.games):
            black, white = (first, second)
            if args.swap and game % 2 == 1:
                black, white = second, first
            log(f"game {game + 1}: black {black.name}, white {white.name}")
            try:
                b, w, moves, passes = play_game(black, white, log)
                log(f"  black {b} - white {w}, {moves} moves, {passes} passes")
                passed += 1
            except RefereeError as e:
                log(f"  FAILED: {e}")
                failed += 1
                break
    finally:
        statuses = [first.quit(), second.quit()]
    for engine, status in zip((first, second), statuses):
        if status != 0:
            log(f"{engine.name} exited with status {status}")
            failed += 1
    log(f"{passed} passed, {failed} failed")
    return 0 if failed == 0 and passed == args.games else 1


if __name__ == "__main__":
    sys.exit(main())
