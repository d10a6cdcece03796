// The classic library's program, type, collection and format builtins, called the way the
// engine calls them.
#include <string>
#include <vector>

#include "tests/engine/builtin_call.h"
#include "engine/call.h"
#include "engine/files.h"
#include "engine/host.h"
#include "engine/lib_program.h"
#include "engine/object.h"
#include "engine/startup.h"
#include "engine/symbol.h"
#include "engine/text.h"

using namespace builtins;
using namespace std::string_literals;
using cells::Cell;

namespace {

class ProgramTest : public BuiltinTest {
  protected:
    void SetUp() override {
        BuiltinTest::SetUp();
        wBindProgramBuiltins();
    }

    // A list of numbers, held by the test.
    static void makeList(wCell *c, std::vector<float> items) {
        wCellSetList(c, 0);
        for (float x : items) {
            Cell item;
            wCellSetNumber(item.get(), x);
            wCellAppend(c, item.get());
        }
    }
    // An array with these (lower, upper) bounds per dimension.
    static void makeArray(wCell *c, std::vector<std::pair<int, int>> bounds) {
        for (auto [lo, hi] : bounds) {
            wStackPushNumber(static_cast<float>(lo));
            wStackPushNumber(static_cast<float>(hi));
        }
        wCellSetArray(c, wArrayNew(static_cast<int32_t>(bounds.size()), nullptr));
    }
    static void makeTable(wCell *c, std::vector<std::pair<const char *, float>> entries) {
        wCellSetTable(c);
        for (auto [k, v] : entries) {
            Cell key, value;
            cells::setText(key.get(), k);
            wCellSetNumber(value.get(), v);
            wCellInsert(c, key.get(), value.get());
        }
    }
};

TEST_F(ProgramTest, Format) {
    std::string big(1023, 'x');
    const Case cases[] = {
        {"format", {"{0} y {1}", 1, 2}, "\"1 y 2\""},
        {"format$", {"{1}{0}{1}", "a", 2.5}, "\"2.5a2.5\""},
        {"format", {"{2}", 1}, "\"\""},
        {"format", {"sin marcas"}, "\"sin marcas\""},
        {"format", {"{0}"}, "\"\""},
        {"format", {"{9}", 0, 1, 2, 3, 4, 5, 6, 7, 8, "nueve"}, "\"nueve\""},
        {"format", {Arg(12)}, "\"12\""},  // the format text itself is converted
        {"format", {"{x}"}, "[0] \"x\" No es un digito en la cadena de formato en la posicion 3"},
        {"format", {"ab{}}"}, "[0] \"}\" No es un digito en la cadena de formato en la posicion 5"},
        {"format", {"{0", 1}, "[0] Se esperaba \"}\", no \"\" en la cadena de formato en la posicion 3"},
        {"format", {"{01}", 1}, "[0] Se esperaba \"}\", no \"1\" en la cadena de formato en la posicion 3"},
        {"format", {"a{"}, "[0] Se esperaba \"}\", no \"\" en la cadena de formato en la posicion 4"},
        // The result holds at most 1023 bytes.
        {"format", {big}, "\"" + big + "\""},
        {"format", {big + "y"}, "[0] Buffer de formato demasiado grande (1024 caracteres)"},
        {"format", {"ab{0}", big}, "[0] Buffer de formato demasiado grande (1025 caracteres)"},
        {"format", {"{0}{0}", std::string(600, 'z')}, "[0] Buffer de formato demasiado grande (1200 caracteres)"},
    };
    for (const Case &c : cases) EXPECT_EQ(call(c.name, c.args), c.expected) << c.args.size();
}

TEST_F(ProgramTest, FormatTakesTwentyValues) {
    std::vector<Arg> args{"{0}{5}{9}"};
    for (int i = 0; i < 20; ++i) args.push_back(i * 10);
    EXPECT_EQ(call("format", args), "\"05090\"");
    int row = wBuiltinFind("format");
    EXPECT_EQ(wBuiltinTable[row].required + wBuiltinTable[row].optional, 21);
}

TEST_F(ProgramTest, Types) {
    Cell list, table;
    makeList(list.get(), {});
    makeTable(table.get(), {});
    const Case cases[] = {
        {"gettype", {3}, "\"number\""},
        {"typeof", {"s"}, "\"string\""},
        {"gettype", {Arg::copyOf(list.get())}, "\"list\""},
        {"gettype", {Arg::copyOf(table.get())}, "\"table\""},
        {"gettype", {Arg::nothing()}, "\"nothing\""},
        {"gettype", {Arg::integer(4)}, "\"integer\""},
        {"gettype", {Arg::datetime(0)}, "\"datetime\""},
        {"isnothing", {Arg::nothing()}, "1"},
        {"isnothing", {""}, "0"},
        {"isnumeric", {2.5}, "-1"},
        {"isnumeric", {Arg::integer(1)}, "-1"},
        {"isnumeric", {"12"}, "0"},
        {"isnumeric", {Arg::copyOf(list.get())}, "0"},
    };
    for (const Case &c : cases) EXPECT_EQ(call(c.name, c.args), c.expected) << c.name;
}

TEST_F(ProgramTest, LengthsAndCounts) {
    Cell list, table, array, matrix;
    makeList(list.get(), {1, 2});
    makeTable(table.get(), {{"a", 1}, {"b", 2}, {"c", 3}});
    makeArray(array.get(), {{3, 9}});
    makeArray(matrix.get(), {{0, 2}, {0, 2}});
    const Case cases[] = {
        {"len", {"canción"_cp}, "7"},
        {"length", {Arg::copyOf(list.get())}, "2"},
        {"len", {Arg::copyOf(table.get())}, "3"},
        {"len", {5}, "Nothing"},
        {"len", {Arg::copyOf(array.get())}, "Nothing"},
        {"count", {"abc"}, "3"},
        {"count", {Arg::copyOf(table.get())}, "3"},
        {"count", {Arg::copyOf(array.get())}, "6"},
        {"count", {Arg::copyOf(matrix.get())},
         "[1] No se puede obtener la cantidad de indices de un array multidimensional"},
        {"count", {5}, "[1] No se puede contar un number"},
    };
    for (const Case &c : cases) EXPECT_EQ(call(c.name, c.args), c.expected) << c.name;
}

TEST_F(ProgramTest, ChangingBuiltinsWorkOnACopy) {
    Cell list, table;
    makeList(list.get(), {1, 2, 3});
    makeTable(table.get(), {{"a", 1}});
    const std::string listText = cells::text(list.get(), 1);
    const std::string tableText = cells::text(table.get(), 1);
    Cell expectList;
    makeList(expectList.get(), {1, 2, 3, 5});
    EXPECT_EQ(call("append", {Arg::copyOf(list.get()), 5}), cells::text(expectList.get(), 1));
    makeList(expectList.get(), {0, 1, 2, 3});
    EXPECT_EQ(call("prepend", {Arg::copyOf(list.get()), 0}), cells::text(expectList.get(), 1));
    makeList(expectList.get(), {1, 9, 3});
    EXPECT_EQ(call("insert", {Arg::copyOf(list.get()), 2, 9}), cells::text(expectList.get(), 1));
    Cell expectTable;
    makeTable(expectTable.get(), {{"a", 1}, {"b", 2}});
    EXPECT_EQ(call("insert", {Arg::copyOf(table.get()), "b", 2}), cells::text(expectTable.get(), 1));
    makeList(expectList.get(), {2, 3});
    EXPECT_EQ(call("slice", {Arg::copyOf(list.get()), 2, 10}), cells::text(expectList.get(), 1));
    EXPECT_EQ(call("clone", {Arg::copyOf(list.get())}), listText);
    // None of them changed the values they were given.
    EXPECT_EQ(cells::text(list.get(), 1), listText);
    EXPECT_EQ(cells::text(table.get(), 1), tableText);

    // A clone is a copy of its own: changing it leaves the original alone.
    Cell copy;
    wCellClone(copy.get(), list.get());
    wStackPushCopy(list.get());
    frame.argc = 1;
    wCurrentFrame = &frame;
    routine("clone")();
    wCell *c = wStackPop();
    EXPECT_NE(c->list, list->list);
    wCellClear(c);

    // Strings: the bytes of the value are appended, whatever its type.
    Cell s;
    cells::setText(s.get(), "ab");
    EXPECT_EQ(call("append$", {Arg::copyOf(s.get()), "cd"}), "\"abcd\"");
    EXPECT_EQ(call("append", {Arg::copyOf(s.get()), 2.5}), "\"ab2.5\"");
    EXPECT_EQ(cells::bytes(s.get()), "ab");
    EXPECT_EQ(call("slice", {"abcdef", 2, 4}), "\"bcd\"");
    EXPECT_EQ(call("slice", {"abcdef", 0, 99}), "\"abcdef\"");
}

TEST_F(ProgramTest, InsertatTakesOnlyItsOwnArguments) {
    Cell list;
    makeList(list.get(), {1, 2, 3});
    // A value of the caller's expression lies below the arguments: it stays as it was.
    wStackPushString("debajo");
    Cell expected;
    makeList(expected.get(), {1, 2, 7});
    EXPECT_EQ(call("insertat", {Arg::copyOf(list.get()), 3, 7}), cells::text(expected.get(), 1));
    ASSERT_EQ(wStackHeight(), 1);
    EXPECT_EQ(cells::bytes(wStackPeek(0)), "debajo");
    wStackDropCells(1);
}

TEST_F(ProgramTest, CollectionErrors) {
    Cell list, table, array;
    makeList(list.get(), {1, 2, 3});
    makeTable(table.get(), {{"a", 1}});
    makeArray(array.get(), {{3, 9}});
    const Case cases[] = {
        {"insert", {Arg::copyOf(list.get()), 10, 0}, "[1] Indice 10 fuera de rango de la lista 3"},
        {"insertat", {Arg::copyOf(list.get()), 0, 0}, "[1] Indice 0 fuera de rango de la lista 3"},
        {"insert", {"abc", 1, 0}, "[1] No se puede insertar dentro de un string"},
        {"insert", {5, 1, 0}, "[1] No se puede insertar dentro de un number"},
        {"prepend", {"abc", "x"}, "[1] No se puede adicionar en un string"},
        {"append", {5, 1}, "[1] No se puede adicionar en un number"},
        {"append", {Arg::copyOf(table.get()), 1}, "[1] No se puede adicionar en un table"},
        {"slice", {5, 1, 2}, "[1] No se puede seleccionar rangos en un number"},
        {"haskey", {Arg::copyOf(table.get()), "a"}, "1"},
        {"haskey", {Arg::copyOf(table.get()), "b"}, "0"},
        {"haskey", {Arg::copyOf(list.get()), "a"}, "[0] Se esperaba una tabla, no un list"},
        {"haskey", {Arg::copyOf(table.get()), Arg::copyOf(list.get())},
         "[0] La clave debe ser un String o un Number, no list"},
        {"indexes", {Arg::copyOf(array.get())}, "1"},
        {"indexes", {Arg::copyOf(list.get())}, "[0] Se esperaba un array, no un list"},
        {"lbound", {Arg::copyOf(array.get()), 1}, "3"},
        {"ubound", {Arg::copyOf(array.get()), 1}, "9"},
        {"ubound", {Arg::copyOf(array.get()), 1.9}, "9"},
        {"lbound", {Arg::copyOf(array.get()), 2}, "[1] Array requiere 1 indices, no 2"},
        {"ubound", {Arg::copyOf(array.get()), 0}, "[1] Array requiere 1 indices, no 0"},
        {"lbound", {"x", 1}, "[0] Se esperaba un Array, no un string"},
    };
    for (const Case &c : cases) EXPECT_EQ(call(c.name, c.args), c.expected) << c.name;
    Cell cube;
    makeArray(cube.get(), {{0, 1}, {-2, 4}, {1, 3}});
    EXPECT_EQ(call("indexes", {Arg::copyOf(cube.get())}), "3");
    EXPECT_EQ(call("lbound", {Arg::copyOf(cube.get()), 2}), "-2");
    EXPECT_EQ(call("ubound", {Arg::copyOf(cube.get()), 3}), "3");
}

TEST_F(ProgramTest, Concat) {
    // zsconcat appends to the value below its argument and yields nothing.
    wStackPushNumber(1);
    EXPECT_EQ(call("zsconcat", {"b"}, -1), "Nothing");
    ASSERT_EQ(wStackHeight(), 1);
    EXPECT_EQ(cells::bytes(wStackPeek(0)), "1b");
    wStackDropCells(1);
    EXPECT_EQ(call("zsconcat", {"b"}), "[2] Stack underflow (wStackPeek)");
}

TEST_F(ProgramTest, CommandArguments) {
    wPtrArray *saved = wScriptArgs;
    wPtrArray args{};
    const char *entries[] = {"runtime", "guion.zs", "uno"};
    void *slots[3] = {const_cast<char *>(entries[0]), const_cast<char *>(entries[1]), const_cast<char *>(entries[2])};
    args.count = 3;
    args.slots = slots;
    wScriptArgs = &args;
    const Case cases[] = {
        {"command", {}, "3"},
        {"command", {1}, "\"runtime\""},
        {"command", {3}, "\"uno\""},
        {"command", {2.7}, "\"guion.zs\""},
        {"command", {0}, "\"\""},
        {"command", {-1}, "\"\""},
        {"command", {4}, "\"\""},
    };
    for (const Case &c : cases) EXPECT_EQ(call(c.name, c.args), c.expected) << c.args.size();
    wScriptArgs = nullptr;
    EXPECT_EQ(call("command", {}), "0");
    EXPECT_EQ(call("command", {1}), "\"\"");
    wScriptArgs = saved;
}

TEST_F(ProgramTest, TraceTicksAndTheNotAvailable) {
    EXPECT_EQ(call("trace", {1}, -1), "Nothing");
    EXPECT_EQ(wTraceSource, 1);
    EXPECT_EQ(call("trace", {0.5}, -1), "Nothing");
    EXPECT_EQ(wTraceSource, 0);
    EXPECT_GE(std::stod(call("ticks", {})), 0.0);
    const Case cases[] = {
        {"run", {"x"}, "[2] Run esta por implementar"},
        {"getwxapp", {}, "[2] GetWxApp esta por implementar"},
        {"quicksort", {1, 2, 3}, "[2] QuickSort esta por implementar"},
        {"getwxhandle", {1}, "[2] "s + "GetWxHandle() no está permitido en modo consola"_cp},
    };
    for (const Case &c : cases) EXPECT_EQ(call(c.name, c.args), c.expected) << c.name;
}

// argc and argv read the frame of the routine that called them: the innermost suspended
// frame, set up here as the call module leaves it for a builtin.
class ArgvTest : public ProgramTest {
  protected:
    wSymbol fn{};
    wFrame caller{};
    wCell locals[6]{};

