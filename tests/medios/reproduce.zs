' A short WAV played by a video object: loaded once it is played (the retry timer plays it
' a second later), then its events in order; played again it loads and plays again; paused
' while it plays and played on, it resumes without loading.
dim vueltas, pausado
vueltas = 0
pausado = 0
sub loadfile_v()
  print "loadfile", zsvideoobtestado("v"), zsvideoobtduracion("v")
end sub
sub play_v()
  print "play", zsvideoobtestado("v")
  if vueltas = 1 and pausado = 0 then
    pausado = 1
    zsvideopausar("v")
  end if
end sub
sub pause_v()
  print "pause", zsvideoobtestado("v")
  zsvideoreproducir("v")
end sub
sub stop_v()
  print "stop", zsvideoobtestado("v")
end sub
sub changestate_v()
  print "changestate", zsvideoobtestado("v")
end sub
sub finished_v()
  print "finished", zsvideoobtposicion("v")
  vueltas = vueltas + 1
  if vueltas = 2 then
    zsaplicacionsalir()
  else
    zsvideoreproducir("v")
  end if
end sub
zscrearvideo("v", "corto.wav", 10, 10, 200, 150)
zsvideoreproducir("v")
