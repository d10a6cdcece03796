' Reads every row of the table t (an integer a, a text b) of the database given after the
' script with proximo, resultadoentero and resultadozscc; prints the checksum, then the
' loop's processor milliseconds (user and system time from /proc/self/stat, 10 ms steps).
Function cpu()
  n = fopen("/proc/self/stat", "r")
  l = fgets(n)
  fclose(n)
  ' The fields after the program's name: state is the first, utime the 12th, stime the 13th.
  l = mid(l, instr(l, ") ") + 2)
  For k = 1 To 11
    l = mid(l, instr(l, " ") + 1)
  Next
  u = val(mid(l, 1, instr(l, " ") - 1))
  l = mid(l, instr(l, " ") + 1)
  s = val(mid(l, 1, instr(l, " ") - 1))
  Return (u + s) * 10
End Function

db = zsbasedatos(command(3))
t0 = cpu()
r = db.consultaconresultado("select a, b from t")
suma = 0
largo = 0
While r.proximo()
  suma = (suma + r.resultadoentero("a")) Mod 1000003
  c = r.resultadozscc("b")
  largo = largo + c.longitud()
Wend
t1 = cpu()
Print "filas " & suma & " " & largo
Print "ms " & (t1 - t0)
zsaplicacionsalir()
