#include "ui/frmBrowse.h"

#include "clsZelImagenes.h"

frmBrowse::frmBrowse(QWidget* parent) : QDialog(parent) {}

frmBrowse::~frmBrowse() = default;

void frmBrowse::ObtenerImagenActual(bool) { ImagenActual = 0; }

void frmBrowse::SetClase(clsZelImagenes& C, int vOrigen, const QString& vModulo) {
  tienda_ = &C;
  OrigenImagen = vOrigen;
  Modulo = vModulo;
  C.SetFormOrigen(this);
}

void frmBrowse::LlenarForm(const QString&) {}
