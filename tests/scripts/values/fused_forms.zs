' Short instruction sequences the machine runs as one step, each with values that take the
' fast way (local numbers, lists and numbers) and values that take the long way.
Function arith(a, k)
  Print a + 3; " "; a - 3; " "; a * 3; " "; a Mod 4; " "; a \ 4
  If a < 10 Then Print "menor"
  If a = 10 Then Print "igual"
  If a <> 10 Then Print "distinto"
  If a <= 10 Then Print "menor o igual"
  If a > 10 Then Print "mayor"
  If a >= 10 Then Print "mayor o igual"
  k = k + 1
  Return k
End Function

Function text(a)
  Print a + 3; " "; a - 3; " "; a * 3; " "; a Mod 4; " "; a \ 4
  Return a
End Function

Function items(l, i)
  l[i] = l[i] + 1
  Return l[i]
End Function

Function pair(a, b)
  Print a + b; " "; a - b; " "; a * b
  If a < b Then Print "a < b"
  If a <= b Then Print "a <= b"
  If a = b Then Print "a = b"
  If a <> b Then Print "a <> b"
  If a > b Then Print "a > b"
  If a >= b Then Print "a >= b"
End Function

Function divide(a)
  Try
    Print a Mod 0
  Catch
    Print "categoria "; exception
  End Try
  Try
    Print a \ 0
  Catch
    Print "categoria "; exception
  End Try
End Function

Print arith(10, 1)
Print arith(7.5, "4")
Print text("12")
Try
  Print text("x")
Catch
  Print "categoria "; exception
End Try
Print arith(-9, 2.5)

l = [5, 6, 7]
Print items(l, 2); " "; l[2]
Print items(l, 1.9); " "; l[1]
t = {}
t["a"] = 1
Print items(t, "a"); " "; t["a"]
Function lookup(t, k)
  v = t[k]
  Return len(t)
End Function
u = {}
u[1] = "uno"
Print lookup(u, 1.9); " "; lookup(u, "nuevo"); " "; u[1]; " "; haskey(u, "nuevo")
Try
  Print lookup(u, [1])
Catch
  Print "categoria "; exception
End Try
s = "abc"
i = 2
Print s[i]
Try
  Print items(l, 9)
Catch
  Print "categoria "; exception
End Try
Try
  l[0] = 3
Catch
  Print "categoria "; exception
End Try

divide(7)
pair(2, 3)
pair(3, 3)
pair(4.5, 3)
For Each p In [["7", 2], [2, "5"]]
  Try
    pair(p[1], p[2])
  Catch
    Print "categoria "; exception
  End Try
Next

' The main program's variables are the same local slots of the global frame.
x = 20
Print x + 1; " "; x Mod 6; " "; x \ 6
If x > 5 Then Print "x > 5"
For j = 1 To 3
  l[j] = l[j] * 2
  Print l[j]
Next
n = "8"
Print n + 1; " "; n * 2; " "; n Mod 5
Try
  If n < 9 Then Print "no"
Catch
  Print "categoria "; exception
End Try

' An element against a local, for a jump; the Next of a For whose variables are locals.
Function compareItems(l, i, p)
  If l[i] < p Then Print "menor"
  If l[i] = p Then Print "igual"
  If l[i] >= p Then Print "mayor o igual"
  While l[i] <> p
    i = i + 1
  Wend
  Return i
End Function
Print compareItems([1, 5, 9], 1, 5)
Print compareItems({"a": 2}, "a", 2)
Print compareItems([7, 6.5], 2, 6.5)
Try
  Print compareItems([3, "5", 7], 2, 5)
Catch
  Print "categoria "; exception
End Try
Try
  Print compareItems([1, 2], 2, 3)
Catch
  Print "categoria "; exception
End Try

Function steps(n)
  s = 0
  For i = 1 To n
    s = s + i
    If i = 2 Then i = "3"
  Next
  For i = n To 1 Step -2
    s = s + i
  Next
  For i = 1 To 2 Step 0.5
    s = s + i
  Next
  Return s
End Function
Print steps(5)

' x = ... Mod k into a local: a number, a text, a typed local, a division by zero.
Function mods(a)
  Dim t As String
  m = a Mod 7
  t = a Mod 7
  Print m; " "; t; " "; gettype(t)
  m = (m + 12) Mod 5
  Print m
  Try
    m = a Mod 0
  Catch
    Print "categoria "; exception; " "; m
  End Try
End Function
mods(23)
mods("30")

' Me.p = Me.p + k (or - k): a number, a text, a typed property; nothing and an object,
' which cannot be numbers.
Class Contador
  Dim n, t
  Dim e As Integer
  Sub mas()
    Me.n = Me.n + 2
    Me.t = Me.t - 1
    Me.e = Me.e + 1
  End Sub
End Class
c = New Contador()
Try
  c.mas()
Catch
  Print "categoria "; exception
End Try
c.n = 1
c.t = "10"
c.e = 7
c.mas()
c.mas()
Print c.n; " "; c.t; " "; gettype(c.t); " "; c.e; " "; gettype(c.e)
c.n = c
Try
  c.mas()
Catch
  Print "categoria "; exception
End Try
c.n = 0

' s = s + t and Me.p = Me.p + t, t a local: numbers, texts, a typed variable, a global
' from a routine, an array that cannot be read as a value.
Class Cuenta
  Dim saldo
  Dim veces As Integer
  Sub mover(v)
    Me.saldo = Me.saldo + v
    Me.veces = Me.veces + v
  End Sub
End Class
total = 100
Sub sumas(a, b)
  Dim e As Integer
  e = 1
  s = 10
  s = s + a
  s = s - b
  e = e + b
  total = total - a
  Print s; " "; gettype(s); " "; e; " "; gettype(e); " "; total
End Sub
sumas(3, 1.5)
sumas("4", "2")
k = New Cuenta()
k.saldo = 1
k.veces = 0
k.mover(2.5)
k.mover("1")
Print k.saldo; " "; k.veces; " "; gettype(k.veces)
Sub conArray()
  Dim a[2] = 1
  s = 1
  Try
    s = s + a
  Catch
    Print "categoria "; exception
  End Try
End Sub
conArray()
