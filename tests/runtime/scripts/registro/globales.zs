' The page view and the frame are the runtime's own, never finalized; classes without
' members still name types.
Print proyector; ventana
Dim v = proyector
Dim m As wxframe = ventana
Dim w As wxwindow = ventana
v = Nothing : m = Nothing : w = Nothing
Print proyector; ventana
Dim c As wxcursor
Dim l As wxhttp
Dim s As wxstyledtextevent
Print "tipos:", c, l, s
' A class declared without new makes instances without a native object.
Dim h = New wxcaret()
Print "sin new:", h
' A value of another class where one is declared.
Try
  Dim q As zspunto = zsdim(1, 2)
Catch 0
  Print "un zsdim no es un zspunto:", EXCEPTION
End Try
zsaplicacionsalir()
