' A line longer than 16 MB is a file error in every line reader, never a read without end.
s = space$(1048576)
Open "largo.txt" For Output As #1
For i = 1 To 17
  Print #1, s;
Next
Close #1
s = Nothing
Open "largo.txt" For Input As #1
Try
  Line Input #1, linea
Catch 7
  Print "Line Input: error de fichero"
End Try
Close #1
n = fopen("largo.txt", "r")
Try
  linea = fgets(n)
Catch 7
  Print "fgets: error de fichero"
End Try
fclose(n)
Kill("largo.txt")
