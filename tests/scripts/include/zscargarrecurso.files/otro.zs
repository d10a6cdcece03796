Sub saluda()
  Print "hola"
End Sub
