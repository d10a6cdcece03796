' Text handling: a line of fields joined with commas, then taken apart again with instr,
' mid$ and val; ucase$ and a character compare on every field.
acc = 0
For r = 1 To 20000
  s = ""
  For j = 1 To 12
    s = s & "f" & str$(r Mod 97 + j) & ","
  Next
  p = 1
  While p <= len(s)
    q = instr(p, s, ",")
    w = ucase$(mid$(s, p, q - p))
    If mid$(w, 1, 1) = "F" Then acc = (acc + val(mid$(w, 2)) + len(w)) Mod 1000003
    p = q + 1
  Wend
Next
Print "text " & acc
