' Points, sizes and rectangles: integer records, numbers truncated toward zero, nothing
' checked.
Dim p = zspunto(3.9, -4.9)
Dim x = p.obt()
Print "punto:", x, p.obtx(), p.obty()
Dim a, b
a, b = p.obt()
Print "obt da x, luego y:", a, b
p.est(-1, 70000)
Print p.obtx(), p.obty()

Dim d = New zsdim(10, 20)
Print "dim:", d.obt(), d.obtancho(), d.obtalto()
d.est(-5, 0) : Print d.obtancho(), d.obtalto()
d.estancho(7) : d.estalto(8) : Print d.obtancho(), d.obtalto()

' The third argument is the width, whatever its text says.
Dim r = zsrect(1, 2, 30, 40)
Print "rect:", r.obtancho(), r.obtalto()
r.estancho(-3) : r.estalto(5) : Print r.obtancho(), r.obtalto()

Dim pd = zsPosicionPorDefecto
Print "por defecto:", pd.obtx(), pd.obty()
pd = Nothing
Dim pd2 = zsPosicionPorDefecto
Print "sigue:", pd2.obtx()

' Surplus arguments within the registered count are ignored; beyond it the engine refuses.
Dim q = zspunto(5, 6, 7, 8)
Print "sobrantes:", q.obtx(), q.obty()
Try
  q = zspunto(1, 2, 3, 4, 5)
Catch 3
  Print "demasiados:", EXCEPTION
End Try
Try
  q = zspunto(1)
Catch 3
  Print "pocos:", EXCEPTION
End Try

' Many temporaries, each freed with its last reference.
Dim suma = 0
For i = 1 To 1000
  Dim t = zspunto(i, 2 * i)
  suma = suma + t.obty()
Next
Print "suma:", suma
zsaplicacionsalir()
