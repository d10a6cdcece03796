' Drawing into a bitmap through a memory DC: sizes and depths of bitmaps, pixels read back
' from the DC and from the bitmap's image, the DC's tools given as copies, bitmap files by
' type, XPM tables.
Dim b = New wxbitmap(10, 20)
Dim b1 = New wxbitmap(10, 20, 1)
Dim vacio = New wxemptybitmap(0, 5)
Print "bitmaps:", b.ok(), b.getwidth(), b.getheight(), b.getdepth() >= 24, b1.getdepth(), vacio.ok(), vacio.getwidth()

Dim dc = New wxmemorydc()
Print "sin bitmap:", dc.ok()
dc.drawline(0, 0, 5, 5)
Dim nada = dc.getpixel(1, 1)
Print "pixel sin bitmap:", nada.ok()
dc.selectobject(b)
Print "con bitmap:", dc.ok(), dc.getsizex(), dc.getsizey()
Dim blanco = New wxbrush(zscolor(255, 255, 255), 100)
dc.setbackground(blanco)
dc.clear()
dc.setpen(New wxpenfromcolour(zscolor(0, 0, 255), 1, 100))
dc.setbrush(New wxbrush(zscolor(255, 0, 0), 100))
dc.drawrectangle(2, 2, 6, 6)
Dim c = dc.getpixel(4, 4)
Dim borde = dc.getpixel(2, 2)
Dim fuera = dc.getpixel(9, 19)
Print "getpixel:", c.ok(), c.rojo(), c.verde(), c.azul(); " borde"; borde.azul() > 200; " fondo"; fuera.rojo(), fuera.verde()
dc.drawpolygon(1, Nothing, 3, 3)
dc.drawlines(5, Nothing)
dc.drawtext("Adiós", 0, 10)
Try
  dc.setpen(blanco)
Catch 2
  Print "pincel por lapiz:", EXCEPTION
End Try
Print "texto:", dc.gettextextentwidth("Adiós") > 0, dc.gettextextentheight("Adiós") > 0

' The DC's pen is given as a copy: letting it go leaves the DC's own.
Dim p = dc.getpen()
Print "getpen:", p.ok(), p.getwidth()
p = Nothing
Dim p2 = dc.getpen()
Dim pc = p2.getcolour()
Print "pen intacto:", p2.ok(), pc.azul()
dc.selectobject(Nothing)

Dim img = New wximagefrombitmap(b)
Print "imagen:", img.getred(4, 4), img.getgreen(4, 4), img.getblue(2, 2) > 200; " puntos"; img.getred(0, 0), img.getred(3, 3), img.getblue(3, 3)

' Files by type.
Print "savefile:", b.savefile("b.png", zsBITMAP_TYPE_PNG), b.savefile("b.bmp", zsBITMAP_TYPE_BMP), b.savefile("b.x", 0)
Dim l = New wxbitmap(1, 1)
Print "png:", l.loadfile("b.png", zsBITMAP_TYPE_PNG), l.getwidth(), l.getheight()
Print "bmp:", l.loadfile("b.bmp", zsBITMAP_TYPE_BMP), l.getwidth(), l.loadfile("falta.bmp", zsBITMAP_TYPE_BMP)
Dim parte = b.getsubbitmap(zsrect(2, 2, 3, 4))
Dim fueraParte = b.getsubbitmap(zsrect(8, 0, 5, 5))
Print "getsubbitmap:", parte.getwidth(), parte.getheight(), fueraParte.ok()
Dim copia = New wxbitmapcopy(b)
Print "copia:", copia.getwidth(), copia.getheight()

' XPM: two by two of one colour.
Dim x = New wxbitmap(1, 1)
x.xpmabitmap({"2 2 1 1", "a c #00FF00", "aa", "aa", "no se lee"})
Dim xi = New wximagefrombitmap(x)
Print "xpm:", x.getwidth(), x.getheight(), xi.getgreen(1, 1), xi.getred(0, 0)
Try
  x.xpmabitmap("2 2 1 1")
Catch 0
  Print "xpm de un texto:", EXCEPTION
End Try
Try
  x.xpmabitmap({"2 2 1 1", "a c #00FF00", "aa"})
Catch 0
  Print "xpm sin fila:", EXCEPTION, x.getwidth()
End Try
zsaplicacionsalir()
