' A hexadecimal literal holds 32 bits: a wider one is a compile error naming it.
Print 0xFFFFFFFF
Print 0x100000000
