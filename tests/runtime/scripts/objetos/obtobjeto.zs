' obtobjeto wraps an object of the page by its exact name; its instances never own it.
Sub load_boton1()
  Print "load boton1"
End Sub
Dim b = New zsboton("boton1", "", zspunto(100, 100), zsdim(40, 20))
Dim a1 = obtobjeto("boton1")
Dim a2 = zsobtobjeto("boton1")
Print "clase:", a1, a2
Print "por nombre exacto:", obtobjeto("Boton1"), obtobjeto("boton"), obtobjeto("nadie")
a1.ocultar()
Print "el mismo objeto:", a2.obtvisible(), b.obtvisible()
' Two instances: one let go, the other still works.
a1 = Nothing
a2.mostrar()
a2 = Nothing
Dim a3 = obtobjeto("boton1")
Print "sigue en la pagina:", a3, a3.obtvisible()

' A new name, capitals kept.
b.estnombre("BotonUno")
Print "renombrado:", obtobjeto("boton1"), obtobjeto("botonuno"), obtobjeto("BotonUno")

' A group has no class.
zscreargrupo("grupo1", 0, 0)
Print "grupo:", obtobjeto("grupo1")

' Position, size, angle and pointer through the base class.
b.estposicion(zspunto(200, 150))
Dim p = b.obtposicion()
Print "posicion:", p.obtx(), p.obty(), b.obtposicionx(), b.obtposiciony()
b.estdimensiones(zsdim(60, 30))
Print "dimensiones:", b.obtancho(), b.obtalto()
b.rotar(90.7)
Print "angulo:", b.obtangulo()
b.estpuntero(3)
Print "puntero:", b.obtpuntero()
b.estimagenpuntero("mano.png")
Print "puntero de imagen:", b.obtpuntero()
b.esttexto("Hola")
Print "texto:", b.obttexto()
Dim c = b.obtcolor1()
b.estcolor1(zscolor(255, 0, 256))
Dim c2 = b.obtcolor1()
Print "color:", c.rojo(), c2.rojo(), c2.verde(), c2.azul()
Dim f = b.obtfuente()
Print "fuente:", f.obtdimension(), f.obtfamilia()
b.estfuente(zsfuente(14, zsSWISS, zsNORMAL, zsBOLD))
f = b.obtfuente()
Print "fuente nueva:", f.obtdimension(), f.obtfamilia(), f.obtgrosor()

' Once destroyed, its name finds nothing.
b.destruir()
Print "destruido:", obtobjeto("BotonUno")
zsaplicacionsalir()
