' Lists, tables, arrays and strings through the machine: literals, indexing, assignment
' to elements, slices, Dim with bounds and an initial value, Erase.
l = [1, "dos", 3.5]
Print l; " "; len(l); " "; l[2]
l[2] = "DOS"
l.append([4, 5])
Print l
Print l[4][2]; " "; l[2:3]; " "; l[:2]; " "; l[2:]
t = {"a": 1, "b": 2, 3, 4}
Print t["a"]; " "; t[1]; " "; t[2]; " "; len(t)
t["c"] = [1, 2]
t["c"][1] = 99
Print t["c"]
m = {}
m["x"] = {}
m["x"]["y"] = "anidado"
Print m["x"]["y"]
Dim a[2, 1 To 3] = 5
a[1, 2] = "uno-dos"
Print a[0, 1]; " "; a[1, 2]
Dim b[3]
Print b[3]
Dim c[2] = "x"
c[1] = "y"
Erase c
Print "["; c[1]; "]"
Try
  Print a[3, 1]
Catch 1
  Print "fuera del array"
End Try
s = "canción"
Print s[5]; " "; s[3:5]; " "; len(s)
Try
  s[1] = "C"
Catch 10
  Print "un caracter no se asigna"
End Try
' A collection made on the fly lives until its element has been read.
Function hace()
  Return [10, 20, 30]
End Function
x = hace()[2]
Print x; " "; [7, 8, 9][3]; " "; {"k": "v"}["k"]
Const LIMITE = 3, NOMBRE = "tope"
Print LIMITE; NOMBRE
Dim n As Integer, f As Number, txt As String
n = 7.9
f = "2.5"
txt = 12
Print n; " "; f + 1; " "; txt & "!"; " "; gettype(n); " "; gettype(f); " "; gettype(txt)
' Text keys of every length up to 20, each one letter longer than the last: every key
' finds its own entry, and a key of the same length that differs in its last letter none.
t = {}
k = ""
For n = 1 To 20
  t[k] = n
  k = k & "a"
Next
k = ""
bad = 0
For n = 1 To 20
  If t[k] <> n Then bad = bad + 1
  If haskey(t, mid$(k, 1, n - 2) & "b") And n > 1 Then bad = bad + 1
  k = k & "a"
Next
Print "claves de texto:"; len(t); " fallos:"; bad
