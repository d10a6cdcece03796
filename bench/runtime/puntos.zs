' A million zspunto temporaries made and read with obtx (the count: the argument after the
' script); prints the checksum, then the loop's milliseconds.
n = Val(command(3))
acc = 0
t0 = ticks()
For i = 1 To n
  p = zspunto(i Mod 1000, 7)
  acc = (acc + p.obtx()) Mod 1000003
Next
t1 = ticks()
Print "puntos " & acc
Print "ms " & (t1 - t0)
zsaplicacionsalir()
