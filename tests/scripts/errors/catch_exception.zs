' EXCEPTION reads the category of the error a Catch clause took.
Try
  x = 1 / 0
Catch 9
  Print "categoria "; EXCEPTION
End Try
Try
  Dim a[3]
  a[7] = 1
Catch
  Print "categoria "; exception
End Try
