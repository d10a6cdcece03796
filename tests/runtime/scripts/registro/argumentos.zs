' Wrong arguments to the classes: each error is caught by its category.
Sub prueba(que, n)
  Print que; ":", n
End Sub
Try
  Dim b = New zsboton("b", "", zscolor(1, 2, 3), zsdim(5, 5))
Catch 2
  prueba("otra clase", EXCEPTION)
End Try
Try
  Dim b2 = New zsboton("b", "", 5, zsdim(5, 5))
Catch 2
  prueba("un numero", EXCEPTION)
End Try
Try
  Dim b3 = New zsboton("b", "", Nothing, zsdim(5, 5))
Catch 6
  prueba("Nothing por un punto", EXCEPTION)
End Try
Try
  Dim b4 = New zsboton("b", "", zspunto(1, 1))
Catch 3
  prueba("faltan", EXCEPTION)
End Try
Dim o = New zsobjeto()
Try
  o.mostrar()
Catch 6
  prueba("sin objeto nativo", EXCEPTION)
End Try
' A subclass instance where its parent is asked for is fine.
Dim sub1 = New zsboton("b", "", zspunto(10, 10), zsdim(5, 5))
Dim dim1 = sub1.obtdimensiones()
Print "obtdimensiones:", dim1.obtancho(), dim1.obtalto()
zsaplicacionsalir()
