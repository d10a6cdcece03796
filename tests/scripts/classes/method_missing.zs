' Calling a method the value's class does not have: category 6, class and method named.
Class Punto
  Dim x
End Class
p = Punto()
p.mueve(1)
