' What the compiler makes of the language, run end to end.
' Usual precedence; equal powers group to the left; unary minus takes the operand after it.
x = 3
Print 1 + 2 * 3 * 4; " "; 2 * 3 + 4 * 5; " "; 2 ^ 3 ^ 2; " "; -x + 1; " "; -x ^ 2; " "; - 2 + 1
' A whole number beyond a 32-bit word keeps its value.
Print 10000000000; " "; -2.5 * 2; " "; -0x10
' Several results, defaults computed at call time, further arguments.
Function dos()
  Return 1, 2
End Function
a, b = dos()
Print a; " "; b
a, b = 7
Print a; " "; isnothing(b)
a = 5, 6
Print a
Sub opc(p, q = p * 10, ...)
  Print p; " "; q; " "; argc()
End Sub
opc(1)
opc(1, 2, 3)
' A Static variable is initialised once and keeps counting.
Function cuenta()
  Static n = 0
  n += 1
  Return n
End Function
cuenta()
cuenta()
Print cuenta()
For Each v In [5, 2, 11, 4]
  Select Case v
  Case 1, 3 To 5
    Print "bajo "; v
  Case Is > 10
    Print "alto "; v
  Case Else
    Print "otro "; v
  End Select
Next
' The Else part of a loop runs when it ends without Break.
i = 0
While i < 3
  i += 1
Else
  Print "fin while "; i
Wend
For j = 1 To 3
  If j = 2 Then Continue
  Print "j"; j
Else
  Print "fin for"
Next j
For j = 1 To 3
  If j = 2 Then Break
Else
  Print "no"
Next
' Break inside a Try runs its Finally block on the way out.
For i = 1 To 3
  Try
    If i = 2 Then Break
    Print "cuerpo "; i
  Catch
  Finally
    Print "fin "; i
  End Try
Next
Function inverso(x)
  Try
    If x = 0 Then Return "cero"
    y = 1 / x
    Return y
  Catch 9
    Return "nunca"
  Finally
    Print "finally "; x
  End Try
End Function
Print inverso(0)
Print inverso(4)
' Classes: inherited properties and methods by their bare names, virtual methods, MyBase.
Abstract Class Figura
  Dim nombre
  Abstract Function area()
  Function describe()
    Return nombre & ": " & Me.area()
  End Function
End Class
Class Cuadrado Inherits Figura
  Dim lado
  Sub New(l)
    lado = l
    nombre = "cuadrado"
  End Sub
  Function area()
    Return lado * lado
  End Function
End Class
Class Doble Inherits Cuadrado
  Function area()
    Return MyBase.area() * 2
  End Function
  Function todo()
    Return describe() & " (" & lado & ")"
  End Function
End Class
c = New Cuadrado(3)
Print c.describe()
d = Doble(2)
Print d.todo()
d.lado = 5
Print d.area()
' Each page namespace keeps its own routines; "global" is seen from every page.
pag global
Sub saluda()
  Print "hola desde global"
End Sub
pag uno
Sub propia()
  saluda()
End Sub
propia()
' Print #n sends its separators to the file too.
Open "datos.txt" For Output As #1
Print #1, "a", "b";
Print #1, 1,
Print #1,
Print #1, "z"
Close #1
Print "consola"
