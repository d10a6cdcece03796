' A million small lists of three elements each, kept in a list: what each one costs.
l = []
For i = 1 To 1000000
  l.append([i, i Mod 1000, "p"])
Next
sum = 0
For Each e In l
  sum = (sum + e[1] + e[2]) Mod 1000003
Next
Print "small_lists " & sum & " " & len(l)
