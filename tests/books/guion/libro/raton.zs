' A click on the page of a plain script runs the application's routine.
sub appmouseclick(b)
  print "appmouseclick " & b
  zsaplicacionsalir()
end sub
sub pagemouseclick_portada(b)
  print "no page routine runs in a plain script"
end sub
