# String building and searching: concatenation, str, find, slicing, len, ord.
def main():
    acc = 0
    for i in range(1, 100001):
        s = ""
        for j in range(0, 10):
            s = s + str(i + j) + ","
        p = s.find("," + str(i + 7) + ",") + 1
        acc = (acc + p + len(s) + ord(s[1:2])) % 1000003
    print("strings " + str(acc))


main()
