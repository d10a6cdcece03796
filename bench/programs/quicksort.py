# Quicksort: 300,000 pseudo-random numbers in a list, sorted in place by a recursive
# quicksort (middle pivot); the checksum proves the order. Index 0 is unused, so the
# positions are those of the other languages.
import sys


def qsort(a, lo, hi):
    p = a[(lo + hi) // 2]
    i = lo
    j = hi
    while i <= j:
        while a[i] < p:
            i = i + 1
        while a[j] > p:
            j = j - 1
        if i <= j:
            t = a[i]
            a[i] = a[j]
            a[j] = t
            i = i + 1
            j = j - 1
    if lo < j:
        qsort(a, lo, j)
    if i < hi:
        qsort(a, i, hi)


def main():
    n = 300000
    a = [0]
    x = 12345
    for i in range(1, n + 1):
        x = (x * 16 + 7) % 999983
        a.append(x)

    qsort(a, 1, n)

    bad = 0
    acc = 0
    for i in range(1, n + 1):
        if i < n:
            if a[i] > a[i + 1]:
                bad = bad + 1
        acc = (acc + (a[i] % 1000) * (i % 1000)) % 1000003
    print("quicksort " + str(acc) + " " + str(bad) + " " + str(a[1]) + " " + str(a[n]))


sys.setrecursionlimit(10000)
main()
