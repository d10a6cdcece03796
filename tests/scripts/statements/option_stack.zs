' Option Stack sets the call-depth limit the program runs with.
Option Stack 10
hondo = 0
Function r(n)
  hondo = n
  Return r(n + 1)
End Function
Try
  r(1)
Catch 2
  Print "limite 10:"; hondo
End Try
r(1)
