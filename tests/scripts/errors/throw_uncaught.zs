' Throw raises an error of the category given, with the user exception text.
Sub lanza()
  Throw 4
End Sub
lanza()
