' A container that holds itself is shown and cloned once, never followed for ever.
l = [1, 2]
l[1] = l
Print l
m = clone(l)
Print m
Print m[1][1][2]
t = {"a": 1}
t["yo"] = t
Print t
u = clone(t)
Print u
l2 = append(l, 3)
Print l2
l3 = prepend(l, 0)
Print l3
l4 = insert(l, 2, "dos")
Print l4
' Counted references never free a cycle: each is broken before the end.
l[1] = 0
m[1] = 0
t["yo"] = 0
l2[1] = 0
l3[2] = 0
l4[1] = 0
