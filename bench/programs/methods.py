# Method calls on class instances, with one overridden method.
class Shape:
    def __init__(self, aw, ah):
        self.w = aw
        self.h = ah

    def area(self):
        return self.w * self.h

    def perimeter(self):
        return 2 * (self.w + self.h)

    def grow(self, d):
        self.w = self.w + d
        if self.w > 1000:
            self.w = 3


class Triangle(Shape):
    def __init__(self, aw, ah):
        self.w = aw
        self.h = ah

    def area(self):
        return (self.w * self.h) // 2


def main():
    a = Shape(3, 4)
    b = Triangle(6, 5)
    acc = 0
    for i in range(1, 1000001):
        a.grow(1)
        b.grow(2)
        acc = (acc + a.area() + b.area() + b.perimeter()) % 1000003
    print("methods " + str(acc) + " " + str(a.w) + " " + str(b.w))


main()
