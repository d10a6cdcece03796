' The mutable string class: its methods change the text in place, positions from 0.
Function cc(t)
  Dim c = New zscc()
  c.agregar(t)
  Return c
End Function

Dim s = New zscc()
Print "nueva:"; s.longitud(); s.vacia(); "["; s.string(); "]"
s.agregar("hola") : s.agregar("mundo", 3)
Print s.string(); " "; s.obtstring(); " "; s.longitud(); s.vacia()
s.agregar("xyz", -1) : s.agregar("!", 99)
Print s.string()
s.vaciar()
Print "vaciada:"; s.longitud()

Dim h = cc("hola")
Print "[" & h.subcadena(1, 2) & "][" & h.subcadena(10, 2) & "][" & h.subcadena(2, -1) & "]"
Print h.izquierda(2); " "; h.derecha(3); " "; h.izquierda(9); " "; h.derecha(9)
Print h.obtcaracter(0); h.ultimo(); " "; h.mayusculas(); " "; h.string()
h.estcaracter(0, "Ma") : h.convertirmayusculas()
Print h.string(); " "; h.minusculas()
h.truncate(3) : Print h.string()
h.remover(1) : Print h.string()
h.removerultimo() : h.removerultimo()
Print "[" & h.string() & "]"

Dim t = cc("  a  ")
t.trim() : Print "[" & t.string() & "]"
t = cc("  a  ") : t.trim(1) : Print "[" & t.string() & "]"
t = cc("  a  ") : t.trim(0) : Print "[" & t.string() & "]"
t = cc(chr(9) & " b" & chr(13) & chr(10)) : t.trim(1) : Print "[" & t.string() & "]"

Dim p = cc("x")
p.pad(2) : Print "[" & p.string() & "]"
p = cc("x") : p.pad(2, "*", 1) : Print "[" & p.string() & "]"
p = cc("x") : p.pad(2, "*") : Print "[" & p.string() & "]"

Dim b = cc("banana")
Print b.buscar("a"); b.buscar("a", 1); b.buscar("z"); b.freq("a"); b.freq("n")
Print b.reemplazar("an", "AN"); " "; b.string()
b = cc("banana")
Print b.reemplazar("an", "AN", 0); " "; b.string()
b = cc("banana")
Print b.reemplazar("a", "o"); " "; b.string(); " "; b.reemplazar("", "x"); " "; b.reemplazar("o", ""); " "; b.string()
b = cc("aaa")
Print b.reemplazar("a", "aa"); " "; b.string()

Dim r = cc("a/b/c")
Print r.antesprimero("/"); " "; r.antesultimo("/"); " "; r.despuesprimer("/"); " "; r.despuesultimo("/")
Print "[" & r.antesprimero("x") & "][" & r.antesultimo("x") & "][" & r.despuesprimer("x") & "][" & r.despuesultimo("x") & "]"

Dim resto = New zscc()
Dim abc = cc("abc")
Print abc.comienzacon("ab", resto); " "; resto.string()
Print abc.finalizacon("bc", resto); " "; resto.string()
Print abc.comienzacon("x", resto); " "; resto.string(); " "; abc.comienzacon("a"); abc.finalizacon("abcd")

Function cmp(a, b, sinCaso)
  Dim x = cc(a)
  If sinCaso Then Return x.cmpnocase(cc(b))
  Return x.comparar(cc(b))
End Function
Function contiene(a, b)
  Dim x = cc(a)
  Return x.contiene(cc(b))
End Function
Print cmp("ab", "ab", 0); cmp("ab", "b", 0); cmp("b", "ab", 0); cmp("ab", "a", 0); cmp("", "a", 0)
Print cmp("AB", "ab", 1); cmp("AB", "ab", 0); contiene("abc", "bc"); contiene("abc", "x"); contiene("abc", "")

' Tests of the text: sign and digits; letters of the C locale; the leading decimal number.
Dim pruebas = ["-12", "1.5", "", "+", "1a", "abc", "a1", "ca" & chr(241) & "a", "1.5kg", "kg", "  -2e2x", "0x10", "inf", ".5"]
For Each x In pruebas
  Dim c = cc(x)
  Print "["; x; "]"; c.esnumero(); c.espalabra(); c.anumber()
Next

Dim u = cc("pre")
u.agregarinicio(cc("<"))
Print u.string()
u.reservar(1000) : u.optimizar()
Print u.string(); u.longitud()
Dim acento = cc("Canci" & chr(243) & "n")
Print acento.mayusculas()
zsaplicacionsalir()
