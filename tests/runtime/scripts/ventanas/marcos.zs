' Frames, panels and buttons made by script: constructor defaults, sizes, parents, texts.
Dim f = New wxframe(Nothing, -1, "Hola")
Print "marco:", f.getwindowstyleflag(), f.getname(), f.gettitle(), f.istoplevel()
Dim f6 = New wxframe(Nothing, 4, "Seis", zspunto(5, 5), zsdim(120, 80), 64)
Print "seis argumentos:", f6.getwindowstyleflag(), f6.getid()
f.show(1)
f.move(100, 200)
' setposition sets the size and leaves the position.
f.setposition(zsdim(300, 200))
Dim w, h, x, y
w, h = f.getsize()
x, y = f.getposition()
Print "getsize:", w, h, "getposition:", x, y
Dim cs = f.getclientsize()
Print "getclientsize:", cs.obtancho(), cs.obtalto(), f.getclientsizewidth()
f.setsize(320, 240)
Print "setsize:", f.getsizewidth(), f.getsizeheight()
Dim r = f.getrect()
Print "getrect:", r.obtancho(), r.obtalto()
Dim p = New wxpanel(f, 7, zspunto(10, 10), zsdim(50, 40))
Print "panel:", p.getid(), p.getname(), p.istoplevel(), p.getsizewidth()
Dim padre = p.getparent()
Print "padre:", padre.getlabel()
Dim b = New wxbutton(p, 3, "Adiós")
Print "boton:", b.getlabel(), len(b.getlabel()), b.getname()
b.setlabel("Ñandú")
Print "setlabel:", b.getlabel()
Dim bd = b.getdefaultsize()
Print "getdefaultsize:", bd.obtancho() > 0, bd.obtalto() > 0
Dim t = "Texto de prueba"
Print "gettextextent:", f.gettextextentx(t) > 0, f.gettextextentdescent(t) = f.gettextextentx(t), f.gettextextentexternalleading(t) = f.gettextextentx(t)
Dim a1, a2, a3, a4
a1, a2, a3, a4 = f.gettextextent(t)
Print "cuatro numeros:", a1 = f.gettextextentx(t), a2 = f.gettextextenty(t)
f.settooltip("Ayuda")
f.setname("otro")
Print "setname:", f.getname()
Print "isretained:", f.isretained()
' The colours and the font come back as values of their own.
f.setbackgroundcolour(zscolor(10, 20, 30))
Dim c = f.getbackgroundcolour()
Print "color:", c.rojo(), c.verde(), c.azul()
f.setfont(zsfuente(14, 74, 90, 92))
Dim fu = f.getfont()
Print "fuente:", fu.obtdimension(), fu.obtgrosor(), fu.obtestilo()
' A top-level window has no parent: the instance has no native object.
Dim nadie = f.getparent()
Try
  nadie.getname()
Catch 6
  Print "sin padre:", EXCEPTION
End Try
' A dialog's modal flag is the toolkit's own.
Dim d = New wxdialog(f, -1, "Caja")
d.setmodal(1)
Print "ismodal:", d.ismodal(), d.gettitle(), d.getname()
d.endmodal(5101)
Print "getreturncode:", d.getreturncode()
' Find and replace data and dialog.
Dim datos = New wxfindreplacedata(1)
datos.setfindstring("buscar")
Dim br = New wxfindreplacedialog(f, datos, "Buscar")
Dim copia = br.getdata()
Print "buscar:", copia.getfindstring(), copia.getflags()
' The runtime's own page view and frame, and methods on constants.
Print "constantes:", proyector.istoplevel(), ventana.istoplevel(), zsPosicionPorDefecto.obtx()
proyector.refresh()
' The page view never scrolls: its scroll methods find no bar and do nothing.
proyector.setscrollbar(8, 5, 10, 100)
Print "barras:", proyector.getscrollrange(8), proyector.getscrollpos(8), proyector.scrolllines(1)
' A frame whose instance is let go stays on screen.
Dim guardada
Sub temporal()
  Dim tmp = wxframe(Nothing, -1, "Temporal")
  Dim hija = New wxpanel(tmp, -1)
  guardada = hija
End Sub
temporal()
Dim sigue = guardada.getparent()
Print "marco temporal:", sigue.getlabel()
zsaplicacionsalir()
