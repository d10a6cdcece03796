' The first statement after End Sub, End Function or End Class belongs to the program
' around the block, even where the block declared a name of the same spelling.
x = 1
Sub f(x)
  Print "f"; x
End Sub
x = 2
Function g(y)
  Return y * 2
End Function
y = 3
Class K
  Dim p
  Sub ver()
    Print "p"; p
  End Sub
End Class
p = 5
f(7)
Print x; " "; y; " "; g(y); " "; p
obj = K()
obj.p = 9
obj.ver()
