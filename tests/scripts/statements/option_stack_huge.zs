' Option Stack beyond what the call stack can hold is taken as the most it holds: calls
' still work, and recursion without end still stops with the recursion error.
Option Stack 2147483647
Function r(n)
  If n = 0 Then Return 0
  Return r(n - 1) + 1
End Function
Print "profundo:"; r(3000)
Function sinfin(n)
  Return sinfin(n + 1)
End Function
Try
  sinfin(1)
Catch 2
  Print "atrapado"
End Try
