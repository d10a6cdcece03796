' The table's construction and its builtins at their edges: counts kept to 1..50, integer
' sizes, cells outside the grid, added and deleted rows and columns, fonts and colours, and
' the "change" each operation raises once.
dim cambios
cambios = 0
sub change_t()
  cambios = cambios + 1
end sub
dim a1, a2, a3, a4, a5, a6, a7, a8

zscreartabla("grande", 400, 10, 0, 60, 100, 300)
print "0 x 60:", zstablaobtnumerocolumnas("grande"), zstablaobtnumerofilas("grande")
zscreartabla("t", 10, 10, 3, 3, 100, 60)
print "columnas de 100 / 3:", zstablaobtdimensioncolumna("t", 0), zstablaobtdimensioncolumna("t", 2), "filas", zstablaobtdimensionfila("t", 1)

' Cells: column first, then row.
zstablaestvalorcelda("t", 2, 0, "x")
print "columna 2, fila 0: [" & zstablaobtvalorcelda("t", 2, 0) & "] fila 2, columna 0: [" & zstablaobtvalorcelda("t", 0, 2) & "]"
zstablaestvalorcelda("t", 7, 7, "fuera")
print "fuera: [" & zstablaobtvalorcelda("t", 7, 7) & "] [" & zstablaobtvalorcelda("t", -1, 0) & "]", zstablaobtdimensionfila("t", 9), zstablaobtdimensioncolumna("t", -1)

' Colours modulo 256; the default font, then the table's.
zstablaestcolorlinea("t", 300, -1, 0)
a1, a2, a3 = zstablaobtcolorlinea("t")
print "linea", a1, a2, a3
a1, a2, a3, a4, a5, a6, a7, a8 = zstablaobtfuentecelda("t", 0, 0)
print "fuente de la construccion", a1, a2, a3, a4, "[" & a5 & "]", a6, a7, a8
zstablaestfuente("t", 10, 93, 92, 1, "")
zstablaestcolorfuente("t", 1, 2, 3)
a1, a2, a3, a4, a5, a6, a7, a8 = zstablaobtfuentecelda("t", 1, 1)
print "fuente de la tabla", a1, a2, a3, a4, "[" & a5 & "]", a6, a7, a8
zstablaestfuentecelda("t", 1, 1, 14, 90, 91, 0, "Liberation Mono")
zstablaestcolorfuentecelda("t", 1, 1, 9, 8, 7)
a1, a2, a3, a4, a5, a6, a7, a8 = zstablaobtfuentecelda("t", 1, 1)
print "fuente de la celda", a1, a2, a3, a4, "[" & a5 & "]", a6, a7, a8
a1, a2, a3 = zstablaobtcolorfuentecelda("t", 1, 1)
print "color de la celda", a1, a2, a3

' A font and a colour set outside the grid stay for when it grows to them.
zstablaestfuentecelda("t", 4, 4, 20, 90, 92, 0, "")
zstablaestcolorfuentecelda("t", 4, 4, 50, 60, 70)
a1, a2, a3, a4, a5, a6, a7, a8 = zstablaobtfuentecelda("t", 4, 4)
print "fuera, guardada", a1, a3, a6, a7, a8
zstablaadicionarfila("t", 2)
zstablaadicionarcolumna("t", 2)
print "crecida", zstablaobtnumerocolumnas("t"), zstablaobtnumerofilas("t"), "fila nueva", zstablaobtdimensionfila("t", 4), "columna nueva", zstablaobtdimensioncolumna("t", 4)
a1, a2, a3, a4, a5, a6, a7, a8 = zstablaobtfuentecelda("t", 4, 4)
print "la celda que llego", a1, a3, a6, a7, a8
a1, a2, a3, a4, a5, a6, a7, a8 = zstablaobtfuentecelda("t", 3, 4)
print "celda nueva", a1, a2, a3, a4, "[" & a5 & "]"
zstablaadicionarfila("t", 0)
zstablaadicionarcolumna("t", -3)
print "nada que adicionar", zstablaobtnumerocolumnas("t"), zstablaobtnumerofilas("t")

' Sizes: below 0 changes nothing, 0 is allowed.
zstablaestdimensionfila("t", 0, -5)
print "alto -5", zstablaobtdimensionfila("t", 0)
zstablaestdimensionfila("t", 0, 0)
print "alto 0", zstablaobtdimensionfila("t", 0)
zstablaestdimensioncolumna("t", 1, 50)
print "ancho 50", zstablaobtdimensioncolumna("t", 1)

' Deleting: beyond the counts nothing; a row takes its cells with it.
zstablaeliminarfila("t", 40)
zstablaeliminarcolumna("t", 5)
print "nada que eliminar", zstablaobtnumerocolumnas("t"), zstablaobtnumerofilas("t")
zstablaeliminarfila("t", 0)
zstablaeliminarcolumna("t", 0)
print "eliminadas", zstablaobtnumerocolumnas("t"), zstablaobtnumerofilas("t"), "[" & zstablaobtvalorcelda("t", 2, 0) & "]"

' Emptying keeps fonts and colours.
zstablaestvalorcelda("t", 0, 0, "algo")
zstablavaciar("t")
a1, a2, a3 = zstablaobtcolorfuentecelda("t", 0, 0)
print "vaciada [" & zstablaobtvalorcelda("t", 0, 0) & "]", a1, a2, a3
print "cambios", cambios

' Two tables of one name take every change; a getter reads the first.
zscreartabla("doble", 10, 300, 2, 2, 40, 40)
zscreartabla("doble", 100, 300, 4, 4, 40, 40)
zstablaestvalorcelda("doble", 0, 0, "ambas")
print "doble", zstablaobtnumerocolumnas("doble"), zstablaobtvalorcelda("doble", 0, 0)

' A table made inside a method belongs to its script object.
class Creador
  sub crear()
    zscreartabla("propia", 300, 300, 2, 2, 40, 40)
    print "dentro", zstablaobtnumerocolumnas("propia")
  end sub
end class

obra = Creador()
obra.crear()
print "fuera [" & zstablaobtnumerocolumnas("propia") & "]"
zsaplicacionsalir()
