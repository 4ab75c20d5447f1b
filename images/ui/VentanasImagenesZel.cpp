#include "ui/VentanasImagenesZel.h"

#include <QApplication>

#include "clsZelImagenes.h"
#include "ui/frmBrowse.h"
#include "ui/frmImagenes.h"

namespace {
QWidget* dueno(IVentanaConImagen* ventana) {
  if (auto* w = dynamic_cast<QWidget*>(ventana)) return w;
  return QApplication::activeWindow();
}
}  // namespace

bool VentanasImagenesZel::FormularioImagen(IVentanaConImagen* ventana, QImage& imagen) {
  frmImagenes f(dueno(ventana));
  f.SetForm(ventana);
  f.SetpbFoto(imagen);
  f.Centrar();
  f.exec();
  if (!f.GetImagenModificada()) return false;
  f.GetpbFoto(imagen);
  return true;
}

int VentanasImagenesZel::FormExaminarImagen(clsZelImagenes& tienda, const QString& idOrigen, int idOrigenN,
                                            bool permitirEdicion) {
  frmBrowse f(QApplication::activeWindow());
  f.SetClase(tienda, tienda.OrigenImagen(), tienda.Modulo());
  f.EstablecerPermitirEdicion(permitirEdicion);
  f.idOrigenN = idOrigenN;
  f.idOrigen = idOrigen;
  f.LlenarForm(QString());
  f.exec();
  f.ObtenerImagenActual(true);
  return f.ImagenActual;
}
