' Colours keep the low 8 bits of each channel; fonts are the script's numbers, whatever the
' toolkit would report for them.
Dim c = zscolor(300, 0, -1)
Print "color:", c.rojo(), c.verde(), c.azul(), c.ok()
Dim r, g, b
r, g, b = c.obt()
Print "obt:", r, g, b
c.est(256, 255.9, -256)
Print "est:", c.rojo(), c.verde(), c.azul()
Dim o As wxobject = c
Print "un wxobject:", o

Dim f = zsfuente(12, zsSWISS, zsITALIC, zsBOLD)
Print "cuatro:", f.obtdimension(), f.obtfamilia(), f.obtestilo(), f.obtgrosor(), f.obtsubrayado(), "[" & f.obtnombrefuente() & "]"
Dim g7 = New zsfuente(9, zsFONTFAMILY_MODERN, zsFONTSTYLE_SLANT, zsFONTWEIGHT_LIGHT, 1, "Caf" & chr(233), 1)
Print "siete:", g7.obtdimension(), g7.obtfamilia(), g7.obtestilo(), g7.obtgrosor(), g7.obtsubrayado(), g7.obtnombrefuente()
f.estdimension(20) : f.estfamilia(70) : f.estestilo(90) : f.estgrosor(90) : f.estsubrayado(5) : f.estnombrefuente("Mono")
Print "cambiada:", f.obtdimension(), f.obtfamilia(), f.obtestilo(), f.obtgrosor(), f.obtsubrayado(), f.obtnombrefuente()

' The null font answers 0 and "" and stays null.
Dim n = zsNullFont
n.estdimension(10)
Print "nula:", n.obtdimension(), n.obtgrosor(), "[" & n.obtnombrefuente() & "]"
' The stock fonts are the toolkit's: families and styles as it makes them.
Dim s1 = zsNORMAL_FONT
Dim s2 = zsSMALL_FONT
Dim s3 = zsITALIC_FONT
Dim s4 = zsSWISS_FONT
Print "de serie:", s1.obtfamilia(), s2.obtfamilia(), s3.obtfamilia(), s3.obtestilo(), s4.obtfamilia(), s1.obtgrosor()
Print "menor:", s1.obtdimension() - s2.obtdimension(), s1.obtdimension() = s4.obtdimension(), s1.obtdimension() > 0
Print "constantes:", zsDEFAULT, zsTELETYPE, zsVARIABLE, zsFIXED, zsNORMAL, zsLIGHT, zsSLANT, zsNO_EXISTE
Print "mapas de bits:", zsBITMAP_TYPE_RESOURCE, zsBITMAP_TYPE_PNG, zsBITMAP_TYPE_MACCURSOR, zsBITMAP_TYPE_ANY, zsNullBitmap
Print "alineacion:", ZSTEXTO_ALINEACION_PORDEFECTO, ZSTEXTO_ALINEACION_JUSTIFICADA

' A class without the members asked for.
Try
  Dim fc As zscolor = f
Catch
  Print "una fuente no es un color:", EXCEPTION
End Try
zsaplicacionsalir()
