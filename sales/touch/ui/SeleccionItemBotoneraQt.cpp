/*
 * Runs the picker modally and returns its answer, which is empty when it closes without a choice;
 * with no database the base class answers instead.
 */
#include "SeleccionItemBotoneraQt.h"

#include <QPointer>

#include "clsDB.h"
#include "frmBotoneraItems.h"
#include "nucleo/Core.h"

QString SeleccionItemBotoneraQt::SeleccionarItemBotonera(bool soloServicio, QWidget* dueno) {
  clsDB* db = Core::BaseDatosAplicacion();
  if (!db) return SeleccionItemBotonera::SeleccionarItemBotonera(soloServicio, dueno);
  // The owner may destroy the dialog during exec; the QPointer then reads null.
  QPointer<frmBotoneraItems> f = new frmBotoneraItems(*db, dueno);
  f->SoloServicio(soloServicio);
  f->exec();
  QString r;
  if (f) {
    r = f->Respuesta();
    delete f;
  }
  return r;
}
