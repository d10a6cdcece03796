# Table inserts and look-ups: string keys and number keys in one dict.
def main():
    t = {}
    for i in range(1, 40001):
        t["k" + str(i)] = i
        t[i] = i % 97

    acc = 0
    for r in range(1, 4):
        for i in range(1, 40001):
            acc = (acc + t["k" + str(i)] + t[i] * r) % 1000003

    hits = 0
    for i in range(1, 40001):
        if ("k" + str(i * 3)) in t:
            hits = hits + 1

    total = 0
    for key, v in t.items():
        total = (total + v) % 1000003

    print("tables " + str(acc) + " " + str(hits) + " " + str(total) + " " + str(len(t)))


main()
