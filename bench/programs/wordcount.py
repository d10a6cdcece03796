# Counting words in a table: 600,000 pseudo-random words out of 5,000, each count kept
# under its word; then the counts walked with items().
def main():
    t = {}
    x = 1
    for i in range(1, 600001):
        x = (x * 16 + 7) % 999983
        w = "w" + str(x % 5000)
        if w in t:
            t[w] = t[w] + 1
        else:
            t[w] = 1

    words = 0
    total = 0
    most = 0
    for w, c in t.items():
        words = words + 1
        total = total + c
        if c > most:
            most = c
    print("wordcount " + str(words) + " " + str(total) + " " + str(most))


main()
