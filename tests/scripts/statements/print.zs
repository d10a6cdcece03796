' Print: ";" joins, "," puts a blank after the value, a trailing separator keeps the line
' open (a trailing "," still ends it), "?" is Print.
Print "uno"; "dos"
Print "a", "b"
Print 1; 2;
Print 3
Print "fin",
Print
Print , "x"
? 2.5, 1 / 4, 10 / 4 * 2, 1 / 3
Print -0.5; 100000; 16777216
Print "texto con ñ y acentos: canción"
