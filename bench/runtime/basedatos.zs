' Reads every row of the table t (an integer a, a text b) of the database given after the
' script with proximo, resultadoentero and resultadozscc; prints the checksum, then the
' loop's processor milliseconds: the main thread's time on the processor, the first field of
' /proc/self/schedstat, in nanoseconds brought up to date at every scheduler tick (a few
' milliseconds; the user and system times of /proc/self/stat move in 10 ms steps, a fifth
' of the loop). The loop runs on that thread alone. Whole microseconds are kept, which a
' number holds exactly for the first sixteen seconds of a run.
Function cpu()
  n = fopen("/proc/self/schedstat", "r")
  l = fgets(n)
  fclose(n)
  l = mid(l, 1, instr(l, " ") - 1)
  Return val(mid(l, 1, len(l) - 3)) / 1000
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
