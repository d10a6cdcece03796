# Counting: a for loop and a while loop that do nothing but count.
def main():
    n = 0
    for i in range(1, 10000001):
        n = n + 1

    k = 0
    while k < 10000000:
        k = k + 1

    print("count " + str(n) + " " + str(k))


main()
