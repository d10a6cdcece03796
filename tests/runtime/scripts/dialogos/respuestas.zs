' The six dialogs answered by the tests' modal hook (TARVO_RESPUESTAS_DIALOGOS): each
' writes its title and text on the error stream; the answers come from the list in order.
Dim m = New zsdialogomensaje("¿Seguir?", "Pregunta", ZS_IPREGUNTA, ZS_BSINO)
Print "si:", m.mostrar()
Print "no:", m.mostrar()
Dim aviso = New zsdialogomensaje("Hecho")
Print "aviso:", aviso.gettitle(), aviso.mostrar()
' Text typed then OK; then Cancel keeps it.
Dim t = New zsdialogotexto("Escriba su nombre")
Print "texto:", t.gettitle(), "[" & t.obtvalor() & "]"
Dim r = t.mostrar()
Print "aceptar:", r, t.obtvalor(), len(t.obtvalor())
r = t.mostrar()
Print "cancelar:", r, t.obtvalor()
' A colour dialog cancelled keeps its colour.
Dim c = New zsdialogocolor(zscolor(255, 0, 0))
r = c.mostrar()
Dim col = c.obtcolor()
Print "color:", r, col.rojo(), col.verde(), col.azul()
' The font dialog's choice is the empty font until OK.
Dim fd = New zsdialogofuente(zsfuente(12, 70, 90, 92))
Dim elegida = fd.obtfuente()
Print "fuente antes:", elegida.obtdimension(), "[" & elegida.obtnombrefuente() & "]"
r = fd.mostrar()
elegida = fd.obtfuente()
Print "fuente:", r, elegida.obtdimension(), elegida.obtgrosor()
' A file chosen through the list.
Dim fi = New zsdialogofichero("Abrir", "", "", "*.txt")
r = fi.mostrar()
Print "fichero:", r, fi.obtnombrefichero()
' wxdialog's own modal loop goes through the same hook.
Dim caja = New wxdialog(Nothing, -1, "Caja")
Print "showmodal:", caja.showmodal(), caja.ismodal()
' Once the list is used up, dialogs are cancelled.
Print "sin respuestas:", m.mostrar()
zsaplicacionsalir()
