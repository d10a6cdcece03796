' The file builtins beside the file statements: fopen, fgets, fputs, eof, loc, lof, seek,
' readbyte, writebyte, freefile, fileexists and the folder builtins. Data files are bytes:
' what a script writes or reads is not converted.
Open "salida.txt" For Output As #1
Print #1, "año"; 1, 2.5
Print #1, "fin"
Print "consola"
Close #1
Open "salida.txt" For Append As #1
fputs(1, "más")
writebyte(1, 33)
Close

Open "datos.txt" For Input As #2
Print "lof "; lof(2); " loc "; loc(2)
Line Input #2, a
Print a; " loc "; loc(2)
n = fopen("datos.txt", "r")
Print "fopen "; n; " freefile "; freefile()
While Not eof(n)
  l = fgets(n)
  Print "["; l; "] "; len(l)
Wend
Print seek(n, 4); " "; readbyte(n); " "; seek(n)
fclose(n)
Close #2
fclose(2)

Print fileexists("datos.txt"); fileexists("carpeta"); fileexists("falta.txt")
Print direxists("carpeta"); mkdir("nueva"); direxists("nueva")
rename("salida.txt", "nueva/copia.txt")
Print fileexists("nueva/copia.txt"); fileexists("salida.txt")
Open "nueva/copia.txt" For Input As #3
Line Input #3, a
Print a
Close #3

Try
  Open "datos.txt" For Input As #33
Catch 7
  Print "#33 no existe"
End Try
Try
  Open "falta.txt" For Input As #1
Catch 7
  Print "no se abre"
End Try
Open "datos.txt" For Input As #1
Try
  Print #1, "x"
Catch 7
  Print "no se escribe en Input"
End Try
Try
  writebyte(1, 65)
Catch 7
  Print "writebyte en Input"
End Try
Try
  Open "datos.txt" For Input As #1
Catch 7
  Print "#1 ya abierto"
End Try
Close
Try
  Line Input #1, a
Catch 7
  Print "#1 cerrado"
End Try
