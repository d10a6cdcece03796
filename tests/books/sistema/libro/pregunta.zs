' A question with Yes and No: Return presses Yes.
print zsmensaje("Seguro?", "Pregunta", ZS_IPREGUNTA, ZS_BSINO)
zsaplicacionsalir()
