' A native library built by the tests, named by the environment: calls with an int
' pointer, a returned text, a returned double pointer, ten arguments and a twelfth dropped.
Dim lib = New zsbiblioteca(zsobtvarambiente("TARVO_BIBLIOTECA_PRUEBA"))
Dim n as integer = 41
Print "mas_uno:", int(lib.ejecutar(lib.obtsimbolo("mas_uno"), n))
Print "saludo: "; str(lib.ejecutar(lib.obtsimbolo("saludo")))
Print "mitad:", doub(lib.ejecutar(lib.obtsimbolo("mitad"), 5))
' The result points into the argument's box, which the library instance keeps.
Dim e = lib.ejecutar(lib.obtsimbolo("eco"), "Adiós")
Print "eco: "; str(e)
Dim f = lib.obtsimbolo("suma_diez")
Dim a as integer = 1
Dim b as integer = 2
Dim c as integer = 3
Print "dos:", int(lib.ejecutar(f, a, b))
Print "diez:", int(lib.ejecutar(f, a, a, a, a, a, a, a, a, a, b))
Print "once:", int(lib.ejecutar(f, a, a, a, a, a, a, a, a, a, b, c))
Print "nothing:", int(lib.ejecutar(f, a, Nothing, c))
' A missing symbol and a library that does not load: values without an address.
Dim nada = lib.obtsimbolo("no_existe")
Print "sin simbolo:", int(nada); "["; str(nada); "]"; doub(nada)
Dim otra = New zsbiblioteca("no_existe_esta_biblioteca.so")
Print "sin biblioteca:", int(otra.obtsimbolo("mas_uno"))
Try
  lib.ejecutar(nada)
Catch 6
  Print "funcion sin direccion:", EXCEPTION
End Try
Try
  lib.ejecutar(f, a, zspunto(1, 2))
Catch 2
  Print "argumento de clase:", EXCEPTION
End Try
Try
  lib.ejecutar(5)
Catch 2
  Print "funcion que no es valor nativo:", EXCEPTION
End Try
Try
  Print int(zspunto(1, 2))
Catch 2
  Print "int de una instancia:", EXCEPTION
End Try
Try
  Print str("texto")
Catch 2
  Print "str de un texto:", EXCEPTION
End Try
Try
  lib.ejecutar(f, a, a, a, a, a, a, a, a, a, a, a, a)
Catch 3
  Print "trece argumentos:", EXCEPTION
End Try
' Native values where a window method takes raw storage: it writes ints into the boxes.
Dim x as integer = 300
Dim y as integer = 200
Dim px = lib.ejecutar(lib.obtsimbolo("eco"), x)
Dim py = lib.ejecutar(lib.obtsimbolo("eco"), y)
Dim marco = New wxframe(Nothing, -1, "Nativos", zspunto(50, 40))
marco.show(1)
marco.screentoclientxy(px, py)
Dim cliente = marco.screentoclient(zspunto(300, 200))
Print "en bruto:", int(lib.ejecutar(lib.obtsimbolo("mas_uno"), px)) - 1, cliente.obtx()
zsaplicacionsalir()