    void SetUp() override {
        ProgramTest::SetUp();
        if (!wCallStack) wCallStack = wPtrArrayNew(8);
        // Function f(a, b, c = 0, ...) with one local of its own, called with 5 arguments:
        // the three declared ones, its local, then the two surplus ones.
        fn.name = const_cast<char *>("f");
        fn.kind = W_KIND_FUNCTION;
        fn.required = 2;
        fn.optional = 1;
        fn.varArgs = -1;
        const float values[6] = {10, 20, 30, -1, 40, 50};
        for (int i = 0; i < 6; ++i) wCellSetNumber(&locals[i], values[i]);
        caller.argc = 5;
        caller.nresults = 1;
        caller.routine = &fn;
        caller.localCount = 6;
        caller.locals = locals;
        wPtrArrayPush(wCallStack, &caller);
    }
    void TearDown() override {
        wPtrArrayPop(wCallStack);
        ProgramTest::TearDown();
    }
};

TEST_F(ArgvTest, ArgumentsOfTheCallingRoutine) {
    const Case cases[] = {
        {"argc", {}, "5"},
        {"argv", {1}, "10"},
        {"argv", {3}, "30"},
        {"argv", {4}, "40"},  // surplus arguments follow the routine's locals
        {"argv", {5.5}, "50"},
        {"argv", {6}, "[3] Argv: La rutina f requiere de 5 argumentos, no de 6"},
        {"argv", {0}, "[3] Argv: La rutina f requiere de 5 argumentos, no de 0"},
    };
    for (const Case &c : cases) EXPECT_EQ(call(c.name, c.args), c.expected) << c.name;
    // Called with one argument: the declared ones may still be asked for.
    caller.argc = 1;
    caller.localCount = 4;
    EXPECT_EQ(call("argc", {}), "1");
    EXPECT_EQ(call("argv", {3}), "30");
    EXPECT_EQ(call("argv", {4}), "[3] Argv: La rutina f requiere de 3 argumentos, no de 4");
    // A shared copy: the argument itself stays.
    EXPECT_EQ(locals[0].number, 10.0f);
}

TEST_F(ArgvTest, NoCallingRoutine) {
    wPtrArrayPop(wCallStack);
    EXPECT_EQ(call("argc", {}), "[2] Argc: no hay una rutina que la llame");
    EXPECT_EQ(call("argv", {1}), "[2] Argv: no hay una rutina que la llame");
    wPtrArrayPush(wCallStack, &caller);
}

// connect and disconnect need the runtime's class library; the tests play its part.
struct Connection {
    int hasId;
    int32_t id;
    void *window;
    int32_t event;
    wSymbol *routine;
    wObject *instance;
} lastConnect, lastDisconnect;

class ConnectTest : public ProgramTest {
  protected:
    wSymbol *handler = nullptr;
    wSymbol *cls = nullptr;
    wSymbol *method = nullptr;
    int window = 0;  // stands for a native window

