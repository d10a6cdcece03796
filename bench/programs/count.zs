' Counting: a For loop and a While loop that do nothing but count.
n = 0
For i = 1 To 10000000
  n = n + 1
Next

k = 0
While k < 10000000
  k = k + 1
Wend

Print "count " & n & " " & k
