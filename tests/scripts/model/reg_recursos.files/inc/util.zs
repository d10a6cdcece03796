Sub util()
End Sub
