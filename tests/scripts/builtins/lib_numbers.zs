' The numeric builtins of the classic library, as a script calls them.
Print abs(-3); " "; abs("-2.5"); " "; sgn(-4); sgn(0); sgn(7)
Print fix(-2.5); " "; floor(2.7); " "; frac(2.75); " "; frac(-2.25); " "; intconv(-2.5)
' Halves go down; everything else to the nearest integer, values below 1 included.
Print round(0.7); round(0.5); round(1.6); round(1.5); " "; round(-1.6); round(-1.5); round(-1.4)
Print sqr(9); " "; sqrt(2); " "; exp(0); " "; log(1); " "; cos(0); " "; atan(1)
Print andbits(12, 10); " "; orbits(12, 10); " "; xorbits(12, 10); " "; notbits(0)
Print hex(255); " "; hex(-1); " "; val("12abc") + 1; " "; val("") + 1
' Whole numbers read quickly and the texts that go on past their digits.
Print val("-0"); " "; val("+7"); " "; val("1234567"); " "; val("16777217"); " "; val("0x1A"); " "; val("2e3"); " "; val("3.5"); " "; val(" 42"); " "; val("9,5")
Print "41" + 1; " "; "-8" * 2; " "; "1e2" + 0; " "; "0x10" + 0
Print randomize(5); " ";
a = rnd()
randomize(5)
Print a = rnd()
ok = 1
For i = 1 To 200
  r = rnd(6)
  If r < 1 Or r > 6 Or r <> intconv(r) Then ok = 0
Next
Print ok
Try
  x = rnd(0)
Catch 9
  Print "rnd(0): error matematico"
End Try
Try
  x = acos(2)
Catch 9
  Print "acos(2): error matematico"
End Try
Try
  x = log(0)
Catch 9
  Print "log(0): error matematico"
End Try
Try
  x = val("abc")
Catch 0
  Print "val(abc): error de conversion"
End Try
Print sqr(-1)
