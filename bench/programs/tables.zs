' Table inserts and look-ups: string keys and number keys in one table.
t = {}
For i = 1 To 40000
  t["k" & str$(i)] = i
  t[i] = i Mod 97
Next

acc = 0
For r = 1 To 3
  For i = 1 To 40000
    acc = (acc + t["k" & str$(i)] + t[i] * r) Mod 1000003
  Next
Next

hits = 0
For i = 1 To 40000
  If haskey(t, "k" & str$(i * 3)) Then hits = hits + 1
Next

sum = 0
For Each key, v In t
  sum = (sum + v) Mod 1000003
Next

Print "tables " & acc & " " & hits & " " & sum & " " & len(t)
