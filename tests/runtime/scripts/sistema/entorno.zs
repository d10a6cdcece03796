' Environment variables set, read and removed by the script, as a program started with
' shell sees them.
Print "est:", zsestvarambiente("TARVO_PRUEBA", "con eñe")
Print "obt: "; zsobtvarambiente("TARVO_PRUEBA"); " / "; builtin_getenvvalue("TARVO_PRUEBA")
shell("echo \"hijo: $TARVO_PRUEBA\"")
Print "numero:", zsestvarambiente("TARVO_NUMERO", 12.5); " "; zsobtvarambiente("TARVO_NUMERO")
Print "eliminar:", zseliminarvarambiente("TARVO_PRUEBA")
Print "despues: ["; zsobtvarambiente("TARVO_PRUEBA"); "]"
shell("echo \"hijo: [${TARVO_PRUEBA-sin valor}]\"")
Print "nunca puesta: ["; zsobtvarambiente("TARVO_NUNCA_PUESTA"); "]"
Print "nombre vacio:", zsestvarambiente("", "x"); zseliminarvarambiente("")
' The runtime's own start turns the toolkit's GL off through the environment and lets
' the setting go before the book runs: neither the script nor its programs see it.
Print "gl: ["; zsobtvarambiente("GDK_GL"); "]"
shell("echo \"hijo gl: [${GDK_GL-sin valor}]\"")
zsaplicacionsalir()
