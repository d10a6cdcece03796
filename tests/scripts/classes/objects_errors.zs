' Errors of objects and methods are caught like any other.
Class Nada
  Dim v
End Class
Class ConNew
  Dim v
  Sub new(x)
    If x < 0 Then Throw 0
    Me.v = x
  End Sub
  Sub finalize()
    Print "finalize de "; Me.v
  End Sub
End Class
Try
  x = 5
  ~x
Catch 0
  Print "~ sobre un numero: no es un objeto"
End Try
Try
  n = Nada()
  ~n
Catch 6
  Print "~ sin finalize"
End Try
Try
  c = ConNew(-1)
Catch 0
  Print "el constructor fallo; nada que finalizar"
End Try
c = ConNew(2)
c = Nothing
s = "texto"
Print s.length(); " "; s.gettype()
Try
  s.vuela()
Catch 6
  Print "los textos no vuelan"
End Try
