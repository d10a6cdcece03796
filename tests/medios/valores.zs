' What a video answers with nothing loaded and once loaded: volume in percent (0 is not
' silence, past 100 is 100), whole rates (a rate below 1 is refused), the best size; a
' video made with a missing file has nothing loaded.
sub mostrar(que, nombre)
  print que, "[" & zsvideoobtestado(nombre) & "]", zsvideoobtposicion(nombre), zsvideoobtduracion(nombre), zsvideoobtvolumen(nombre), zsvideoobttasareproduccion(nombre)
end sub
zscrearvideo("vacio", "no_existe.wav", 300, 10, 100, 100)
mostrar("vacio", "vacio")
zsvideoestvolumen("vacio", 50)
zsvideoesttasareproduccion("vacio", 2)
mostrar("vacio tras estvolumen", "vacio")
zscrearvideo("vacio", "no_existe.wav", 300, 200, 100, 100)
dim p1, p2
p1, p2 = zsvideoposicionar("vacio", 100)
print "posicionar en las dos", p1, p2
mostrar("nadie", "nadie")

sub loadfile_v()
  mostrar("cargado", "v")
  zsvideoestvolumen("v", 0)
  print "volumen 0", zsvideoobtvolumen("v")
  zsvideoestvolumen("v", 150)
  print "volumen 150", zsvideoobtvolumen("v")
  zsvideoestvolumen("v", -20)
  print "volumen -20", zsvideoobtvolumen("v")
  zsvideoestvolumen("v", 50)
  print "volumen 50", zsvideoobtvolumen("v")
  zsvideoesttasareproduccion("v", 2.7)
  print "tasa 2.7", zsvideoobttasareproduccion("v")
  zsvideoesttasareproduccion("v", 0.5)
  print "tasa 0.5", zsvideoobttasareproduccion("v")
  dim w, h
  w, h = zsvideoobtdimensionesoptimas("v")
  print "optimas", w, h
  zsaplicacionsalir()
end sub
zscrearvideo("v", "", 10, 10, 200, 150)
zsvideocargar("v", "no_existe.wav")
mostrar("sin fichero", "v")
zsvideocargar("v", "corto.wav")
