/*
 * Deletes the serial records behind a posted goods exit, and reports how many rows went. Control
 * runs through checks that write nothing, then one question, then a transaction that first
 * collects the matching rows and afterwards deletes them one at a time. The result is filled along
 * the way, with ok set only at the very end, so an early return can never look like success.
 */
#include "mercancia/LiberacionSerialesSalida.h"

#include <QList>
#include <QVariant>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "mercancia/EncabezadoMercanciaLeido.h"
#include "mercancia/LecturaEncabezadoMercancia.h"

namespace {

const QString kTablaSeriales = QStringLiteral("MovimientoInventario_Seriales_A");
constexpr qint32 kTipoEventoSeriales = 2;

}  // namespace

QString LiberacionSerialesSalida::Pregunta() {
  return QStringLiteral("¿Seguro desea liberar los seriales de esta salida? Podrán ingresarse de nuevo.");
}

LiberacionSerialesSalida::Resultado LiberacionSerialesSalida::Liberar(
    qint32 idEgreso, const std::function<bool(const QString&)>& confirmar) {
  Resultado r;
  // Comes first because the query and the deletes further down both name this table.
  if (!db_.ExisteTabla(kTablaSeriales)) {
    r.mensaje = QStringLiteral("La liberación de seriales no está disponible en esta instalación.");
    return r;
  }
  // An unset permission check refuses, whereas an unset confirmar below counts as a yes.
  if (!permiso_ || !permiso_(kPermisoLiberar)) {
    r.mensaje = QStringLiteral("No tiene permiso para liberar los seriales de una salida.");
    return r;
  }
  EncabezadoMercanciaLeido e;
  if (!LecturaEncabezadoMercancia::Leer(db_, false, idEgreso, e, r.mensaje)) return r;
  // A voided exit gets the voided message even if it was posted too, since that flag picks the
  // text.
  if (!e.DocumentoRealizado || e.DocumentoAnulado) {
    r.mensaje = e.DocumentoAnulado ? QStringLiteral("La salida está anulada: sus seriales no se liberan.")
                                   : QStringLiteral("La salida no ha sido validada: no tiene seriales que liberar.");
    return r;
  }
  if (confirmar && !confirmar(Pregunta())) {
    r.cancelado = true;
    return r;
  }
  // The same serial number of another article is another unit: only the
  // records of the exit's own articles go.
  const QString consulta =
      QStringLiteral("SELECT DISTINCT S2.idMovimientoInventario, S2.Serial FROM ") + kTablaSeriales +
      QStringLiteral(" S INNER JOIN MovimientoInventario_A M ON M.idMovimientoInventario = S.idMovimientoInventario "
                     "INNER JOIN MovimientoInventario_A M2 ON M2.idItem = M.idItem INNER JOIN ") +
      kTablaSeriales +
      QStringLiteral(" S2 ON S2.idMovimientoInventario = M2.idMovimientoInventario AND S2.Serial = S.Serial WHERE "
                     "M.Tipo = 1 AND M.idEgreso = ?");
  qint32 n = 0;
  const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
    // The transaction body can run again after a deadlock, so the count restarts; otherwise rows
    // of an undone attempt would be added in.
    n = 0;
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs, consulta, {idEgreso}, {.soloAvance = true, .avisarError = false})) {
      r.mensaje = db_.UltimoError().text();
      return false;
    }
    // The rows are copied out and the recordset closed before deleting, because the query reads
    // the same table the deletes change. If the exit moved article A with serial 77, the list
    // holds 77 under each movement of A that recorded it, but not 77 of article B.
    QList<QVariantList> filas;
    for (; !rs.Eof(); rs.MoveNext())
      filas << QVariantList{rs.Valor(QStringLiteral("idMovimientoInventario")), rs.Valor(QStringLiteral("Serial"))};
    rs.Close();
    for (const QVariantList& f : filas) {
      qint32 una = 0;
      if (!db_.EjecutarSQLParam(QStringLiteral("DELETE FROM ") + kTablaSeriales +
                                    QStringLiteral(" WHERE idMovimientoInventario = ? AND Serial = ?"),
                                &una, f, {.avisarError = false})) {
        r.mensaje = db_.UltimoError().text();
        return false;
      }
      // Adds the rows really deleted, not the pairs listed.
      n += una;
    }
    return true;
  });
  if (fin != clsDB::FinTransaccion::Confirmada) {
    // The body leaves no message when the commit itself fails, hence the two fallbacks.
    if (r.mensaje.trimmed().isEmpty()) r.mensaje = db_.UltimoError().text();
    if (r.mensaje.trimmed().isEmpty()) r.mensaje = QStringLiteral("No se pudieron liberar los seriales.");
    return r;
  }
  RegistroServicios::obtener<ServiciosSeguridad>()->RegistrarEvento(
      kTipoEventoSeriales, QStringLiteral("DESER"),
      QStringLiteral("Serial desincorporado Salida: ") + QString::number(idEgreso), idEgreso, {}, 0, &db_);
  // An exit without serial records also ends here, with 0 released.
  r.ok = true;
  r.liberados = n;
  r.mensaje = QStringLiteral("Seriales liberados: ") + QString::number(n) + QLatin1Char('.');
  return r;
}
