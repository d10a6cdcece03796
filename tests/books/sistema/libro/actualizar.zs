' An assistant script asks the editor to read the book again, and the program ends.
print "antes"
actualizar()
print "despues"
