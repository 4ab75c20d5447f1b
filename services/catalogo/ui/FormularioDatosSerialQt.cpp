/*
 * Lays out the descriptor form from a mask, loads a given serial's information, runs the form and
 * returns its values; a missing database, a mask that fails to load or a cancel gives false and
 * leaves valores untouched.
 */
#include "catalogo/ui/FormularioDatosSerialQt.h"

#include <QWidget>

#include "catalogo/ui/frmDescriptorServicio.h"
#include "nucleo/Core.h"

FormularioDatosSerialQt::FormularioDatosSerialQt(BaseDatos db, AlMostrar alMostrar)
    : db_(std::move(db)), alMostrar_(std::move(alMostrar)) {}

bool FormularioDatosSerialQt::Capturar(QObject* padre, const QString& mascara, const QString& serial,
                                       QStringList& valores) {
  clsDB* db = db_ ? db_() : Core::BaseDatosAplicacion();
  if (!db) return false;
  frmDescriptorServicio f(*db, qobject_cast<QWidget*>(padre));
  if (!f.CargarMascara(mascara)) return false;
  if (!serial.isEmpty()) f.CargarInfoSerial(serial);
  if (alMostrar_)
    alMostrar_(f);
  else
    f.exec();
  if (!f.SeAcepto()) return false;
  QStringList todos;
  qint32 n = 0;
  // If n comes back as 3, elements 1 to 3 are copied.
  f.CadenaResultanteValor(todos, n);
  // The form's list keeps an empty element in front of the first value.
  valores = todos.mid(1, n);
  return true;
}
