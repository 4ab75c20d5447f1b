#include "opciones/AvisosSMSServicios.h"

#include <QString>

#include "clsDB.h"

namespace {
const QString kVariable = QStringLiteral("SRVAVISOSSMS");
}  // namespace

bool AvisosSMSServicios::Activos(clsDB& db) {
  qint32 tipo = 0;
  qint32 largo = 0;
  QString texto;
  return db.Get_Variable(kVariable, tipo, texto, largo) && largo == 1;
}

bool AvisosSMSServicios::Activar(clsDB& db, bool activos) { return db.Set_Variable(kVariable, 1, {}, activos ? 1 : 0); }
