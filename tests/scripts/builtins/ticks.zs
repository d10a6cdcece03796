' ticks: milliseconds of a monotonic clock since the process started; it goes on while the
' program waits for another one.
t0 = ticks()
Print "al empezar:"; t0 >= 0 And t0 < 60000
Shell("sleep 0.3")
d = ticks() - t0
Print "durante la espera:"; d >= 250 And d < 60000
