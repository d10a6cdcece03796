' Muestra de Zorvel Script: rutinas, clases, listas, tablas y errores atrapados.
Function factorial(n)
  If n <= 1 Then Return 1
  Return n * factorial(n - 1)
End Function

Class Pagina
  Dim titulo, numero
  Sub new(t, n)
    titulo = t
    numero = n
  End Sub
  Function describe()
    Return "Página " & numero & ": " & titulo
  End Function
End Class

Print "Bienvenida a Tarvo"
Print "5! = "; factorial(5)

paginas = [Pagina("Portada", 1), Pagina("Canción del río", 2), Pagina("Ejercicios", 3)]
For Each p In paginas
  Print p.describe()
Next

notas = {"ana": 9, "luis": 7.5}
Print "Nota de ana: "; notas["ana"]

Try
  x = 1 / 0
Catch 9
  Print "Error matemático atrapado (categoría "; EXCEPTION; ")"
End Try
