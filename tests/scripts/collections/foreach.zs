' For Each over lists, tables, strings and arrays; keys and values; the Else part.
For Each v In [10, "b", 2.5]
  Print v; " ";
Next
Print
For Each i, v In ["x", "y"]
  Print i; "="; v; " ";
Next
Print
t = {"uno": 1, "dos": 2}
t[3] = "tres"
n = 0
For Each v In t
  n = n + 1
Next
Print "entradas:"; n
For Each k, v In t
  Print k; "->"; v
Next
' With one variable a string gives the positions, with two the position and the character.
For Each p In "hola"
  Print p; ",";
Next
Print
For Each i, c In "ab"
  Print i; c; " ";
Next
Print
' Arrays cannot be walked.
Dim a[2] = 7
Try
  For Each e In a
    Print e;
  Next
Catch 1
  Print "un array no se recorre"
End Try
For Each v In []
  Print "nunca"
Else
  Print "no se ve: una coleccion vacia salta tambien el Else"
Next
For Each v In [1]
  Print "una vuelta"
Else
  Print "y el Else al acabar"
Next
' Removing entries while walking a table is safe.
t = {"a": 1, "b": 2, "c": 3}
For Each k, v In t
  t.remove(k)
Next
Print "quedan"; len(t)
' A list of numbers and other values: the loop variable goes from a number to a string and
' back, a typed one converts each element, and elements appended on the way are walked.
x = "antes"
For Each x In [1, "dos", 3, [4]]
  Print x; " ";
Next
Print
Dim s As String
For Each s In [5, 6.5]
  Print s & "!"; " ";
Next
Print
l = [1, 2]
For Each x In l
  If x < 4 Then l.append(x + 2)
  Print x; " ";
Next
Print
