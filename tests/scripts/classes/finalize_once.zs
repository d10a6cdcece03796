' A finalizer runs once per instance, whatever it does: one that keeps Me in a list is not
' run again when that list is released, and the instance is freed then.
veces = 0
guardados = []
Class K
  Sub finalize()
    veces = veces + 1
    guardados = [Me]
  End Sub
End Class
obj = K()
obj = nothing
print "una vez:"; veces
guardados = nothing
print "veces:"; veces
