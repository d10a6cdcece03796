' An element read at a key computed on the stack: a list by a number (a fraction is cut),
' the element a number, a text, a list or a table; a list made on the spot; a table and a
' text, which go the general way; an object whose list is gone; a key past the end.
Class Caja
  Dim v
  Sub New(x)
    Me.v = x
  End Sub
End Class
l = [10, "b", [1, 2], {"k": 5}]
i = 1
Print l[i + 0]; " "; l[i + 1]; " "; l[i + 2][2]; " "; l[i + 3]["k"]; " "; l[i + 0.7]
Print [7, 8, 9][i + 1]
t = {"a": 1, 2: "dos"}
Print t["a" & ""]; " "; t[i + 1]; " "; "hola"[i + 1]
cajas = [New Caja(1), New Caja(2)]
c = cajas[i + 1]
cajas = 0
d = [New Caja(3)][i]
Print c.v; " "; d.v
Try
  Print l[i + 10]
Catch 1
  Print "fuera de rango"
End Try
Try
  Print l[i - 1]
Catch 1
  Print "fuera de rango"
End Try
