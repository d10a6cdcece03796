# The loop of basedatos.zs in Python's sqlite3 module (rows as tuples) over the same
# database (the first argument); prints the checksum, then the loop's processor
# milliseconds (the process's processor time, as precise as the clock).
import sqlite3
import sys
import time


def main():
    db = sqlite3.connect(sys.argv[1])
    t0 = time.process_time()
    suma = 0
    largo = 0
    for a, b in db.execute("select a, b from t"):
        suma = (suma + a) % 1000003
        largo += len(b)
    t1 = time.process_time()
    print("filas " + str(suma) + " " + str(largo))
    print("ms %.3f" % ((t1 - t0) * 1000))


main()
