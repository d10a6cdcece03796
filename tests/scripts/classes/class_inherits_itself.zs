' A class cannot inherit from itself: a compile error names it.
Class A Inherits A
  Dim x
End Class
Print "no se ejecuta"
