' Try, Catch and Finally: catching by category, Finally on every way out, errors raised
' in nested calls, Throw, Break and Return through a Try.
Try
  x = 1 / 0
  Print "no se ve"
Catch 9
  Print "division por cero atrapada"
Finally
  Print "finally 1"
End Try

Try
  l = [1, 2]
  Print l[5]
Catch 9
  Print "no es matematico"
Catch 1
  Print "indice atrapado"
End Try

Function profunda(n)
  If n = 0 Then Return "x" * 2
  Return profunda(n - 1)
End Function
Sub llama()
  Try
    Print profunda(5)
  Catch
    Print "atrapado en llama"
  End Try
  Print "llama sigue"
End Sub
llama()

Try
  Throw 7
Catch 7
  Print "throw 7"
End Try

Try
  Try
    Throw 3
  Catch 4
    Print "no"
  Finally
    Print "finally interior"
  End Try
Catch 3
  Print "exterior atrapa 3"
Finally
  Print "finally exterior"
End Try

For i = 1 To 5
  Try
    If i = 3 Then Break
    Print "vuelta"; i
  Catch
    Print "no"
  Finally
    Print "finally"; i
  End Try
Next
Print "tras el bucle i="; i

For i = 1 To 3
  Try
    If i = 2 Then Continue
    Print "sigue"; i
  Catch
  Finally
    Print "f"; i
  End Try
Next

Function conFinally()
  Try
    Return "valor"
  Catch
  Finally
    Print "finally antes de volver"
  End Try
End Function
Print conFinally()

' The stacks are back in order after a caught error inside an expression.
Function mitad(x)
  Return x / 2
End Function
Try
  y = 1 + mitad(2) + mitad("a") + 1
Catch 0
  Print "conversion atrapada"
End Try
Print "suma:"; 1 + mitad(4)

' An error in a Catch clause goes to the enclosing Try.
Try
  Try
    Throw 1
  Catch 1
    z = [][3]
  End Try
Catch 1
  Print "error del Catch atrapado fuera"
End Try
