' A FIFO without a writer: fileexists asks the file system and Open does not wait for a
' writer (the FIFO then reads as empty); opening one for writing without a reader fails.
Shell("mkfifo tubo")
Print "existe:"; fileexists("tubo")
Open "tubo" For Input As #1
Print "abierto; fin:"; eof(1)
Close #1
Try
  Open "tubo" For Output As #2
  Print "no debe abrirse"
Catch 7
  Print "sin lector: error de fichero"
End Try
