// Owned texts and owned lists of the book model.
//
// `CadenaC` is one C string on the engine heap, owned by the record that holds it.
// `EnMontonMotor` puts the records that derive from it on the engine heap too.
// `ListaRegistros<T>` is a 1-based wPtrArray of records that it owns; `ListaTextos` is a
// 1-based wPtrArray of engine C strings that it owns. Copying either copies what it owns,
// so no record ever shares a text or a list with another.
#pragma once

#include <concepts>
#include <cstring>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/memory.h"

// A base for the records made by the thousand as a book is read (objects, their kind
// blocks, actions): their blocks come from the engine heap, as their texts and lists do,
// where small blocks are cut from large pages rather than asked of malloc one by one.
struct EnMontonMotor {
    static void *operator new(size_t bytes) { return wMemAllocBytes(bytes); }
    static void operator delete(void *bloque) { wMemFree(bloque); }
};

class CadenaC {
public:
    CadenaC() = default;
    CadenaC(const char *texto) { asignar(texto); }
    CadenaC(const CadenaC &o) { asignar(o.p_); }
    CadenaC(CadenaC &&o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    // Most texts of a key's values are never set: nothing to free, and no call.
    ~CadenaC() {
        if (p_) wMemFree(p_);
    }

    CadenaC &operator=(const CadenaC &o) {
        asignar(o.p_);
        return *this;
    }
    CadenaC &operator=(CadenaC &&o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    CadenaC &operator=(const char *texto) {
        asignar(texto);
        return *this;
    }

    // Never null: an unset text reads as "".
    const char *c_str() const { return p_ ? p_ : ""; }
    operator const char *() const { return c_str(); }
    bool vacia() const { return !p_ || !*p_; }
    size_t longitud() const { return p_ ? std::strlen(p_) : 0; }

    // A copy of the text (null is ""); the text may be this string's own.
    void asignar(const char *texto) {
        char *nuevo = texto && *texto ? wCStrDup(texto) : nullptr;
        wMemFree(p_);
        p_ = nuevo;
    }
    // A copy of bytes that need not end in a NUL (none: the text is empty).
    void copiar(std::string_view texto) {
        char *nuevo = nullptr;
        if (!texto.empty()) {
            nuevo = static_cast<char *>(wMemAllocBytes(texto.size() + 1));
            std::memcpy(nuevo, texto.data(), texto.size());
            nuevo[texto.size()] = '\0';
        }
        wMemFree(p_);
        p_ = nuevo;
    }
    // Takes over a string allocated on the engine heap.
    void tomar(char *heap) {
        wMemFree(p_);
        p_ = heap;
    }
    // The bytes, for changes in place (null while empty).
    char *datos() { return p_; }

    friend bool operator==(const CadenaC &a, const char *b) {
        return std::strcmp(a.c_str(), b ? b : "") == 0;
    }
    friend bool operator==(const CadenaC &a, const CadenaC &b) { return a == b.c_str(); }

private:
    char *p_ = nullptr;
};

template <class T>
class ListaRegistros {
public:
    ListaRegistros() = default;
    ListaRegistros(const ListaRegistros &o)
        requires std::copy_constructible<T>
        : ListaRegistros() {
        for (const T *r : o) agregar(std::make_unique<T>(*r));
    }
    ListaRegistros &operator=(const ListaRegistros &o)
        requires std::copy_constructible<T>
    {
        if (this != &o) {
            ListaRegistros copia(o);
            std::swap(a_, copia.a_);
        }
        return *this;
    }
    ~ListaRegistros() {
        vaciar();
        wPtrArrayFree(a_);
    }

    int cantidad() const { return a_ ? a_->count : 0; }
    // Record n (1-based), null outside 1..count.
    T *obt(int n) const { return a_ ? static_cast<T *>(wPtrArrayGet(a_, n)) : nullptr; }
    // Position of the record in the list, or -1.
    int posicion(const T *r) const {
        for (int i = 1; i <= cantidad(); ++i)
            if (a_->slots[i - 1] == r) return i;
        return -1;
    }

    T *agregar(std::unique_ptr<T> r) {
        if (!a_) a_ = wPtrArrayNew(kCapacidadInicial);
        T *p = r.release();
        wPtrArrayPush(a_, p);
        return p;
    }
    // Puts the record before position n (1..count), or at the end when n is count + 1.
    // Another n stores nothing: the record is dropped and null is returned.
    T *insertar(int n, std::unique_ptr<T> r) {
        if (n == cantidad() + 1) return agregar(std::move(r));
        if (n < 1 || n > cantidad()) return nullptr;
        T *p = r.release();
        wPtrArrayInsert(a_, n, p);
        return p;
    }
    // Takes record n out of the list and hands it over; null outside 1..count.
    std::unique_ptr<T> quitar(int n) {
        T *p = obt(n);
        if (p) wPtrArrayDelete(a_, n);
        return std::unique_ptr<T>(p);
    }
    // Replaces record n, dropping the old one; false (and the record dropped) outside.
    bool reemplazar(int n, std::unique_ptr<T> r) {
        if (n < 1 || n > cantidad()) return false;
        delete obt(n);
        wPtrArraySet(a_, n, r.release());
        return true;
    }
    void intercambiar(int n, int m) {
        if (n < 1 || n > cantidad() || m < 1 || m > cantidad()) return;
        std::swap(a_->slots[n - 1], a_->slots[m - 1]);
    }
    void vaciar() {
        while (cantidad() > 0) delete static_cast<T *>(wPtrArrayPop(a_));
    }

    // The list itself, for code that walks it as the engine's pointer array (null while
    // nothing was ever added).
    const wPtrArray *arreglo() const { return a_; }

    struct iterador {
        void *const *p;
        T *operator*() const { return static_cast<T *>(*p); }
        iterador &operator++() {
            ++p;
            return *this;
        }
        bool operator==(const iterador &) const = default;
    };
    iterador begin() const { return {a_ ? a_->slots : nullptr}; }
    iterador end() const { return {a_ ? a_->slots + a_->count : nullptr}; }

private:
    // Most lists stay empty (58 action lists per object, most never used): the array is
    // made by the first record added, small, and grows by doubling.
    static constexpr int kCapacidadInicial = 4;
    wPtrArray *a_ = nullptr;
};

class ListaTextos {
public:
    ListaTextos() : a_(wPtrArrayNew(4)) {}
    ListaTextos(const ListaTextos &o) : ListaTextos() {
        for (int i = 1; i <= o.cantidad(); ++i) agregar(o.obt(i));
    }
    ListaTextos &operator=(const ListaTextos &o) {
        if (this != &o) {
            ListaTextos copia(o);
            std::swap(a_, copia.a_);
        }
        return *this;
    }
    ~ListaTextos() {
        vaciar();
        wPtrArrayFree(a_);
    }

    int cantidad() const { return a_->count; }
    // Text n (1-based), null outside 1..count.
    const char *obt(int n) const { return static_cast<const char *>(wPtrArrayGet(a_, n)); }
    // Appends a copy of the text.
    void agregar(const char *texto) { wPtrArrayPush(a_, wCStrDup(texto)); }
    // Appends a string of the engine heap, taken over.
    void tomar(char *heap) { wPtrArrayPush(a_, heap); }
    // Replaces text n by a copy of the text; nothing outside 1..count.
    void reemplazar(int n, const char *texto) {
        if (n < 1 || n > a_->count) return;
        char *nuevo = wCStrDup(texto);
        wMemFree(a_->slots[n - 1]);
        a_->slots[n - 1] = nuevo;
    }
    void eliminar(int n) {
        if (n < 1 || n > a_->count) return;
        wMemFree(wPtrArrayGet(a_, n));
        wPtrArrayDelete(a_, n);
    }
    void intercambiar(int n, int m) {
        if (n < 1 || n > a_->count || m < 1 || m > a_->count) return;
        std::swap(a_->slots[n - 1], a_->slots[m - 1]);
    }
    void vaciar() {
        while (a_->count > 0) wMemFree(wPtrArrayPop(a_));
    }
    const wPtrArray *arreglo() const { return a_; }

private:
    wPtrArray *a_;
};
