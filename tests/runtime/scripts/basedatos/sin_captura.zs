' A database error nobody catches ends the run with SQLite's code and text.
Dim db = zsbasedatos("x.db")
Print "antes"
db.consulta("create table t(a); selec 1")
Print "no se ve"
