/*
 * Tells whether an item has an installation template and runs the options dialog for it, reading
 * the dialog back after it is accepted.
 */
#include "catalogo/ui/OpcionesInstalacionQt.h"

#include <QWidget>

#include "catalogo/AlmacenInstalaciones.h"
#include "catalogo/ui/frmOpcionesServCompPer.h"

OpcionesInstalacionQt::OpcionesInstalacionQt(std::shared_ptr<IUbicadorPrecio> precios, AlMostrar alMostrar)
    : precios_(std::move(precios)), alMostrar_(std::move(alMostrar)) {}

bool OpcionesInstalacionQt::TieneDefinicionInstalacion(clsDB& db, const QString& idItem) {
  return AlmacenInstalaciones(db).TienePlantilla(idItem);
}

bool OpcionesInstalacionQt::PedirOpciones(QObject* padre, clsDB& db, const QString& idItem, bool restaurar,
                                          const typeInstalacionServicio& previa, const Monto& cantidad,
                                          typeInstalacionServicio& resultado, Monto& piezas) {
  // Cleared before previa reaches the dialog, so the two must not be the same object. A refusal or
  // a cancel then returns an empty result.
  resultado = typeInstalacionServicio{};
  frmOpcionesServCompPer f(db, qobject_cast<QWidget*>(padre), precios_);
  if (!f.PrepararForm(idItem, restaurar, previa, cantidad)) return false;
  if (alMostrar_) alMostrar_(f);
  else f.exec();
  if (!f.SeAcepto()) return false;
  f.AplicarDescuento();
  resultado = f.Resultado();
  piezas = Monto::desdeEntero(f.Piezas());
  // An accepted dialog without lines gives false, although both outputs are already written.
  return !resultado.LineasInstalacion.empty();
}
