' trace(1) prints every statement before it runs; trace(0) stops it.
Sub cuenta(n)
  Print n
End Sub
trace(1)
cuenta(1)
x = 2
trace(0)
cuenta(3)
