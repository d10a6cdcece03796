' MDI and mini frames, a frame's status bar, wxobject, and explicit destruction.
Dim padre = New wxmdiparentframe(Nothing, -1, "Padre")
Print "mdi:", padre.getwindowstyleflag(), padre.getname()
padre.show(1)
Dim hija = New wxmdichildframe(padre, -1, "Hija")
Print "hija:", hija.getlabel()
' Cascade, tile and arrange do nothing with these frames; they run.
padre.cascade()
padre.tile()
padre.arrangeicons()
padre.activatenext()
Dim w, h
w, h = padre.getclientsize()
Print "getclientsize da dos:", w > 0, h > 0
Try
  Dim mala = New wxmdichildframe(New wxframe(Nothing, -1, "No"), -1, "Mala")
Catch 2
  Print "hija de un marco sin mdi:", EXCEPTION
End Try
Dim mini = New wxminiframe(Nothing, -1, "Mini")
Print "mini:", mini.gettitle(), mini.getwindowstyleflag()
' The status bar: one per frame, its texts by field.
Dim f = New wxframe(Nothing, -1, "Barra")
Dim sb = f.createstatusbar(2)
Dim otra = f.createstatusbar()
Dim misma = f.getstatusbar()
Print "barra:", sb.getname(), otra.getid() = sb.getid(), misma.getid() = sb.getid()
f.setstatustext("uno")
f.setstatustext("dos", 1)
f.setstatustext("fuera", 5)
f.setstatuswidths(2, Nothing)
f.setstatuswidths(3, Nothing)
Dim tb = f.createtoolbar()
Print "herramientas:", tb.getname()
' wxobject: its own instances and the shared data of others.
Dim o = New wxobject()
Dim info = o.getclassinfo()
Print "wxobject:", o.iskindof(info), o.iskindof(Nothing)
o.unref()
Dim c = zscolor(1, 2, 3)
Print "un color es un objeto del toolkit:", c.iskindof(info)
Dim fu = zsfuente(10, 70, 90, 90)
fu.unref()
Print "una fuente no:", gettype(fu.getrefdata())
' Pens, images and DCs keep toolkit objects too; a DC's is the toolkit DC it wraps.
Dim lp = New wxpenfromcolour(zscolor(1, 2, 3), 1, 100)
Dim im = New wxemptyimage(4, 4)
Dim dm = New wxmemorydc()
Print "dibujo:", lp.iskindof(info), im.iskindof(info), dm.iskindof(info), fu.iskindof(info)
' Explicit destruction: the window the instance made goes; a reference leaves its window.
Dim p = New wxpanel(f, 3)
Dim ref = p.getparent()
~ref
Print "la referencia deja el marco:", f.gettitle()
~p
Try
  p.getid()
Catch 6
  Print "panel destruido:", EXCEPTION
End Try
~proyector
Print "la vista sigue:", proyector.getid() = proyector.getid()
zsaplicacionsalir()
