# A million small dicts of three entries each, kept in a list: what each one costs.
def main():
    l = []
    for i in range(1, 1000001):
        l.append({"x": i, "y": i * 2, "n": "p"})
    total = 0
    for t in l:
        total = (total + t["x"] + t["y"]) % 1000003
    print("small_tables " + str(total) + " " + str(len(l)))


main()
