' regimportarpag adds the page of a page file under the name given (twice from one file:
' two pages); regimportarobj adds the object of an object file to a page and names it.
' Both answer 1, or 0 when the file does not read; the book is not reset.
regcrearlibronuevo("origen", 200, 100)
regagregarpag("tema")
regcrearobjetiqueta("tema", "rotulo", 1, 2)
mkdir("origen")
Print "guardado: "; regguardar("origen/origen.qbk")

Open "objeto.txt" For Output As #1
Print #1, "<file>"
Print #1, "<objeto>"
Print #1, "#tipoobjeto"
Print #1, "9"
Print #1, "#nombre"
Print #1, "reloj"
Print #1, "#intervalo"
Print #1, "40"
Print #1, "<endfile>"
Close #1

regcrearlibronuevo("destino", 200, 100)
regagregarpag("inicio")
Print "paginas: "; regimportarpag("origen/tema", "Uno"); " "; regimportarpag("origen/tema", "dos")
Print "objeto: "; regimportarobj("objeto.txt", "inicio", "Tic")
Print "objetos: "; regobtcantidadobj("inicio"); " "; regobtcantidadobj("uno"); " "; regobtcantidadobj("dos")
Print "guardado: "; regguardar("destino.qbk")
zsaplicacionsalir()
