' Wrong arguments and windows that are gone, each caught by its category.
Sub prueba(que, n)
  Print que; ":", n
End Sub
Dim f = New wxframe(Nothing, -1, "Errores")
f.show(1)
Try
  Dim p = New wxpanel(zspunto(1, 1), 1)
Catch 2
  prueba("un punto por ventana", EXCEPTION)
End Try
Try
  Dim p2 = New wxpanel(Nothing, 1)
Catch 6
  prueba("un panel sin padre", EXCEPTION)
End Try
Try
  f.setbackgroundcolour(Nothing)
Catch 6
  prueba("Nothing por un color", EXCEPTION)
End Try
Try
  f.setsize(1)
Catch 3
  prueba("faltan argumentos", EXCEPTION)
End Try
Try
  f.clienttoscreen(1, 2, 3)
Catch 3
  prueba("sobran argumentos", EXCEPTION)
End Try
' A surplus argument inside the counts is dropped.
f.setsize(200, 100, 99, 98)
Print "setsize con sobrantes:", f.getsizewidth(), f.getsizeheight()
Try
  f.screentoclientxy(5, 6)
Catch 2
  prueba("numeros por valores nativos", EXCEPTION)
End Try
Try
  f.screentoclientxy(zspunto(1, 1), Nothing)
Catch 2
  prueba("un punto por valor nativo", EXCEPTION)
End Try
f.screentoclientxy(Nothing, Nothing)
Dim p3 = New wxpanel(f, 1)
Dim hijo = New wxpanel(p3, 2)
p3.destroy()
Try
  p3.getid()
Catch 6
  prueba("panel destruido", EXCEPTION)
End Try
Try
  hijo.getid()
Catch 6
  prueba("hijo de un panel destruido", EXCEPTION)
End Try
Try
  Dim p4 = New wxpanel(p3, 1)
Catch 6
  prueba("padre destruido", EXCEPTION)
End Try
f.close()
Try
  f.gettitle()
Catch 6
  prueba("marco cerrado", EXCEPTION)
End Try
' wxobject's new, inherited by a class without its own, makes no event.
Try
  Dim o = New wxobject()
  Dim ev = New wxevent()
  ev.geteventtype()
Catch 6
  prueba("un objeto que no es un evento", EXCEPTION)
End Try
' Nor a DC: the DC classes' methods find no toolkit DC.
Try
  Dim d = New wxdc()
  d.getcharheight()
Catch 6
  prueba("un objeto que no es un DC", EXCEPTION)
End Try
' A DC's window: Nothing, or one that is gone.
Try
  Dim dc = New wxpaintdc(Nothing)
Catch 6
  prueba("DC sin ventana", EXCEPTION)
End Try
Try
  Dim dc2 = New wxclientdc(f)
Catch 6
  prueba("DC de un marco cerrado", EXCEPTION)
End Try
zsaplicacionsalir()
