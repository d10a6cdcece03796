' The case runs zsrun on "nosuchdir/missing_folder.zs" (see missing_folder.args): that
' folder does not exist, so the file cannot be opened, although a file of that name is in
' the working folder. It is never run.
Print "no se ejecuta"
