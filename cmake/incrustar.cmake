# Writes a C++ unit that holds a file's bytes as one array, so that a program carries the
# file without reading it at run time. Run at build time:
#     cmake -DENTRADA=<file> -DSALIDA=<unit.cpp> -DNOMBRE=<array name> -P incrustar.cmake
# The unit defines `extern const unsigned char NOMBRE[]` (the bytes, then a zero byte that is not
# counted) and `extern const unsigned long NOMBRE_tamano`.
file(READ "${ENTRADA}" hex HEX)
string(LENGTH "${hex}" digitos)
math(EXPR tamano "${digitos} / 2")
# Sixteen bytes a line.
string(REGEX REPLACE "(..)" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n    " bytes "${bytes}")
file(WRITE "${SALIDA}"
     "// Made at build time from ${ENTRADA}: do not edit.\n"
     "extern const unsigned char ${NOMBRE}[];\n"
     "extern const unsigned long ${NOMBRE}_tamano;\n"
     "const unsigned char ${NOMBRE}[] = {\n    ${bytes}0x00};\n"
     "const unsigned long ${NOMBRE}_tamano = ${tamano};\n")
