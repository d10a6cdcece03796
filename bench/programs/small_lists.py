# A million small lists of three elements each, kept in a list: what each one costs.
def main():
    l = []
    for i in range(1, 1000001):
        l.append([i, i % 1000, "p"])
    total = 0
    for e in l:
        total = (total + e[0] + e[1]) % 1000003
    print("small_lists " + str(total) + " " + str(len(l)))


main()
