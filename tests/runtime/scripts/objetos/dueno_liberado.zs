' An object made inside a method of a temporary script object outlives that object: once
' the owner is freed, the object's events run nothing (neither a freed method nor the
' global routine), and a new instance never becomes its owner.
Class Juego
  Dim nombre
  Sub crear()
    Dim b = New zsboton("jugar", "", zspunto(100, 100), zsdim(50, 20))
  End Sub
  Sub hide_jugar()
    Print "hide como metodo de "; nombre
  End Sub
End Class
Sub hide_jugar()
  Print "hide global (no debe verse)"
End Sub

Dim j = Juego()
j.nombre = "el juego"
j.crear()
Dim b = obtobjeto("jugar")
b.ocultar()
j = Nothing
b.mostrar()
b.ocultar()
' New temporaries take the freed memory; none of them owns the button.
Dim i
For i = 1 To 20
  j = Juego()
  j.nombre = "otro " & i
Next
b.mostrar()
b.ocultar()
' The object itself is still reachable through its instance.
Print "oculto:", b.obtvisible(), b.obtancho()
zsaplicacionsalir()
