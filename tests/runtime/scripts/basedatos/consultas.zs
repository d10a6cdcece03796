' A connection to a database file in the working folder, its queries and their rows.
Dim db = zsbasedatos("prueba.db")
Print "nueva:", db.abierta(), db.existetabla("t"), FileExists("prueba.db")
Print "dos sentencias:", db.consulta("create table t(a integer, b text); insert into t values(1, 'x')")
Print "existe:", db.existetabla("t"), db.existetabla("T"), db.existetabla("t' or '1'='1")

Dim r = db.consultaconresultado("select a, b from t")
Print "fila:", r.proximo(), r.resultadoentero("a"), r.camponulo("b")
Dim s = r.resultadozscc("b")
Print "zscc:", s.string(), s.longitud()
Print "fin:", r.proximo()
' Once the end is reported it stays there, even if rows are added meanwhile.
db.consulta("insert into t values(2, 'y')")
Print "sigue al final:", r.proximo(), r.proximo()

' The parser splits the statements: a semicolon in quotes, comments, empty statements and a
' trigger body stay whole.
db.consulta("insert into t values(3, 'a;b');;  ; -- fin; insert into t values(9, 'no')" & chr(10) & "insert into t values(4, " & chr(34) & "c;d" & chr(34) & ");")
db.consulta("create trigger dup after insert on t when new.a = 5 begin insert into t values(50, 'x'); insert into t values(51, 'y'); end;")
db.consulta("insert into t(a, b) values(5, null) /* ; */ ; ")
r = db.consultaconresultado("select a, b from t where a >= 3 order by a")
While r.proximo()
  If r.camponulo("B") Then
    Print r.resultadoentero("A"), "(nulo)"
  Else
    s = r.resultadozscc("b")
    Print r.resultadoentero("A"), s.string()
  End If
Wend

' Numbers: an integer column read as a number and a real one as an integer (truncated by
' SQLite); a float holds what it can.
db.consulta("create table n(i integer, d real); insert into n values(16777217, 2.75)")
r = db.consultaconresultado("select i, d, i * 2 as doble from n")
r.proximo()
Print "numeros:", r.resultadonumber("d"), r.resultadoentero("d"), r.resultadoentero("doble"), r.resultadonumber("i")

' Earlier statements run; the rows are those of the last one.
r = db.consultaconresultado("insert into n values(7, 0.5); select count(*) as c from n")
r.proximo()
Print "ultima:", r.resultadoentero("c")
' A text without statements gives a result without rows.
r = db.consultaconresultado("  -- nada")
Print "vacia:", r.proximo()

' Text is stored as UTF-8 and read back as CP1252.
db.consulta("create table u(w text); insert into u values('canción')")
r = db.consultaconresultado("select w, hex(w) as h, length(w) as n from u")
r.proximo()
s = r.resultadozscc("w")
Dim h = r.resultadozscc("h")
Print "texto:", s.string(), s.longitud(), h.string(), r.resultadoentero("n")
' A character CP1252 lacks arrives as "?".
r = db.consultaconresultado("select char(1071) || 'x' as k")
r.proximo()
s = r.resultadozscc("k")
Print "sin cp1252:", s.string()

' Transactions: committed changes stay, rolled back ones go.
db.consulta("begin transaction; insert into t values(100, 'si')")
db.confirmar()
db.consulta("begin transaction; insert into t values(200, 'no')")
db.atras()
r = db.consultaconresultado("select count(*) as c from t where a >= 100")
r.proximo()
Print "transacciones:", r.resultadoentero("c")

' Closed: queries give 0 and run nothing; the results it handed out have no rows.
r = db.consultaconresultado("select a from t")
Print "cerrar:", db.cerrar(), db.abierta(), db.consulta("insert into t values(300, 'z')"), db.existetabla("t")
Print "resultado tras cerrar:", r.proximo()
Dim vacio = db.consultaconresultado("select 1")
Print "consulta cerrada:", vacio.proximo()
' Open again: the data is there.
Print "reabrir:", db.abrir("prueba.db"), db.abierta()
r = db.consultaconresultado("select count(*) as c from t")
r.proximo()
Print "filas:", r.resultadoentero("c")
' A result outlives its connection's instance.
db = Nothing
Print "sin conexion:", r.proximo()
r = Nothing
zsaplicacionsalir()
