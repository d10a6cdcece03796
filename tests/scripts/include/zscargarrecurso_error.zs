' A syntax error in a file loaded at run time is reported at its own line.
Print "antes"
zscargarrecurso("roto.zs")
Print "no se ve"
