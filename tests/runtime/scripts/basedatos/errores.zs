' Every failure of the database is an engine error a script can catch; each case prints the
' category caught.
Dim db = zsbasedatos("errores.db")
db.consulta("create table t(a integer, b text); insert into t values(1, 'x')")
Try
  db.consulta("selec 1")
Catch 4
  Print "sintaxis:", EXCEPTION
End Try
' The first failing statement stops the run: what came before it stays.
Try
  db.consulta("insert into t values(2, 'y'); insert into nada values(1); insert into t values(3, 'z')")
Catch 4
  Print "a medias:", EXCEPTION
End Try
Try
  db.consulta("insert into t values(1, 2, 3)")
Catch 4
  Print "ejecucion:", EXCEPTION
End Try
' A failing earlier statement raises; it never hands back an empty result.
Dim r
Try
  r = db.consultaconresultado("insert into nada values(1); select a from t")
  Print "no se ve"
Catch 4
  Print "antes del resultado:", EXCEPTION
End Try
Try
  db.confirmar()
Catch 4
  Print "confirmar:", EXCEPTION
End Try
Try
  db.atras()
Catch 4
  Print "atras:", EXCEPTION
End Try

r = db.consultaconresultado("select a, b from t order by a")
Try
  r.resultadoentero("a")
Catch 6
  Print "antes de proximo:", EXCEPTION
End Try
Print "filas:", r.proximo(), r.resultadoentero("a"), r.proximo(), r.resultadoentero("a"), r.proximo()
Try
  r.resultadozscc("b")
Catch 6
  Print "tras el final:", EXCEPTION
End Try
r = db.consultaconresultado("select a from t")
r.proximo()
Try
  r.camponulo("zz")
Catch 6
  Print "campo:", EXCEPTION
End Try

' A result made by New has no rows.
Dim v = New zsresultado()
Print "new:", v.proximo()
Try
  v.resultadonumber("a")
Catch 6
  Print "new:", EXCEPTION
End Try
' Nor one whose connection was closed.
r = db.consultaconresultado("select a from t")
r.proximo()
db.cerrar()
Print "cerrada:", r.proximo()
Try
  r.resultadoentero("a")
Catch 6
  Print "cerrada:", EXCEPTION
End Try

' A file that cannot be opened.
Try
  db.abrir("no/existe/x.db")
Catch 7
  Print "abrir:", EXCEPTION
End Try
Print "abierta:", db.abierta()
Dim otra
Try
  otra = New zsbasedatos("")
  otra = New zsbasedatos("errores.db/x")
Catch 7
  Print "new:", EXCEPTION
End Try
zsaplicacionsalir()
