' A call with the wrong number of arguments is refused when the program is compiled
' (category 3), before anything runs.
Sub dos(a, b)
End Sub
Print "no se ve"
dos(1)
