' A message box before the window shows: Return presses its OK button.
print zsmensaje("Hola")
zsaplicacionsalir()
