' Links clicked in an html object: with its links disconnected the page stays; connected,
' the link is followed. A click raises "mouseclick", then, on a link, "linkclick" with its
' target; the pointer over the page raises "mouseover".
zscrearhtml("h", "uno.html", 20, 20, 400, 300)
zshtmldesconectarvinculos("h", 1)
dim clics, encima
clics = 0
encima = 0
sub mouseclick_h(boton)
  clics = clics + 1
  print "mouseclick", boton, zshtmlobttitulopagina("h")
  if clics = 2 then zshtmldesconectarvinculos("h", 0)
  if clics = 3 then zsaplicacionsalir()
end sub
sub linkclick_h(vinculo)
  print "linkclick", vinculo, zshtmlobttitulopagina("h")
end sub
sub mouseover_h(x, y)
  if encima = 0 then print "mouseover"
  encima = 1
end sub
