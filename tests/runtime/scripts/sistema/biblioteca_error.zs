' An argument the call cannot box, not caught: the report names its place and type.
Dim lib = New zsbiblioteca(zsobtvarambiente("TARVO_BIBLIOTECA_PRUEBA"))
Dim t = now()
lib.ejecutar(lib.obtsimbolo("eco"), "a", t)
