' The case runs zsrun on a file that does not exist (see missing_file.args): the load
' fails with a file error, exit code 1.
Print "no se ejecuta"
