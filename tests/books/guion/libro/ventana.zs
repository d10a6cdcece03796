' A plain script gets a white page of 800 x 600 and stays until the window is closed.
print "ventana: arriba"
