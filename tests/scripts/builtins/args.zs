' Script arguments: command() counts the program path, the script and the arguments
' after it; the texts arrive as they were typed. Options before the script are the
' runtime's (here -i), not the script's.
Print command()
For i = 2 To command()
  Print i; ": "; command(i)
Next
