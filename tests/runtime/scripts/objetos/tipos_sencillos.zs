' The label, text box, image, polygon, timer and list classes: each constructor, and the
' methods that run the kind's operations on the instance's own object.
Sub load_etiqueta1()
  Print "load etiqueta1"
End Sub
Sub change_etiqueta1()
  Print "change etiqueta1"
End Sub

Dim e = New zsetiqueta("etiqueta1", "Hola", zspunto(100, 50))
Print "etiqueta:", e, e.obttexto(), e.obtposicionx(), e.obtposiciony()
e.esttexto("Adiós")
Print e.obttexto()
e.estcolor2(zscolor(1, 2, 300))
Dim c = e.obtcolor2()
Print "color2:", c.rojo(), c.verde(), c.azul()
e.estfuente(zsfuente(14, 70, 93, 92))
Dim f = e.obtfuente()
Print "fuente:", f.obtdimension(), f.obtestilo(), f.obtgrosor()

Dim t = New zsctexto("caja", zspunto(10, 120), 80)
Print "caja:", t, t.vacia(), t.obtancho()
t.esttexto("escrito")
Print t.obttexto(), t.vacia()
t.vaciar()
Print "vaciada:", t.vacia(), "[" & t.obttexto() & "]"
t.estcolormarco(zscolor(10, 20, 30))
c = t.obtcolormarco()
Print "marco:", c.rojo(), c.verde(), c.azul()

Dim im = New zsimagen("imagen1", "no_existe.png", zspunto(200, 200), zsdim(30, 40))
Print "imagen:", im, im.obtancho(), im.obtalto(), im.obttipoimagen(), im.obtestado()
im.esttipoimagen(2)
Print "tipo:", im.obttipoimagen()
' Script images: a temporary's copy is taken before it goes; Nothing changes nothing; an
' instance of another class is refused.
im.estimagenib(wxemptyimage(8, 8))
im.estimagen2ib(Nothing)
Dim bi = New zsboton("boton1", "", zspunto(50, 300), zsdim(20, 20))
bi.estimagen3ib(wxemptyimage(8, 8))
Try
  bi.estimagen1ib(zscolor(1, 2, 3))
Catch 2
  Print "imagen de otra clase:", EXCEPTION
End Try

Dim p = New zspoligono("poli")
p.adicionarpunto(zspunto(0, 0))
p.adicionarpunto(zspunto(10, 0))
p.adicionarpunto(zspunto(10, 10))
p.insertarpunto(2, zspunto(5, 5))
Dim q = p.obtpunto(2)
Print "poligono:", p, q.obtx(), q.obty()
p.estpunto(2, zspunto(7, 8))
q = p.obtpunto(2)
Print "estpunto:", q.obtx(), q.obty()
p.eliminarpunto(2)
q = p.obtpunto(2)
Print "eliminado:", q.obtx(), q.obty()
Print "fuera:", p.obtpunto(99)

Dim r = New zsreloj("reloj1")
Print "reloj:", r, r.obtposicionx(), r.obtposiciony(), r.iniciado(), r.obtintervalo()
r.estintervalo(250)
r.iniciar()
Print "iniciado:", r.iniciado(), r.obtintervalo()
r.detener()
Print "detenido:", r.iniciado()

Dim l = New zslista("lista1", zspunto(300, 10), zsdim(100, 100))
Dim l2 = New zslista("lista2", zspunto(300, 150), zsdim(100, 100), 4)
Print "lista:", l, l.vacia(), l.contar()
l.adicionarelemento("uno")
l.adicionarelemento("tres")
l.insertarelemento("dos", 1)
Print l.contar(), l.obtelemento(0), l.obtelemento(1), l.obtelemento(2), l.buscar("DOS"), l.buscar("cuatro")
l.estelemento("TRES", 2)
l.estseleccion(2)
Print "indices: [" & l.obtseleccion() & "]"
Print "textos: [" & l.obttextoseleccionado() & "]"
l.llenar(";,", "a;b;c")
Print "llenar:", l.contar(), l.obtelemento(2)
l.eliminarelemento(0)
Print "eliminar:", l.contar(), l.obtelemento(0)
l.esttooltip("ayuda")
Print "tooltip:", l.obttooltip()
l.vaciar()
Print "vaciar:", l.vacia()
zsaplicacionsalir()
