' A file error that no Try catches ends the run with its report.
Open "files_error.zs" For Input As #4
Print "abierto"
Print #4, "no se escribe"
Print "no se ve"
