' Containers nested deeper than any native stack could follow: building, cloning, showing
' and freeing them work step by step, never by native recursion.
l = []
For i = 1 To 200000
  l = [l]
Next
m = clone(l)
Print "texto:"; len(tostring(m))
m = append(m, 1)
Print "elementos:"; count(m)
m = Nothing
l = Nothing
Print "liberadas"
' Arrays and tables on the way down.
Dim a[2]
a[1] = {"x": [1, 2]}
c = a
For i = 1 To 100000
  Dim b[1]
  b[1] = c
  c = b
Next
d = clone(c)
c = Nothing
d = Nothing
Print "arrays liberados"
' A chain of instances, cloned and freed.
Class Nodo
  Dim sig
End Class
cabeza = Nothing
For i = 1 To 300000
  n = Nodo()
  n.sig = cabeza
  cabeza = n
Next
n = Nothing
copia = clone(cabeza)
cabeza = Nothing
Print "cadena clonada"
