' Under Option Explicit a name must be declared before its use.
Option Explicit
Dim total
total = subtotal + 1
