/*
 * Writes and consults the table of responses the point owes the service. One method inserts a row
 * for a transaction handled here; the other looks for such a row before a download, so that the
 * same transaction is not brought in twice. Both work on the processor's connection.
 */
#include "intercambio/RespuestasTransaccion.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "estacion/InstanciaDB.h"
#include "intercambio/SincronizacionXML.h"

bool RespuestasTransaccion::RegistrarRespuestaTransaccion(SincronizacionXML& r, const QString& tipo,
                                                          qint32 resultado, qint32 codigoLargo,
                                                          const QString& codigoString) {
  clsDB& db = r.DB();
  qint32 filas = 0;
  return db.EjecutarSQLParam(QStringLiteral("INSERT INTO ecRespuestaTransaccion (idRespuesta, Tipo, Resultado, "
                                            "CodigoLargo, CodigoString, Entregado, Fecha, Reintentos) VALUES "
                                            "(?, ?, ?, ?, ?, 0, ") +
                                 db.Sintaxis().AhoraServidor() + QStringLiteral(", 0)"),
                             &filas, {InstanciaDB::NuevoGUID(), tipo, resultado, codigoLargo, codigoString},
                             {.avisarError = false}) &&
         filas == 1;
}

// Types other than 0 get false at once, with no query and no message. For type 0 a recorded row
// with the same CodigoLargo refuses the download, whatever its Resultado; codigoString plays no
// part. `avisar` only decides whether the refusal is explained in the activity text.
bool RespuestasTransaccion::TransaccionNoDescargadaOK(SincronizacionXML& r, qint32 tipo, qint32 codigoLargo,
                                                      const QString& codigoString, bool avisar) {
  (void)codigoString;
  if (tipo != 0) return false;
  clsRecordset rs;
  // Tipo is bound as the text "0" because RegistrarRespuestaTransaccion stores it from a string.
  const bool hay = r.DB().AbrirRsParam(rs,
                                       QStringLiteral("SELECT COUNT(*) AS N FROM ecRespuestaTransaccion WHERE Tipo = ? "
                                                      "AND CodigoLargo = ?"),
                                       {QStringLiteral("0"), codigoLargo}, {.soloAvance = true, .avisarError = false}) &&
                   !rs.Eof() && rs.Largo(QStringLiteral("N")) > 0;
  if (!hay) return true;
  if (avisar) {
    r.AgregarLineaProceso(QStringLiteral("Esta transacción ya fue descargada con anterioridad."), true);
    r.AgregarLineaProceso(QStringLiteral("No puede volver a descargarse."), true);
  }
  return false;
}
