// Expressions: terms by recursive descent under a precedence-climbing loop. Every function
// takes the current token as its first token and leaves the token after its construct
// current; each returns a code buffer that leaves one value on the data stack.
#include <cstring>

#include "engine/compile_internal.h"
#include "engine/error.h"
#include "engine/literal.h"
#include "engine/symbol.h"
#include "engine/text.h"

namespace {

// Marks the two operators that compile to short-circuit jumps instead of an opcode.
constexpr int32_t kJumpIfFalse = -1;  // And
constexpr int32_t kJumpIfTrue = -2;   // Or

struct wOperatorRow {
    int32_t token;
    int32_t power;   // binding power: higher binds tighter; equal powers group to the left
    int32_t opcode;
};

// The infix operators.
constexpr wOperatorRow kOperators[] = {
    {'^', 20, wOp::POWER},
    {'*', 19, wOp::MUL},      {'/', 19, wOp::DIV},
    {'\\', 18, wOp::IDIV},
    {wTok::Mod, 17, wOp::MOD}, {'%', 17, wOp::MOD},
    {'+', 16, wOp::ADD},      {'-', 16, wOp::SUB},
    {wTok::Shl, 15, wOp::SHL}, {wTok::Shr, 15, wOp::SHR},
    {'&', 14, wOp::CONCAT},   {'|', 14, wOp::OR_BITS},
    {wTok::Eq, 13, wOp::EQ},  {wTok::Ne, 13, wOp::NE}, {wTok::Lt, 13, wOp::LT},
    {wTok::Gt, 13, wOp::GT},  {wTok::Le, 13, wOp::LE}, {wTok::Ge, 13, wOp::GE},
    {wTok::In, 12, wOp::IN},
    {wTok::And, 11, kJumpIfFalse},
    {wTok::Or, 10, kJumpIfTrue},
    {wTok::Xor, 9, wOp::XOR},
    {wTok::Inv, 6, wOp::INV},
};

// Unary minus and plus take their operand up to the operators that bind tighter than
// multiplication: -x ^ 2 is -(x ^ 2), -x + 1 is (-x) + 1.
constexpr int kUnaryPower = 19;

const wOperatorRow *operatorOf(int32_t token) {
    for (const wOperatorRow &row : kOperators)
        if (row.token == token) return &row;
    return nullptr;
}

int32_t literalName(const char *name) { return wLiteralString("", name); }

// A method of the class being compiled called by its bare name or through Me: it runs on
// the running Me. A virtual or abstract one is bound through Me's class when it runs.
void emitMyMethod(wCode *code, const wSymbol *method, bool bindNow, int32_t argc, int32_t results) {
    if (!bindNow && (method->flags & (W_SYM_ABSTRACT | W_SYM_VIRTUAL)))
        wCodeOp1(code, wOp::MYVIRTUAL, literalName(method->name));
    else
        wCodeOp1(code, wOp::ROUTINE, method->number);
    wCodeOp2(code, wOp::CALLMYMETHOD, argc, results);
}

// The value of a code that is nothing but one number literal.
bool numberLiteral(const wCode *code, int32_t *op, int32_t *word, float *value) {
    if (wCodeSize(code) != 3) return false;
    *op = wCodeWord(code, 1);
    *word = wCodeWord(code, 2);
    if (*op == wOp::INT) return true;
    if (*op != wOp::LITERAL || *word < 1 || *word > wLiteralCount()) return false;
    const wCell *cell = wLiteralCell(*word);
    if (cell->type != W_NUMBER) return false;
    *value = cell->number;
    return true;
}

// Unary minus or plus; a negated number literal stays one literal.
wCodePtr signedOperand(bool minus) {
    wNextToken();
    wSkipNewline();
    wCodePtr operand = wParseExpression(kUnaryPower);
    if (!minus) return operand;
    int32_t op, word;
    float value = 0;
    if (!numberLiteral(operand.get(), &op, &word, &value)) {
        wCodeEmitOp(operand.get(), wOp::NEGATE);
        return operand;
    }
    wCodePtr code = wCodeMake();
    if (op == wOp::INT) {
        const int64_t n = -static_cast<int64_t>(word);
        if (n >= INT32_MIN && n <= INT32_MAX) wCodeOp1(code.get(), wOp::INT, static_cast<int32_t>(n));
        else wEmitNumber(code.get(), static_cast<float>(n));
    } else {
        wEmitNumber(code.get(), -value);
    }
    return code;
}

// not, "!" and inv before a term.
wCodePtr prefixed(int32_t opcode) {
    wNextToken();
    wSkipNewline();
    wCodePtr code = wParseTerm();
    wCodeEmitOp(code.get(), opcode);
    return code;
}

wCodePtr parenthesised() {
    wNextToken();
    wSkipNewline();
    wCodePtr code = wParseExpression(0);
    wExpectToken(')', "\")\"");
    return code;
}

// Expressions separated by commas, a line end allowed after each comma; returns the count.
int32_t expressionList(wCode *code) {
    int32_t n = 0;
    for (;;) {
        wCodeAdd(code, wParseExpression(0));
        ++n;
        if (wToken != ',') return n;
        wNextToken();
        wSkipNewline();
    }
}

wCodePtr listLiteral() {
    wNextToken();
    wSkipNewline();
    wCodePtr code = wCodeMake();
    if (wToken == ']') {
        wNextToken();
        wCodeOp1(code.get(), wOp::CREATELIST, 0);
        return code;
    }
    wCodePtr values = wCodeMake();
    int32_t n = 0;
    for (;;) {
        wCodeAdd(values.get(), wParseExpression(0));
        ++n;
        wSkipNewline();
        if (wToken != ',') break;
        wNextToken();
        wSkipNewline();
    }
    wExpectToken(']', "un parentesis cerrado \"]\"");
    wCodeOp1(code.get(), wOp::CREATELIST, n);
    wCodeAdd(code.get(), std::move(values));
    wCodeOp2(code.get(), wOp::SETLIST, 1, n);
    return code;
}

// {key: value, ...} and {value, ...}, mixed: the keyed items are inserted first, then the
// positional ones under the keys 1, 2, 3 ... in order of appearance.
wCodePtr tableLiteral() {
    wNextToken();
    wSkipNewline();
    wCodePtr code = wCodeMake();
    wCodeEmitOp(code.get(), wOp::CREATETABLE);
    if (wToken == '}') {
        wNextToken();
        return code;
    }
    wCodePtr keyed = wCodeMake(), positional = wCodeMake();
    int32_t pairs = 0, items = 0;
    for (;;) {
        wCodePtr first = wParseExpression(0);
        if (wToken == ':') {
            wNextToken();
            wSkipNewline();
            wCodeAdd(keyed.get(), std::move(first));
            wCodeAdd(keyed.get(), wParseExpression(0));
            ++pairs;
        } else {
            wCodeAdd(positional.get(), std::move(first));
            ++items;
        }
        wSkipNewline();
        if (wToken != ',') break;
        wNextToken();
        wSkipNewline();
    }
    wExpectToken('}', "un parentesis cerrado \"}\"");
    if (pairs) {
        wCodeAdd(code.get(), std::move(keyed));
        wCodeOp1(code.get(), wOp::SETMAP, pairs);
    }
    if (items) {
        wCodeAdd(code.get(), std::move(positional));
        wCodeOp2(code.get(), wOp::SETLIST, 1, items);
    }
    return code;
}

// Inside a class with its own Sub New the word "new" names that constructor; in a term,
// followed by a name, it is still the keyword that makes an instance (Return New C(...)).
bool isNewKeyword() {
    if (wToken == wTok::New) return true;
    if ((wToken != wTok::Sub && wToken != wTok::Function) || std::strcmp(wTokenText, "new") != 0) return false;
    const char *p = wLineText + wColumn + 1;
    while (*p == ' ' || *p == '\t') ++p;
    return (*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || *p == '_';
}

// New Clase(args) (unmanaged) or Clase(args) (managed by reference counting).
wCodePtr newObject(int32_t opcode) {
    if (opcode == wOp::NEW) {
        wNextToken();
        wSkipNewline();
    }
    if (wToken != wTok::Class || !wSymbolIsClass(wTokenSymbol))
        wErrorRaise(W_ERR_SYNTAX, "Se esperaba un nombre de clase, no \"%s\"", wTokenText);
    const wSymbol *cls = wTokenSymbol;
    if (cls->flags & W_SYM_ABSTRACT) wErrorRaise(W_ERR_SYNTAX, "No se puede crear la clase abstracta %s\n", cls->name);
    wNextToken();
    wSkipNewline();
    wCodePtr code = wParseArgList();
    const int32_t argc = static_cast<int32_t>(wPtrToInt(wPtrArrayPop(wArgCountStack)));
    wCodeOp2(code.get(), opcode, cls->number, argc);
    return code;
}

// "[" after a term: one index, several, or a slice start:end (either end may be left out).
wCodePtr indexSuffix() {
    wNextToken();
    wCodePtr code = wCodeMake();
    if (wToken == ':') {
        wCodeOp1(code.get(), wOp::INT, 1);
    } else {
        const int32_t n = expressionList(code.get());
        if (n > 1 || wToken != ':') {
            wCodeOp1(code.get(), wOp::INDEX, n);
            wEmitMode(code.get(), wOp::GET);
            wExpectToken(']', "un parentesis cerrado \"]\"");
            return code;
        }
    }
    wNextToken();  // the ":" of a slice
    if (wToken == ']') wCodeOp1(code.get(), wOp::INT, -1);
    else wCodeAdd(code.get(), wParseExpression(0));
    wCodeEmitOp(code.get(), wOp::GETSLICE);
    wExpectToken(']', "un parentesis cerrado \"]\"");
    return code;
}

// Index of a property of the class by name (its properties include the inherited ones,
// which come first; a property declared again in the class shadows the inherited one),
// 0 when it has none of that name.
int32_t propertyIndex(const wSymbol *cls, const char *name) {
    if (!cls->children) return 0;
    for (int32_t i = cls->children->count; i >= 1; --i) {
        const wSymbol *p = wSymbolAt(static_cast<int32_t>(wPtrToInt(cls->children->slots[i - 1])));
        if (p && p->kind == W_KIND_VARIABLE && std::strcmp(p->name, name) == 0) return i;
    }
    return 0;
}

// Inside a method, a bare name that the symbol table does not resolve to a local or a
// member of the class itself may be a property inherited from a superclass: it is one of
// the class's properties as much as its own (a global of that name gives way to it, as to
// an own property). 0 when the current token is no such name.
int32_t inheritedProperty() {
    const wSymbol *cls = wSymbolAt(wCurrentClass);
    if (!cls || !cls->superclass) return 0;
    if (wToken != wTok::Undeclared &&
        !(wToken == wTok::Variable && wTokenSymbol->parent == wGlobalScope && wTokenSymbol->alias == 0))
        return 0;
    return propertyIndex(cls, wTokenText);
}

// A method of the class being compiled, or of one of its superclasses, called by its
// bare name: it runs on Me.
bool isMyMethod(const wSymbol *routine) {
    const wSymbol *owner = wSymbolAt(routine->parent);
    return wCurrentClass && wSymbolIsClass(owner) && wClassIsA(wSymbolAt(wCurrentClass), owner->number);
}

// Me.property: PROP and its index, access mode left to the caller.
wCodePtr meProperty() {
    const wSymbol *cls = wSymbolAt(wCurrentClass);
    if (!cls) wErrorRaise(W_ERR_SYNTAX, "No se puede referenciar a Me desde fuera de una declaracion de clase");
    if (wToken != wTok::Property) wErrorRaise(W_ERR_SYNTAX, "Se esperaba una propiedad, no \"%s\"", wTokenText);
    const int32_t index = propertyIndex(cls, wTokenText);
    if (!index)
        wErrorRaise(W_ERR_SYNTAX, "\"%s\" no es una propiedad de la clase \"%s\"", wTokenText, cls->name);
    wCodePtr code = wCodeMake();
    wCodeOp1(code.get(), wOp::PROP, index);
    wNextToken();
    return code;
}

// What may follow the first cell of an lvalue: index groups and members, each naming a
// cell inside the one before. The access mode of the last is left to the caller.
void lvalueTail(wCode *code) {
    for (;;) {
        if (wToken == '[') {
            wEmitMode(code, wOp::GET);
            wNextToken();
            int32_t n = 0;
            for (;;) {
                wCodeAdd(code, wParseExpression(0));
                ++n;
                if (wToken == ']') break;
                if (wToken != ',') wErrorRaise(W_ERR_SYNTAX, "Se esperaba \"]\" o \",\", no \"%s\"", wTokenText);
                wNextToken();
                wSkipNewline();
            }
            wNextToken();
            wCodeOp1(code, wOp::INDEX, n);
        } else if (wToken == wTok::Property) {
            wEmitMode(code, wOp::LVAL);
            wCodeOp1(code, wOp::PROPBYNAME, literalName(wTokenText));
            wNextToken();
        } else {
            return;
        }
    }
}

// The variable a name token stands for, declaring an undeclared one; null for other tokens.
const wSymbol *variableOfToken() {
    if (wToken == wTok::Variable) return wTokenSymbol;
    if (wToken == wTok::Undeclared) return wVariableOrImplicit(wTokenText);
    return nullptr;
}

}  // namespace

// ---- shared helpers ----

wSymbol *wVariableOrImplicit(const char *name) {
    if (wOptionExplicit) wErrorRaise(W_ERR_SYNTAX, "Variable \"%s\" no declarada", name);
    return wSymbolNewVariable(name, 0);
}

int32_t wParseTypeName() {
    if (wToken != wTok::Class || !wSymbolIsClass(wTokenSymbol))
        wErrorRaise(W_ERR_SYNTAX, "Se esperaba un tipo de dato o un nombre de clase, no \"%s\"", wTokenText);
    const int32_t type = wTokenSymbol->number;
    wNextToken();
    return type;
}

bool wCodeEndsInCall(const wCode *code) {
    return code->lastOp == wOp::CALL || code->lastOp == wOp::CALLMETHOD || code->lastOp == wOp::CALLMYMETHOD;
}

void wCodeSetResults(wCode *code, int32_t results) {
    wPtrArraySet(code->words, code->words->count, wIntToPtr(results));
}

int32_t wCheckArgCount(const wSymbol *routine, int32_t count) {
    const char *name = routine->name;
    if (routine->optional || routine->varArgs) {
        if (count < routine->required)
            wErrorRaise(W_ERR_ARGCOUNT, "La rutina \"%s\" esperaba un numero mayor de argumentos (%d), no %d", name,
                        routine->required, count);
        if (!routine->varArgs && count > routine->required + routine->optional)
            wErrorRaise(W_ERR_ARGCOUNT, "La rutina \"%s\" esperaba un numero menor de argumentos (%d), no %d", name,
                        routine->required + routine->optional, count);
    } else if (count != routine->required) {
        wErrorRaise(W_ERR_ARGCOUNT, "La rutina \"%s\" esperaba %d argumentos, no %d", name, routine->required, count);
    }
    return count;
}

// ---- expressions ----

int wOperatorPrecedence(int32_t token) {
    const wOperatorRow *row = operatorOf(token);
    return row ? row->power : 0;
}

void wEmitOperator(wCode *left, wCodePtr right, int32_t token) {
    const wOperatorRow *row = operatorOf(token);
    if (row->opcode == kJumpIfFalse || row->opcode == kJumpIfTrue) {
        // The deciding operand is the value: left when it decides, else right.
        wLabelNew(wShortCircuitLabels);
        wCodeJumpTo(left, row->opcode == kJumpIfFalse ? wOp::JMPONF : wOp::JMPONT, wShortCircuitLabels);
        wCodeAdd(left, std::move(right));
        wLabelHere(left, wShortCircuitLabels);
        left->lastOp = wOp::NOOP;  // the right operand's call is no longer the last thing done
        return;
    }
    wCodeAdd(left, std::move(right));
    wCodeEmitOp(left, row->opcode);
}

wCodePtr wParseExpression(int power) {
    wNestingGuard nesting;
    wCodePtr left = wParseTerm();
    for (;;) {
        const int32_t op = wToken;
        const int p = wOperatorPrecedence(op);
        if (p <= power) return left;
        wNextToken();
        wSkipNewline();
        wEmitOperator(left.get(), wParseExpression(p), op);
    }
}

wCodePtr wParseTerm() {
    wNestingGuard nesting;
    switch (wToken) {
    case wTok::Not: case '!': return prefixed(wOp::NOT);
    case wTok::Inv: return prefixed(wOp::INV);
    case '+': return signedOperand(false);
    case '-': return signedOperand(true);
    default: break;
    }
    wCodePtr code;
    switch (isNewKeyword() ? wTok::New : wToken) {
    case wTok::New: code = newObject(wOp::NEW); break;
    case '(': code = parenthesised(); break;
    case '{': code = tableLiteral(); break;
    case '[': code = listLiteral(); break;
    case wTok::Class: code = newObject(wOp::NEWTEMP); break;
    case wTok::Function: case wTok::Builtin: code = wParseRoutineCall(1); break;
    case wTok::ChainCall: code = wParseMethodCall(); break;
    case wTok::Chain:
        code = wParseLvalue();
        wEmitMode(code.get(), wOp::GET);
        break;
    case wTok::UndeclaredCall:
        code = wParseRoutineCall(1);  // an inherited method, or an error
        break;
    default: {
        code = wCodeMake();
        wCode *c = code.get();
        if (const int32_t property = inheritedProperty()) {
            wCodeOp1(c, wOp::PROP, property);
            wEmitMode(c, wOp::GET);
            wNextToken();
            break;
        }
        switch (wToken) {
        case wTok::Undeclared:
            // Inside a Catch clause the category of the error is read as EXCEPTION; the
            // name means that wherever no variable of that name was declared first.
            if (std::strcmp(wTokenText, "exception") == 0) {
                wCodeEmitOp(c, wOp::EXCEPTION);
                break;
            }
            wEmitVariable(c, wVariableOrImplicit(wTokenText));
            wEmitMode(c, wOp::GET);
            break;
        case wTok::Variable: case wTok::Const:
            wEmitVariable(c, wTokenSymbol);
            wEmitMode(c, wOp::GET);
            break;
        case wTok::Me:
            if (!wCurrentClass)
                wErrorRaise(W_ERR_SYNTAX, "No se puede referenciar a Me desde fuera de una definicion de clase");
            wCodeOp1(c, wOp::ME, wOp::GET);
            break;
        case wTok::Constant: wCodeOp1(c, wOp::LITERAL, wTokenInt); break;
        case wTok::Hex: wCodeOp1(c, wOp::INT, wTokenInt); break;
        case wTok::Number: wEmitNumber(c, wTokenNumber); break;
        case wTok::String: wEmitString(c, wTokenText); break;
        case wTok::Nothing: wCodeEmitOp(c, wOp::NOTHING); break;
        default: wErrorRaise(W_ERR_SYNTAX, "Se esperaba una expresion");
        }
        wNextToken();
    }
    }
    while (wToken == '[') wCodeAdd(code.get(), indexSuffix());
    return code;
}

wCodePtr wParseArgList() {
    wPtrArrayPush(wArgCountStack, wIntToPtr(0));
    if (wToken != '(') wErrorRaise(W_ERR_SYNTAX, "Se esperaba un '('");
    wNextToken();
    wCodePtr code = wCodeMake();
    if (wToken != ')') wPtrArrayAddToTop(wArgCountStack, expressionList(code.get()));
    wExpectToken(')', "un parentesis cerrado \")\"");
    return code;
}

wCodePtr wParseRoutineCall(int32_t results) {
    const wSymbol *routine = wTokenSymbol;
    if (wToken == wTok::UndeclaredCall) {
        // Not declared as such: only a method inherited by the class being compiled.
        const wSymbol *cls = wSymbolAt(wCurrentClass);
        routine = cls ? wSymbolFindMember(cls, wTokenText) : nullptr;
        if (!routine) wErrorRaise(W_ERR_SYNTAX, "Se esperaba una expresion");
    }
    wNextToken();
    const bool myMethod = isMyMethod(routine);
    if (myMethod && wOptionStrict)
        wErrorRaise(W_ERR_SYNTAX, "Se esperaba \"Me.%s\", no \"%s\"", routine->name, routine->name);
    wExpectToken('(', "un paréntesis abierto \"(\""_cp);
    wCodePtr code = wCodeMake();
    int32_t argc = 0;
    if (wToken != ')') argc = expressionList(code.get());
    wExpectToken(')', "un paréntesis cerrado \")\""_cp);
    wCheckArgCount(routine, argc);
    if (myMethod) emitMyMethod(code.get(), routine, false, argc, results);
    else wEmitCall(code.get(), routine, argc, results);
    return code;
}

wCodePtr wParseLvalue() {
    wCodePtr code = wCodeMake();
    if (wToken == wTok::Chain) {
        wNextToken();
        if (wToken == wTok::Me) {
            wNextToken();
            code = meProperty();
        } else if (const int32_t property = inheritedProperty()) {
            wCodeOp1(code.get(), wOp::PROP, property);
            wNextToken();
        } else {
            const wSymbol *v = variableOfToken();
            if (!v) wErrorRaise(W_ERR_SYNTAX, "\"%s\" no es un lval valido", wTokenText);
            wEmitVariable(code.get(), v);
            wNextToken();
        }
    } else if (const int32_t property = inheritedProperty()) {
        wCodeOp1(code.get(), wOp::PROP, property);
        wNextToken();
    } else {
        const wSymbol *v = variableOfToken();
        if (!v) wErrorRaise(W_ERR_SYNTAX, "Se esperaba un nombre de variable, no \"%s\"", wTokenText);
        wEmitVariable(code.get(), v);
        wNextToken();
    }
    lvalueTail(code.get());
    return code;
}

wCodePtr wParseMethodCall() {
    wNextToken();  // the chain marker
    wCodePtr receiver;
    if (wToken == wTok::Me || wToken == wTok::MyBase) {
        const bool base = wToken == wTok::MyBase;
        const wSymbol *cls = wSymbolAt(wCurrentClass);
        if (!cls)
            wErrorRaise(W_ERR_SYNTAX, "No se puede referenciar a \"%s\" fuera de una definicion de clase", wTokenText);
        if (base) {
            if (!cls->superclass) wErrorRaise(W_ERR_SYNTAX, "La clase \"%s\" no es inherit de ninguna clase", cls->name);
            cls = wSymbolAt(cls->superclass);
        }
        wNextToken();
        if (wToken == wTok::Property && !base) {
            // Me.property.method(): the property is the receiver.
            receiver = meProperty();
        } else {
            if (wToken != wTok::Method) wErrorRaise(W_ERR_SYNTAX, "Se esperaba un nombre de método, no \"%s\""_cp, wTokenText);
            const wSymbol *method = wSymbolFindMember(cls, wTokenText);
            if (!method) wErrorRaise(W_ERR_SYNTAX, "No se encuentra el método %s:%s"_cp, cls->name, wTokenText);
            wNextToken();
            wCodePtr code = wParseArgList();
            const int32_t argc = static_cast<int32_t>(wPtrToInt(wPtrArrayPop(wArgCountStack)));
            // MyBase names the superclass's own method: bound now, even when virtual, or an
            // override calling its base would call itself.
            emitMyMethod(code.get(), method, base, argc, 1);
            return code;
        }
    } else if (wToken == wTok::Constant) {
        // An object constant (proyector, zsPosicionPorDefecto ...) has no variable to point
        // at: a hidden variable of the current scope holds it for the call.
        receiver = wCodeMake();
        wCodeOp1(receiver.get(), wOp::LITERAL, wTokenInt);
        const wSymbol *holder = wSymbolNewVariable("_receiver", 0);
        wEmitVariable(receiver.get(), holder);
        wEmitMode(receiver.get(), wOp::SET);
        wEmitVariable(receiver.get(), holder);
        wNextToken();
    } else {
        receiver = wParseLvalue();
    }
    lvalueTail(receiver.get());
    wEmitMode(receiver.get(), wOp::LVAL);
    if (wToken != wTok::Method) wErrorRaise(W_ERR_SYNTAX, "Se esperaaba un nombre de método, no \"%s\""_cp, wTokenText);
    wCodeOp1(receiver.get(), wOp::VIRTUAL, literalName(wTokenText));
    wNextToken();
    wCodePtr code = wParseArgList();
    const int32_t argc = static_cast<int32_t>(wPtrToInt(wPtrArrayPop(wArgCountStack)));
    wCodeAdd(code.get(), std::move(receiver));
    wCodeOp2(code.get(), wOp::CALLMETHOD, argc, 1);
    return code;
}
