' Input reads a keyboard line (after its prompt and "? ") into a variable, as text;
' a typed variable keeps its type. Without more input it is a file error.
Input "Nombre"; nombre
Print "Hola, "; nombre
Dim edad As Integer
Input edad
Print edad + 1; " "; gettype(edad)
Input "Otra", otra
Print "["; otra; "]"
Input ultima
