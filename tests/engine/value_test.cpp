/*
 * Checks the engine's cells: how values print, compare, convert, count as true, share references
 * and raise errors. The cases set up cells directly, run one operation and compare the resulting
 * text, type or reference count; an expected error is captured by `caught` as a category and an
 * exact message, with category -1 when nothing was raised. Two fixtures build on the plain one:
 * one fills the global type table so that declared types can be checked, the other runs builtin
 * methods through a frame and the data stack. Operands that travel on the stack must be pushed
 * before the call that uses them.
 */
#include <cmath>
#include <functional>

#include "tests/engine/cell_helpers.h"

using namespace cells;

namespace {

class ValueTest : public StackTest {};

// The buffer has to hold the longest text plus its terminator: the lowest float in the rows below
// takes a minus sign and 39 digits.
std::string numberText(float x) {
    char buf[wNumberTextSize];
    wNumberFormat(buf, x);
    return buf;
}

TEST_F(ValueTest, NumberText) {
    // Whole values print all their digits, even at 1e10 or 1e38, while values with a fraction keep
    // six significant digits, so 1234567.5 becomes 1.23457e+06. The long digit strings are the
    // exact values of the nearest floats, not of the decimal literals.
    struct Row {
        float x;
        const char *text;
    } rows[] = {
        {2.5f, "2.5"},
        {100.0f, "100"},
        {1e10f, "10000000000"},
        {1.0f / 3.0f, "0.333333"},
        {1234567.5f, "1.23457e+06"},
        {3.1415927f, "3.14159"},
        {-3.0f, "-3"},
        {0.1f, "0.1"},
        {static_cast<float>(std::pow(10.0, 38.0)), "99999996802856924650656260769173209088"},
        {-3.4028235e38f, "-340282346638528859811704183484516925440"},
        {INFINITY, "inf"},
    };
    // Each row goes through the formatter alone and through a number cell, so the two routes
    // cannot drift apart.
    for (const Row &r : rows) {
        EXPECT_EQ(numberText(r.x), r.text);
        Cell c;
        wCellSetNumber(c.get(), r.x);
        EXPECT_EQ(text(c.get()), r.text);
    }
}

// The tolerance is absolute and strict. The first row differs by about 1e-7, under 2^-23 (about
// 1.19e-7), and counts as equal; the float right after 1 differs by exactly 2^-23 and does not.
// Equal infinities need care, since their difference is NaN and passes no tolerance test.
TEST_F(ValueTest, NumberCompareTolerance) {
    struct Row {
        float x, y;
        int expect;
    } rows[] = {
        {0.0000001f, 0.0000002f, 0},  // difference below 2^-23
        {3.0f, 3.001f, -1},
        {3.001f, 3.0f, 1},
        {1.0f, std::nextafter(1.0f, 2.0f), -1},  // above 1 only the same float is equal
        {INFINITY, INFINITY, 0},
        {-5.0f, -5.0f, 0},
    };
    for (const Row &r : rows) EXPECT_EQ(wNumberCompare(r.x, r.y), r.expect) << r.x << " vs " << r.y;
}

TEST_F(ValueTest, IntegerAndNumberAreEqual) {
    Cell i, n;
    wCellSetInteger(i.get(), 7);
    wCellSetNumber(n.get(), 7.0f);
    EXPECT_TRUE(wCellEqual(i.get(), n.get()));
    EXPECT_EQ(wCellCompare(i.get(), n.get()), 0);
    // A fraction shows that the number is not cut down to an integer first: 7.5 would become 7 and
    // compare equal.
    wCellSetNumber(n.get(), 7.5f);
    EXPECT_FALSE(wCellEqual(i.get(), n.get()));
    EXPECT_EQ(wCellCompare(i.get(), n.get()), -1);
}

TEST_F(ValueTest, StringOrder) {
    struct Row {
        std::string a, b;
        int expect;
    } rows[] = {
        {"", "abc", 1},  // the empty string sorts last
        {"abc", "", -1},
        {"", "", 0},
        {"ab", "abc", -1},
        {"abc", "abd", -1},
        {"abc", "abc", 0},
        {"\xE9", "a", -1},  // bytes above 127 sort before plain ASCII
        {"Z", "a", -1},
    };
    for (const Row &r : rows) {
        Cell a, b;
        setText(a.get(), r.a);
        setText(b.get(), r.b);
        EXPECT_EQ(wCellCompare(a.get(), b.get()), r.expect) << "'" << r.a << "' vs '" << r.b << "'";
        // Equality and order must agree: two strings are equal exactly when the comparison gives
        // 0.
        EXPECT_EQ(wCellEqual(a.get(), b.get()) != 0, r.expect == 0);
    }
}

TEST_F(ValueTest, CompareErrors) {
    Cell s, n, a1, a2;
    setText(s.get(), "x");
    wCellSetNumber(n.get(), 1);
    wStackPushNumber(0);
    wStackPushNumber(1);
    wCellSetArray(a1.get(), wArrayNew(1, nullptr));
    // The second array is a copy of the first, so the error below comes even for arrays with the
    // same content.
    wCellCopy(a2.get(), a1.get());
    EXPECT_EQ(caught([&] { wCellCompare(s.get(), n.get()); }),
              (Caught{0, "No se puede realizar prueba de diferencias de string y number"}));
    EXPECT_EQ(caught([&] { wCellCompare(a1.get(), a2.get()); }),
              (Caught{0, "No se puede realizar prueba de diferencias de array"}));
    EXPECT_FALSE(wCellEqual(s.get(), n.get()));  // different types are simply not equal
}

// Every error a missing operation raises, each with its category and exact text.
TEST_F(ValueTest, MissingOperationErrors) {
    Cell num, var, list, ptr, obj, dst;
    wCellSetNumber(num.get(), 1);
    var->type = W_VARIANT;
    wCellSetList(list.get(), 0);
    wCellSetVarPtr(ptr.get(), num.get());
    obj->type = W_OBJECT;  // no instance behind it: only the type matters here
    // The lambdas hold references to the cells above and run only in the loop after the table.
    // Category 0 goes with copying, converting and text, category 1 with container operations.
    // Some messages end in a space, which is part of the expected text.
    struct Row {
        const char *what;
        std::function<void()> op;
        Caught expect;
    } rows[] = {
        {"copy", [&] { wCellCopy(dst.get(), ptr.get()); }, {0, "No se puede copiar varptr"}},
        {"move", [&] { wCellMove(dst.get(), var.get()); }, {0, "No se puede copiar variant"}},
        {"clone", [&] { wCellClone(dst.get(), var.get()); }, {0, "No se puede clonar variant"}},
        {"text", [&] { wCellToText(var.get(), 0, 0); }, {0, "variant no posee una rutina ToChar "}},
        {"count", [&] { wCellCount(num.get()); }, {1, "No se puede contar un number"}},
        {"index", [&] { wCellIndex(num.get(), 1); }, {1, "No se puede indexar en un number"}},
        {"insert", [&] { wCellInsert(num.get(), num.get(), num.get()); }, {1, "No se puede insertar dentro de un number"}},
        {"append", [&] { wCellAppend(num.get(), num.get()); }, {1, "No se puede adicionar en un number"}},
        {"prepend", [&] { wCellPrepend(num.get(), num.get()); }, {1, "No se puede adicionar en un number"}},
        {"slice", [&] { wCellSlice(dst.get(), num.get(), 1, 2); }, {1, "No se puede seleccionar rangos en un number"}},
        {"iterate", [&] { wCellIterate(num.get(), dst.get(), dst.get(), nullptr); },
         {1, "No se puede iterar a traves de un number"}},
        {"list to number", [&] { wCellToNumber(list.get()); }, {0, "No se puede convertir list a number "}},
        {"object to number", [&] { wCellConvert(obj.get(), W_NUMBER); }, {0, "No se puede convertir object a number "}},
        {"unique", [&] { wStringUnique(num.get()); }, {0, "El valor number, no es un String (wStringUnique)"}},
    };
    for (Row &r : rows) EXPECT_EQ(caught(r.op), r.expect) << r.what;
    // Puts the type back before the cell goes out of scope, so that nothing treats it as an object
    // and follows an instance that does not exist.
    obj->type = W_NOTHING;
}

TEST_F(ValueTest, Conversions) {
    // Text converts by its leading number: spaces before it are skipped and letters after it
    // ignored, so "12abc" gives 12. Empty text gives 0, but text that starts with no number fails.
    // Integers drop the fraction and stop at the largest 32-bit value, as 99999999999 shows.
    struct Row {
        const char *text;
        int32_t to;
        const char *result;  // text of the converted cell, or null when the conversion fails
    } rows[] = {
        {"12abc", W_NUMBER, "12"},   {"  2.5", W_NUMBER, "2.5"}, {"", W_NUMBER, "0"},
        {"abc", W_NUMBER, nullptr},  {"-7.9", W_INTEGER, "-7"},  {"99999999999", W_INTEGER, "2147483647"},
        {"x", W_INTEGER, nullptr},   {"anything", W_NOTHING, "Nothing"},
    };
    for (const Row &r : rows) {
        Cell c;
        setText(c.get(), r.text);
        Caught e = caught([&] { wCellConvert(c.get(), r.to); });
        if (r.result) {
            EXPECT_EQ(e.category, -1) << r.text << ": " << e;
            EXPECT_EQ(c->type, r.to);
            EXPECT_EQ(text(c.get()), r.result);
        } else {
            // The message names the target type and ends with a space.
            std::string msg = std::string("No se puede convertir string a ") + wTypeName(r.to) + " ";
            EXPECT_EQ(e, (Caught{0, msg})) << r.text;
            EXPECT_EQ(c->type, W_NOTHING);  // a failed conversion leaves nothing
        }
    }
    // Numbers convert among themselves by value, to text through their text.
    Cell n;
    wCellSetNumber(n.get(), -2.75f);
    // The fraction is cut toward zero, so -2.75 gives -2; rounding down would give -3.
    wCellConvert(n.get(), W_INTEGER);
    EXPECT_EQ(n->integer, -2);
    wCellConvert(n.get(), W_STRING);
    EXPECT_EQ(bytes(n.get()), "-2");
    // Arithmetic on a string goes through its own to-number op.
    Cell s;
    setText(s.get(), "abc");
    // The same text fails here with a different message from the one `wCellConvert` raises,
    // because this one quotes the string.
    EXPECT_EQ(caught([&] { wCellToNumber(s.get()); }), (Caught{0, "Imposible convertir String \"abc\" a Number"}));
}

TEST_F(ValueTest, Truth) {
    Cell c;
    EXPECT_FALSE(wCellIsTrue(c.get()));  // nothing
    setText(c.get(), "");
    EXPECT_FALSE(wCellIsTrue(c.get()));
    setText(c.get(), "0");
    EXPECT_TRUE(wCellIsTrue(c.get()));  // a string is true when not empty
    wCellSetNumber(c.get(), 0);
    EXPECT_FALSE(wCellIsTrue(c.get()));
    // NaN is true because it is not equal to zero.
    wCellSetNumber(c.get(), NAN);
    EXPECT_TRUE(wCellIsTrue(c.get()));
}

TEST_F(ValueTest, ContainerText) {
    Cell l, inner;
    wCellSetList(l.get(), 0);
    Cell one, a;
    wCellSetNumber(one.get(), 1);
    setText(a.get(), "a");
    wCellAppend(l.get(), one.get());
    wCellAppend(l.get(), a.get());
    Cell nothing;
    wCellAppend(l.get(), nothing.get());
    EXPECT_EQ(text(l.get()), "[1, \"a\", Nothing]");
    // The last argument limits how many items are printed. With 2 of the 3 items the rest shrinks
    // to an ellipsis; a limit equal to the count adds none.
    EXPECT_EQ(text(l.get(), 0, 2), "[1, \"a\",  ... ]");
    EXPECT_EQ(text(l.get(), 0, 3), "[1, \"a\", Nothing]");

    // A list holding itself prints the inner occurrence as "...".
    wCellAppend(l.get(), l.get());
    EXPECT_EQ(text(l.get()), "[1, \"a\", Nothing, ...]");
    // Positions count from 1, so 4 is the list's own entry, appended after the three values.
    wCellClear(wListItem(l->list, 4));  // break the cycle so the list can go

    Cell t, k;
    wCellSetTable(t.get());
    setText(k.get(), "k");
    wTableSet(t.get(), k.get(), a.get());
    EXPECT_EQ(text(t.get()), "{\"k\":\"a\"}");
    // A nonzero second argument prints the string quoted, as it appears inside a container.
    EXPECT_EQ(text(a.get(), 1), "\"a\"");
}

// Copying a value out of a container into the cell that holds that container's last
// reference must not read the container after it is freed.
TEST_F(ValueTest, CopyFromInsideTheOldValue) {
    Cell l, s;
    wCellSetList(l.get(), 0);
    setText(s.get(), "kept");
    wCellAppend(l.get(), s.get());
    // Leaves the list item as the only holder of the string, so releasing the list before taking
    // the new value would free the string too.
    wCellClear(s.get());
    wCellCopy(l.get(), wListItem(l->list, 1));
    EXPECT_EQ(bytes(l.get()), "kept");
    // One reference means that the copy took its own and the old list gave up the one it held.
    EXPECT_EQ(l->string->refCount, 1);
    wCellCopy(l.get(), l.get());  // self-assignment keeps the value
    EXPECT_EQ(bytes(l.get()), "kept");
    EXPECT_EQ(l->string->refCount, 1);
}

TEST_F(ValueTest, VarPtrHoldsAReferenceOnItsTarget) {
    Cell s, p;
    setText(s.get(), "x");
    wCellSetVarPtr(p.get(), s.get());
    EXPECT_EQ(s->string->refCount, 2);
    EXPECT_EQ(text(p.get()).substr(0, 7), "varptr@");
    // The text between the prefix and the last four characters varies from run to run, so only the
    // two ends are compared.
    EXPECT_EQ(text(p.get()).substr(text(p.get()).size() - 4), ":\"x\"");
    wCellClear(p.get());
    EXPECT_EQ(s->string->refCount, 1);
    EXPECT_EQ(bytes(s.get()), "x");
}

// Declared types: the type classes get symbol numbers from the symbol table; here they are
// given the numbers 2 to 13 for the test.
class DeclaredTypeTest : public ValueTest {
  protected:
    // Declared types are stored as class symbols, not type numbers. With this offset a test writes
    // `W_NUMBER + 2` to declare a number.
    void SetUp() override {
        ValueTest::SetUp();
        for (int t = 0; t < wTypeCount; ++t) wTypeTable[t].classSymbol = t + 2;
    }
    // The type table and the hook are global, so both are reset here or later tests would see
    // these symbols and call a leftover hook.
    void TearDown() override {
        for (int t = 0; t < wTypeCount; ++t) wTypeTable[t].classSymbol = 0;
        wValueHook.checkClass = nullptr;
        ValueTest::TearDown();
    }
};

TEST_F(DeclaredTypeTest, StoresConvertToTheDeclaredType) {
    Cell c;
    c->declared = W_NUMBER + 2;
    setText(c.get(), "12");
    wCellCheckType(c.get());
    EXPECT_EQ(c->type, W_NUMBER);
    EXPECT_EQ(c->number, 12.0f);
    EXPECT_EQ(c->declared, W_NUMBER + 2);  // assignments keep the declared type

    // Changing the declaration converts nothing by itself; the check on the next line turns the
    // number 12 back into text.
    c->declared = W_STRING + 2;
    wCellCheckType(c.get());
    EXPECT_EQ(bytes(c.get()), "12");

    setText(c.get(), "abc");
    c->declared = W_NUMBER + 2;
    EXPECT_EQ(caught([&] { wCellCheckType(c.get()); }), (Caught{0, "No se puede convertir string a number "}));

    // Variant accepts anything; nothing is never converted.
    c->declared = W_VARIANT + 2;
    setText(c.get(), "abc");
    wCellCheckType(c.get());
    EXPECT_EQ(c->type, W_STRING);
    c->declared = W_NUMBER + 2;
    wCellClear(c.get());
    wCellCheckType(c.get());
    EXPECT_EQ(c->type, W_NOTHING);

    // Any other class is the objects module's to check.
    static int32_t asked;
    // Static so that the lambda can write to it without a capture.
    asked = 0;
    wValueHook.checkClass = [](wCell *, int32_t cls) { asked = cls; };
    // 40 lies outside the symbols given to the type classes, so the check goes to the hook.
    c->declared = 40;
    setText(c.get(), "abc");
    wCellCheckType(c.get());
    EXPECT_EQ(asked, 40);
}

TEST_F(ValueTest, TheCharacterCellTakesNoAssignment) {
    Cell s;
    setText(s.get(), "abc");
    wStackPushNumber(2);
    // The 1 is the number of indexes waiting on the stack, not the position. The position is the 2
    // pushed before, counted from 1, which selects "b".
    wCell *ch = wCellIndex(s.get(), 1);
    EXPECT_EQ(bytes(ch), "b");
    EXPECT_EQ(caught([&] { wCellCheckWritable(ch); }).category, W_ERR_NOT_ALLOWED);
    EXPECT_EQ(caught([&] { wCellCheckWritable(s.get()); }).category, -1);
}

// The methods every value has, run as the machine runs a builtin method: the receiver in the
// frame, the arguments on the data stack.
class MethodTest : public ValueTest {
  protected:
    wFrame frame{};
    // Finds the routine by name in a table that ends with a null name. The caller pushes exactly
    // `argc` arguments first, so `base` is the stack height beneath them; settling to `base` plus
    // one cell leaves a single result, which is Nothing when the method gives none. Each call must
    // therefore be followed by taking or dropping one cell.
    void call(wCell *receiver, const char *name, int argc) {
        for (const wValueMethodRow *r = wValueMethods; r->name; ++r) {
            if (std::string(r->name) != name) continue;
            ASSERT_GE(argc, r->required);
            frame.argc = argc;
            frame.receiver = receiver;
            wCurrentFrame = &frame;
            int32_t base = wStackHeight() - argc;
            r->routine();
            wStackSettle(base, 1);
            return;
        }
        FAIL() << "no method " << name;
    }
    // The popped cell still holds its value, so the text is copied out before the cell is cleared.
    // Strings come back as raw bytes, other values as their printed text.
    std::string result() {
        wCell *c = wStackPop();
        std::string s = c->type == W_STRING ? bytes(c) : text(c);
        wCellClear(c);
        return s;
    }
};

TEST_F(MethodTest, CommonMethods) {
    Cell l, x;
    // A list created with size 2 starts with two Nothing items, which show up in the printed text
    // further down.
    wCellSetList(l.get(), 2);
    call(l.get(), "gettype", 0);
    EXPECT_EQ(result(), "list");
    call(l.get(), "count", 0);
    EXPECT_EQ(result(), "2");
    call(l.get(), "length", 0);
    EXPECT_EQ(result(), "2");
    call(l.get(), "isnumeric", 0);
    EXPECT_EQ(result(), "0");
    wStackPushNumber(5);
    call(l.get(), "append", 1);
    EXPECT_EQ(result(), "Nothing");  // no result
    call(l.get(), "tostring", 0);
    EXPECT_EQ(result(), "[Nothing, Nothing, 5]");
    call(l.get(), "clone", 0);
    wCell *copy = wStackPop();
    // The clone must own a separate list with equal content.
    EXPECT_NE(copy->list, l->list);
    EXPECT_EQ(text(copy), "[Nothing, Nothing, 5]");
    wCellClear(copy);

    wCellSetNumber(x.get(), 3);
    call(x.get(), "isnumeric", 0);
    // Truth has two forms here: `isnumeric` answers -1, while `equal` and `istrue` answer 1.
    EXPECT_EQ(result(), "-1");
    wStackPushNumber(3);
    call(x.get(), "equal", 1);
    EXPECT_EQ(result(), "1");
    wStackPushNumber(4);
    call(x.get(), "compare", 1);
    EXPECT_EQ(result(), "-1");
    call(x.get(), "istrue", 0);
    EXPECT_EQ(result(), "1");
}

TEST_F(MethodTest, TableMethods) {
    Cell t;
    wCellSetTable(t.get());
    // The key is pushed first and the value second.
    wStackPushString("k");
    wStackPushNumber(9);
    call(t.get(), "insert", 2);
    EXPECT_EQ(result(), "Nothing");
    wStackPushString("k");
    call(t.get(), "haskey", 1);
    EXPECT_EQ(result(), "-1");
    wStackPushString("k");
    call(t.get(), "remove", 1);
    // The result of `remove` is not examined, but its cell still has to leave the stack.
    wStackDropCells(1);
    wStackPushString("k");
    call(t.get(), "haskey", 1);
    EXPECT_EQ(result(), "0");
    call(t.get(), "count", 0);
    EXPECT_EQ(result(), "0");
}

}  // namespace
