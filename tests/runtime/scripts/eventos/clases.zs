' Event instances made by script: constructors, 16-bit types, fields.
Dim k = New wxkeyevent(70000)
Print "tipo fuera de 16 bits:", k.geteventtype()
Dim k2 = New wxkeyevent(217)
Print "tecla:", k2.geteventtype(), k2.hasmodifiers(), k2.shiftdown(), k2.getkeycode()
' A close event that may not be vetoed keeps its state.
Dim c = New wxcloseevent(402, 9)
Print "cerrar:", c.geteventtype(), c.getid(), c.canveto(), c.getloggingoff()
c.setcanveto(0)
c.veto()
Print "sin veto posible:", c.canveto()
Dim s = New wxcloseevent(403)
s.setloggingoff(1)
Print "fin de sesion:", s.getloggingoff()
' Command events: the integer, the extra long value, the text, the client data.
Dim o = New wxcommandevent(1, 5)
Print "orden:", o.geteventtype(), o.getid(), o.getint(), o.getskipped()
o.setint(3)
o.setextralong(0)
Print "entero:", o.getint(), o.getselection(), o.ischecked(), o.isselection()
o.skip()
Print "skip:", o.getskipped()
o.setclientdata(k)
Print "getclientdata:", gettype(o.getclientdata())
o.setstring(Nothing)
Print "setstring Nothing: [" & o.getstring() & "]"
o.seteventtype(100000)
o.setid(12)
o.settimestamp(77)
Print "cambiados:", o.geteventtype(), o.getid(), o.gettimestamp()
Dim n = New wxnotifyevent()
Print "aviso:", n.geteventtype(), n.isallowed()
n.veto()
Print "vetado:", n.isallowed()
Dim a = New wxactivateevent(409, 0, 3)
Print "activar:", a.getactive(), a.getid()
Dim i = New wxidleevent()
i.requestmore()
Print "reposo:", i.morerequested()
i.requestmore(0)
Print "sin mas:", i.morerequested()
Dim l = New wxcalculatelayoutevent(4)
l.setrect(zsrect(1, 2, 30, 40))
l.setflags(2)
Dim r = l.getrect()
Print "disposicion:", l.getflags(), r.obtancho(), r.obtalto(), l.getid()
Dim du = New wxdialupevent(1, 0)
Print "conexion:", du.isconnectedevent(), du.isownevent()
Dim f = New wxfocusevent(112, 2)
Dim ini = New wxinitdialogevent(6)
Print "foco e inicio:", f.geteventtype(), f.getid(), ini.getid()
Dim e = New wxeraseevent(3)
Dim dc = e.getdc()
Print "borrar:", e.getid(), gettype(dc)
' Errors: a text where a native value goes, an event of another kind.
Try
  o.setstring("hola")
Catch 2
  Print "setstring de un texto:", EXCEPTION
End Try
Try
  o.setstring(k)
Catch 2
  Print "setstring de un evento:", EXCEPTION
End Try
Try
  du.getint()
Catch 6
  Print "getint de una conexion:", EXCEPTION
End Try
Try
  Dim t = New wxtimerevent()
  t.getinterval()
Catch 6
  Print "temporizador sin evento:", EXCEPTION
End Try
zsaplicacionsalir()
