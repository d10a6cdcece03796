' An error raised inside a builtin that a method calls from its quick call site, after two
' calls that went well: the report names the builtin, then the method, then the caller.
Class K
  Function p(s, n)
    Return mid$(s, 1, n)
  End Function
End Class
obj = K()
For i = 1 To 3
  n = 2
  If i = 3 Then n = "x"
  Print obj.p("abc", n)
Next
