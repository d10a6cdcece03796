' Lists and tables that hold themselves, left so at the end: the run must not stop at them.
s = "abc"
For i = 1 To 50
  s = s & "x"
Next
l = [1, s]
l[1] = l
t = {"a": s & "y"}
t["yo"] = t
t["l"] = [s & "z", l]
m = prepend(l, 0)
n = clone(t)
