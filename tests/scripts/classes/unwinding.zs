' Errors and End unwinding nested method calls: every Finally on the way runs, the
' frames left behind release their locals (their managed instances are finalized).
Class Klase
  Dim n
  Sub new(x)
    Me.n = x
  End Sub
  Function f(d)
    Try
      If d = 0 Then Return 1 / 0
      Return Me.f(d - 1) + 1
    Catch 4
    Finally
      Print "fin"; d;
    End Try
  End Function
  Function g()
    Try
      Return Me.n
    Catch
    Finally
      Print "g-finally";
    End Try
  End Function
  Sub finalize()
    Print "finalize"; Me.n
  End Sub
End Class
Sub prueba()
  k = Klase(7)
  Try
    Print k.f(3)
  Catch 9
    Print " div"
  End Try
  Print k.g()
  e = Klase(8)
  e.f(0)
End Sub
Try
  prueba()
Catch 9
  Print "main atrapa"
End Try
Print "fin main"
Sub detiene()
  o = Klase(9)
  o.g()
  End
End Sub
Try
  detiene()
Catch
End Try
Print "no"
