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

' One call site that meets three classes by turns finds each one's own method.
Class Gato Inherits Animal
  Function habla()
    Return nombre & " maulla"
  End Function
End Class
Class Cachorro Inherits Perro
  Function habla()
    Return nombre & " gime"
  End Function
End Class
For Each a In [Perro("A"), Gato("B"), Cachorro("C"), Gato("D"), Perro("E"), Cachorro("F"), Cachorro("G")]
  Print a.habla()
Next
