' Numeric loop: integer arithmetic in a For loop and a While loop.
' Every value stays below 2^24, so 32-bit floats count it exactly.
acc = 0
x = 1
For i = 1 To 2000000
  x = (x * 13 + i) Mod 65521
  If x Mod 3 = 0 Then acc = acc + 1
  acc = (acc + x \ 7) Mod 1000003
Next

k = 0
total = 0
While k < 2000000
  k = k + 1
  total = (total + (k Mod 10) * (k Mod 7)) Mod 999983
Wend

Print "loop " & acc & " " & total
