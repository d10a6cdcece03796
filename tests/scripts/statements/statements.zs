' Redo, Option Backslash, abstract classes with Virtual methods called through Me, MyBase,
' and page namespaces.
intentos = 0
For i = 1 To 3
  intentos = intentos + 1
  Print i;
  If i = 2 And intentos < 4 Then Redo
Next
Print " intentos:"; intentos

' With Option Backslash Off an unknown escape keeps both characters; the known ones work.
Option Backslash Off
Print "c:\datos\q"; "|a\tb"
Option Backslash On

Abstract Class Figura
  Abstract Function area()
  Function informe()
    Return "area " & Me.area()
  End Function
  Function nombre()
    Return "figura"
  End Function
End Class
Class Cuadro Inherits Figura
  Dim lado
  Sub new(l)
    Me.lado = l
  End Sub
  Function area()
    Return Me.lado * Me.lado
  End Function
  Function nombre()
    Return "cuadro, hijo de " & MyBase.nombre()
  End Function
End Class
c = Cuadro(4)
Print c.informe(); " "; c.nombre()

Pag portada
Sub saluda()
  Print "hola desde portada"
End Sub
saluda()
