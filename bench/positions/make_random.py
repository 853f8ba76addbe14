#!/usr/bin/env python3
"""Writes N random positions with E empty squares as .obf lines (seeded).

usage: make_random.py EMPTIES COUNT SEED > FILE.obf
Random legal play from the start; games that end early, or leave the side
to move without a move, are dropped.
"""
import random
import sys

DIRS = [(-1, -1), (-1, 0), (-1, 1), (0, -1), (0, 1), (1, -1), (1, 0), (1, 1)]


def flips(board, sq, me):
    r0, c0 = divmod(sq, 8)
    out = []
    for dr, dc in DIRS:
        run, r, c = [], r0 + dr, c0 + dc
        while 0 <= r < 8 and 0 <= c < 8 and board[r * 8 + c] == 1 - me:
            run.append(r * 8 + c)
            r, c = r + dr, c + dc
        if run and 0 <= r < 8 and 0 <= c < 8 and board[r * 8 + c] == me:
            out += run
    return out


def moves(board, me):
    return [s for s in range(64) if board[s] is None and flips(board, s, me)]


def position(rng, empties):
    while True:
        board = [None] * 64
        board[27], board[36], board[28], board[35] = 1, 1, 0, 0  # d4, e5 white; e4, d5 black
        me, passes = 0, 0
        while board.count(None) > empties and passes < 2:
            ms = moves(board, me)
            if not ms:
                passes += 1
            else:
                passes = 0
                sq = rng.choice(ms)
                for f in flips(board, sq, me):
                    board[f] = me
                board[sq] = me
            me = 1 - me
        if board.count(None) == empties and moves(board, me):
            text = "".join("-" if s is None else "XO"[s] for s in board)
            return text + " " + "XO"[me]


def main():
    empties, count, seed = (int(a) for a in sys.argv[1:4])
    rng = random.Random(seed)
    for _ in range(count):
        print(position(rng, empties) + ";")


if __name__ == "__main__":
    main()
