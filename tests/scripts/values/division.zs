' Every division by zero is a category 9 error, also when only the integer part of the
' divisor is zero (Mod and \ divide integer parts), and never a crash.
Sub prueba(a, b)
  Try
    Print a / b
  Catch 9
    Print a; " / "; b; ": division por cero"
  End Try
  Try
    Print a \ b
  Catch 9
    Print a; " \\ "; b; ": division por cero"
  End Try
  Try
    Print a Mod b
  Catch 9
    Print a; " Mod "; b; ": division por cero"
  End Try
End Sub
prueba(7, 0)
prueba(7, 0.5)
prueba(-2147483648, -1)
x = 5
For Each d In [0, 0.25]
  Try
    x /= d
    Print "x /= "; d; " da "; x
  Catch 9
    Print "x /= "; d; ": division por cero"
  End Try
  Try
    x \= d
  Catch 9
    Print "x \\= "; d; ": division por cero"
  End Try
  Try
    x %= d
  Catch 9
    Print "x %= "; d; ": division por cero"
  End Try
Next
' Conversions of numbers out of the integer range saturate.
big = 3000000000
Print big Mod 7; " "; -big Mod 7; " "; big \ 1
