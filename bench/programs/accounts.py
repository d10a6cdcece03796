# Objects in a list: 100 accounts, a million deposits and withdrawals through their
# methods, one of them overridden by a subclass.
class Account:
    def __init__(self, start):
        self.balance = start
        self.moves = 0

    def deposit(self, v):
        self.balance = self.balance + v
        self.moves = self.moves + 1

    def withdraw(self, v):
        if v > self.balance:
            return 0
        self.balance = self.balance - v
        self.moves = self.moves + 1
        return v


class Savings(Account):
    def __init__(self, start):
        self.balance = start
        self.moves = 0

    def deposit(self, v):
        self.balance = self.balance + v + 1
        self.moves = self.moves + 1


def main():
    accts = []
    for k in range(1, 101):
        if k % 3 == 0:
            accts.append(Savings(k))
        else:
            accts.append(Account(k))

    x = 1
    got = 0
    for i in range(1, 1000001):
        x = (x * 16 + 7) % 999983
        a = accts[x % 100]
        if i % 2 == 0:
            a.deposit(x % 50)
        else:
            got = (got + a.withdraw(x % 70)) % 1000003

    total = 0
    moves = 0
    for a in accts:
        total = (total + a.balance) % 1000003
        moves = moves + a.moves
    print("accounts " + str(got) + " " + str(total) + " " + str(moves))


main()
