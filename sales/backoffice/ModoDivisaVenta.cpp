#include "backoffice/ModoDivisaVenta.h"

#include <QSqlError>

#include "cambios/clsRegTS.h"
#include "clsDB.h"

ModoDivisaVenta::Resultado ModoDivisaVenta::Guardar(clsDB& db, qint32 idVenta, qint64 sello, qint32 modo,
                                                    qint64& selloNuevo, QString* error) {
  if (error) error->clear();
  qint32 n = 0;
  if (!db.EjecutarSQLParam(
          QStringLiteral("UPDATE Ventas SET ModoMostrarDivisa = ?, RWVS = RWVS + 1 WHERE idVenta = ? AND RWVS = ?"), &n,
          {modo, idVenta, sello}, {.avisarError = false})) {
    if (error) *error = db.UltimoError().text();
    return Resultado::Fallido;
  }
  if (n != 1) {
    if (error) *error = clsRegTS::TituloConflicto();
    return Resultado::Conflicto;
  }
  selloNuevo = sello + 1;
  return Resultado::Guardado;
}
