' zscargarrecurso loads and compiles a script file while the program runs: 1 when the file
' is there (a second load adds nothing), 0 when it is not. The program goes on running.
' connect shows whether a routine now exists: an unknown name is category 6, a known one
' reaches the missing window-event library (category 2).
Function existe(nombre)
  Try
    connect(Nothing, -1, 1, nombre)
  Catch 6
    Return 0
  Catch 2
    Return 1
  End Try
End Function

l = [1]
Print existe("doble"); " "; existe("saluda")
Print zscargarrecurso("recursos\\extra.zs"); " "; existe("doble")
Print zscargarrecurso("recursos//extra.zs"); zscargarrecurso("falta.zs"); zscargarrecurso("recursos")
' The global frame grows for the globals loaded: the program's own keep their values.
l.append(zscargarrecurso("otro.zs"))
Print l; " "; existe("saluda")
For i = 1 To 3
  Print i;
Next
Print
Print "fin"; 1 / 0
