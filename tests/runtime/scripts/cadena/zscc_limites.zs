' Positions outside the text, empty characters, negative counts and wrong arguments: none
' reads or writes outside the text, none raises but the wrong arguments.
Dim s = New zscc()
s.agregar("abc")
Print "[" & s.obtcaracter(3) & "][" & s.obtcaracter(-1) & "][" & s.obtcaracter(2) & "]"
s.estcaracter(3, "x") : s.estcaracter(-1, "x") : s.estcaracter(1, "")
Print s.string()
Dim v = New zscc()
Print "[" & v.ultimo() & "]"
v.removerultimo() : v.trim() : v.trim(1)
Print "[" & v.string() & "]"

' A negative count is larger than any text.
Print s.izquierda(-1); " "; s.derecha(-2); " "; s.subcadena(1, -5); " ["; s.subcadena(-1, 2); "]"
s.truncate(-1) : s.remover(-3) : s.reservar(-1)
Print s.string()
s.agregar("def", -7)
Print s.string()

' An empty character finds nothing; pad then uses a blank.
Print s.buscar(""); s.freq(""); " "; s.antesprimero(""); " ["; s.antesultimo(""); "]["; s.despuesprimer(""); "] "; s.despuesultimo("")
s.pad(2, "")
Print "[" & s.string() & "]"
s.pad(-3)
Print "[" & s.string() & "]"

' Arguments that must be a zscc.
Try
  s.contiene(zspunto(1, 2))
Catch 2
  Print "contiene con un punto: "; EXCEPTION
End Try
Try
  s.comparar("abc")
Catch 2
  Print "comparar con un texto: "; EXCEPTION
End Try
Try
  s.agregarinicio(Nothing)
Catch 6
  Print "agregarinicio sin objeto: "; EXCEPTION
End Try
Print s.comienzacon(" ", Nothing)
' A surplus argument is refused by the engine.
Try
  s.freq("a", 1)
Catch 3
  Print "freq con dos: "; EXCEPTION
End Try
zsaplicacionsalir()
