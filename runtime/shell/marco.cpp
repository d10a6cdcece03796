/*
 * Wires the page view into the frame and, on destruction, raises cerrandoMarco before the base
 * class destroys the child controls, so a selection they report on the way out runs no routine.
 */
#include "runtime/shell/marco.h"

#include "objects/tipos.h"
#include "player/proyector.h"
#include "player/reproductor.h"
#include "runtime/shell/despachador.h"

MyFrame::MyFrame(Sesion &sesion)
    : wxFrame(nullptr, wxID_ANY, wxString(), wxPoint(0, 0), wxSize(20, 20), wxBORDER_NONE | wxFRAME_SHAPED, wxASCII_STR("frame")) {
    Centre(wxBOTH);
    proyector_ = new Proyector(this, sesion, wxID_ANY, wxPoint(0, 0), wxSize(800, 600));
    proyector_->estDespachador(despacharEvento);
    proyector_->estFabricaObjetos(crearObjetoDeRegistro);
    marcoAplicacion = this;
}

MyFrame::~MyFrame() {
    cerrandoMarco = 1;
    if (marcoAplicacion == this) marcoAplicacion = nullptr;
}
