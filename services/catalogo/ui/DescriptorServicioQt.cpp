/*
 * Runs a descriptor form laid out from a mask, modally or through the callback, and returns its
 * text and auxiliary string once it is accepted.
 */
#include "catalogo/ui/DescriptorServicioQt.h"

#include <QWidget>

#include "catalogo/ui/frmDescriptorServicio.h"
#include "nucleo/Core.h"

DescriptorServicioQt::DescriptorServicioQt(BaseDatos db, AlMostrar alMostrar)
    : db_(std::move(db)), alMostrar_(std::move(alMostrar)) {}

bool DescriptorServicioQt::PedirDescriptorServicio(QObject* padre, const QString& mascara, QString& texto,
                                                   QString& auxiliar) {
  clsDB* db = db_ ? db_() : Core::BaseDatosAplicacion();
  if (!db) return false;
  frmDescriptorServicio f(*db, qobject_cast<QWidget*>(padre));
  f.CargarMascara(mascara);
  if (alMostrar_)
    alMostrar_(f);
  else
    f.exec();
  // Both outputs are written past this point, so a cancel leaves the caller's strings untouched.
  if (!f.SeAcepto()) return false;
  QStringList valores;
  qint32 n = 0;
  texto = f.CadenaResultanteValor(valores, n);
  auxiliar = f.Aux01String();
  return true;
}
