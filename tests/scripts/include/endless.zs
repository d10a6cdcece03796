' A file that never ends (this one is regular) is refused by the whole-file reader.
include "/proc/self/pagemap"
Print "no se ejecuta"
