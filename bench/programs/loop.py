# Numeric loop: integer arithmetic in a for loop and a while loop.
def main():
    acc = 0
    x = 1
    for i in range(1, 2000001):
        x = (x * 13 + i) % 65521
        if x % 3 == 0:
            acc = acc + 1
        acc = (acc + x // 7) % 1000003

    k = 0
    total = 0
    while k < 2000000:
        k = k + 1
        total = (total + (k % 10) * (k % 7)) % 999983

    print("loop " + str(acc) + " " + str(total))


main()
