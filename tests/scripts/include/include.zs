' Include files are spliced in where their lines stand, once each; their routines and
' classes join the program, and an error inside one names its file and line.
Print "principal"
Include "lib/util.zs"
INCLUDE "lib/util.zs"
Print doble(21)
s = Saludo()
Print s.texto()
s = Nothing
falla()
