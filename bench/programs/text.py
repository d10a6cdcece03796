# Text handling: a line of fields joined with commas, then taken apart again with find,
# slicing and int; upper and a character compare on every field.
def main():
    acc = 0
    for r in range(1, 20001):
        s = ""
        for j in range(1, 13):
            s = s + "f" + str(r % 97 + j) + ","
        p = 0
        while p < len(s):
            q = s.find(",", p)
            w = s[p:q].upper()
            if w[0:1] == "F":
                acc = (acc + int(w[1:]) + len(w)) % 1000003
            p = q + 1
    print("text " + str(acc))


main()
