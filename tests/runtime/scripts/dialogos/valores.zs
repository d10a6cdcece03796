' Dialogs built and read without being shown: defaults and setters.
Dim fi = New zsdialogofichero()
Print "fichero:", fi.obtmensaje(), fi.obtfiltro(), fi.obtestilo(), "[" & fi.obtruta() & "]"
fi.estmensaje("Guardar")
fi.estfiltro("*.qbk")
fi.estdirectorio("/tmp")
fi.estnombrefichero("libro.qbk")
Print "cambiado:", fi.obtmensaje(), fi.obtfiltro(), fi.obtdirectorio(), fi.obtnombrefichero()
' Several files: the single getters give the first of none.
Dim fm = New zsdialogofichero("Varios", "", "", "*", ZS_ABRIRMULTIPLE)
Print "varios:", fm.obtestilo(), "[" & fm.obtruta() & "]", "[" & fm.obtnombrefichero() & "]"
Dim di = New zsdialogodirectorio()
Print "directorio:", di.obtmensaje(), "[" & di.obtdirectorio() & "]"
di.estmensaje("Carpeta")
di.estdirectorio("/tmp")
Print "cambiado:", di.obtmensaje(), di.obtdirectorio()
Dim t = New zsdialogotexto("Escriba", "Título", "inicial", zspunto(10, 10))
Print "texto:", t.gettitle(), t.obtvalor()
t.estvalor("Adiós")
Print "estvalor:", t.obtvalor()
Dim c = New zsdialogocolor()
Dim col = c.obtcolor()
Print "color sin dar:", col.ok()
Dim fu = New zsdialogofuente()
Dim f = fu.obtfuente()
Print "fuente vacia:", f.obtdimension(), f.obtgrosor(), "[" & f.obtnombrefuente() & "]"
Dim m = New zsdialogomensaje("Hola", "Saludo")
Print "mensaje:", m.gettitle()
Try
  Dim vacio = New zsdialogotexto()
Catch 3
  Print "texto sin mensaje:", EXCEPTION
End Try
zsaplicacionsalir()
