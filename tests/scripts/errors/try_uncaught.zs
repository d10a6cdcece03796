' A Catch for category 9 does not take an index error: it is raised again after Finally.
l = [1]
Try
  x = l[3]
Catch 9
  Print "no"
Finally
  Print "finally"
End Try
Print "no se ve"
