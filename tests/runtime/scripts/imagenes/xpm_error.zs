' A table that is no XPM picture, not caught: the message names it.
Dim p = New zsnullimagenbase()
p.xpmaimagen({"2 2 1 1", "a c #FF8000", "aa"})
