' An element read at a constant key from a local: lists by a whole number, tables by a
' number or a text (a missing key reads nothing and is made), a text or a number in the
' variable, and an index past the end, which is an error a Try catches.
Sub leer()
  l = [10, 20, 30]
  t = {"x": 1, 2: "dos"}
  s = "hola"
  n = 5
  Print l[1]; l[3]; t["x"]; t[2]; len(t)
  Print gettype(t["nueva"]); len(t)
  Print s[2]
  Try
    Print n[1]
  Catch
    Print "no se indexa un numero"
  End Try
  Try
    Print l[4]
  Catch 1
    Print "fuera de rango"
  End Try
End Sub
leer()
