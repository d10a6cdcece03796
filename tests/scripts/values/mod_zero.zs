' Mod by a divisor whose integer part is 0: the same error, with its own text.
x = 7 Mod 0.5
