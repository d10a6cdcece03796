' Calls that take the machine's quick ways: builtins called by name, Functions called by
' name, and methods called through a variable, each many times from one site, with errors
' raised inside them and caught by Try, Static initialised on the first call only, Argc and
' Argv in a routine called by name, and recursion that reaches the call-depth limit.
Class Cuenta
  Dim saldo
  Sub new(x)
    Me.saldo = x
  End Sub
  Function parte(s, n)
    ' mid$ with a count that holds no number raises inside the builtin
    Return mid$(s, 1, n)
  End Function
  Function segura(s, n)
    Try
      Return Me.parte(s, n)
    Catch
      Return "<" & s & ">"
    End Try
  End Function
  Function cuenta()
    Static veces = 0
    veces = veces + 1
    Return veces
  End Function
  Function baja(d)
    Me.saldo = Me.saldo - 1
    Return Me.baja(d + 1)
  End Function
End Class

Function mitad(s, n)
  Return mid$(s, 1, n)
End Function

Function llamadas()
  Static k = 100
  k = k + 1
  Return k
End Function

Function cuantos(a, b = 0, ...)
  Return Argc() & ":" & Argv(Argc())
End Function

c = Cuenta(5)
r = ""
For i = 1 To 6
  n = 2
  If i Mod 3 = 0 Then n = "x"
  r = r & c.segura("abcd", n) & " "
Next
Print r

r = ""
For i = 1 To 6
  n = 3
  If i Mod 3 = 0 Then n = "x"
  Try
    r = r & c.parte("wxyz", n) & " "
  Catch
    r = r & "[" & exception & "] "
  End Try
Next
Print r

r = ""
For i = 1 To 6
  n = 1
  If i Mod 3 = 0 Then n = "x"
  Try
    r = r & mitad("pqrs", n) & " "
  Catch
    r = r & "[" & exception & "] "
  End Try
Next
Print r

r = ""
For i = 1 To 4
  r = r & c.cuenta() & " " & llamadas() & " "
Next
Print r

r = ""
For i = 1 To 3
  r = r & cuantos(i) & " " & cuantos(i, 9) & " " & cuantos(i, 9, "z") & " "
Next
Print r

For vuelta = 1 To 3
  Try
    c.baja(1)
  Catch
    Print "vuelta"; vuelta; ": "; exception; " saldo "; c.saldo
  End Try
Next
Print "fin"
