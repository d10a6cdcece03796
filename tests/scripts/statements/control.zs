' If, While, For, Select Case, Break, Continue, Exit.
a = 0
If a Then b = 1 : c = 2
Print "c = "; c; " b = "; b
For n = 1 To 4
  If n = 1 Then
    Print "uno"
  ElseIf n = 2 Then
    Print "dos"
  Else If n = 3 Then
    Print "tres"
  Else
    Print "otro"
  End If
Next

' While with an Else part: it runs once when the test fails, not after Break.
x = 0
While x < 3
  x = x + 1
Else
  Print "while terminado en"; x
Wend
x = 0
While True
  x = x + 1
  If x = 2 Then Continue
  If x > 4 Then Break
  Print "x"; x;
Else
  Print "no se ve"
End While
Print

' For: steps, an empty range, the Else part, Exit For, Next with the variable.
For i = 1 To 10 Step 4 : Print i; : Next : Print
For i = 3 To 1 Step -1 : Print i; : Next : Print
For i = 1 To 0
  Print "nunca"
Next
Print "i tras un For vacio:"; i
' A step of 0 counts downward: the body runs while i >= 1, here until it lowers i.
For i = 3 To 1 Step 0
  Print i;
  i = i - 1
Next
Print
For i = 0 To 1 Step 0.25 : Print i; " "; : Next : Print
For i = 1 To 3
  Print i;
Else
  Print " fin normal"
Next i
For i = 1 To 10
  If i = 3 Then Exit For
Next
Print "salida en"; i
For i = 1 To 3
  For j = 1 To 3
    If j = 2 Then Break
    Print i; j; " ";
  Next
Next
Print

' Select Case: values, ranges, Is, Case Else, strings.
For Each v In [1, 2, 4, 11, 7]
  Select Case v
    Case 1, 3 To 5
      Print v; " uno o tres a cinco"
    Case Is > 10
      Print v; " mayor que diez"
    Case 7
      Print v; " siete"
    Case Else
      Print v; " otro"
  End Select
Next
Select Case "pera"
  Case "manzana" : Print "no"
  Case "pera" : Print "pera"
End Select
