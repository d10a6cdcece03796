' A million zspunto temporaries made and read with obtx (the count: the argument after the script).
n = Val(command(3))
acc = 0
For i = 1 To n
  p = zspunto(i Mod 1000, 7)
  acc = (acc + p.obtx()) Mod 1000003
Next
Print "puntos " & acc
zsaplicacionsalir()
