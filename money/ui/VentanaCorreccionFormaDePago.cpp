/*
 * Passes a correction's steps to one window held for this object's life, so the choice can still
 * be read after the modal window closes.
 */
#include "ui/VentanaCorreccionFormaDePago.h"

#include "pos/ui/frmCambioFormaDePago.h"

VentanaCorreccionFormaDePago::VentanaCorreccionFormaDePago(clsDB& db, SesionCaja sesion, QWidget* dueno)
    : ventana_(std::make_unique<frmCambioFormaDePago>(&db, std::move(sesion), dueno)) {}

// Defined here because unique_ptr needs the complete window type to delete it, and the header only
// forward-declares it.
VentanaCorreccionFormaDePago::~VentanaCorreccionFormaDePago() = default;

bool VentanaCorreccionFormaDePago::LlenarCodigo(const QString& idCaja) { return ventana_->LlenarCodigo(idCaja); }

bool VentanaCorreccionFormaDePago::Mostrar() {
  ventana_->exec();
  return ventana_->SeAcepto();
}

CambioFormaDePago::Eleccion VentanaCorreccionFormaDePago::Elegida() const { return ventana_->Eleccion(); }
