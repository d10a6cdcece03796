include "lib/util.zs"
Function nombre()
  Return "util"
End Function
