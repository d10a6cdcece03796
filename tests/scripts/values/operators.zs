' Operators: precedence and grouping, And/Or keep the deciding operand, comparisons give
' 1 or 0, & joins texts, numbers are 32-bit floats.
x = 3
Print 1 + 2 * 3 * 4; " "; 2 ^ 3 ^ 2; " "; -x ^ 2; " "; 2 * 3 + 4 * 5; " "; 1 + 2 * 3 + 4
Print 7 \ 2; " "; -7 \ 2; " "; 7 Mod 3; " "; -7 Mod 3; " "; 7 % -3; " "; 7.9 Mod 3.2
Print 10 / 4; " "; 2 ^ 0.5; " "; 2 ^ -1
Print (1 < 2); (2 < 1); (2 <= 2); (3 > 2); (3 >= 4); (1 = 1); (1 <> 1); (1 != 2)
Print "abc" < "abd"; "b" > "abc"; "x" = "x"; "x" = "X"
Print 0 And 5; " "; 3 And 5; " "; 0 Or 0; " "; 4 Or 5; " "; "" Or "si"
Print Not 0; Not 3; Not 0.5; " "; Not -1
Print "a" & 1 & 2.5; " "; 1 + "2"; " "; "3" * "4"
Print 6 | 9; " "; 12 Xor 10; " "; 1 << 4; " "; 256 >> 4; " "; Inv 0
Print 2 In [1, 2, 3]; 5 In [1, 2, 3]; "b" In {"a": 1, "b": 2}; "ol" In "hola"; "z" In "hola"
y = 10
y += 5 : Print y;
y -= 3 : Print " "; y;
y *= 2 : Print " "; y;
y /= 4 : Print " "; y;
y \= 2 : Print " "; y;
y = 17 : y %= 5 : Print " "; y;
s = "ab" : s &= 12 : Print " "; s
Print 16777216 + 1; " "; 0.1 + 0.2; " "; 1 = 1.0000001
