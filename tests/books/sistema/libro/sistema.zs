' The system's builtins from a plain script: files and folders, other programs, the
' screen, sound and the application window.
print "concatenar: " & zsconcatenarficheros("uno.txt", "dos.txt", "tres.txt")
print "copiar sin sobrescribir: " & zscopiarfichero("uno.txt", "dos.txt", 0)
print "copiar: " & zscopiarfichero("uno.txt", "cuatro.txt") & " " & zscopiarfichero("falta.txt", "cinco.txt")
print "existe directorio: " & zsexistedirectorio("sub") & " " & zsexistedirectorio("uno.txt") & " " & zsexistedirectorio("")
print "solo directorio: [" & zssolodirectorio("a/b/c.txt") & "] [" & zssolodirectorio("c.txt") & "] [" & zssolodirectorio("/c.txt") & "]"
print "absoluto: " & zsdirectorioabsoluto("/x") & " " & zsdirectorioabsoluto("c:" & chr(92) & "x") & " " & zsdirectorioabsoluto("x")
print "directorio del sistema: [" & zsdirectorioso() & "]"
print "home: " & (zsobthome() <> "")
trabajo = zsobtdirectoriotrabajo()
print "a sub: " & zsestdirectoriotrabajo("sub") & " " & (zsobtdirectoriotrabajo() = trabajo & "/sub")
print "a ninguna: " & zsestdirectoriotrabajo("no_hay") & " " & zsestdirectoriotrabajo(trabajo)
print "consola: " & zsconsola("exit 3") & " " & zsconsola("true")
print "ejecutar: " & zsejecutar("false", 1) & " " & zsejecutar("true", 1) & " " & zsejecutar("", 1)
print "resultado: [" & zsresultadoejecucion("sh -c 'echo salida; echo error 1>&2'") & "]"
print "resultado vacio: " & typeof(zsresultadoejecucion("true")) & " " & typeof(zsresultadoejecucion("no_hay_tal_programa"))
print "paginas: " & zsexistepagina(1) & " " & zsobtposicionpagina("x")
print "sistema: " & zsversionso()
ancho, alto = zsobtmodovideo()
print "pantalla: " & (ancho > 0) & " " & (alto > 0)
print "modo: " & zsestmodovideo(800, 600, 24, 60)
print "sonido: " & zsreproducirwav("falta.wav") & " " & zsreproducirwav("silencio.wav", ZS_ASINCRONICO)
sub appready()
  zsaplicacionestposicion(10, 20)
  x, y = zsaplicacionobtposicion()
  print "posicion: " & x & " " & y
  zsaplicacioncentrar()
  zsaplicacionestdimensiones(300, 200)
  zsaplicacioncentrar()
  x, y = zsaplicacionobtposicion()
  print "centrada: " & (x = (ancho - 300) \ 2) & " " & (y = (alto - 200) \ 2)
  print "mascara: " & zsaplicacionestmascara("mascara.png", 255, 255, 255, 10) & " " & zsaplicacionestmascara("falta.png", 0, 0, 0, 0)
  print "estilo: " & zsaplicacionestilomascara(300, 200)
end sub
