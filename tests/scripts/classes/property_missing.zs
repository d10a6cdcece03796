' Reading a property the class does not have: category 6, class and property named.
Class Punto
  Dim x
End Class
p = Punto()
Print p.y
