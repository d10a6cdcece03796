' A syntax error stops the compilation: nothing runs.
Print "antes"
x = (1 + 2
Print "despues"
