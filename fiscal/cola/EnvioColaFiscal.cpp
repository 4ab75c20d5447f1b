/*
 * Puts a sale's document into the queue table and tells the operator how it went. A lookup before
 * the insert catches the ordinary duplicate, and the same lookup after a failed insert tells a
 * lost race from a real database error. Refusals go through one routine that keeps the reason,
 * logs the error marker and shows the message.
 */
#include "cola/EnvioColaFiscal.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "mensajes/ServicioMensajes.h"

namespace {
const QString kYaEnCola =
    QStringLiteral("Esta venta ya está en cola de impresión. No se puede volver a enviar a cola.");
}  // namespace

void EnvioColaFiscal::log(const QString& texto) const {
  if (Log) Log(texto);
}

// The return value says whether the query ran and enCola holds the answer, so callers have to test
// both.
bool EnvioColaFiscal::EnCola(qint32 idVenta, bool esAnulacion, bool& enCola) {
  enCola = false;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idVenta FROM ColaImpresionFiscal WHERE idVenta = ? AND EsAnulacion = ?"),
                        {idVenta, esAnulacion ? 1 : 0}, {.soloAvance = true, .avisarError = false}))
    return false;
  enCola = !rs.Eof();
  return true;
}

bool EnvioColaFiscal::rechazar(const QString& motivo, int estilo) {
  motivo_ = motivo;
  log(QStringLiteral("...ERROR"));
  ServicioMensajes::MsgBox(motivo, vb::OKOnly | estilo);
  return false;
}

bool EnvioColaFiscal::EnviarVentaACola(qint32 idVenta, bool esAnulacion, const QString& idEstacion,
                                       qint32 tipoDocumento) {
  // Reduces the kind to two values: an annulment passed with kFactura is filed as 6, and an
  // unknown kind without annulment as 0.
  const qint32 tipo = esAnulacion || tipoDocumento == kNotaCredito ? kNotaCredito : kFactura;
  motivo_.clear();
  log(QStringLiteral("Enviando impresión a cola"));
  bool enCola = false;
  // A lookup that fails does not stop the sale; the insert below then decides.
  if (EnCola(idVenta, esAnulacion, enCola) && enCola) return rechazar(kYaEnCola, vb::Exclamation);
  const clsSQLSyntaxEngine s(db_.SintaxisSQL());
  // A blank station is bound as a null string, so the column gets NULL and not empty text.
  const QString estacion = idEstacion.trimmed();
  qint32 filas = 0;
  const bool ok = db_.EjecutarSQLParam(
      QStringLiteral("INSERT INTO ColaImpresionFiscal (idVenta, EsAnulacion, Tipo, idEstacion, Fecha, EnUso) VALUES (?, ?, ?, ?, ") +
          s.AhoraServidor() + QStringLiteral(", 0)"),
      &filas,
      {idVenta, esAnulacion ? 1 : 0, tipo,
       estacion.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(estacion)},
      {.avisarError = false});
  if (ok && filas == 1) {
    log(QStringLiteral("...OK"));
    ServicioMensajes::MsgBox(QStringLiteral("Emisión de documento enviada a Cola de Impresión Fiscal"),
                             vb::OKOnly | vb::Information, Titulo);
    return true;
  }
  // Two stations queueing the same sale at once: the key refused the second.
  if (EnCola(idVenta, esAnulacion, enCola) && enCola) return rechazar(kYaEnCola, vb::Exclamation);
  return rechazar(QStringLiteral("No se pudo enviar la venta a la cola de impresión fiscal: ") +
                      db_.UltimoError().text(),
                  vb::Critical);
}
