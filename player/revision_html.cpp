#include "player/revision_html.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/text.h"
#include "player/limites.h"

namespace {

using Nombres = std::vector<std::string_view>;

bool entre(std::string_view nombre, const Nombres &lista) {
    return std::find(lista.begin(), lista.end(), nombre) != lista.end();
}

// Elements without content: they never hold what follows them.
const Nombres kVacios = {"area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr",
                             "img", "input", "isindex", "keygen", "link", "meta", "param", "source",
                             "spacer", "track", "wbr"};

// Elements whose content the view reads as text up to their end tag.
const Nombres kTextoCrudo = {"script", "style"};

const Nombres kListas = {"ul", "ol", "dir", "menu"};

// The elements HTML closes by themselves: a start tag of `abren` closes the nearest open
// element of `cierra` (and what it holds), unless an element of `dentro` comes first.
struct Cierre {
    Nombres abren;
    Nombres cierra;
    Nombres dentro;
};
const Cierre kCierres[] = {
    {{"li"}, {"li"}, kListas},
    {{"dt", "dd"}, {"dt", "dd"}, {"dl"}},
    {{"tr"}, {"tr"}, {"table"}},
    {{"td", "th"}, {"td", "th"}, {"tr", "table"}},
    {{"option"}, {"option"}, {"select"}},
    {{"p", "div", "table", "ul", "ol", "dl", "pre", "h1", "h2", "h3", "h4", "h5", "h6", "blockquote", "center",
      "form", "address", "dir", "menu"},
     {"p"},
     {"div", "td", "th", "li", "dd", "dt", "blockquote", "center", "table", "body", "form", "button"}},
};

// Numeric attributes and the largest value each keeps.
struct Tope {
    std::string_view atributo;
    int64_t maximo;
};
const Tope kTopes[] = {
    {"colspan", 1000},       {"rowspan", 1000},       {"size", 1000},          {"width", kLadoMaximo},
    {"height", kLadoMaximo}, {"cellpadding", 1000},   {"cellspacing", 1000},   {"border", 1000},
    {"hspace", kLadoMaximo}, {"vspace", kLadoMaximo}, {"marginwidth", 1000},   {"marginheight", 1000},
    {"leftmargin", 1000},    {"topmargin", 1000},
};

bool blanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

char minuscula(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string minusculas(std::string_view s) {
    std::string r(s);
    for (char &c : r) c = minuscula(c);
    return r;
}

// Where the text `buscado` (lower case) starts from `desde`, letters of any case; npos when
// it does not.
size_t buscarSinCaso(std::string_view texto, std::string_view buscado, size_t desde) {
    for (size_t i = desde; i + buscado.size() <= texto.size(); ++i) {
        size_t k = 0;
        while (k < buscado.size() && minuscula(texto[i + k]) == buscado[k]) ++k;
        if (k == buscado.size()) return i;
    }
    return std::string_view::npos;
}

struct Cambio {
    size_t pos, largo;
    std::string texto;
};

class Revision {
public:
    explicit Revision(const std::string &pagina) : p_(pagina) {}

    FalloHtml revisar() {
        size_t i = 0;
        while ((i = p_.find('<', i)) != std::string_view::npos) {
            if (p_.compare(i, 4, "<!--") == 0) {
                const size_t fin = p_.find("-->", i + 4);
                if (fin != std::string_view::npos) {
                    i = fin + 3;
                    continue;
                }
            }
            // The name runs to a blank or the '>'; a '<' with no '>' after it is text, and so
            // is all that follows.
            size_t q = i + 1;
            while (q < p_.size() && p_[q] != '>' && !blanco(p_[q])) ++q;
            const size_t fin = p_.find('>', q);
            if (fin == std::string_view::npos) break;
            if (++etiquetas_ > kEtiquetasMaximasHtml) return FalloHtml::Etiquetas;
            const std::string nombre = minusculas(p_.substr(i + 1, q - i - 1));
            i = fin + 1;
            if (nombre.empty() || nombre[0] == '!' || nombre[0] == '?') continue;
            if (nombre[0] == '/') {
                cerrar(nombre.substr(1));
                continue;
            }
            acotarAtributos(q, fin);
            // "<br/>": the view knows no element of that name.
            if (nombre.back() == '/' || entre(nombre, kVacios)) continue;
            cerrarImplicitos(nombre);
            if (!abrir(nombre)) return FalloHtml::Anidamiento;
            if (entre(nombre, kTextoCrudo)) {
                const size_t cierre = buscarSinCaso(p_, "</" + nombre, i);
                if (cierre != std::string_view::npos) i = cierre;
            }
        }
        return FalloHtml::Ninguno;
    }

    // The page with its numbers brought back.
    void aplicar(std::string &pagina) const {
        for (auto c = cambios_.rbegin(); c != cambios_.rend(); ++c) pagina.replace(c->pos, c->largo, c->texto);
    }

private:
    struct Abierto {
        std::string nombre;
        bool costoso;
    };

    bool abrir(const std::string &nombre) {
        int listas = 0;
        for (std::string_view l : kListas) listas += abiertos(l);
        const bool costoso = nombre == "pre" || (nombre == "li" && listas > 0);
        pila_.push_back({nombre, costoso});
        ++cuenta_[nombre];
        if (costoso) ++costosos_;
        return static_cast<int>(pila_.size()) <= kProfundidadMaximaHtml && costosos_ <= kProfundidadCostosaHtml;
    }

    int abiertos(std::string_view nombre) const {
        const auto it = cuenta_.find(std::string(nombre));
        return it == cuenta_.end() ? 0 : it->second;
    }

    void quitarUltimo() {
        const Abierto &a = pila_.back();
        --cuenta_[a.nombre];
        if (a.costoso) --costosos_;
        pila_.pop_back();
    }

    // An end tag closes the nearest open element of its name and what that holds; one
    // without such an element closes nothing.
    void cerrar(const std::string &nombre) {
        if (abiertos(nombre) == 0) return;
        while (!pila_.empty()) {
            const bool es = pila_.back().nombre == nombre;
            quitarUltimo();
            if (es) return;
        }
    }

    void cerrarImplicitos(const std::string &nombre) {
        for (const Cierre &c : kCierres) {
            if (!entre(nombre, c.abren)) continue;
            int cerrables = 0;
            for (std::string_view n : c.cierra) cerrables += abiertos(n);
            if (cerrables == 0) continue;
            for (size_t k = pila_.size(); k-- > 0;) {
                const std::string &abierto = pila_[k].nombre;
                if (entre(abierto, c.cierra)) {
                    while (pila_.size() > k) quitarUltimo();
                    break;
                }
                if (entre(abierto, c.dentro)) break;
            }
        }
    }

    // The attributes of the start tag between `desde` and the '>' at `fin`.
    void acotarAtributos(size_t desde, size_t fin) {
        size_t i = desde;
        while (i < fin) {
            while (i < fin && blanco(p_[i])) ++i;
            const size_t inicioNombre = i;
            while (i < fin && p_[i] != '=' && !blanco(p_[i])) ++i;
            const std::string atributo = minusculas(p_.substr(inicioNombre, i - inicioNombre));
            while (i < fin && blanco(p_[i])) ++i;
            if (i >= fin || p_[i] != '=') {
                if (atributo.empty()) ++i;
                continue;
            }
            ++i;
            while (i < fin && blanco(p_[i])) ++i;
            size_t inicio = i, final;
            if (i < fin && (p_[i] == '"' || p_[i] == '\'')) {
                const char comilla = p_[i];
                inicio = i + 1;
                final = p_.find(comilla, inicio);
                if (final == std::string_view::npos || final > fin) final = fin;
                i = std::min(final + 1, fin);
            } else {
                while (i < fin && !blanco(p_[i])) ++i;
                final = i;
            }
            for (const Tope &t : kTopes)
                if (t.atributo == atributo) acotarNumero(inicio, final, t.maximo);
        }
    }

    // A value that starts with a number (after blanks and a sign) keeps its sign and what
    // follows the digits; digits past the largest value become it.
    void acotarNumero(size_t inicio, size_t final, int64_t maximo) {
        size_t i = inicio;
        while (i < final && blanco(p_[i])) ++i;
        if (i < final && (p_[i] == '+' || p_[i] == '-')) ++i;
        const size_t digitos = i;
        int64_t valor = 0;
        for (; i < final && p_[i] >= '0' && p_[i] <= '9'; ++i) valor = std::min(valor * 10 + (p_[i] - '0'), maximo + 1);
        if (i == digitos || valor <= maximo) return;
        cambios_.push_back({digitos, i - digitos, std::to_string(maximo)});
    }

    std::string_view p_;
    int etiquetas_ = 0;
    std::vector<Abierto> pila_;
    std::unordered_map<std::string, int> cuenta_;
    int costosos_ = 0;
    std::vector<Cambio> cambios_;
};

}  // namespace

FalloHtml revisarHtml(std::string &pagina) {
    if (pagina.size() > kBytesMaximosHtml) return FalloHtml::Tamano;
    Revision r(pagina);
    const FalloHtml f = r.revisar();
    if (f == FalloHtml::Ninguno) r.aplicar(pagina);
    return f;
}

const char *motivoFalloHtml(FalloHtml fallo) {
    switch (fallo) {
    case FalloHtml::Tamano: return "es demasiado grande";
    case FalloHtml::Etiquetas: return "tiene demasiadas etiquetas";
    case FalloHtml::Anidamiento: return "anida demasiados elementos";
    case FalloHtml::Ninguno: break;
    }
    return "";
}

std::string paginaAvisoHtml(FalloHtml fallo) {
    return std::string("<html><body><p><b>Esta página no se puede mostrar:</b> "_cp) + motivoFalloHtml(fallo) +
           ".</p></body></html>";
}
