' Loaded at run time: its routines and globals join the program; its own code is not run.
Dim nuevo = 7
Dim g1, g2, g3, g4, g5, g6, g7, g8, g9, g10, g11, g12, g13, g14, g15, g16, g17, g18, g19, g20
Dim g21, g22, g23, g24, g25, g26, g27, g28, g29, g30, g31, g32, g33, g34, g35, g36, g37, g38
Function doble(x)
  Return x * 2
End Function
Print "esto no se ejecuta al cargar"
