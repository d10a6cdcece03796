' List append and indexing: grow a list, read it by position, rewrite it, walk it.
l = []
For i = 1 To 400000
  l.append((i * 7) Mod 1000)
Next

acc = 0
For r = 1 To 3
  For i = 1 To len(l)
    acc = (acc + l[i] * r) Mod 1000003
  Next
Next

For i = 2 To len(l)
  l[i] = (l[i] + l[i - 1]) Mod 1009
Next

sum = 0
For Each v In l
  sum = (sum + v) Mod 1000003
Next

Print "lists " & acc & " " & sum & " " & len(l)
