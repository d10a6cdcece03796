# As many small objects made and read as puntos.zs makes (the count: the first argument).
import sys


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
    for i in range(1, n + 1):
        p = Punto(i % 1000, 7)
        acc = (acc + p.obtx()) % 1000003
    print("puntos " + str(acc))


main()
