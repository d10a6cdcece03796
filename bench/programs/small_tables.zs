' A million small tables of three entries each, kept in a list: what each one costs.
l = []
For i = 1 To 1000000
  l.append({"x": i, "y": i * 2, "n": "p"})
Next
sum = 0
For Each t In l
  sum = (sum + t["x"] + t["y"]) Mod 1000003
Next
Print "small_tables " & sum & " " & len(l)
