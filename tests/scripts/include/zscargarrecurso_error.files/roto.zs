Sub bien()
End Sub
x = (1 +
