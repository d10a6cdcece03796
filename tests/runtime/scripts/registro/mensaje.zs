' An argument of another class, not caught: the report names both classes.
Print "antes"
Dim b = New zsboton("b", "", zscolor(1, 2, 3), zsdim(5, 5))
Print "no se ve"
