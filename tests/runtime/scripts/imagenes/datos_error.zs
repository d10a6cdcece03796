' Pixel data of another size, not caught.
Dim d = New wxemptyimage(2, 2)
Dim e = d.getdata()
Dim k = New wximagefromdata(3, 3, e)
