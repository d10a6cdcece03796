# List append and indexing: grow a list, read it by position, rewrite it, walk it.
def main():
    l = []
    for i in range(1, 400001):
        l.append((i * 7) % 1000)

    acc = 0
    for r in range(1, 4):
        for i in range(0, len(l)):
            acc = (acc + l[i] * r) % 1000003

    for i in range(1, len(l)):
        l[i] = (l[i] + l[i - 1]) % 1009

    total = 0
    for v in l:
        total = (total + v) % 1000003

    print("lists " + str(acc) + " " + str(total) + " " + str(len(l)))


main()
