/*
 * Guards a register through single-row updates on CajasEstado, where the count of changed rows
 * tells who won. Tomar raises the counter of an open row; when none matches it asks Leer, which
 * makes a missing row from the register's movements, and then tries once more. Leer also hands out
 * the counter that Abrir and Cerrar need back. What Tomar holds lasts only as long as the caller's
 * transaction, which must already be open.
 */
#include "caja/BloqueoCaja.h"

#include <QVariant>

#include "caja/CajaVentas.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "nucleo/Core.h"

namespace {

constexpr int kTextoCajaCerrada = 35298;
constexpr int kTituloCajaCerrada = 35297;

}  // namespace

BloqueoCaja::BloqueoCaja(clsDB& db, SesionCaja sesion, CacheCaja& cache)
    : db_(db), sesion_(std::move(sesion)), cache_(cache) {}

QString BloqueoCaja::TextoCajaCerrada(const QString& idCaja) {
  return Core::CargarTextoRecurso(kTituloCajaCerrada) + QStringLiteral(" (") + idCaja + QStringLiteral("): ") +
         Core::CargarTextoRecurso(kTextoCajaCerrada);
}

// True only when exactly one row changed. A failed statement and a row that no longer matches both
// give false, so callers of Abrir and Cerrar cannot tell one from the other.
bool BloqueoCaja::cambiar(const QString& sql, const QVariantList& valores) {
  qint32 n = 0;
  return db_.EjecutarSQLParam(sql, &n, valores, {.avisarError = false}) && n == 1;
}

QString BloqueoCaja::Tomar(const QString& idCaja) {
  const QString caja = idCaja.isEmpty() ? CajaVentas(db_, sesion_, cache_).CajaEstacion(false) : idCaja;
  const QString sql = QStringLiteral(
                          "UPDATE CajasEstado SET RWVS = RWVS + 1 WHERE idCompania = ? AND idSedeCompania = ? AND "
                          "idCaja = ? AND Abierta = ") +
                      db_.Sintaxis().sTrue();
  const QVariantList valores{sesion_.idCompania, sesion_.idSedeCompania, caja};
  qint32 n = 0;
  if (!db_.EjecutarSQLParam(sql, &n, valores, {.avisarError = false}))
    return QStringLiteral("No se pudo reservar la caja ") + caja + QStringLiteral(": ") + db_.UltimoError().text();
  if (n == 1) return {};
  // No open row: either the register is closed, or it has no row yet.
  const std::optional<Estado> e = Leer(caja);
  if (!e) return QStringLiteral("No se pudo leer el estado de la caja ") + caja + QLatin1Char('.');
  if (!e->Abierta) return TextoCajaCerrada(caja);
  // Reached when Leer has just made the row, or another station opened the register after the
  // first update. With no row, a newest opening 120 and a newest closing 97, the first update
  // changes 0 rows, Leer leaves an open row and this one changes 1. If the register closes in
  // between, none changes and it is reported as closed.
  if (!db_.EjecutarSQLParam(sql, &n, valores, {.avisarError = false}) || n != 1) return TextoCajaCerrada(caja);
  return {};
}

std::optional<BloqueoCaja::Estado> BloqueoCaja::Leer(const QString& idCaja) {
  const QVariantList clave{sesion_.idCompania, sesion_.idSedeCompania, idCaja};
  // Two passes at most: the first may have to make the row, the second only reads it back, so a
  // row that still does not show ends the call.
  for (int intento = 0; intento < 2; ++intento) {
    clsRecordset rs;
    if (!db_.AbrirRsParam(rs,
                          QStringLiteral("SELECT Abierta, RWVS FROM CajasEstado WHERE idCompania = ? AND "
                                         "idSedeCompania = ? AND idCaja = ?"),
                          clave, {.avisarError = false}))
      return std::nullopt;
    if (!rs.Eof()) return Estado{rs.Logico(QStringLiteral("Abierta")), rs.Entero(QStringLiteral("RWVS"))};
    if (intento > 0) return std::nullopt;
    // The first question about this register: its state from its movements,
    // as every station reads it.
    const std::optional<bool> abierta = CajaVentas(db_, sesion_, cache_).EstadoCajaActual(idCaja);
    if (!abierta) return std::nullopt;
    // Another station may make the row meanwhile: it is made only when
    // still missing (never doomed by a duplicate), marked open only while
    // nobody has changed it yet, and read again either way.
    const clsSQLSyntaxEngine& s = db_.Sintaxis();
    const QString q = QStringLiteral("?");
    // Only the key is given, so the counter and state of a new row come from the table's defaults;
    // the update below matches only 0 and closed.
    if (!db_.EjecutarSQLParam(s.SentenciaUpsert(QStringLiteral("CajasEstado"),
                                                {{QStringLiteral("idCompania"), q},
                                                 {QStringLiteral("idSedeCompania"), q},
                                                 {QStringLiteral("idCaja"), q}},
                                                {}),
                              nullptr, clave, {.avisarError = false}))
      return std::nullopt;
    if (*abierta &&
        !db_.EjecutarSQLParam(QStringLiteral("UPDATE CajasEstado SET Abierta = ") + s.sTrue() +
                                  QStringLiteral(" WHERE idCompania = ? AND idSedeCompania = ? AND idCaja = ? AND "
                                                 "RWVS = 0 AND Abierta = ") +
                                  s.sFalse(),
                              nullptr, clave, {.avisarError = false}))
      return std::nullopt;
  }
  return std::nullopt;
}

bool BloqueoCaja::Abrir(const QString& idCaja, qint32 rwvsLeido) {
  return cambiar(QStringLiteral("UPDATE CajasEstado SET Abierta = ") + db_.Sintaxis().sTrue() +
                     QStringLiteral(", RWVS = RWVS + 1 WHERE idCompania = ? AND idSedeCompania = ? AND idCaja = ? AND "
                                    "RWVS = ? AND Abierta = ") +
                     db_.Sintaxis().sFalse(),
                 {sesion_.idCompania, sesion_.idSedeCompania, idCaja, rwvsLeido});
}

// A dialogue that read counter 7 closes only while the row still holds 7, and leaves 8. A sale
// taken meanwhile through Tomar has already made it 8, so nothing changes and the dialogue needs a
// new reading.
bool BloqueoCaja::Cerrar(const QString& idCaja, qint32 rwvsLeido) {
  return cambiar(QStringLiteral("UPDATE CajasEstado SET Abierta = ") + db_.Sintaxis().sFalse() +
                     QStringLiteral(", RWVS = RWVS + 1 WHERE idCompania = ? AND idSedeCompania = ? AND idCaja = ? AND "
                                    "RWVS = ? AND Abierta = ") +
                     db_.Sintaxis().sTrue(),
                 {sesion_.idCompania, sesion_.idSedeCompania, idCaja, rwvsLeido});
}
