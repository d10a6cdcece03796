// Answers to the main window's questions for tests in process: each question is recorded
// (kind, title and text) and answered from a queue the test fills, so that a command runs to
// its end without a modal loop. A question without an answer queued fails the test and is
// cancelled.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/dialog.h>

#include "editor/shell/dialogos.h"
#include "player/texto_wx.h"

class Respuestas : public Dialogos {
public:
    struct Pregunta {
        std::string clase;  // "texto", "caja", "ficheros", "carpeta"
        std::string titulo;
        std::string texto;
    };
    std::vector<Pregunta> vistas;
    std::deque<std::string> textos;              // text entries, files ("|" between several), folders
    std::deque<int> botones;                     // wxYES, wxNO, wxCANCEL for question boxes

    std::optional<std::string> pedirTexto(wxWindow *, const std::string &mensaje, const std::string &titulo) override {
        vistas.push_back({"texto", titulo, mensaje});
        return siguiente();
    }
    int preguntar(wxWindow *, const std::string &texto, const std::string &titulo, long estilo) override {
        vistas.push_back({"caja", titulo, texto});
        if (!(estilo & (wxYES_NO | wxCANCEL))) return wxOK;
        if (botones.empty()) {
            ADD_FAILURE() << "no answer for \"" << texto << "\"";
            return wxCANCEL;
        }
        const int b = botones.front();
        botones.pop_front();
        return b;
    }
    std::vector<std::string> elegirFicheros(wxWindow *, const std::string &mensaje, const std::string &, bool) override {
        vistas.push_back({"ficheros", mensaje, ""});
        std::vector<std::string> r;
        if (std::optional<std::string> t = siguiente()) {
            size_t inicio = 0;
            for (size_t p; (p = t->find('|', inicio)) != std::string::npos; inicio = p + 1) r.push_back(t->substr(inicio, p - inicio));
            r.push_back(t->substr(inicio));
        }
        return r;
    }
    std::string elegirCarpeta(wxWindow *, const std::string &mensaje) override {
        vistas.push_back({"carpeta", mensaje, ""});
        return siguiente().value_or("");
    }
    // An own dialog runs its `responder` (which may fill its controls and end it) instead of
    // a modal loop; without one it is cancelled.
    std::function<int(wxDialog &)> responder;
    int mostrarModal(wxDialog &dialogo) override {
        vistas.push_back({"dialogo", deWx(dialogo.GetTitle()), ""});
        return responder ? responder(dialogo) : wxID_CANCEL;
    }
    // The titles and texts of the boxes seen, as "titulo: texto", and forgets them.
    std::vector<std::string> cajas() {
        std::vector<std::string> r;
        for (const Pregunta &p : vistas)
            if (p.clase == "caja") r.push_back(p.titulo + ": " + p.texto);
        vistas.clear();
        return r;
    }

private:
    std::optional<std::string> siguiente() {
        if (textos.empty()) {
            ADD_FAILURE() << "no answer queued";
            return std::nullopt;
        }
        std::string t = textos.front();
        textos.pop_front();
        if (t == "<cancelar>") return std::nullopt;
        return t;
    }
};

// Cancels every question without a word: for tests that press keys whose commands ask.
class Cancelador : public Dialogos {
public:
    std::optional<std::string> pedirTexto(wxWindow *, const std::string &, const std::string &) override {
        return std::nullopt;
    }
    int preguntar(wxWindow *, const std::string &, const std::string &, long estilo) override {
        return (estilo & wxCANCEL) ? wxCANCEL : (estilo & wxYES_NO) ? wxNO : wxOK;
    }
    std::vector<std::string> elegirFicheros(wxWindow *, const std::string &, const std::string &, bool) override {
        return {};
    }
    std::string elegirCarpeta(wxWindow *, const std::string &) override { return std::string(); }
    int mostrarModal(wxDialog &) override { return wxID_CANCEL; }
};
