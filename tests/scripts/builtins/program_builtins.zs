' The program, type, collection and format builtins of the classic library.
Function cuenta(a, b = 0, ...)
  Print "argc "; argc(); ": ";
  For i = 1 To argc()
    Print argv(i); " ";
  Next
  Print
  Return argc()
End Function
Sub pide()
  Print argv(3)
End Sub
cuenta(1)
cuenta(1, 2, "tres", 4)
Try
  cuenta(1, 2, 3)
  pide()
Catch 3
  Print "argv fuera de rango"
End Try

Print "command "; command(); " "; command(2); " "; command(3); " ["; command(9); "]"

Print format("{0} y {1}", 1, "dos"); format("[{2}]", 1); format("{0}{0}", "ab")
Try
  Print format("{x}")
Catch 0
  Print "formato erroneo"
End Try

l = [1, 2, 3]
m = append(l, 5)
Print l; " "; m; " "; prepend(l, 0); " "; insert(l, 2, 9); " "; slice(l, 2, 3)
t = {"a": 1, "b": 2}
u = insert(t, "c", 3)
Print len(t); " "; len(u); " "; haskey(u, "c"); haskey(t, "c"); " "; count("abc")
Print append("ab", "cd"); " "; len("canción"); " "; gettype(len(5))
Try
  x = insert(l, 10, 0)
Catch 1
  Print "indice fuera de rango"
End Try
Dim a[3 To 9]
Print indexes(a); " "; lbound(a, 1); " "; ubound(a, 1); " "; count(a)
Try
  Print lbound(a, 2)
Catch 1
  Print "una sola dimension"
End Try

Print gettype(3); " "; typeof("s"); " "; gettype(l); " "; gettype(t); " "; gettype(Nothing)
Print isnothing(Nothing); isnothing(0); " "; isnumeric(2); " "; isnumeric("2")
c = clone(l)
c[1] = 100
Print l; " "; c

shell("echo desde el shell")
Print "ticks "; ticks() >= 0
trace(1)
y = 1
trace(0)
Print "fin"
