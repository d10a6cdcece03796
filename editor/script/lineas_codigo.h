// Lines of a script as the code assistance reads them: the text of each line and the style
// of each of its characters. The window reads them from its code control; the scan of the
// book's scripts reads a DocumentoCodigo, styled by the same function, without a control.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/script/estilo_codigo.h"

class LineasCodigo {
public:
    virtual ~LineasCodigo() = default;
    virtual int numLineas() const = 0;
    // Line n (0-based) without its line end; "" outside the text.
    virtual std::string linea(int n) const = 0;
    // The style of character `columna` of line n; ESTILO_DEFECTO outside.
    virtual int estiloEn(int n, size_t columna) const = 0;
};

class DocumentoCodigo : public LineasCodigo {
public:
    // The text split at "\n" (a "\r" before it is dropped) and styled from the normal state.
    DocumentoCodigo(std::string_view texto, const ConjuntosPalabras &conjuntos);
    int numLineas() const override { return static_cast<int>(lineas_.size()); }
    std::string linea(int n) const override;
    int estiloEn(int n, size_t columna) const override;

private:
    std::vector<std::string> lineas_;
    std::vector<std::vector<uint8_t>> estilos_;
};

// Column of the first "//" of line n that does not lie in a string, or npos: the comment
// mark that uncommenting removes ("a = 1 // x // y" gives 6; in print "http://x" none).
size_t columnaComentarioQuitable(const LineasCodigo &lineas, int n);
