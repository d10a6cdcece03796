' A limit beyond what the engine can hold (frames, native stack): deep recursion still
' ends with the recursion error, which a Try catches, never with a crash.
Option Stack 100000000
hondo = 0
Function s(n)
  hondo = n
  Return s(n + 1) + 1
End Function
Try
  s(1)
Catch 2
  Print "atrapado; mas de 1024 llamadas:"; hondo > 1024
End Try
' The same through constructors, whose calls nest on the native stack.
Class Nodo
  Dim hijo
  Sub new(n)
    hondo = n
    Me.hijo = Nodo(n + 1)
  End Sub
End Class
Try
  raiz = Nodo(1)
Catch 2
  Print "constructores atrapados; mas de 1024:"; hondo > 1024
End Try
Print "sigue"
