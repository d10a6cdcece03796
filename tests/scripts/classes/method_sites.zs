' One call site s.m() that meets the instances of three classes by turns, a method that
' empties the variable it was called through, a method of a value held in a variable, a
' method called through a global from a Sub, and recursion through a method.
suelta = nothing
a1 = nothing
Class A
  Dim n
  Virtual Function nombre()
    Return "A"
  End Function
  Function cuenta(k)
    If k <= 0 Then Return 0
    Return k + Me.cuenta(k - 1)
  End Function
End Class
Class B Inherits A
  Function nombre()
    Return "B"
  End Function
End Class
Class C Inherits A
  Function nombre()
    Return "C"
  End Function
End Class
Class Soltable
  Dim valor
  Sub soltar()
    suelta = nothing
    Me.valor = 7
    Print "sigo en"; Me.valor
  End Sub
End Class

objetos = [A(), B(), C(), B(), A(), C()]
texto = ""
For r = 1 To 2
  For Each o In objetos
    texto = texto & o.nombre()
  Next
Next
Print texto

suelta = Soltable()
suelta.soltar()
Print "suelta:"; gettype(suelta)

t = {"uno": 1}
Print "tiene uno:"; t.haskey("uno"); " tiene dos:"; t.haskey("dos")

a1 = A()
Sub llamaGlobal()
  Print "desde la rutina:"; objetos[2].nombre(); a1.cuenta(4)
End Sub
llamaGlobal()
Print "cuenta:"; a1.cuenta(100)

' One site on values of three types by turns, and a list grown through its method.
valores = [[1, 2, 3], {"a": 1}, "hola", [4], {}]
cuentas = ""
For Each v In valores
  cuentas = cuentas & v.count() & " "
Next
Print cuentas
l = []
For i = 1 To 5
  l.append(i * i)
Next
Print l
