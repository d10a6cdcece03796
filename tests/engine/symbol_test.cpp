#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/cell_helpers.h"
#include "engine/code.h"
#include "engine/error.h"
#include "engine/symbol.h"
#include "engine/text.h"

namespace {

// A fresh table per test, as the engine has after start-up.
class Symbols : public ::testing::Test {
protected:
    void SetUp() override {
        wSymbolReset();
        wSymbolInit();
    }
    void TearDown() override { wSymbolReset(); }

    static wSymbol *sub(const char *name) { return wSymbolNew(name, wGlobalScope, W_KIND_SUB); }
    static wSymbol *cls(const char *name, wSymbol *super = nullptr, int32_t flags = 0) {
        wSymbol *c = wSymbolNew(name, wGlobalScope, W_KIND_CLASS);
        c->flags = flags;
        c->superclass = super ? super->number : 0;
        return c;
    }
    // A method as the declaration scan enters it: created inside the class, then listed.
    static wSymbol *method(wSymbol *c, const char *name, int32_t flags = 0) {
        wCurrentScope = wCurrentClass = c->number;
        wSymbol *m = wSymbolNew(name, c->number, W_KIND_SUB);
        m->flags = flags;
        wClassAddMember(c, m);
        wCurrentScope = wGlobalScope;
        wCurrentClass = 0;
        return m;
    }
};

// Runs the action and returns the error it raised ("" when none).
template <class F>
std::string raised(F action, int32_t category) {
    try {
        action();
    } catch (const wError &e) {
        EXPECT_EQ(e.category, category) << e.message;
        return e.message;
    }
    return "";
}

void builtinNoop() {}

TEST_F(Symbols, InitDefinesTheGlobalScopeOnce) {
    wSymbol *g = wSymbolAt(1);
    ASSERT_NE(g, nullptr);
    EXPECT_STREQ(g->name, "_global");
    EXPECT_EQ(g->kind, W_KIND_FUNCTION);
    EXPECT_EQ(g->parent, 1);
    EXPECT_EQ(wGlobalScope, 1);
    EXPECT_EQ(wCurrentScope, 1);
    EXPECT_EQ(wCurrentClass, 0);
    EXPECT_STREQ(wCurrentPage, "");
    EXPECT_EQ(wSymbolAt(0), nullptr);
    EXPECT_EQ(wSymbolAt(2), nullptr);
    EXPECT_EQ(raised([] { wSymbolInit(); }, W_ERR_INTERNAL),
              "No se puede reinicializar la tabla de simbolos (wSymbolInit)");
}

TEST_F(Symbols, HashIsThirtyOneFoldModuloChains) {
    EXPECT_EQ(wSymbolHash(""), 0);
    EXPECT_EQ(wSymbolHash("abc"), (97 * 31 * 31 + 98 * 31 + 99) % 4094);
    // Unsigned 32-bit wrap-around and bytes above 127 count as 128..255.
    const char *name = "función_con_un_nombre_muy_largo"_cp;
    uint32_t h = 0;
    for (const char *p = name; *p; ++p) h = h * 31u + static_cast<unsigned char>(*p);
    EXPECT_EQ(wSymbolHash(name), static_cast<int>(h % 4094));
}

TEST_F(Symbols, NamesWithTheSameHashStayApart) {
    // "Aa" and "BB" have the same full hash, so only the bytes tell them apart.
    ASSERT_EQ(wSymbolHash("Aa"), wSymbolHash("BB"));
    wSymbol *a = sub("Aa");
    wSymbol *b = sub("BB");
    EXPECT_EQ(a->next, b->number);  // linked at the end of the chain
    EXPECT_EQ(wSymbolFind("Aa", wGlobalScope), a);
    EXPECT_EQ(wSymbolFind("BB", wGlobalScope), b);
    EXPECT_EQ(wSymbolFind("bb", wGlobalScope), nullptr);
}

TEST_F(Symbols, NameChecks) {
    wSymbol *kw = wSymbolNew("print", wGlobalScope, W_KIND_KEYWORD);
    wSymbolNew("pi", wGlobalScope, W_KIND_PREDEFINED);
    sub("dibujar");
    cls("punto");
    wDefineBuiltinClass(0, nullptr, "zscolor");
    struct Case {
        const char *name;
        const char *message;
    } cases[] = {
        {"print", "\"print\" ya está definido como un keyword de _global"_cp},
        {"pi", "\"pi\" ya está definido como una constante predefinida de _global"_cp},
        {"dibujar", "\"dibujar\" ya está definido como un sub de _global"_cp},
        {"punto", "\"punto\" ya está definido como una clase de _global"_cp},
        {"zscolor", "\"zscolor\" ya está definido como una clase predefinida de _global"_cp},
        {"$x", "\"$x\" no es un nombre valido"},
        {" x", "\" x\" no es un nombre valido"},
        {"", "\"\" no es un nombre valido"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(raised([&] { wSymbolNewVariable(c.name, 0); }, W_ERR_SYNTAX), c.message) << c.name;

    // Engine-made hidden names are never refused, even twice.
    wSymbol *s1 = wSymbolNewVariable("_static", 0);
    wSymbol *s2 = wSymbolNewVariable("_static", 0);
    EXPECT_NE(s1, s2);
    EXPECT_NO_THROW(wSymbolNewVariable("2x", 0));  // a digit may start a name
    EXPECT_EQ(wSymbolFind("print", wGlobalScope), kw);
}

TEST_F(Symbols, LocalsShadowGlobals) {
    wSymbol *gx = wSymbolNewVariable("x", 0);
    wSymbol *f = wSymbolNew("f", wGlobalScope, W_KIND_FUNCTION);
    sub("g");

    wCurrentScope = f->number;
    wSymbol *a = wSymbolNewVariable("a", 0);
    wSymbol *lx = wSymbolNewVariable("x", 0);  // a local may take a global variable's name
    EXPECT_EQ(a->childNumber, 1);
    EXPECT_EQ(lx->childNumber, 2);
    EXPECT_EQ(lx->parent, f->number);
    EXPECT_EQ(wSymbolFind("x", f->number), lx);
    EXPECT_EQ(raised([] { wSymbolNewVariable("x", 0); }, W_ERR_SYNTAX),
              "\"x\" ya está definido como una variable de f"_cp);
    // Only global variables may be shadowed: not a routine.
    EXPECT_EQ(raised([] { wSymbolNewVariable("g", 0); }, W_ERR_SYNTAX), "\"g\" ya está definido como un sub de _global"_cp);
    // An alias names another variable and takes no slot.
    wSymbol *shared = wSymbolNewVariable("_x", gx->number);
    EXPECT_EQ(shared->alias, gx->number);
    EXPECT_EQ(shared->childNumber, 0);
    EXPECT_EQ(f->children->count, 2);

    EXPECT_EQ(wSymbolFindLocal(f, 2), lx);
    EXPECT_EQ(raised([&] { wSymbolFindLocal(f, 3); }, W_ERR_INTERNAL), "Indice de hijo 3 exede el array f (wSymbolFindLocal)");

    wCurrentScope = wGlobalScope;
    EXPECT_EQ(wSymbolFind("x", wGlobalScope), gx);
    EXPECT_EQ(wSymbolFind("a", wGlobalScope), nullptr);  // locals are invisible outside
    EXPECT_EQ(wSymbolFindLocal(wSymbolFind("g", wGlobalScope), 1), nullptr);  // no children
}

// Every action-list routine of a book has a parameter "par1": each routine sees its own,
// however many share the name, and the checks of a new name are the same as for one.
TEST_F(Symbols, ManyRoutinesShareALocalName) {
    wSymbol *global = wSymbolNewVariable("par1", 0);
    std::vector<wSymbol *> routines, locals;
    for (int i = 0; i < 300; ++i) {
        routines.push_back(sub(std::string("r").append(std::to_string(i)).c_str()));
        wCurrentScope = routines.back()->number;
        locals.push_back(wSymbolNewVariable("par1", 0));
        wCurrentScope = wGlobalScope;
    }
    for (size_t i = 0; i < routines.size(); i += 37) {
        wCurrentScope = routines[i]->number;
        EXPECT_EQ(wSymbolFind("par1", routines[i]->number), locals[i]) << i;
        EXPECT_EQ(raised([] { wSymbolNewVariable("par1", 0); }, W_ERR_SYNTAX),
                  "\"par1\" ya está definido como una variable de r"_cp + std::to_string(i));
    }
    wCurrentScope = wGlobalScope;
    EXPECT_EQ(wSymbolFind("par1", wGlobalScope), global);

    // A method's local defined before a property of the same name (declared later in the
    // class body) is what the method sees: the earlier definition wins.
    wSymbol *k = cls("k");
    wSymbol *m = method(k, "m");
    wCurrentScope = m->number;
    wCurrentClass = k->number;
    wSymbol *local = wSymbolNewVariable("p", 0);
    wCurrentScope = wGlobalScope;
    wSymbol *property = wSymbolNewVariable("p", 0);
    EXPECT_EQ(property->parent, k->number);
    EXPECT_EQ(wSymbolFind("p", m->number), local);
    EXPECT_EQ(wSymbolFind("p", wGlobalScope), property);
    wCurrentClass = 0;
}

TEST_F(Symbols, PageNamespaces) {
    // Defined at start-up, in the empty namespace: visible from every page.
    wSymbol *kw = wSymbolNew("print", wGlobalScope, W_KIND_KEYWORD);
    wSymbol *bi = wSymbolNew("abs", wGlobalScope, W_KIND_BUILTIN);
    wSymbol *pc = wSymbolNew("pi", wGlobalScope, W_KIND_PREDEFINED);
    wSymbol *bc = wDefineBuiltinClass(0, nullptr, "zscolor");

    wSymbolSetPage("p3");
    wSymbol *p3w = wSymbolNewVariable("w", 0);
    wSymbolSetPage("global");
    wSymbol *shared = sub("comun");
    wSymbol *sharedV = wSymbolNewVariable("v", 0);
    wSymbol *sharedW = wSymbolNewVariable("w", 0);  // p3's "w" is another namespace's
    EXPECT_EQ(raised([] { sub("comun"); }, W_ERR_SYNTAX), "\"comun\" ya está definido como un sub de _global"_cp);
    wSymbolSetPage("p1");
    wSymbol *own = sub("click_boton");
    wSymbol *ownV = wSymbolNewVariable("v", 0);
    EXPECT_STREQ(own->nameSpace, "p1");
    EXPECT_STREQ(shared->nameSpace, "global");
    EXPECT_STREQ(kw->nameSpace, "");

    struct Case {
        const char *page;
        const char *name;
        wSymbol *expected;
    } cases[] = {
        {"p1", "click_boton", own}, {"p2", "click_boton", nullptr}, {"", "click_boton", nullptr},
        {"p1", "comun", shared},    {"p2", "comun", shared},        {"", "comun", shared},
        {"p1", "v", ownV},          {"p2", "v", sharedV},
        // A page's own global wins over the shared one whichever was defined first.
        {"p3", "w", p3w},           {"p1", "w", sharedW},
        {"p2", "print", kw},        {"p2", "abs", bi}, {"p2", "pi", pc}, {"p2", "zscolor", bc},
        {"global", "abs", bi},      {"global", "click_boton", nullptr},
    };
    for (const Case &c : cases) {
        wSymbolSetPage(c.page);
        EXPECT_EQ(wSymbolFind(c.name, wGlobalScope), c.expected) << c.page << " " << c.name;
    }

    // Inside a routine of page p1 the page's global shadows the shared one as well.
    wSymbolSetPage("p1");
    wCurrentScope = own->number;
    EXPECT_EQ(wSymbolFind("v", own->number), ownV);
    wCurrentScope = wGlobalScope;

    // A page may define what another page or the shared code already has.
    wSymbolSetPage("p2");
    EXPECT_NO_THROW(sub("click_boton"));
    EXPECT_NO_THROW(sub("comun"));
}

TEST_F(Symbols, ManyPagesDefineTheSameNames) {
    // Every page of a book defines the same event routines: each page sees its own, from
    // its top level and from inside a routine, and a name in the shared code as well.
    wSymbolSetPage("global");
    wSymbol *comun = wSymbolNewVariable("comun", 0);
    std::vector<wSymbol *> rutinas, variables;
    // Appended, not "p" + ...: GCC 12's optimiser warns of a false overlap there.
    auto pagina = [](int p) {
        std::string nombre = "p";
        nombre += std::to_string(p);
        return nombre;
    };
    for (int p = 1; p <= 60; ++p) {
        wSymbolSetPage(pagina(p).c_str());
        rutinas.push_back(sub("mouseclick_b1"));
        variables.push_back(wSymbolNewVariable("cuenta", 0));
        EXPECT_EQ(raised([] { sub("mouseclick_b1"); }, W_ERR_SYNTAX),
                  "\"mouseclick_b1\" ya está definido como un sub de _global"_cp);
    }
    for (int p = 1; p <= 60; ++p) {
        wSymbolSetPage(pagina(p).c_str());
        EXPECT_EQ(wSymbolFind("mouseclick_b1", wGlobalScope), rutinas[p - 1]) << p;
        EXPECT_EQ(wSymbolFind("cuenta", wGlobalScope), variables[p - 1]) << p;
        EXPECT_EQ(wSymbolFind("cuenta", rutinas[p - 1]->number), variables[p - 1]) << p;
        EXPECT_EQ(wSymbolFind("comun", rutinas[p - 1]->number), comun) << p;
    }
    wSymbolSetPage("global");
    EXPECT_EQ(wSymbolFind("mouseclick_b1", wGlobalScope), nullptr);
    wSymbolSetPage("p61");
    EXPECT_EQ(wSymbolFind("cuenta", wGlobalScope), nullptr);
}

TEST_F(Symbols, ClassBodiesMembersAndProperties) {
    wSymbol *forma = cls("forma");
    wSymbol *circulo = cls("circulo", forma);
    wSymbol *otra = cls("otra");
    wSymbol *gx = wSymbolNewVariable("x", 0);

    // Variables of a class body compiled at the global level are its properties.
    wCurrentClass = forma->number;
    EXPECT_EQ(wScopeCurrent(), forma->number);
    wSymbol *fx = wSymbolNewVariable("x", 0);  // a global of that name does not stand in the way
    wSymbol *fy = wSymbolNewVariable("y", 0);
    EXPECT_EQ(fx->parent, forma->number);
    EXPECT_EQ(raised([] { wSymbolNewVariable("y", 0); }, W_ERR_SYNTAX),
              "\"y\" ya está definido como una variable de forma"_cp);
    wCurrentClass = 0;
    EXPECT_EQ(wSymbolFind("x", wGlobalScope), gx);
    EXPECT_EQ(wScopeCurrent(), wGlobalScope);

    EXPECT_EQ(wClassPropertyIndex(forma, "y"), 2);
    EXPECT_EQ(wSymbolFindLocal(forma, 1), fx);
    EXPECT_EQ(wClassPropertyIndex(otra, "y"), 0);  // no properties at all
    EXPECT_EQ(raised([&] { wClassPropertyIndex(forma, "z"); }, W_ERR_MISSING), "No se encuentra la propiedad forma.z");

    // Methods: the nearest class wins, a subclass inherits what it does not define.
    wSymbol *area = method(forma, "area");
    wSymbol *nombre = method(forma, "nombre");
    wSymbol *area2 = method(circulo, "area");
    method(otra, "radio");
    EXPECT_EQ(wSymbolFindMember(circulo, "area"), area2);
    EXPECT_EQ(wSymbolFindMember(circulo, "nombre"), nombre);
    EXPECT_EQ(wSymbolFindMember(forma, "area"), area);
    EXPECT_EQ(wSymbolFindMember(circulo, "radio"), nullptr);  // another class's method
    EXPECT_EQ(wSymbolFindMember(circulo, "x"), nullptr);      // a property is no method
    EXPECT_EQ(wSymbolFind("area", wGlobalScope), nullptr);    // methods are not globals

    EXPECT_TRUE(wClassIsA(circulo, forma->number));
    EXPECT_TRUE(wClassIsA(circulo, circulo->number));
    EXPECT_FALSE(wClassIsA(forma, circulo->number));
    EXPECT_FALSE(wClassIsA(circulo, otra->number));

    // A method's local named like a property of its class is refused.
    wSymbol *dibujar = method(forma, "dibujar");
    wCurrentScope = dibujar->number;
    wCurrentClass = forma->number;
    EXPECT_EQ(wSymbolFind("y", dibujar->number), fy);
    EXPECT_EQ(wSymbolFind("x", dibujar->number), fx);  // the class's members before the globals
    EXPECT_EQ(raised([] { wSymbolNewVariable("y", 0); }, W_ERR_SYNTAX),
              "\"y\" ya está definido como una variable de forma"_cp);
    EXPECT_NO_THROW(wSymbolNewVariable("radio", 0));  // another class's member
}

TEST_F(Symbols, AbstractMethodsMustBeDefined) {
    wSymbol *base = cls("base", nullptr, W_SYM_ABSTRACT);
    method(base, "pintar", W_SYM_ABSTRACT);
    method(base, "mover");
    wSymbol *media = cls("media", base, W_SYM_ABSTRACT);
    method(media, "escalar", W_SYM_ABSTRACT);

    // Abstract classes may leave them open.
    EXPECT_NO_THROW(wClassCheckAbstract(base));
    EXPECT_NO_THROW(wClassCheckAbstract(media));

    // Every ancestor's abstract methods count, not only the direct superclass's.
    wSymbol *incompleta = cls("incompleta", media);
    method(incompleta, "escalar");
    EXPECT_EQ(raised([&] { wClassCheckAbstract(incompleta); }, W_ERR_SYNTAX),
              "La clase incompleta necesita definir el método abstracto pintar"_cp);

    // An override in an abstract class in between is enough.
    wSymbol *media2 = cls("media2", base, W_SYM_ABSTRACT);
    method(media2, "pintar");
    wSymbol *completa = cls("completa", media2);
    EXPECT_NO_THROW(wClassCheckAbstract(completa));

    // Below a concrete class there is nothing more to check.
    wSymbol *hoja = cls("hoja", completa);
    EXPECT_NO_THROW(wClassCheckAbstract(hoja));
}

TEST_F(Symbols, BuiltinClassesAndMethods) {
    wSymbol *base = wDefineBuiltinClass(0, nullptr, "wxobject");
    wSymbol *color = wDefineBuiltinClass(0, base, "zscolor");
    EXPECT_EQ(color->kind, W_KIND_BUILTIN_CLASS);
    EXPECT_EQ(color->parent, wGlobalScope);
    EXPECT_EQ(color->superclass, base->number);
    ASSERT_NE(color->members, nullptr);
    ASSERT_NE(color->children, nullptr);
    EXPECT_EQ(color->members->count, 0);

    wSymbol *del = wDefineBuiltinMethod(0, base, "delete", builtinNoop, 0, 0, "");
    wCurrentScope = wCurrentClass = color->number;
    wSymbol *set = wDefineBuiltinMethod(0, color, "set", builtinNoop, 3, 1, "r as integer, g as integer, b as integer");
    EXPECT_EQ(wCurrentScope, wGlobalScope);
    EXPECT_EQ(wCurrentClass, 0);
    wSymbol *dup = wDefineBuiltinMethod(0, color, "set", builtinNoop, 0, 0, nullptr);  // no duplicate check

    EXPECT_EQ(set->kind, W_KIND_BUILTIN);
    EXPECT_EQ(set->parent, color->number);
    EXPECT_EQ(set->builtin, &builtinNoop);
    EXPECT_EQ(set->required, 3);
    EXPECT_EQ(set->optional, 1);
    EXPECT_STREQ(set->paramText, "r as integer, g as integer, b as integer");
    EXPECT_STREQ(dup->paramText, "");
    ASSERT_EQ(color->members->count, 2);
    EXPECT_EQ(wPtrToInt(wPtrArrayGet(color->members, 2)), dup->number);
    EXPECT_EQ(wSymbolFindMember(color, "set"), set);  // the first of a name
    EXPECT_EQ(wSymbolFindMember(color, "delete"), del);
    EXPECT_EQ(wSymbolFind("set", wGlobalScope), nullptr);

    EXPECT_EQ(raised([] { wDefineBuiltinClass(0, nullptr, "zscolor"); }, W_ERR_SYNTAX),
              "\"zscolor\" ya está definido como una clase predefinida de _global"_cp);
}

TEST_F(Symbols, ValueTypeClasses) {
    wDefineTypeClasses();
    for (int32_t t = 0; t < wTypeCount; ++t) {
        wSymbol *c = wSymbolAt(2 + t);
        ASSERT_NE(c, nullptr);
        EXPECT_STREQ(c->name, wTypeClassNames[t]);
        EXPECT_EQ(c->flags, W_SYM_VALUE_TYPE);
        EXPECT_EQ(c->superclass, t == W_VARIANT ? 0 : 2);
        EXPECT_EQ(wTypeClassOf(t), c);
        EXPECT_EQ(wTypeOfClass(c->number), t);
    }
    wSymbol *str = wTypeClassOf(W_STRING);
    wSymbol *variant = wTypeClassOf(W_VARIANT);
    // Every value has the common methods; only tables have haskey.
    wSymbol *length = wSymbolFindMember(str, "length");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->parent, variant->number);
    EXPECT_NE(wSymbolFindMember(wTypeClassOf(W_TABLE), "haskey"), nullptr);
    EXPECT_EQ(wSymbolFindMember(wTypeClassOf(W_LIST), "haskey"), nullptr);

    wSymbol *mid = wDefineTypeMethod(W_STRING, "mid", builtinNoop, 1, 1);
    EXPECT_EQ(mid->parent, str->number);
    EXPECT_STREQ(mid->paramText, "");
    EXPECT_EQ(wSymbolFindMember(str, "mid"), mid);
    EXPECT_EQ(wSymbolFindMember(variant, "mid"), nullptr);
    EXPECT_EQ(raised([] { wDefineTypeMethod(20, "count", builtinNoop, 0, 0); }, W_ERR_INTERNAL),
              "wDefineTypeMethod: el tipo 20 no tiene clase");

    // Routine values find their routine by name through the table.
    wSymbol *saludar = sub("saludar");
    cells::Cell c;
    cells::setText(c.get(), "saludar");
    wCellConvert(c.get(), W_ROUTINE);
    EXPECT_EQ(c->routine, saludar);
    EXPECT_EQ(cells::text(c.get()), "saludar");
    cells::setText(c.get(), "length");
    EXPECT_THROW(wCellConvert(c.get(), W_ROUTINE), wError);  // a method is no routine value

    wSymbolReset();
    EXPECT_EQ(wTypeClassOf(W_STRING), nullptr);
    wSymbolInit();
}

TEST_F(Symbols, RoutineValuesNameFunctionsAndSubsOnly) {
    wSymbol *f = wSymbolNew("doble", wGlobalScope, W_KIND_FUNCTION);
    wSymbol *s = sub("saludar");
    wSymbolNew("abs", wGlobalScope, W_KIND_BUILTIN);
    wSymbolNewVariable("x", 0);
    EXPECT_EQ(wSymbolFindRoutine("doble"), f);
    EXPECT_EQ(wSymbolFindRoutine("saludar"), s);
    EXPECT_STREQ(wSymbolRoutineName(s), "saludar");
    for (const char *other : {"abs", "x", "_global", "nada"}) EXPECT_EQ(wSymbolFindRoutine(other), nullptr) << other;
}

TEST_F(Symbols, PrologueTypesLocalsFromTheLastToTheFirst) {
    wSymbol *punto = cls("punto");
    wSymbol *f = wSymbolNew("f", wGlobalScope, W_KIND_FUNCTION);
    wSymbol *g = wSymbolNew("g", wGlobalScope, W_KIND_FUNCTION);
    wSymbol *h = sub("h");
    wCurrentScope = f->number;
    wSymbolNewVariable("a", 0);
    wSymbolNewVariable("b", 0)->declaredType = punto->number;
    wSymbolNewVariable("c", 0)->declaredType = 4;
    wCurrentScope = g->number;
    wSymbolNewVariable("a", 0);
    wCurrentScope = wGlobalScope;

    // A jump still pending in the body lands where it would have without the prologue.
    wPtrArray *labels = wPtrArrayNew(4);
    wCode *body = wCodeNew();
    int32_t label = wLabelNew(labels);
    wCodeEmitOp(body, wOp::JMP);
    wEmitLabelRef(body, labels, 0);
    wCode *code = wCodeAddPrologue(body, f->number, 1);
    wLabelResolve(code, label, wCodeSize(code));
    wCodeEmitOp(code, wOp::RETURN);
    std::vector<int32_t> words;
    for (int32_t p = 1; p < wCodeSize(code); ++p) words.push_back(wCodeWord(code, p));
    EXPECT_EQ(words, (std::vector<int32_t>{wOp::SETTYPE, 3, 4, wOp::SETTYPE, 2, punto->number, wOp::JMP, 1,
                                           wOp::RETURN}));
    EXPECT_EQ(code->lastOp, wOp::RETURN);
    wCodeFree(code);
    wPtrArrayFree(labels);

    // Without typed locals, or without locals, the code stays as it is.
    for (wSymbol *r : {g, h}) {
        wCode *c = wCodeNew();
        wCodeEmitOp(c, wOp::RETURN);
        EXPECT_EQ(wCodeAddPrologue(c, r->number, 1), c) << r->name;
        wCodeFree(c);
    }
}

TEST_F(Symbols, IterationByKindFollowsDefinitionOrder) {
    wSymbolNew("if", wGlobalScope, W_KIND_KEYWORD);
    wSymbolNew("abs", wGlobalScope, W_KIND_BUILTIN);
    wSymbolNew("then", wGlobalScope, W_KIND_KEYWORD);
    wSymbolNew("else", wGlobalScope, W_KIND_KEYWORD);
    std::string names;
    for (wSymbol *s = wSymbolNextOfKind(W_KIND_KEYWORD, 0); s; s = wSymbolNextOfKind(W_KIND_KEYWORD, s->number))
        names += std::string(s->name) + " ";
    EXPECT_EQ(names, "if then else ");
    EXPECT_EQ(wSymbolCount(), 5);
    EXPECT_EQ(wSymbolNextOfKind(W_KIND_CLASS, 0), nullptr);
    EXPECT_STREQ(wSymbolKindText(W_KIND_PAGE), "una pagina");
    EXPECT_STREQ(wSymbolKindText(W_KIND_OBJECT), "un objeto");
    EXPECT_STREQ(wSymbolKindText(99), "indefinido");
}

}  // namespace
