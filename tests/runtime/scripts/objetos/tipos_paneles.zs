' The multi-line text, table, html and video classes: each constructor, and the methods
' that run the kind's operations on the instance's own object.
Dim t = New zstexto("texto1", zspunto(10, 10), zsdim(200, 100))
t.esttexto("uno" & chr(10) & "dos")
Print "texto:", t, t.contarlineas(), t.obttextolinea(1), t.obtlongitudlinea(0)
t.adicionartexto("!")
Print t.obtvalor()
t.reemplazar(0, 3, "UNO")
t.estseleccion(0, 3)
Print "seleccion:", t.obtseleccion()
t.estfuenteseleccion(0, 3, zsfuente(12, 70, 90, 92))
t.estalineacionseleccion(0, 3, ZSTEXTO_ALINEACION_CENTRADA)
t.vaciar()
Print "vacio: [" & t.obtvalor() & "]"

' Cells: the column first, then the row.
Dim tb = New zstabla("tabla1", 3, 6, zspunto(10, 150), zsdim(200, 150))
Print "tabla:", tb, tb.obtnumerocolumnas(), tb.obtnumerofilas()
tb.estvalorcelda(2, 5, "x")
Print "celda (2, 5):", tb.obtvalorcelda(2, 5), "[" & tb.obtvalorcelda(5, 2) & "]"
tb.adicionarfilas(2)
tb.adicionarcolumnas(1)
Print "crecida:", tb.obtnumerocolumnas(), tb.obtnumerofilas()
tb.estfuentecelda(1, 2, zsfuente(15, 70, 93, 90))
Dim f = tb.obtfuentecelda(1, 2)
Print "fuente celda:", f.obtdimension(), f.obtestilo()
tb.estdimensioncolumna(0, 77)
Print "ancho columna:", tb.obtdimensioncolumna(0)

Dim h = New zshtml("html1", "", zspunto(300, 10), zsdim(200, 150))
h.estcodigo("<html><head><title>Titulo</title></head><body>hola</body></html>")
Print "html:", h, h.obttitulopagina(), h.puedeatras()

Dim v = New zsvideo("video1", "no_existe.avi", zspunto(300, 200), zsdim(100, 80))
Print "video:", v, v.obtestado(), v.obtduracion(), v.cargar("no_existe.avi")
v.estvolumen(0.25)
zsaplicacionsalir()
