' A call with the wrong number of arguments is refused when the program is compiled:
' nothing runs, not even what comes before it.
Print "antes"
Sub dibuja(x, y, color = 0)
End Sub
dibuja(1)
