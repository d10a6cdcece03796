' A button made with New inside a method belongs to that script object: its events run as
' the object's methods, its "load" with the object current.
Class Juego
  Dim nombre
  Dim boton
  Sub crear()
    boton = New zsboton("jugar", "", zspunto(100, 100), zsdim(50, 20))
    Print "creado en "; nombre
    boton.ocultar()
    ' The hue raises "change" as the button's builtin does.
    boton.estangulocolores(70)
  End Sub
  Sub load_jugar()
    Print "load como metodo de "; nombre
  End Sub
  Sub hide_jugar()
    Print "hide como metodo de "; nombre
  End Sub
  Sub change_jugar()
    Print "change como metodo de "; nombre
  End Sub
End Class
Sub load_jugar()
  Print "load global (no debe verse)"
End Sub
Sub load_suelto()
  Print "load global de suelto"
End Sub
Sub hide_suelto()
  Print "hide global de suelto"
End Sub

Dim j = New Juego()
j.nombre = "el juego"
j.crear()
' At the global level the object has no owner: its events go to the global routines.
Dim s = New zsboton("suelto", "", zspunto(10, 10), zsdim(5, 5))
s.ocultar()
zsaplicacionsalir()
