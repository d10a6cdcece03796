' Objects in a list: 100 accounts, a million deposits and withdrawals through their
' methods, one of them overridden by a subclass.
Class Account
  Dim balance, moves

  Sub New(start)
    Me.balance = start
    Me.moves = 0
  End Sub

  Virtual Sub deposit(v)
    Me.balance = Me.balance + v
    Me.moves = Me.moves + 1
  End Sub

  Function withdraw(v)
    If v > Me.balance Then Return 0
    Me.balance = Me.balance - v
    Me.moves = Me.moves + 1
    Return v
  End Function
End Class

Class Savings Inherits Account
  Sub New(start)
    Me.balance = start
    Me.moves = 0
  End Sub

  Sub deposit(v)
    Me.balance = Me.balance + v + 1
    Me.moves = Me.moves + 1
  End Sub
End Class

accts = []
For k = 1 To 100
  If k Mod 3 = 0 Then
    accts.append(New Savings(k))
  Else
    accts.append(New Account(k))
  End If
Next

x = 1
got = 0
For i = 1 To 1000000
  x = (x * 16 + 7) Mod 999983
  a = accts[x Mod 100 + 1]
  If i Mod 2 = 0 Then
    a.deposit(x Mod 50)
  Else
    got = (got + a.withdraw(x Mod 70)) Mod 1000003
  End If
Next

sum = 0
moves = 0
For Each a In accts
  sum = (sum + a.balance) Mod 1000003
  moves = moves + a.moves
Next
Print "accounts " & got & " " & sum & " " & moves
