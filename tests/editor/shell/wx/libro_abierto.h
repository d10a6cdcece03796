// The real main window with a copy of the fixture book "cuento" open (folder form) and its
// questions answered by a script (respuestas.h); whatever the test leaves open closes
// without a question.
#pragma once

#include <filesystem>
#include <memory>

#include "editor/common/ids_comandos.h"
#include "tests/editor/shell/wx/entorno.h"
#include "tests/editor/shell/wx/respuestas.h"

class LibroAbiertoPrueba : public VentanaPrueba {
protected:
    void SetUp() override {
        VentanaPrueba::SetUp();
        auto respuestas = std::make_unique<Respuestas>();
        r = respuestas.get();
        v->estDialogos(std::move(respuestas));
        std::filesystem::copy(std::filesystem::path(TARVO_TEST_DATA) / "book/fixtures/cuento", libros.path,
                              std::filesystem::copy_options::recursive);
        r->textos.push_back(libros.folder() + "cuento.qbk");
        v->ejecutarComando(ID_ABRIR);
    }
    void TearDown() override {
        v->estModificado(false);
        r->botones = {wxYES};
        if (v->estado.libroAbierto) v->ejecutarComando(ID_CERRAR);
        // The folders of the test go: the process leaves them first.
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        VentanaPrueba::TearDown();
    }

    Respuestas *r = nullptr;
    TempFolder libros;  // the book's folder
};
