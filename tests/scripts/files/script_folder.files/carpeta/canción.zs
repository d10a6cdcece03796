' Run from the folder above: the working folder is now this script's folder.
Print "script:"; command(2)
Open "salida.txt" For Output As #1
Print #1, "escrito en la carpeta del script"
Close #1
Include "común.zs"
Print comun()
