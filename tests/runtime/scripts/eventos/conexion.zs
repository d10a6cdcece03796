' Routines bound to toolkit events of windows: the event they receive, vetoes, unbinding,
' and the errors of connect.
Sub alCerrar(ev)
  Print "alCerrar:", ev, ev.geteventtype(), ev.canveto()
  ev.veto()
End Sub
Sub alTamano(ev)
  Print "alTamano:", ev, ev.geteventtype()
  ev.skip()
End Sub
Sub dosArgumentos(a, b)
End Sub
Dim f = New wxframe(Nothing, -1, "Conexiones")
f.show(1)
connect(f, -1, 402, "alCerrar")
Dim cerrado = f.close()
Print "close vetado:", cerrado, f.isshown()
disconnect(f, 402)
connect(f, -1, 400, "alTamano")
f.setsize(200, 100)
disconnect(f, -1, 400)
f.setsize(210, 100)
Print "sin conexion"
' A method of an instance runs on that instance.
Class Oyente
  Dim nombre
  Sub alTamano(ev)
    Print "metodo de", nombre; ":", ev.geteventtype()
  End Sub
End Class
Dim escucha = New Oyente()
escucha.nombre = "oyente"
connect(f, -1, 400, "altamano", escucha)
f.setsize(220, 100)
disconnect(f, 400)
Try
  connect(f, -1, 402, "noexiste")
Catch 6
  Print "rutina que no existe:", EXCEPTION
End Try
Try
  connect(f, -1, 402, "dosargumentos")
Catch 3
  Print "rutina de dos argumentos:", EXCEPTION
End Try
Try
  connect(Nothing, -1, 402, "alCerrar")
Catch 0
  Print "sin ventana:", EXCEPTION
End Try
Try
  connect(zscolor(1, 2, 3), -1, 402, "alCerrar")
Catch 6
  Print "un color por ventana:", EXCEPTION
End Try
' A routine runs with the event while the loop runs; the last one ends the program.
Dim guardado
Sub alPintar(ev)
  Print "alPintar:", ev, ev.geteventtype()
  guardado = ev
  disconnect(f, 416)
  connect(f, -1, 438, "alReposo")
  f.setsize(230, 120)
End Sub
' The event kept from an earlier routine has lost its toolkit event.
Sub alReposo(ev)
  disconnect(f, 438)
  Try
    guardado.geteventtype()
  Catch 6
    Print "evento guardado:", EXCEPTION
  End Try
  zsaplicacionsalir()
End Sub
connect(f, -1, 416, "alPintar")
f.refresh()
