' One object of each kind at a time, all named "o", so that one set of routines hears them
' all: made, hidden, shown, resized, turned and destroyed, each operation's events printed
' in the order they ran. The builtins that resize and turn redraw the object afterwards: a
' timer's redraw shows its value and raises "change".
sub load_o()
  print " load";
end sub
sub change_o()
  print " change";
end sub
sub show_o()
  print " show";
end sub
sub hide_o()
  print " hide";
end sub
sub resize_o()
  print " resize";
end sub
sub rotate_o()
  print " rotate";
end sub
sub destroy_o()
  print " destroy";
end sub
sub probar()
  print " |";
  zsobjetoocultar("o")
  print " |";
  zsobjetomostrar("o")
  print " |";
  zsobjetoestdimensiones("o", 90, 60)
  print " |";
  zsobjetorotar("o", 30)
  print " |";
  zsobjetodestruir("o")
  print ""
end sub
print "crear | ocultar | mostrar | dimensiones | rotar | destruir"
print "boton:";
zscrearboton("o", "", 10, 10, 80, 30)
probar()
print "etiqueta:";
zscrearetiqueta("o", "Hola", 10, 10)
probar()
print "imagen:";
zscrearimagen("o", "", 10, 10, 80, 30)
probar()
print "ctexto:";
zscrearctexto("o", 10, 10, 80)
probar()
print "html:";
zscrearhtml("o", "", 10, 10, 80, 30)
probar()
print "video:";
zscrearvideo("o", "", 10, 10, 80, 30)
probar()
print "tabla:";
zscreartabla("o", 10, 10, 2, 2, 80, 30)
probar()
print "texto:";
zscreartexto("o", 10, 10, 80, 30)
probar()
print "poligono:";
zscrearpoligono("o")
probar()
print "reloj:";
zscrearreloj("o", 10, 10)
probar()
print "lista:";
zscrearlista("o", 10, 10, 80, 30)
probar()
zsaplicacionsalir()
