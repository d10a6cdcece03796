' Counting words in a table: 600,000 pseudo-random words out of 5,000, each count kept
' under its word; then the counts walked with For Each.
t = {}
x = 1
For i = 1 To 600000
  x = (x * 16 + 7) Mod 999983
  w = "w" & str$(x Mod 5000)
  If haskey(t, w) Then
    t[w] = t[w] + 1
  Else
    t[w] = 1
  End If
Next

words = 0
total = 0
most = 0
For Each w, c In t
  words = words + 1
  total = total + c
  If c > most Then most = c
Next
Print "wordcount " & words & " " & total & " " & most
