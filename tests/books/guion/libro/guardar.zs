' A book that cannot be saved: the report on standard error and in the box "Error",
' answered; the script goes on with the answer 0.
regcrearlibronuevo("libro", 320, 240)
print "guardado: "; regguardar("no_existe/libro.qbk")
zsaplicacionsalir()
