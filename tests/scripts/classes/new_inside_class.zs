' Inside a class with its own Sub New, "New Clase(...)" still makes an instance, so that
' methods can build and return new ones.
Class Punto
  Dim x
  Dim y
  Sub New(a, b)
    x = a
    y = b
  End Sub
  Function Mas(o)
    Return New Punto(x + o.x, y + o.y)
  End Function
  Function Doble()
    Dim q = Punto(x * 2, y * 2)
    Return q
  End Function
End Class
p = New Punto(1, 2)
q = p.Mas(New Punto(10, 20))
Print q.x; ","; q.y
r = q.Doble()
Print r.x; ","; r.y
