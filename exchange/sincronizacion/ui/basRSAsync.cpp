/*
 * Reads a query through the modal frmAbrirRsFetch and copies rows, count and column names out of
 * it only once the reading has succeeded.
 */
#include "sincronizacion/ui/basRSAsync.h"

#include "sincronizacion/ui/frmAbrirRsFetch.h"

bool basRSAsync::AbrirRsAsincrono(QVector<QVector<QVariant>>& filas, const QString& Origen, qint64& numero,
                                  QStringList* columnas, clsDB* db, QString* error) {
  numero = -1;
  frmAbrirRsFetch f;
  f.PrepararApertura(Origen, db);
  f.exec();
  if (!f.TodoOK()) {
    if (error) *error = f.Error();
    return false;
  }
  numero = f.numeroRegistros();
  filas = f.RsResultado();
  if (columnas) *columnas = f.Columnas();
  return true;
}
