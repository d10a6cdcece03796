' The string and conversion builtins of the classic library. Strings are bytes: "ñ" is one.
s = "abcdef"
Print left(s, 2); "|"; left$(s, 9); "|"; left(s, 0); "|"; right(s, 2); "|"; right$(s, 0); "|"
Print mid(s, 3, 2); "|"; mid$(s, 3); "|"; mid(s, 0); "|"; mid(s, 5, 10); "|"; substr(s, 2, 4); "|"
Print s
Print instr(3, "abcabc", "bc"); instr("abcabc", "bc"); instr$("abc", "x"); " "; rinstr("abcabc", "bc"); rinstrev(4, "abcabc", "bc"); " "; tally("abcabc", "bc")
Print replace("a-b-c", "-", "+"); " "; replace$("a-b-c", "-", "+", 3); " "; reverse("abc"); " "; reverse$(123)
Print repeat(3, 65); " "; repeat$(2, "ab"); "|"; repeat(0, "ab"); "|"; space(3); "|"; space$(-1); "|"
Print ucase("abc1"); " "; lcase$("Hola MUNDO"); "|"; trim("  a b  "); "|"; ltrim("  x "); "|"; rtrim$("  x "); "|"
Print asc("a"); " "; asc("é"); " "; asc(""); " "; chr(65); chr$(233); "|"; chr(0); "|"; len("canción")
Print strconv(3); " "; str$(2.5); " "; tostring(1 / 4); " "; tostring$(10000000000)
d = datevalue("December 25, 2005")
Print day(d); "/"; month(d); "/"; year(d); " "; weekday(d); " "; weekdayname(d); " "; monthname$("1/2/99")
t = timevalue("3:15 pm")
Print hour(t); ":"; minute(t); ":"; second(t)
Print len(date$()) = 10, len(time()) = 8
Try
  d = datevalue("hola")
Catch 0
  Print "datevalue(hola): error de conversion"
End Try
Print left("abc", "x")
