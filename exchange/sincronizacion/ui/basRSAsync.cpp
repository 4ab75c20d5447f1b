#include "sincronizacion/ui/basRSAsync.h"

#include "sincronizacion/ui/frmAbrirRsFetch.h"

bool basRSAsync::AbrirRsAsincrono(QVector<QVector<QVariant>>& filas, const QString& Origen, qint64& numero,
                                  QStringList* columnas) {
  numero = -1;
  frmAbrirRsFetch f;
  f.PrepararApertura(Origen);
  f.exec();
  if (!f.TodoOK()) return false;
  numero = f.numeroRegistros();
  filas = f.RsResultado();
  if (columnas) *columnas = f.Columnas();
  return true;
}
