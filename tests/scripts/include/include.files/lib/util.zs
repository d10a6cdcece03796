' Una biblioteca pequeña.
include "lib/otra.zs"
Print "cargando util"
Function doble(x)
  Return 2 * x
End Function
Class Saludo
  Function texto()
    Return "hola desde " & nombre()
  End Function
End Class
Sub falla()
  x = [1][2]
End Sub
