' Numbers are 32-bit floats: from 2^24 on, adding a step of 1 leaves the counter where it
' was. Such a loop raises a math error instead of running for ever; loops that advance,
' even up there, are untouched.
n = 0
For i = 16777200 To 16777215
  n = n + 1
Next
Print "vueltas:"; n
For i = 16777216 To 16777300 Step 2
Next
Print "paso 2:"; i
Try
  For i = 16777000 To 20000000
  Next
Catch 9
  Print "atrapado en"; i
End Try
For k = 1 To 20000000 Step 1
Next
