# As many small objects made and read as puntos.zs makes (the count: the first argument);
# prints the checksum, then the loop's milliseconds.
import sys
import time


class Punto:
    __slots__ = ("x", "y")

    def __init__(self, x, y):
        self.x = x
        self.y = y

    def obtx(self):
        return self.x


def main():
    n = int(sys.argv[1])
    acc = 0
    t0 = time.perf_counter()
    for i in range(1, n + 1):
        p = Punto(i % 1000, 7)
        acc = (acc + p.obtx()) % 1000003
    t1 = time.perf_counter()
    print("puntos " + str(acc))
    print("ms " + str(int((t1 - t0) * 1000)))


main()
