' A field the result lacks, not caught: the report carries its name.
Dim db = zsbasedatos("x.db")
Dim r = db.consultaconresultado("select 1 as uno")
Print r.proximo(), r.resultadoentero("UNO")
Print r.resultadoentero("dos")
