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
zsaplicacionsalir()
