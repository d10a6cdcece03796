' Typing into a multi-line text: a click, the keys down and up, each change, and the
' insertion cut at the maximum length with "maxlen"; what was typed is one step of the
' history.
zscreartexto("t", 20, 20, 300, 100)
zstextoestmaximalongitudtexto("t", 5)
sub mouseclick_t(boton)
  print "mouseclick", boton
end sub
sub keydown_t(tecla)
  print "keydown", tecla
end sub
sub keyup_t(tecla)
  print "keyup", tecla
end sub
sub change_t()
  print "change [" & zstextoobtvalor("t") & "]"
end sub
sub maxlen_t()
  print "maxlen [" & zstextoobtvalor("t") & "]", zstextopuededeshacer("t")
  zstextodeshacer("t")
  print "deshacer [" & zstextoobtvalor("t") & "]"
  zsaplicacionsalir()
end sub
