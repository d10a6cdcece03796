' Classes: properties, constructors, methods with Me, inheritance, overriding, virtual
' methods, finalize for managed instances only, explicit finalize with ~.
Class Figura
  Dim nombre, lados
  Sub new(n, l)
    Me.nombre = n
    lados = l
  End Sub
  Virtual Function area()
    Return 0
  End Function
  Function describe()
    Return nombre & " de " & lados & " lados y area " & Me.area()
  End Function
  Sub finalize()
    Print "finalize " & nombre
  End Sub
End Class

Class Cuadrado Inherits Figura
  Dim l
  Sub new(x)
    Me.nombre = "cuadrado"
    Me.lados = 4
    Me.l = x
  End Sub
  Function area()
    Return Me.l * Me.l
  End Function
End Class

Class Triangulo Inherits Figura
  Function area()
    Return 1.5
  End Function
End Class

c = Cuadrado(3)
Print c.describe()
t = Triangulo("triangulo", 3)
Print t.describe()
Print "propiedades:"; c.nombre; " "; c.l
c.l = 5
Print "area nueva:"; c.area()
Print "clase:"; c; " tipo:"; gettype(c)

' The last reference to a managed instance (made as Clase()) runs finalize once.
t = Nothing
Print "tras t"
d = c
c = 1
Print "d sigue viva"
d = 2
Print "tras d"

' An instance made with New is never finalized automatically; ~ calls finalize.
n = New Figura("nueva", 0)
n = Nothing
Print "sin finalize para New"
m = New Figura("explicita", 0)
~m
Print "fin"
