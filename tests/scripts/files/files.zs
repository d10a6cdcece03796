' Data files: Open For Output, Append and Input, Print # with its separators (they go to
' the file too), Line Input #, Close, and Print back on the console afterwards.
Open "datos.txt" For Output As #1
Print #1, "linea uno"
Print #1, 1; 2; 3
Print #1, "a", "b",
Print #1,
Print #1, "sin fin";
Print "consola"
Close #1
Open "datos.txt" For Append As #2
Print #2, " y fin"
Print #2,
Close
Open "datos.txt" For Input As #3
n = 0
While Not eof(3)
  Line Input #3, l
  n = n + 1
  Print n; ": ["; l; "]"
Wend
Close #3
Print "lineas:"; n
Try
  Line Input #3, l
Catch 7
  Print "fichero cerrado"
End Try
Try
  Open "no-existe/datos.txt" For Input As #4
Catch 7
  Print "no se abre"
End Try
Try
  Open "datos.txt" For Input As #33
Catch 7
  Print "numero 33 no vale"
End Try
Open "datos.txt" For Input As #5
Try
  Print #5, "x"
Catch 7
  Print "no se escribe en Input"
End Try
Close #5
