#include "player/texto_ayuda.h"

#include <iterator>

#include "engine/text.h"

namespace {

// An entry: its key and title ("key@Title"), then the rest of its text, which starts
// with the first usage form on the same line.
struct Entrada {
    const char *claveTitulo;
    const char *texto;
};

// Select and Case explain one statement with one text.
constexpr const char *kSelectCase = R"--(Select Case expresion
Case valor1, valor2
Case inicio To fin
Case Is > valor
Case Else
End Select
Compara el valor de la expresión con los valores de cada Case y ejecuta las líneas
del primero que coincide, o las de Case Else si ninguno coincide.
'Califica una nota
nota = 7
Select Case nota
Case 9 To 10
Print "Sobresaliente"
Case 5 To 8
Print "Aprobado"
Case Else
Print "Suspenso"
End Select
)--"_cp;

// One entry per routine or keyword, in the order the script editor lists them. Where the
// classic name is not a routine of this engine (Int, Hex$, String$, Time$, TypeOf$) the
// usage shows the routine that does the job.
constexpr Entrada kEntradas[] = {
    {"abs@Abs", R"--(n2 = Abs(n1)
Devuelve el valor absoluto (valor positivo) de n1.
'n es 1
n = Abs( 1 )
)--"_cp},
    {"acos@ACos", R"--(n2 = ACos(n1)
Devuelve el arco coseno de n1, en radianos.
n1 debe estar entre -1 y 1; fuera de ese rango se produce un error.
'n es 0
n = ACos( 1 )
)--"_cp},
    {"andbits@AndBits", R"--(n3 = AndBits( n1, n2)
Devuelve el Y lógico, bit a bit, de n1 y n2 tomados como enteros.
'n es 4
n = AndBits( 12, 6 )
)--"_cp},
    {"argv@Argv", R"--(v = Argv( n )
Devuelve el argumento número n (contando desde 1) de la rutina que la llama.
Argc() dice cuántos argumentos recibió la rutina.
'Imprime todos los argumentos de la llamada
Sub lista( primero, ... )
For i = 1 To Argc()
Print Argv( i )
Next
End Sub
lista( 1, 2, 3 )
)--"_cp},
    {"asc@Asc", R"--(n = Asc( string )
Devuelve el código del primer carácter de string, o 0 si string está vacía.
Los caracteres con código mayor que 127 dan valores negativos.
'n es 65
n = Asc( "A" )
)--"_cp},
    {"asin@ASin", R"--(n2 = ASin(n1)
Devuelve el arco seno de n1, en radianos.
n1 debe estar entre -1 y 1; fuera de ese rango se produce un error.
'n es 0
n = ASin( 0 )
)--"_cp},
    {"atan@ATan", R"--(n2 = ATan(n1)
Devuelve el arco tangente de n1, en radianos.
'n es 0.785398 (pi / 4)
n = ATan( 1 )
)--"_cp},
    {"chr$@Chr$", R"--(s = Chr$( n )
Devuelve una cadena de un solo carácter cuyo código es n (de 0 a 255).
Chr$( 0 ) devuelve la cadena vacía. También se puede escribir Chr.
's es "A"
s = Chr$( 65 )
)--"_cp},
    {"close@Close", R"--(Close #n
Close
Cierra el fichero abierto con el número n. Sin número, cierra todos los ficheros abiertos.
Cerrar un número que no está abierto no hace nada.
'Escribe una línea y cierra el fichero
Open "datos.txt" For Output As #1
Print #1, "hola"
Close #1
)--"_cp},
    {"const@Const", R"--(Const NOMBRE = valor
Const NOMBRE1 = valor1, NOMBRE2 = valor2
Declara constantes: nombres con un valor que no cambia durante la ejecución.
'Dos constantes en una línea
Const LIMITE = 3, NOMBRE = "tope"
Print LIMITE; NOMBRE
)--"_cp},
    {"continue@Continue", R"--(Continue
Envia al compilador a la línea inicial de un ciclo. Esto solo es aplicable a los ciclos For y While.
'No procesa números mayors de 5
For i = 1 to 10
If i > 5 Then
Continue
End If
Print i
End For
)--"_cp},
    {"cos@Cos", R"--(n2 = Cos(n1)
Devuelve el coseno del ángulo n1, expresado en radianos.
'n es 1
n = Cos( 0 )
)--"_cp},
    {"date$@Date$", R"--(s = Date$()
Devuelve la fecha actual como texto: mes, día y año separados por dos puntos (mm:dd:aaaa).
También se puede escribir Date.
'Muestra la fecha de hoy, por ejemplo 12:25:2005
Print Date$()
)--"_cp},
    {"dim@Dim", R"--(Dim nombre [As tipo] [= valor]
Dim nombre[ n1 [, n2 ...] ] [= valor]
Dim nombre[ inicio To fin [, ...] ] [= valor]
Declara variables, con un tipo (Integer, Number, String ...) y un valor inicial opcionales.
Con corchetes declara un array de una a cuatro dimensiones. Sin inicio, los índices de
cada dimensión van de 0 a n; todos los elementos toman el valor inicial, o 0 si no se da.
'Un entero y un array de diez elementos, del 0 al 9
Dim n As Integer = 5
Dim a[9] = 0
a[3] = n
)--"_cp},
    {"end@End", R"--(End
Termina el programa en el punto donde se encuentra, desde cualquier rutina.
End también cierra los bloques: End If, End Sub, End Function, End Class,
End Select, End Try y End While.
'Termina si no hay datos
If Not FileExists( "datos.txt" ) Then End
)--"_cp},
    {"erase@Erase", R"--(Erase nombre
Vacía un array: sus elementos vuelven a 0, o a la cadena vacía si el array se
declaró con un texto como valor inicial. El array conserva sus dimensiones.
'Pone a cero los diez elementos
Dim a[9] = 0
a[3] = 5
Erase a
)--"_cp},
    {"eof@Eof", R"--(b = Eof( n )
Devuelve verdadero (-1) cuando el fichero n ha llegado al final, y 0 mientras quedan
datos por leer.
'Lee un fichero línea a línea
Open "datos.txt" For Input As #1
While Not Eof( 1 )
Line Input #1, linea
Print linea
Wend
Close #1
)--"_cp},
    {"fclose@fClose", R"--(fClose( n )
Cierra el fichero n abierto con fOpen.
'Crea un fichero vacío
n = fOpen( "vacio.txt", "w" )
fClose( n )
)--"_cp},
    {"fgets@fGets", R"--(s = fGets( n )
Lee la siguiente línea del fichero n, abierto para leer, y la devuelve sin el fin de línea.
'Muestra la primera línea de un fichero
n = fOpen( "datos.txt", "r" )
Print fGets( n )
fClose( n )
)--"_cp},
    {"fileexists@FileExists", R"--(b = FileExists( fichero )
Devuelve 1 si el fichero existe y se puede leer, y 0 si no.
Un nombre sin carpeta se busca en la carpeta del programa.
'Avisa si falta un fichero
If Not FileExists( "datos.txt" ) Then Print "Falta datos.txt"
)--"_cp},
    {"fix@Fix", R"--(n2 = Fix(n1)
Devuelve el mayor número entero que no supera n1, igual que Floor.
'n es -3
n = Fix( -2.5 )
)--"_cp},
    {"floor@Floor", R"--(n2 = Floor(n1)
Devuelve el mayor número entero que no supera n1.
'n es 2
n = Floor( 2.7 )
)--"_cp},
    {"fopen@fOpen", R"--(n = fOpen( fichero, modo )
Abre un fichero con el primer número libre y devuelve ese número.
El modo es "r" para leer, "w" para escribir (el fichero se crea o se vacía)
o "a" para añadir al final.
'Añade una línea a un fichero
n = fOpen( "notas.txt", "a" )
fPuts( n, "otra línea" & Chr$( 10 ) )
fClose( n )
)--"_cp},
    {"fputs@fPuts", R"--(fPuts( n, texto )
Escribe el texto en el fichero n tal como está, sin añadir fin de línea.
'Escribe dos líneas
n = fOpen( "notas.txt", "w" )
fPuts( n, "uno" & Chr$( 10 ) & "dos" & Chr$( 10 ) )
fClose( n )
)--"_cp},
    {"frac@Frac", R"--(n2 = Frac(n1)
Devuelve la parte fraccionaria de n1, es decir n1 - Floor( n1 ).
'n es 0.75
n = Frac( 2.75 )
)--"_cp},
    {"freefile@FreeFile", R"--(n = FreeFile()
Devuelve el menor número de fichero libre (de 1 a 32), o 0 si los 32 están abiertos.
'Abre un fichero sin elegir el número
n = FreeFile()
Open "datos.txt" For Input As #n
)--"_cp},
    {"hex$@Hex$", R"--(s = Hex( n )
Devuelve el número entero n escrito en hexadecimal, con letras minúsculas.
Un número negativo da su complemento a dos de 32 bits. Se escribe Hex, sin $.
's es "ff"
s = Hex( 255 )
)--"_cp},
    {"in@In", R"--(For Each v In coleccion
For Each k, v In coleccion
Recorre dentro de un ciclo For Each los elementos de una lista, las entradas de una
tabla o los caracteres de una cadena. Con dos variables, la primera recibe la posición
o la clave.
'Imprime 10, 20 y 30
For Each v In [10, 20, 30]
Print v
Next
)--"_cp},
    {"include@Include", R"--(Include "fichero"
Incluye en ese punto el código de otro fichero de script: sus rutinas y clases pasan a
formar parte del programa. Cada fichero se incluye una sola vez aunque se nombre varias.
'Usa las rutinas de util.zs
Include "util.zs"
)--"_cp},
    {"indexes@Indexes", R"--(n = Indexes( array )
Devuelve el número de dimensiones de un array.
'n es 2
Dim a[3, 4]
n = Indexes( a )
)--"_cp},
    {"instr@Instr", R"--(n = Instr( string, buscado )
n = Instr( inicio, string, buscado )
Devuelve la posición de la primera aparición de buscado dentro de string, o 0 si no
aparece. Con inicio, la búsqueda empieza en esa posición.
'n es 5
n = Instr( 3, "abcabc", "bc" )
)--"_cp},
    {"int@Int", R"--(n2 = IntConv(n1)
Devuelve la parte entera de n1, sin los decimales (trunca hacia cero).
Se escribe IntConv; para redondear hacia abajo use Floor.
'n es -2
n = IntConv( -2.5 )
)--"_cp},
    {"lbound@LBound", R"--(n = LBound( array, dimension )
Devuelve el índice más bajo de una dimensión de un array (la primera es 1).
'n es 3
Dim a[3 To 9]
n = LBound( a, 1 )
)--"_cp},
    {"lcase$@LCase$", R"--(s2 = LCase$( s1 )
Devuelve s1 con las letras en minúsculas. También se puede escribir LCase.
's es "hola"
s = LCase$( "HOLA" )
)--"_cp},
    {"left$@Left$", R"--(s2 = Left$( s1, n )
Devuelve los n primeros caracteres de s1. Si n es 0 o menor devuelve la cadena vacía.
's es "ho"
s = Left$( "hola", 2 )
)--"_cp},
    {"length@Length", R"--(n = Len( string )
n = Length( string )
Otro nombre de Len: devuelve el número de caracteres de una cadena, el número de
elementos de una lista o el número de entradas de una tabla.
'n es 3
n = Length( [1, 2, 3] )
)--"_cp},
    {"len@Len", R"--(n = Len( string )
Devuelve el número de caracteres de una cadena. Con una lista devuelve el número de
elementos, y con una tabla el número de entradas.
'n es 4
n = Len( "hola" )
)--"_cp},
    {"loc@Loc", R"--(p = Loc( n )
Devuelve la posición actual en el fichero n, contando desde 1 al principio del fichero.
'p es 1 recién abierto el fichero
Open "datos.txt" For Input As #1
p = Loc( 1 )
)--"_cp},
    {"lof@Lof", R"--(t = Lof( n )
Devuelve el tamaño en bytes del fichero n, que debe estar abierto para leer (Input).
'Muestra el tamaño de un fichero
Open "datos.txt" For Input As #1
Print Lof( 1 )
Close #1
)--"_cp},
    {"log@Log", R"--(n2 = Log(n1)
Devuelve el logaritmo natural (en base e) de n1, que debe ser mayor que 0.
'n es 0
n = Log( 1 )
)--"_cp},
    {"ltrim$@LTrim$", R"--(s2 = LTrim$( s1 )
Devuelve s1 sin los espacios en blanco del principio. También se puede escribir LTrim.
's es "hola "
s = LTrim$( "  hola " )
)--"_cp},
    {"mid$@Mid$", R"--(s2 = Mid$( s1, inicio, n )
s2 = Mid$( s1, inicio )
Devuelve n caracteres de s1 desde la posición inicio, o todo el resto si no se da n.
Si inicio es 0 o menor devuelve la cadena vacía.
's es "cd"
s = Mid$( "abcdef", 3, 2 )
)--"_cp},
    {"new@New", R"--(o = New Clase( argumentos )
Crea un objeto de la clase y ejecuta su constructor, la Sub New, con los argumentos.
'Un punto con sus dos coordenadas
Class Punto
Dim x, y
Sub New( a, b )
x = a
y = b
End Sub
End Class
p = New Punto( 1, 2 )
Print p.x; p.y
)--"_cp},
    {"notbits@NotBits", R"--(n2 = NotBits( n1 )
Devuelve el complemento, bit a bit, de n1 tomado como entero.
'n es -1
n = NotBits( 0 )
)--"_cp},
    {"open@Open", R"--(Open fichero For modo As #n
Abre un fichero con el número n (de 1 a 32). El modo es Input para leer, Output para
escribir (el fichero se crea o se vacía) o Append para añadir al final.
Se escribe con Print #n y se lee con Line Input #n.
'Escribe un fichero y lo vuelve a leer
Open "datos.txt" For Output As #1
Print #1, "hola"
Close #1
Open "datos.txt" For Input As #1
Line Input #1, linea
Close #1
)--"_cp},
    {"orbits@OrBits", R"--(n3 = OrBits( n1, n2)
Devuelve el O lógico, bit a bit, de n1 y n2 tomados como enteros.
'n es 14
n = OrBits( 12, 6 )
)--"_cp},
    {"randomize@Randomize", R"--(Randomize( semilla )
Randomize()
Inicia el generador de números aleatorios con la semilla, o con la hora actual si no
se da ninguna. La misma semilla repite la misma serie de Rnd.
'Una serie distinta en cada ejecución
Randomize()
dado = Rnd( 6 )
)--"_cp},
    {"readbyte@ReadByte", R"--(b = ReadByte( n )
Lee el siguiente byte del fichero n, abierto para leer (Input), y devuelve su valor de
0 a 255, o -1 al final del fichero.
'Cuenta los bytes de un fichero
Open "datos.bin" For Input As #1
total = 0
While ReadByte( 1 ) <> -1
total = total + 1
Wend
Close #1
)--"_cp},
    {"reverse$@Reverse$", R"--(s2 = Reverse$( s1 )
Devuelve s1 con los caracteres en orden inverso. También se puede escribir Reverse.
's es "cba"
s = Reverse$( "abc" )
)--"_cp},
    {"right$@Right$", R"--(s2 = Right$( s1, n )
Devuelve los n últimos caracteres de s1. Si n es 0 o menor devuelve la cadena vacía.
's es "la"
s = Right$( "hola", 2 )
)--"_cp},
    {"rinstr@RInstr", R"--(n = RInstr( string, buscado )
n = RInstr( inicio, string, buscado )
Devuelve la posición de la última aparición de buscado dentro de string, o 0 si no
aparece. Con inicio, la búsqueda empieza en esa posición hacia atrás.
'n es 5
n = RInstr( "abcabc", "bc" )
)--"_cp},
    {"rnd@Rnd", R"--(n = Rnd()
n = Rnd( maximo )
Devuelve un número entero al azar. Con maximo, el número está entre 1 y maximo.
Randomize inicia la serie.
'Tira un dado
dado = Rnd( 6 )
)--"_cp},
    {"round@Round", R"--(n2 = Round(n1)
Devuelve el número entero más cercano a n1. Una parte decimal de .5 exacta redondea
hacia abajo.
'n es 2
n = Round( 1.6 )
)--"_cp},
    {"rtrim$@RTrim$", R"--(s2 = RTrim$( s1 )
Devuelve s1 sin los espacios en blanco del final. También se puede escribir RTrim.
's es " hola"
s = RTrim$( " hola  " )
)--"_cp},
    {"seek@Seek", R"--(r = Seek( n, posicion )
p = Seek( n )
Con posicion, lleva la lectura del fichero n, abierto para leer (Input), a esa
posición contando desde 1, y devuelve 0 si lo consigue. Sin posicion devuelve la
posición actual, como Loc.
'Lee el tercer byte de un fichero
Open "datos.bin" For Input As #1
Seek( 1, 3 )
b = ReadByte( 1 )
Close #1
)--"_cp},
    {"select@Select", kSelectCase},
    {"case@Case", kSelectCase},
    {"sgn@Sgn", R"--(n2 = Sgn(n1)
Devuelve el signo de n1: -1 si es negativo, 0 si es cero y 1 si es positivo.
'n es -1
n = Sgn( -3 )
)--"_cp},
    {"shared@Shared", R"--(Shared variable
Dentro de una Sub o una Function, hace que el nombre se refiera a la variable global
en lugar de a una variable local.
'Cuenta las llamadas en una variable global
contador = 0
Sub cuenta()
Shared contador
contador = contador + 1
End Sub
)--"_cp},
    {"shell@Shell", R"--(Shell( comando )
Ejecuta una línea de órdenes del sistema y espera a que termine.
'Muestra un texto desde el sistema
Shell( "echo hola" )
)--"_cp},
    {"sin@Sin", R"--(n2 = Sin(n1)
Devuelve el seno del ángulo n1, expresado en radianos.
'n es 0
n = Sin( 0 )
)--"_cp},
    {"space$@Space$", R"--(s = Space$( n )
Devuelve una cadena de n espacios en blanco. También se puede escribir Space.
's es "   "
s = Space$( 3 )
)--"_cp},
    {"sqr@Sqr", R"--(n2 = Sqr(n1)
Devuelve la raíz cuadrada de n1, que no puede ser negativo. También se puede escribir Sqrt.
'n es 4
n = Sqr( 16 )
)--"_cp},
    {"str$@Str$", R"--(s = Str$( v )
Devuelve el valor v convertido en texto.
's es "2.5"
s = Str$( 2.5 )
)--"_cp},
    {"string$@String$", R"--(s = Repeat( n, v )
Devuelve una cadena con v repetido n veces. Si v es un número, repite el carácter de ese
código. Se escribe Repeat o Repeat$.
's es "AAA"
s = Repeat( 3, 65 )
)--"_cp},
    {"tan@Tan", R"--(n2 = Tan(n1)
Devuelve la tangente del ángulo n1, expresado en radianos.
'n es 0
n = Tan( 0 )
)--"_cp},
    {"ticks@Ticks", R"--(t = Ticks()
Devuelve el tiempo de procesador usado por el programa, en microsegundos.
Sirve para medir lo que tarda una parte del programa.
'Mide un ciclo
t = Ticks()
For i = 1 To 1000
Next
Print Ticks() - t
)--"_cp},
    {"time$@Time$", R"--(s = Time()
Devuelve la hora actual como texto: horas, minutos y segundos (hh:mm:ss).
Se escribe Time, sin $.
'Muestra la hora, por ejemplo 09:30:15
Print Time()
)--"_cp},
    {"typeof$@TypeOf$", R"--(s = TypeOf( v )
Devuelve el nombre del tipo de v: "integer", "number", "string", "list", "table",
"array", "object", "datetime", "nothing" ... Se escribe TypeOf, sin $.
's es "string"
s = TypeOf( "a" )
)--"_cp},
    {"ubound@UBound", R"--(n = UBound( array, dimension )
Devuelve el índice más alto de una dimensión de un array (la primera es 1).
'n es 9
Dim a[3 To 9]
n = UBound( a, 1 )
)--"_cp},
    {"ucase$@UCase$", R"--(s2 = UCase$( s1 )
Devuelve s1 con las letras en mayúsculas. También se puede escribir UCase.
's es "HOLA"
s = UCase$( "hola" )
)--"_cp},
    {"val@Val", R"--(n = Val( string )
Devuelve el número escrito al principio de string. Un texto que no empieza por un
número produce un error.
'n es 12
n = Val( "12abc" )
)--"_cp},
    {"while@While", R"--(While condicion
Wend
End While
Repite las líneas hasta Wend (o End While) mientras la condición sea verdadera.
Break sale del ciclo y Continue pasa a la siguiente vuelta.
'Imprime 1, 2 y 3
i = 0
While i < 3
i = i + 1
Print i
Wend
)--"_cp},
    {"writebyte@WriteByte", R"--(WriteByte( n, byte )
Escribe un byte (de 0 a 255) en el fichero n, abierto para escribir (Output o Append).
'Escribe las letras A y B
Open "datos.bin" For Output As #1
WriteByte( 1, 65 )
WriteByte( 1, 66 )
Close #1
)--"_cp},
    {"xorbits@XorBits", R"--(n3 = XorBits( n1, n2)
Devuelve el O exclusivo, bit a bit, de n1 y n2 tomados como enteros.
'n es 10
n = XorBits( 12, 6 )
)--"_cp},
};

static_assert(std::size(kEntradas) == 75);

}  // namespace

const std::string &textoAyuda() {
    static const std::string texto = [] {
        std::string t;
        for (const Entrada &e : kEntradas) {
            if (!t.empty()) t += '%';
            ((t += e.claveTitulo) += ' ') += e.texto;
        }
        return t;
    }();
    return texto;
}
