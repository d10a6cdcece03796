' A million getred calls on an image (the count: the argument after the script); prints the
' checksum, then the loop's milliseconds.
n = Val(command(3))
Dim img = New wxemptyimage(4, 4)
img.setrgb(1, 2, 3, 0, 0)
acc = 0
t0 = ticks()
For i = 1 To n
  acc = acc + img.getred(i Mod 4, 2)
Next
t1 = ticks()
Print "pixeles " & acc
Print "ms " & (t1 - t0)
zsaplicacionsalir()
