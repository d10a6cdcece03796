' A Sub may not take the name of a builtin.
Sub mid(a)
  Print a
End Sub
mid(1)
