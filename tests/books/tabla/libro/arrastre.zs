' The user's mouse on a table with editing on: left and right clicks raise "mousedown"
' with 1 and 3; dragging the border between rows 1 and 2 (rows of 30 pixels, the table's
' top at 19 once drawn) down by 5 pixels from the top of row 2 makes row 1 five higher and
' row 2 five lower, and raises "resizerow".
zscreartabla("t", 20, 20, 3, 4, 150, 120)
zstablaestedicion("t", 1)
sub mousedown_t(boton)
  print "mousedown", boton
end sub
sub resizerow_t(fila)
  print "resizerow", fila, "altos", zstablaobtdimensionfila("t", 1), zstablaobtdimensionfila("t", 2), zstablaobtdimensionfila("t", 3)
  zsaplicacionsalir()
end sub
print "altos", zstablaobtdimensionfila("t", 1), zstablaobtdimensionfila("t", 2), zstablaobtdimensionfila("t", 3)
