' A plain script asks to leave before the event loop runs: it leaves as the loop starts,
' after "appready".
print "guion: arriba"
sub appready()
  print "appready del guion"
end sub
zsaplicacionsalir()
print "sigue tras pedir la salida"
