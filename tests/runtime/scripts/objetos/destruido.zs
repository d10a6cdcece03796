' An instance whose object is gone (destroyed through another instance, or with the page)
' raises category 6 on every method; its destruir and finalize do nothing; a new object
' never takes its place.
Sub prueba(que, o)
  Try
    o.mostrar()
    Print que; ": vivo"
  Catch 6
    Print que; ": no existe"
  End Try
End Sub
Dim b = New zsboton("b", "", zspunto(50, 50), zsdim(10, 10))
Dim otra = obtobjeto("b")
prueba("antes", b)
otra.destruir()
prueba("destruido por otra instancia", b)
b.destruir()
otra.destruir()
Print "destruir otra vez: nada"

Dim c = New zsboton("c", "", zspunto(50, 50), zsdim(10, 10))
Dim t = zsboton("t", "", zspunto(80, 50), zsdim(10, 10))
reglimpiaproyector()
prueba("la pagina limpiada", c)
Dim d = New zsboton("c", "", zspunto(50, 50), zsdim(10, 10))
prueba("otro objeto del mismo nombre", c)
prueba("el nuevo", d)
' The temporary's object went with the page: its finalize finds nothing to do.
t = Nothing
prueba("el nuevo, tras soltar el temporal", d)

' A temporary goes with its last reference, and its object with it.
Dim u = zsboton("u", "", zspunto(80, 80), zsdim(10, 10))
Print "temporal:", obtobjeto("u")
u = Nothing
Print "soltado:", obtobjeto("u")
' One made with New stays when let go.
Dim n = New zsboton("n", "", zspunto(80, 80), zsdim(10, 10))
n = Nothing
Print "New soltado:", obtobjeto("n")
zsaplicacionsalir()
