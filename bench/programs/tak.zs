' Recursive calls with three arguments: the Takeuchi function.
Function tak(x, y, z)
  If y < x Then Return tak(tak(x - 1, y, z), tak(y - 1, z, x), tak(z - 1, x, y))
  Return z
End Function

Print "tak " & tak(26, 18, 9)
