/*
 * Presets the service parameters dialog and shows it, modally or through the callback; CargarFicha
 * comes last because it reads the item, department and edit flag set before it.
 */
#include "catalogo/ui/ParametrosServicioItemQt.h"

#include <QWidget>

#include "catalogo/ui/frmDLGParametrosServicioItem.h"

void ParametrosServicioItemQt::Mostrar(QObject* padre, clsDB& db, const QString& idItem,
                                       const QString& idDepartamento, bool permitirEdicion) {
  frmDLGParametrosServicioItem f(db, qobject_cast<QWidget*>(padre));
  f.setIdItem(idItem);
  f.PermitirEdicion = permitirEdicion;
  f.setIdDepartamento(idDepartamento);
  f.CargarFicha();
  if (alMostrar_)
    alMostrar_(f);
  else
    f.exec();
}
