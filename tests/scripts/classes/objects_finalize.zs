' Script objects: finalize runs once when the last reference to a managed instance goes,
' the instance is Me inside it, an instance is finalized before the ones its properties
' hold, depth first; a result nobody takes is never finalized, but one that a variable
' still holds keeps its finalize; clones are deep and never finalized; the engine alone
' has no window class, so every class is finalized.
Class Nodo
  Dim nombre, izq, der
  Sub new(n)
    nombre = n
  End Sub
  Function yo()
    Return Me
  End Function
  Sub finalize()
    Print "finalize " & nombre & " (" & Me.nombre & ")"
    copia = Me
    copia = Nothing
  End Sub
End Class

a = Nodo("a")
a.izq = Nodo("b")
a.izq.izq = Nodo("c")
a.der = Nodo("d")
b = a.izq
a = Nothing
Print "tras a"
b = Nothing
Print "tras b"

v = Nodo("v")
v.yo()
Print "tras yo"
v = 0
Print "tras v"

Function crea(n)
  Return Nodo(n)
End Function
crea("ignorado")
Print "tras ignorado"

o = Nodo("original")
o.izq = [1, 2]
k = clone(o)
k.nombre = "clon"
k.izq[1] = 9
Print o.nombre; " "; o.izq[1]; " "; k.nombre; " "; k.izq[1]
k = Nothing
Print "clon sin finalize"
o = Nothing

Class Malo
  Dim v
  Sub finalize()
    Print "finalize malo"
    x = 1 / 0
  End Sub
End Class
Try
  m = Malo()
  m = Nothing
Catch 9
  Print "error de finalize atrapado"
End Try
m = Nothing
Print "malo no se finaliza otra vez"

Print "fin"
