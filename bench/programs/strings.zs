' String building and searching: concatenation, str$, instr, mid$, len, asc.
acc = 0
For i = 1 To 100000
  s = ""
  For j = 0 To 9
    s = s & str$(i + j) & ","
  Next
  p = instr(s, "," & str$(i + 7) & ",")
  acc = (acc + p + len(s) + asc(mid$(s, 2, 1))) Mod 1000003
Next
Print "strings " & acc
