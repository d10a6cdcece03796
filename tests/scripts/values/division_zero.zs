' An uncaught division by zero ends the program with the math error.
x = 7
Print x / 0
