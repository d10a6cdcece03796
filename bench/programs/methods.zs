' Method calls on class instances, with one overridden virtual method.
Class Shape
  Dim w, h

  Sub New(aw, ah)
    Me.w = aw
    Me.h = ah
  End Sub

  Virtual Function area()
    Return Me.w * Me.h
  End Function

  Function perimeter()
    Return 2 * (Me.w + Me.h)
  End Function

  Sub grow(d)
    Me.w = Me.w + d
    If Me.w > 1000 Then Me.w = 3
  End Sub
End Class

Class Triangle Inherits Shape
  Sub New(aw, ah)
    Me.w = aw
    Me.h = ah
  End Sub

  Function area()
    Return (Me.w * Me.h) \ 2
  End Function
End Class

a = New Shape(3, 4)
b = New Triangle(6, 5)
acc = 0
For i = 1 To 1000000
  a.grow(1)
  b.grow(2)
  acc = (acc + a.area() + b.area() + b.perimeter()) Mod 1000003
Next

Print "methods " & acc & " " & a.w & " " & b.w
