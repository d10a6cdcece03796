' The variable after Next must be the loop's own.
j = 0
For i = 1 To 3
  Print i
Next j
