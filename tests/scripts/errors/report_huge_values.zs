' The error report's dump of locals shows the start of a huge value (about a kilobyte) and
' its size, never the whole value: a string of 100000 bytes, a list nested 200000 deep.
largo = repeat$(10000, "0123456789")
l = []
For i = 1 To 200000
  l = [l]
Next
corto = [1, "dos"]
x = 1 / 0
