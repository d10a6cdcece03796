' The multi-line text's operations, each read back: texts and lines, the insertion point
' and the selection, the clipboard, the history, styles and fonts, files, and the "change"
' each operation raises once.
dim cambios
cambios = 0
sub change_t()
  cambios = cambios + 1
end sub
sub muestra(que)
  print que & ": [" & zstextoobtvalor("t") & "] cambios " & cambios
end sub

zscreartexto("t", 20, 20, 300, 200)
zstextoesttexto("t", "uno" & chr(10) & "dos" & chr(10) & "tres")
muestra("esttexto")
print "lineas", zstextocontarlineas("t"), zstextoobtlongitudlinea("t", 1), "[" & zstextoobttextolinea("t", 2) & "]"
print "fuera", zstextoobtlongitudlinea("t", 3), zstextoobtlongitudlinea("t", -1), "[" & zstextoobttextolinea("t", 7) & "]"
zstextocambiartexto("t", "abcdef")
muestra("cambiartexto")
zstextoadicionartexto("t", "gh")
muestra("adicionartexto")
zstextoestpuntoinsercion("t", 2)
zstextoescribir("t", "XY")
muestra("escribir en 2")
zstextoreemplazar("t", 0, 1, "Z")
muestra("reemplazar 0..1")
zstextoreemplazar("t", 8, 999, "!")
muestra("reemplazar 8..999")
zstextoestpuntoinsercion("t", 999)
print "punto", zstextoobtpuntoinsercion("t")
zstextoestpuntoinsercionfinal("t")
print "final", zstextoobtpuntoinsercion("t")

' Selection and clipboard.
zstextoseleccionar("t", 1, 4)
print "seleccion [" & zstextoobtseleccion("t") & "]", zstextopuedecopiar("t"), zstextopuedecortar("t")
zstextocopiar("t")
zstextocortar("t")
muestra("cortar")
zstextoestpuntoinsercionfinal("t")
zstextopegar("t")
muestra("pegar")
zstextoseleccionar("t", -5, 2)
print "seleccion recortada [" & zstextoobtseleccion("t") & "]"

' The history: each change a step, undone and redone; a new text empties it.
zstextodeshacer("t")
muestra("deshacer")
zstextodeshacer("t")
muestra("deshacer")
zstextorehacer("t")
muestra("rehacer")
print "puede", zstextopuededeshacer("t"), zstextopuederehacer("t")
zstextoesttexto("t", "nuevo")
print "tras esttexto", zstextopuededeshacer("t"), zstextopuederehacer("t")
zstextovaciar("t")
muestra("vaciar")

' Editability.
zstextoesttexto("t", "fijo")
zstextoeditable("t", 0)
zstextoseleccionar("t", 0, 2)
print "no editable", zstextopuedecopiar("t"), zstextopuedecortar("t")
zstextoeditable("t", 1)
print "editable", zstextopuedecortar("t")

' Styles: the twelve values set on a range read back inside it; the style rows on the
' style of their first character; an untouched character reads zeros.
dim f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12
zstextoesttexto("t", "primera linea" & chr(10) & "segunda linea")
f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12 = zstextoobtestiloseleccion("t", 3)
print "sin estilo", f1, f2, f3, f4, f5, f6, f7, "[" & f8 & "]", f9, f10, f11, f12
zstextoestestiloseleccion("t", 14, 21, 10, 20, 30, 14, 93, 92, 1, "DejaVu Serif", 200, 100, 50, 1)
f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12 = zstextoobtestiloseleccion("t", 16)
print "estilo", f1, f2, f3, f4, f5, f6, f7, "[" & f8 & "]", f9, f10, f11, f12
zstextoestestiloseleccion("t", 0, 2, 0, 0, 0, 9, 90, 91, 0, "", 1, 2, 3, 3)
f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12 = zstextoobtestiloseleccion("t", 1)
print "fina", f1, f2, f3, f4, f5, f6, f7, "[" & f8 & "]", f9, f10, f11, f12
zstextoestestiloseleccion("t", 1, 2, 255, 255, 255, 10, 90, 92, 0, "", 0, 0, 0, 0)
zstextoestcolortextoseleccionado("t", 0, 5, 300, 0, -1)
f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12 = zstextoobtestiloseleccion("t", 1)
print "color del primero", f4, f5, f6, f9, f10, f11
zstextoestcolorfondoseleccionado("t", 0, 1, 7, 8, 9)
f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12 = zstextoobtestiloseleccion("t", 0)
print "fondo del segundo", f1, f2, f3, f4, f6
f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12 = zstextoobtestiloseleccion("t", 999)
print "fuera", f1, f2, f3, f4, f5, f6, f7, "[" & f8 & "]", f9, f10, f11, f12

' Fonts: the one last set, three zeros after the face.
f1, f2, f3, f4, f5, f6, f7, f8 = zstextoobtfuente("t")
print "fuente", f1, f2, f3, f4, "[" & f5 & "]", f6, f7, f8
zstextoestfuente("t", 12, 93, 92, 1, "Liberation Mono")
f1, f2, f3, f4, f5, f6, f7, f8 = zstextoobtfuente("t")
print "fuente", f1, f2, f3, f4, "[" & f5 & "]", f6, f7, f8

' Files: CP1252 out, read back; the empty path is the file last saved.
zstextoesttexto("t", "ñandú" & chr(10) & "€")
zstextoguardar("t", "guardado.txt")
dim linea
open "guardado.txt" for input as #1
line input #1, linea
close #1
print "bytes de la primera linea", len(linea)
zstextovaciar("t")
zstextocargar("t", "guardado.txt")
muestra("cargar")
zstextoadicionartexto("t", "!")
zstextoguardar("t", "")
zstextocargar("t", "no_existe.txt")
muestra("cargar lo que no existe")
zstextovaciar("t")
zstextocargar("t", "guardado.txt")
muestra("guardado otra vez")
zstextocargar("t", "utf8.txt")
muestra("utf-8")
zscreartexto("otro", 20, 240, 100, 50)
zstextoguardar("otro", "")

' No object of that name: nothing happens, nothing is given.
zstextoesttexto("nadie", "x")
print "nadie [" & zstextoobtvalor("nadie") & "]"
zsaplicacionsalir()
