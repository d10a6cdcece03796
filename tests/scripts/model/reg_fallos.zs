' Calls of the model builtins that must change nothing: missing pages or objects, names
' in another case, objects of another kind, positions out of range, page names that are
' not one file name or that another page has, resources whose file name is listed. The
' book saved before them and the book saved after them are the same bytes.
regcrearlibronuevo("libro", 400, 300)
regagregarpag("uno")
regagregarpag("dos")
regcrearobjimagen("uno", "img", "a.png", 0, 0, 10, 10)
regcrearobjboton("uno", "bot", "", 0, 0, 10, 10)
regcrearobjpoligono("uno", "pol", 0, 0, 10, 10)
regcrearobjtabla("uno", "tab", 0, 0, 10, 10)
regagregarreccodigo("inc/util.zs")
regagregarrecdato("d/tabla.txt")
mkdir("antes")
mkdir("despues")
Print "antes: "; regguardar("antes/libro.qbk")

' Missing pages and objects, and names in another case.
regestscriptpag("nada", "x")
regagregarscriptpag("Uno", "x")
regagregarvarpag("nada", "1", "integer", "v")
regestfondopag("UNO", "f.png")
regestfondosostenidopag("nada", 1)
regcrearobjboton("nada", "b", "", 0, 0, 1, 1)
regcrearobjetiqueta("Dos", "e", 0, 0)
regeliminarpag("nada")
regcambiarpospag("uno", "nada")
regcambiarpospag("Dos", "uno")
regestposicionobj("uno", "nadie", 1, 1)
regestnombreobj("uno", "Bot", "otro")
regbotonesttexto("uno", "BOT", "x")
regeliminarobj("Uno", "img")
regeliminarobj("uno", "nadie")
Print "cantidades: "; regobtcantidadobj("nada"); " "; regobtcantidadobj("Uno")

' Objects of another kind.
reglistaestelementos("uno", "img", "x")
regimagenestimagen2("uno", "bot", "x.png")
regbotonestcolorfuente1("uno", "img", 1, 2, 3)
regbotonestfuente("uno", "pol", 9, 93, 92, 1, "Serif")
regctextoestlargo("uno", "bot", 3)
regtimerestintervalo("uno", "tab", 5)
regtablaadicionainformacion("uno", "pol", 8, 90, 90, 0, "", 0, 0, 0, 0, 0, 0, "x", 0, 0)
regpoligonoaddpunto("uno", "tab", 1, 1)
regtextoesttexto("uno", "img", "x")

' Positions out of range.
reginsertarpag("tres", 3)
reginsertarpag("tres", 0)
reginsertarpag("tres", -1)
regpoligonoestpunto("uno", "pol", 5, 1, 1)
regpoligonoestpunto("uno", "pol", 0, 1, 1)
regpoligonoeliminarpunto("uno", "pol", 5)
regpoligonoeliminarpunto("uno", "pol", -1)
regcambiarposobj("uno", "dos", 9, 1)
regcambiarposobj("uno", "dos", 1, 2)
regcambiarposobj("uno", "uno", 1, 5)
regcambiarposobj("uno", "uno", 2, 2)
regcambiarposobj("uno", "nada", 1, 1)

' Page names that are not one file name, or that another page has.
nombres = ["", ".", "..", "a/b", "a\\b", "tab" & chr(9), "DOS", "uno"]
For Each n In nombres
  regagregarpag(n)
  reginsertarpag(n, 1)
  regduplicarpag("uno", n)
  regestnombrepag("dos", n)
Next
regestnombrepag("uno", "../fuera")
regestnombrepag("uno", "UNO")

' Resources whose file name is listed.
regagregarreccodigo("otra\\util.zs")
regagregarrecdato("x/tabla.txt")

' Reading that fails.
Print "importar: "; regimportarpag("falta.pag", "cuatro"); " "; regimportarobj("falta.obj", "uno", "o"); " "; regimportarobj("antes/uno", "nada", "o")

' Reading made the book folder the working folder again.
Print "despues: "; regguardar("despues/libro.qbk")
zsaplicacionsalir()
