' End stops the whole program from any depth, also inside a Try; exit code 0.
Sub interior()
  Print "interior"
  Try
    End
  Catch
    Print "no se ve"
  Finally
    Print "no se ve"
  End Try
  Print "no se ve"
End Sub
Sub exterior()
  interior()
  Print "no se ve"
End Sub
Print "antes"
exterior()
Print "no se ve"