    void SetUp() override {
        ProgramTest::SetUp();
        wSymbolReset();
        wSymbolInit();
        wDefineTypeClasses();
        wObjectStackInit();
        handler = wSymbolNew("alpulsar", wGlobalScope, W_KIND_SUB);
        wSymbolNew("contador", wGlobalScope, W_KIND_VARIABLE);
        cls = wSymbolNew("ventana", wGlobalScope, W_KIND_CLASS);
        wCurrentScope = wCurrentClass = cls->number;
        method = wSymbolNew("alcerrar", cls->number, W_KIND_FUNCTION);
        wClassAddMember(cls, method);
        wCurrentScope = wGlobalScope;
        wCurrentClass = 0;
        lastConnect = {};
        lastDisconnect = {};
    }
    void TearDown() override {
        wConnectHook = nullptr;
        wDisconnectHook = nullptr;
        wEngineReset();
        ProgramTest::TearDown();
    }
    void installHooks() {
        wConnectHook = [](int hasId, int32_t id, void *w, int32_t ev, wSymbol *r, wObject *o) {
            lastConnect = {hasId, id, w, ev, r, o};
        };
        wDisconnectHook = [](int32_t id, int hasId, void *w, int32_t ev) {
            lastDisconnect = {hasId, id, w, ev, nullptr, nullptr};
        };
    }
    // An instance of the class wrapping the native window, held by the test.
    void makeWindow(wCell *c) {
        wObject *o = wObjectNew(cls->number, 0);
        o->native = &window;
        wCellSetObject(c, o);
    }
};

TEST_F(ConnectTest, RoutinesAreLookedUpBeforeAnythingIsBound) {
    Cell w;
    makeWindow(w.get());
    const Arg win = Arg::copyOf(w.get());
    EXPECT_EQ(call("connect", {win, -1, 10, "NoExiste"}), "[6] Connect: No se encuentra Sub o Function noexiste");
    EXPECT_EQ(call("connect", {win, -1, 10, "contador"}), "[6] Connect: contador no es un Function o un Sub");
    EXPECT_EQ(call("connect", {win, -1, 10, "AlPulsar", win}), "[6] Connect: No se encuentra Sub o Function alpulsar");
    // The engine alone has no window events to bind.
    EXPECT_EQ(call("connect", {win, -1, 10, "AlPulsar"}),
              "[2] "s + "Connect: los eventos de ventana no están disponibles en este programa"_cp);
    EXPECT_EQ(call("disconnect", {win, 10}),
              "[2] "s + "Disconnect: los eventos de ventana no están disponibles en este programa"_cp);
    EXPECT_EQ(lastConnect.routine, nullptr);
}

TEST_F(ConnectTest, TheClassLibraryReceivesTheBinding) {
    installHooks();
    Cell w;
    makeWindow(w.get());
    const Arg win = Arg::copyOf(w.get());
    EXPECT_EQ(call("connect", {win, -1, 10, "AlPulsar"}, -1), "Nothing");
    EXPECT_EQ(lastConnect.hasId, 0);
    EXPECT_EQ(lastConnect.id, -1);
    EXPECT_EQ(lastConnect.window, &window);
    EXPECT_EQ(lastConnect.event, 10);
    EXPECT_EQ(lastConnect.routine, handler);
    EXPECT_EQ(lastConnect.instance, nullptr);
    // With an instance, a method of its class, to run on that instance.
    EXPECT_EQ(call("connect", {win, 7, 11, "ALCERRAR", win}, -1), "Nothing");
    EXPECT_EQ(lastConnect.hasId, 1);
    EXPECT_EQ(lastConnect.id, 7);
    EXPECT_EQ(lastConnect.routine, method);
    EXPECT_EQ(lastConnect.instance, w.get()->object);
    EXPECT_EQ(call("connect", {win, 7, 11, "x", 5}), "[2] Se esperaba un Object, no number");
    EXPECT_EQ(call("connect", {5, 7, 11, "alpulsar"}), "[2] Se esperaba un Object, no number");

    EXPECT_EQ(call("disconnect", {win, 12}, -1), "Nothing");
    EXPECT_EQ(lastDisconnect.hasId, 0);
    EXPECT_EQ(lastDisconnect.id, -1);
    EXPECT_EQ(lastDisconnect.event, 12);
    EXPECT_EQ(lastDisconnect.window, &window);
    EXPECT_EQ(call("disconnect", {Arg::nothing(), 3, 13}, -1), "Nothing");
    EXPECT_EQ(lastDisconnect.hasId, 1);
    EXPECT_EQ(lastDisconnect.id, 3);
    EXPECT_EQ(lastDisconnect.event, 13);
    EXPECT_EQ(lastDisconnect.window, nullptr);
}

}  // namespace
