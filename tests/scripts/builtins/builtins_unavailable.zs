' Builtins of the player and the object kinds reserve their names in a plain script, and
' calling one is an internal error; the editor's pseudo-actions cannot be called at all.
Try
  zsnavegar(2)
Catch 2
  Print "zsnavegar: error interno"
End Try
Try
  x = zsbotonobttexto("b")
Catch 2
  Print "zsbotonobttexto: error interno"
End Try
Print "antes"
zscodigo("Print 1")
Print "no se ve"
