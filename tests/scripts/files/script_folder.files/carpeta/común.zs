Function comun()
  Return "incluido desde común.zs"
End Function
