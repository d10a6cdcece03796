' A subclass sees the properties it inherits by their bare names, as its own.
Class Animal
  Dim nombre
  Sub new(n)
    nombre = n
  End Sub
End Class
Class Perro Inherits Animal
  Function habla()
    Return nombre & " ladra"
  End Function
  Sub renombra(n)
    nombre = n
  End Sub
End Class
p = Perro("Rex")
Print p.habla()
p.renombra("Toby")
Print p.nombre
