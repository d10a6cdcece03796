' Recursion: 1024 calls may be suspended; the next call fails with category 2. The error
' is caught like any other, and the calls unwind in order.
hondo = 0
Function r(n)
  hondo = n
  Return r(n + 1)
End Function
Try
  r(1)
Catch 2
  Print "atrapado a la profundidad"; hondo
End Try
Print "sigue"
r(1)
