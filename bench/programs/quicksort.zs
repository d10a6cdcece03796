' Quicksort: 300,000 pseudo-random numbers in a list, sorted in place by a recursive
' quicksort (middle pivot); the checksum proves the order.
Sub qsort(a, lo, hi)
  p = a[(lo + hi) \ 2]
  i = lo
  j = hi
  While i <= j
    While a[i] < p
      i = i + 1
    Wend
    While a[j] > p
      j = j - 1
    Wend
    If i <= j Then
      t = a[i]
      a[i] = a[j]
      a[j] = t
      i = i + 1
      j = j - 1
    End If
  Wend
  If lo < j Then qsort(a, lo, j)
  If i < hi Then qsort(a, i, hi)
End Sub

n = 300000
a = []
x = 12345
For i = 1 To n
  x = (x * 16 + 7) Mod 999983
  a.append(x)
Next

qsort(a, 1, n)

bad = 0
acc = 0
For i = 1 To n
  If i < n Then
    If a[i] > a[i + 1] Then bad = bad + 1
  End If
  acc = (acc + (a[i] Mod 1000) * (i Mod 1000)) Mod 1000003
Next
Print "quicksort " & acc & " " & bad & " " & a[1] & " " & a[n]
