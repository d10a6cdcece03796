/*
 * Splits a script into lines and styles them in order, passing the end state of each line to the
 * next. lineas_ and estilos_ stay parallel, with one style per character kept.
 */
#include "editor/script/lineas_codigo.h"

DocumentoCodigo::DocumentoCodigo(std::string_view texto, const ConjuntosPalabras &conjuntos) {
    int estado = ESTADO_NORMAL;
    size_t i = 0;
    // The test comes last, so an empty text still has one empty line, and "a\n" has two: "a" and
    // "".
    do {
        size_t fin = texto.find('\n', i);
        if (fin == std::string_view::npos) fin = texto.size();
        std::string_view l = texto.substr(i, fin - i);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        lineas_.emplace_back(l);
        // The line end is styled with its line, so that a comment or a string state carries.
        std::string conFin = lineas_.back() + '\n';
        std::vector<uint8_t> estilos(conFin.size());
        estado = estilarTexto(conFin, estado, conjuntos, estilos.data());
        // Drops the style of the added line end.
        estilos.pop_back();
        estilos_.push_back(std::move(estilos));
        i = fin + 1;
    } while (i <= texto.size());
}

std::string DocumentoCodigo::linea(int n) const {
    return n >= 0 && n < numLineas() ? lineas_[static_cast<size_t>(n)] : std::string();
}

int DocumentoCodigo::estiloEn(int n, size_t columna) const {
    if (n < 0 || n >= numLineas()) return ESTILO_DEFECTO;
    const auto &e = estilos_[static_cast<size_t>(n)];
    return columna < e.size() ? e[columna] : int{ESTILO_DEFECTO};
}

size_t columnaComentarioQuitable(const LineasCodigo &lineas, int n) {
    const std::string l = lineas.linea(n);
    for (size_t p = l.find("//"); p != std::string::npos; p = l.find("//", p + 1))
        if (lineas.estiloEn(n, p) != ESTILO_CADENA) return p;
    return std::string::npos;
}
