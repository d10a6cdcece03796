' An html object's pages: their titles (a page without a charset read as CP1252, or as
' UTF-8 when it is that; one with a charset in it), the history of two local pages, source text given by the script,
' its text selected, and "change" after each load.
sub change_h()
  print "change", zshtmlobttitulopagina("h")
end sub
zscrearhtml("h", "uno.html", 20, 20, 300, 200)
print "creado", zshtmlobttitulopagina("h"), "[" & zshtmlobtpagina("h") & "]", zshtmlpuedeatras("h")
zshtmlestpagina("h", "dos.html")
print "historia", zshtmlpuedeatras("h"), zshtmlpuedeadelante("h")
zshtmlatras("h")
print "atras", zshtmlpuedeatras("h"), zshtmlpuedeadelante("h")
zshtmladelante("h")
print "adelante", zshtmlpuedeatras("h"), zshtmlpuedeadelante("h")
zshtmlborrarhistorial("h")
print "borrado", zshtmlpuedeatras("h"), zshtmlpuedeadelante("h")
zshtmlestfichero("h", "tres.htm")
zshtmlestcodigo("h", "<html><head><title>Código</title></head><body>hola</body></html>")
zshtmladicionarcodigo("h", "<p>mundo</p>")
zshtmlselecionartodo("h")
print "seleccion [" & zshtmlobttextoselecionado("h") & "]"
zshtmlestcodigo("nadie", "x")
print "nadie [" & zshtmlobttitulopagina("nadie") & "]"
zsaplicacionsalir()
