' The runtime's one listing over a folder the script makes, file names of paths and file
' dates.
mkdir("lista")
mkdir("lista/sub")
Open "a.txt" For Output As #1
Close #1
Open "b.txt" For Output As #1
Close #1
Open "lista/uno.txt" For Output As #1
Close #1
Open "lista/dos.dat" For Output As #1
Close #1
Open "lista/.oculto" For Output As #1
Close #1

' Files of the current folder, in the system's order.
p1 = zsbuscarprimerfichero("*.txt")
p2 = zsbuscarproximofichero()
p3 = zsbuscarproximofichero()
Print "actual:", (p1 = "./a.txt" And p2 = "./b.txt") Or (p1 = "./b.txt" And p2 = "./a.txt"); " ["; p3; "]"
Print "despues del final: ["; zsbuscarproximofichero(); "]"

' Files and folders, no hidden entry; "/" added once.
Sub contar(ruta)
  n = 0
  hallado = zsbuscarprimerfichero(ruta)
  While hallado <> ""
    n = n + 1
    If hallado = "lista/sub" Then Print " carpeta listada"
    hallado = zsbuscarproximofichero()
  Wend
  Print ruta; ":", n
End Sub
contar("lista/*")
contar("lista/")
contar("lista/*.dat")
contar("lista/*.nada")
contar("no_existe/*")
Print "un nombre: "; zsbuscarprimerfichero("lista/dos.dat")
' A new listing replaces the one under way.
x = zsbuscarprimerfichero("lista/*")
Print "reemplazado: "; zsbuscarprimerfichero("lista/uno.*"); " ["; zsbuscarproximofichero(); "]"

Print zsficheroderuta("/home/x/libro/pag1"); " "; zsficheroderuta("sola"); " ["; zsficheroderuta("carpeta/"); "]"

shell("touch -d @1000000030 lista/uno.txt")
f = zsfechamodificacionfichero("lista/uno.txt")
Print "fecha:", gettype(f), year(f), second(f)
falta = zsfechamodificacionfichero("falta.txt")
Print "sin fichero:", year(falta) < 1971, second(falta)
Print "orden:", falta < f

' Names with accents cross to the system as UTF-8 and come back one byte a letter.
mkdir("acentos")
Open "acentos/año.txt" For Output As #1
Close #1
a = zsbuscarprimerfichero("acentos/*")
Print "acentos: "; a; " "; len(a); " "; year(zsfechamodificacionfichero("acentos/año.txt")) > 2000
zsaplicacionsalir()
