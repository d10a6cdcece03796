' reggestionarrecursos collects the files of the book into "datos" of the book folder
' ("datos/include" for include files) and points the records at them, whatever the
' working folder is, which it leaves as it found it. A target that exists is not copied
' again: the data file already in "datos", and the second foto.png, which ends up
' pointing at the first. It answers 1, or 0 at the first copy that fails.
regcrearlibronuevo("recursos", 400, 300)
regagregarpag("portada")
regagregarpag("final")
regagregarreccodigo("inc\\util.zs")
regagregarrecdato("tabla.txt")
regestfondopag("portada", "fondos/cielo.png")
regestfondopag("final", "otras/foto.png")
regcrearobjimagen("portada", "foto", "img/foto.png", 0, 0, 10, 10)
regcrearobjboton("portada", "b", "img\\boton.png", 0, 0, 10, 10)
regcrearobjetiqueta("final", "e", 0, 0)

' The working folder is "sub" meanwhile (regguardar enters the folder it saves into).
mkdir("sub")
regguardar("sub/antes.qbk")
Print "recogido: "; reggestionarrecursos()
Open "./aqui.txt" For Output As #1
Print #1, "de vuelta en sub"
Close #1
Print "guardado: "; regguardar("../recursos.qbk")

' An entry whose file name is ".." copies nothing and fails.
regagregarrecdato("otras/..")
Print "con ..: "; reggestionarrecursos()
zsaplicacionsalir()
