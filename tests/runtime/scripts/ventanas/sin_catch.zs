' A point where a window is expected, not caught.
Print "antes"
Dim p = New wxpanel(zspunto(1, 1), 1)
Print "nunca"
