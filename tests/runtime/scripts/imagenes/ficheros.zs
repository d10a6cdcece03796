' Images saved with each type and read back with that type; pixel data copied out and in;
' XPM tables; and the one list of handlers emptied last.
Dim i = New wxemptyimage(3, 2)
i.setrgb(0, 0, 10, 20, 30)
i.setrgb(2, 1, 200, 100, 50)
Sub ida_y_vuelta(nombre, tipo)
  Dim ok = i.savefile(nombre, tipo)
  Dim l = New zsnullimagenbase()
  Dim leido = l.cargarfichero(nombre, tipo)
  Print nombre; ":", ok, leido, l.getwidth(), l.getheight(), l.getred(0, 0), l.getgreen(0, 0), l.getblue(2, 1)
End Sub
ida_y_vuelta("a.png", zsBITMAP_TYPE_PNG)
ida_y_vuelta("a.bmp", zsBITMAP_TYPE_BMP)
ida_y_vuelta("a.pnm", zsBITMAP_TYPE_PNM)
ida_y_vuelta("a.tif", zsBITMAP_TYPE_TIF)
ida_y_vuelta("a.xpm", zsBITMAP_TYPE_XPM)
' The type given is the writer used: a PNG read as BMP fails; ANY finds it.
Dim x = New zsnullimagenbase()
Print "png como bmp:", x.cargarfichero("a.png", zsBITMAP_TYPE_BMP), x.cargarfichero("a.png")
Dim desdeFichero = New wximagefromfile("a.bmp", zsBITMAP_TYPE_BMP)
Print "wximagefromfile:", desdeFichero.ok(), desdeFichero.getblue(2, 1)
Print "tipo invalido:", i.savefile("b.png", 0), i.savefile("b.png", 99)
Print "mime:", i.savemimefile("m.png", "image/png"), x.loadmimefile("m.png", "image/png"), x.getred(2, 1)

' Pixel data: a copy of the bytes, no image of its own.
Dim d = i.getdata()
Print "datos:", d.ok(), d.getwidth()
Dim j = New wxemptyimage(3, 2)
j.setdata(d)
i.setrgb(0, 0, 1, 1, 1)
Print "setdata:", j.getred(0, 0), j.getred(2, 1), i.getred(0, 0)
Dim k = New wximagefromdata(3, 2, d)
Print "wximagefromdata:", k.ok(), k.getwidth(), k.getgreen(2, 1)
Dim otra = New wxemptyimage(2, 2)
Try
  otra.setdata(d)
Catch 0
  Print "otro tamano:", EXCEPTION
End Try
Try
  j.setdata(i)
Catch 0
  Print "una imagen no son datos:", EXCEPTION
End Try
Try
  Dim k2 = New wximagefromdata(2, 2, d, 1)
Catch 0
  Print "wximagefromdata otro tamano:", EXCEPTION
End Try
Try
  j.setdata(zspunto(1, 1))
Catch 2
  Print "otra clase:", EXCEPTION
End Try

' XPM: two by two of one colour; entries beyond the picture are not read.
Dim p = New zsnullimagenbase()
p.xpmaimagen({"2 2 1 1", "a c #FF8000", "aa", "aa", 7})
Print "xpm:", p.ok(), p.getwidth(), p.getheight(), p.getred(1, 1), p.getgreen(0, 0), p.getblue(0, 1)
Try
  p.xpmaimagen({"2 2 1 1", "a c #FF8000", "aa", "a"})
Catch 0
  Print "fila corta:", EXCEPTION
End Try
Try
  p.xpmaimagen({"2 2 1", "a c #FF8000", "aa", "aa"})
Catch 0
  Print "cabecera:", EXCEPTION
End Try
Try
  p.xpmaimagen({"2 2 1 1", 5, "aa", "aa"})
Catch 0
  Print "no texto:", EXCEPTION
End Try
Try
  p.xpmaimagen({"2 2 1 1", "a c #FF8000", "aa", "bb"})
Catch 0
  Print "pixel sin color:", EXCEPTION
End Try
Try
  p.xpmaimagen("2 2 1 1")
Catch 0
  Print "texto:", EXCEPTION
End Try
Print "sin cambios:", p.getwidth(), p.getred(1, 1)

' Handlers: removed one by name, then all of them.
Print "quitar:", i.removehandler("PNM file"), i.removehandler("no existe")
Print "pnm sin manejador:", x.cargarfichero("a.pnm", zsBITMAP_TYPE_PNM), x.cargarfichero("a.png", zsBITMAP_TYPE_PNG)
Dim lista = i.gethandlers()
Print "lista:", gettype(lista)
i.addhandler(Nothing)
i.cleanuphandlers()
Print "sin manejadores:", x.cargarfichero("a.png"), x.cargarfichero("a.bmp", zsBITMAP_TYPE_BMP)
i.initstandardhandlers()
Print "estandar:", x.cargarfichero("a.bmp", zsBITMAP_TYPE_BMP), x.cargarfichero("a.png")
zsaplicacionsalir()
