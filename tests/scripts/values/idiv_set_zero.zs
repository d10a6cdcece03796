' The operator assignments have the text without accent.
x = 7
x \= 0
