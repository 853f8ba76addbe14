#!/usr/bin/env python3
"""A scripted NBoard front end: whole games between an NBoard engine and a GTP engine.

It drives the NBoard engine the way a graphical front end does: `ping` before
every change and waiting for its `pong` (dropping what came before), `set game`
with the whole GGF record after every move (passes written B[PA] / W[PA]),
then `hint` and `go` when the engine is to move, also when it must pass. The
GTP engine is asked with `genmove` and told every move with `play`. Every
answer's form is checked, and every move, hint move and pass against the
referee's own board.

Exit status: 0 when every game ended properly, 1 on a failure.
"""
import argparse
import os
import re
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "gtp"))
from referee import Board, Engine, RefereeError, parse_vertex, vertex  # noqa: E402

START = "-" * 27 + "O*" + "-" * 6 + "*O" + "-" * 27
NUMBER = r"-?\d+(\.\d+)?"
SEARCH_LINE = re.compile(rf"search (\S+) ({NUMBER}) 0 (\d+|100%)$")
GO_LINE = re.compile(rf"=== (\S+)/({NUMBER})/({NUMBER})$")
NODESTATS_LINE = re.compile(rf"nodestats \d+ {NUMBER}$")


class NboardEngine(Engine):
    """An NBoard engine process; Engine gives the process and the timed reads."""

    def __init__(self, command, timeout):
        super().__init__("nboard", command, timeout, True)
        self.pings = 0

    def write(self, line):
        if os.environ.get("NBOARD_TRACE"):
            print(">", line[:60])
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()

    def read(self):
        line = self._read_line(time.monotonic() + self.timeout)
        if os.environ.get("NBOARD_TRACE"):
            print("<", line)
        if line.startswith("status "):
            return self.read()
        return line

    def ping(self):
        self.pings += 1
        self.write(f"ping {self.pings}")
        while self.read() != f"pong {self.pings}":
            pass

    def hello(self, depth):
        self.write("nboard 2")
        if self.read() != "set myname reversi":
            raise RefereeError("nboard: no 'set myname' after 'nboard 2'")
        self.ping()
        self.write(f"set depth {depth}")

    def quit(self):
        try:
            self.write("quit")
            self.proc.stdin.close()
        except OSError:
            pass  # the engine is gone already: its exit status tells why
        return self.proc.wait(timeout=10)


def ggf(record):
    moves = "".join(f"{'B' if c == 'X' else 'W'}[{m}]" for c, m in record)
    return f"(;GM[Othello]PC[frontend]PB[b]PW[w]TY[8]BO[8 {START} *]{moves};)"


def move_name(text, legal):
    """The square a move names (None for PA); fails on anything else."""
    if text.upper() == "PA":
        if legal:
            raise RefereeError(f"nboard passed with legal moves {[vertex(*m) for m in legal]}")
        return None
    square = parse_vertex(text)
    if square is None or square not in legal:
        raise RefereeError(f"nboard named {text!r}, not a legal move "
                           f"{[vertex(*m) for m in legal]}")
    return square


def nboard_turn(nboard, legal):
    """hint then go; returns the square chosen (None for a pass)."""
    nboard.write("hint 3")
    hints = []
    while True:
        line = nboard.read()
        if NODESTATS_LINE.match(line):
            break
        found = SEARCH_LINE.match(line)
        if not found:
            raise RefereeError(f"nboard: malformed hint line {line!r}")
        hints.append(move_name(found.group(1), legal))
    if not hints or len(hints) > min(3, max(len(legal), 1)):
        raise RefereeError(f"nboard: {len(hints)} hint lines for {len(legal)} legal moves")
    nboard.write("go")
    line = nboard.read()
    if not NODESTATS_LINE.match(line):
        raise RefereeError(f"nboard: expected nodestats before the move, got {line!r}")
    line = nboard.read()
    found = GO_LINE.match(line)
    if not found:
        raise RefereeError(f"nboard: malformed answer {line!r} to go")
    return move_name(found.group(1), legal)


def play_game(nboard, gtp, nboard_colour, log):
    board = Board()
    for command in ("boardsize 8", "clear_board"):
        gtp.send(command)
    colour = {"X": "black", "O": "white"}
    record = []
    me = "X"
    passes = 0
    while True:
        legal = board.moves(me)
        other = "O" if me == "X" else "X"
        if not legal and not board.moves(other):
            break
        nboard.ping()
        nboard.write("set game " + ggf(record))
        if me == nboard_colour:
            square = nboard_turn(nboard, legal)
        else:
            _, answer = gtp.send(f"genmove {colour[me]}")
            square = parse_vertex(answer)
            if (square not in legal) if legal else answer.lower() != "pass":
                raise RefereeError(f"gtp played {answer!r} with legal moves "
                                   f"{[vertex(*m) for m in legal]}")
        if square is None:
            passes += 1
            record.append((me, "PA"))
            if me == nboard_colour:
                gtp.send(f"play {colour[me]} pass")
        else:
            board.play(square[0], square[1], me)
            record.append((me, vertex(*square)))
            if me == nboard_colour:
                gtp.send(f"play {colour[me]} {vertex(*square)}")
        me = other
    # The game is over: the engine must pass too.
    nboard.ping()
    nboard.write("set game " + ggf(record))
    nboard_turn(nboard, [])
    log(f"  {ggf(record)}")
    return board.count("X"), board.count("O"), passes


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--nboard", required=True, help="command line of the NBoard engine")
    parser.add_argument("--gtp", required=True, help="command line of the GTP engine")
    parser.add_argument("--games", type=int, default=2)
    parser.add_argument("--depth", type=int, default=2, help="the NBoard engine's 'set depth'")
    parser.add_argument("--timeout", type=float, default=120.0)
    args = parser.parse_args()

    def log(text):
        print(text, flush=True)

    failed = 0
    total_passes = 0
    for game in range(args.games):
        nboard = NboardEngine(args.nboard, args.timeout)
        gtp = Engine("gtp", args.gtp.replace("{game}", str(game)), args.timeout, True)
        nboard_colour = "X" if game % 2 == 0 else "O"
        log(f"game {game + 1}: nboard plays {'black' if nboard_colour == 'X' else 'white'}")
        try:
            nboard.hello(args.depth)
            b, w, passes = play_game(nboard, gtp, nboard_colour, log)
            total_passes += passes
            log(f"  black {b} - white {w}, {passes} passes")
        except RefereeError as e:
            log(f"  FAILED: {e}")
            ok = False
        else:
            ok = True
        finally:
            for engine in (nboard, gtp):
                if engine.quit() != 0:
                    log(f"  {engine.name} exited with a failure")
                    ok = False
        failed += not ok
    log(f"{args.games - failed} passed, {failed} failed, {total_passes} passes in all")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
