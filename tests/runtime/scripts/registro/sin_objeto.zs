' A number where an instance is expected, not caught.
Dim b = New zsboton("b", "", zspunto(1, 2), 7)
