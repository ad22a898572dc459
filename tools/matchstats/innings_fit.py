#!/usr/bin/env python3
"""innings_fit.py [--hold ground|pitch] <innings file>...

Sets sides of equal ratings against each other from the innings files that
`matchstats --innings` and `careersim --innings` write (see
writeInningsLines). First-innings totals are fitted by least squares on the
batting side's rating, the bowling side's rating and the batsmen's mean
aggression, holding either each ground (a constant of its own, the default)
or each match's own pitch (its bounce, the square of its bounce and its
turn). For every side it prints the mean of its innings against the fit
with its standard error, and the same for the innings played against it.

A side's figure below the others means it scores less than sides of its
ratings on equal grounds or pitches. The pitch is drawn afresh for every
match day, and a point of bounce moves an innings by some twenty runs, so a
fit that holds neither puts the grounds a side happens to play on into its
figure.
"""
import math
import sys
from collections import defaultdict


def solve(a, b):
    """Solves a x = b by Gauss-Jordan elimination with partial pivoting."""
    n = len(a)
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for i in range(n):
        pivot = max(range(i, n), key=lambda r: abs(m[r][i]))
        m[i], m[pivot] = m[pivot], m[i]
        if abs(m[i][i]) < 1e-12:
            continue
        for r in range(n):
            if r != i and m[r][i]:
                f = m[r][i] / m[i][i]
                m[r] = [x - f * y for x, y in zip(m[r], m[i])]
    return [m[i][n] / m[i][i] if abs(m[i][i]) > 1e-12 else 0.0 for i in range(n)]


def read(files):
    rows = []
    for name in files:
        with open(name) as f:
            for line in f:
                fields = line.strip().split(',')
                if len(fields) >= 15 and fields[4] == '1':
                    rows.append([float(x) for x in fields])
    return rows


def main(argv):
    hold = 'ground'
    if len(argv) > 1 and argv[0] == '--hold':
        hold, argv = argv[1], argv[2:]
    rows = read(argv)
    if hold not in ('ground', 'pitch') or not rows:
        print(__doc__.strip().splitlines()[0], file=sys.stderr)
        return 2
    grounds = sorted({int(r[1]) for r in rows})
    if hold == 'ground':
        names = ['ground %d' % g for g in grounds]

        def held(r):
            return [1.0 if int(r[1]) == g else 0.0 for g in grounds]
    else:
        names = ['constant', 'bounce', 'bounce squared', 'turn']

        def held(r):
            return [1.0, r[14], r[14] * r[14], r[13]]
    names += ['batting', 'bowling', 'aggression']
    x = [held(r) + [r[7], r[8], r[11]] for r in rows]
    y = [r[5] for r in rows]
    k = len(x[0])
    a = [[sum(v[i] * v[j] for v in x) for j in range(k)] for i in range(k)]
    b = [sum(v[i] * t for v, t in zip(x, y)) for i in range(k)]
    c = solve(a, b)
    print('first innings: %d, holding the %s; per point of batting %.2f, bowling %.2f, aggression %.2f'
          % (len(rows), hold, c[-3], c[-2], c[-1]))
    batting = defaultdict(list)
    bowling = defaultdict(list)
    for r, v, t in zip(rows, x, y):
        e = t - sum(p * q for p, q in zip(c, v))
        batting[int(r[2])].append(e)
        bowling[int(r[3])].append(e)

    def figure(values):
        n = len(values)
        mean = sum(values) / n
        sd = math.sqrt(sum((e - mean) ** 2 for e in values) / max(1, n - 1))
        return '%+6.1f +- %.1f' % (mean, sd / math.sqrt(n))

    print('side  innings  batting against the fit  innings against it')
    for side in sorted(set(batting) | set(bowling)):
        print('%4d  %7d  %s          %s' % (side, len(batting[side]),
                                            figure(batting[side]) if batting[side] else '     -',
                                            figure(bowling[side]) if bowling[side] else '     -'))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
