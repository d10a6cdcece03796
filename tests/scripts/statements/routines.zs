' Subs and Functions: default arguments (evaluated at the call), variable arguments,
' several results, Static, Shared, Exit, recursion.
Function saludo(nombre, palabra = "Hola", fin = "!")
  Return palabra & ", " & nombre & fin
End Function
Print saludo("Ana")
Print saludo("Ana", "Adios")
Print saludo("Ana", "Buenas", ".")

contador = 0
Function siguiente()
  Shared contador
  contador = contador + 1
  Return contador
End Function
Sub muestra(a, b = siguiente())
  Print a; " "; b
End Sub
muestra(1)
muestra(2)
muestra(3, 99)
Print "contador:"; contador

Sub lista(primero, ...)
  Print primero; " con "; argc(); " argumentos:";
  For i = 2 To argc()
    Print " "; argv(i);
  Next
  Print
End Sub
lista("a")
lista("b", 2, 3)

Function par()
  Return 1, 2
End Function
Function nada()
End Function
a, b = par()
Print a; " "; b
a, b = 5
Print a; " "; b
a = 7, 8
Print a
x = nada()
Print "nada:"; x
a = par()
Print "solo el primero:"; a

Sub veces()
  Static n = 0, m = ""
  n = n + 1
  m = m & "*"
  Print n; m
End Sub
veces()
veces()
veces()

Function factorial(n)
  If n <= 1 Then Return 1
  Return n * factorial(n - 1)
End Function
Print factorial(10)

Sub busca(l, x)
  For Each v In l
    If v = x Then
      Print "encontrado"; v
      Exit Sub
    End If
  Next
  Print "no esta"
End Sub
busca([1, 2, 3], 2)
busca([1, 2, 3], 9)

Function mayorque1(l)
  For Each v In l
    If v > 1 Then Exit Function
  Next
  Return "ninguno"
End Function
Print "exit function:"; mayorque1([5])

