' A run-time error in a Sub: the report names the Sub, its file and line; "wx.err" adds
' the main program's line and the locals of both frames (names starting with "_" hidden).
total = "canción"
Sub calcula(n)
  Dim mitad
  mitad = n / 2
  For i = 1 To 2
    x = 1 / n
  Next
End Sub
Print "antes"
calcula(0)
Print "no se ve"
