#include "opciones/TopeConsumidorFinal.h"

#include <QString>

#include "clsDB.h"

qint32 TopeConsumidorFinal::Unidades(clsDB& db) {
  qint32 tipo = 0, largo = 0;
  QString texto;
  if (!db.Get_Variable(QString::fromLatin1(kVariable), tipo, texto, largo)) return kPredeterminado;
  return largo < 0 ? 0 : largo;
}

bool TopeConsumidorFinal::Establecer(clsDB& db, qint32 unidades) {
  return db.Set_Variable(QString::fromLatin1(kVariable), 1, {}, unidades < 0 ? 0 : unidades);
}
