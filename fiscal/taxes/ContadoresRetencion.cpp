#include "taxes/ContadoresRetencion.h"

#include <QSqlRecord>

#include <limits>

#include "clsDB.h"
#include "clsRecordset.h"
#include "taxes/QuincenaRetencion.h"

namespace {

const QString kDonde = QStringLiteral(" WHERE idCompania = ? AND Tipo = ? AND Periodo = ?");

// The first day of the month of a period "YYYYMM"; an invalid date for any
// other text.
QDate inicioDelPeriodo(const QString& periodo) {
  if (periodo.size() != 6) return {};
  return QDate::fromString(periodo + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
}

// The values of kDonde. A counter without period is kept under the empty
// text, never NULL.
QVariantList claveDe(const QString& idCompania, ContadoresRetencion::Tipo tipo, const QString& periodo) {
  return {idCompania, static_cast<qint32>(tipo), periodo.isNull() ? QStringLiteral("") : periodo};
}

}  // namespace

QString ContadoresRetencion::PeriodoMes(const QDate& fecha) { return QuincenaRetencion::Prefijo(fecha); }

std::optional<qint32> ContadoresRetencion::Siguiente(const QString& idCompania, Tipo tipo, const QString& periodo) {
  if (db_.NivelTransaccion() == 0) return std::nullopt;
  const QVariantList clave = claveDe(idCompania, tipo, periodo);
  qint32 cambiadas = 0;
  // The counter's row stays locked by this UPDATE until the caller's
  // transaction ends: a second station waits here for it.
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE ContadoresRetencion SET Ultimo = Ultimo + 1") + kDonde, &cambiadas,
                            clave, {.avisarError = false}))
    return std::nullopt;
  if (cambiadas == 0) {
    const auto mayor = MayorGuardado(idCompania, tipo, periodo);
    if (!mayor) return std::nullopt;
    // Two stations opening the same counter at once: the key lets one in
    // and the other fails, to roll back and try again.
    if (!db_.EjecutarSQLParam(
            QStringLiteral("INSERT INTO ContadoresRetencion (idCompania, Tipo, Periodo, Ultimo) VALUES (?, ?, ?, ?)"),
            nullptr, clave + QVariantList{*mayor + 1}, {.avisarError = false}))
      return std::nullopt;
    return *mayor + 1;
  }
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Ultimo FROM ContadoresRetencion") + kDonde, clave,
                        {.soloAvance = true, .avisarError = false}) ||
      rs.Eof())
    return std::nullopt;
  return rs.Entero(QStringLiteral("Ultimo"));
}

std::optional<qint32> ContadoresRetencion::Ultimo(const QString& idCompania, Tipo tipo, const QString& periodo) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT Ultimo FROM ContadoresRetencion") + kDonde,
                        claveDe(idCompania, tipo, periodo), {.soloAvance = true, .avisarError = false}))
    return std::nullopt;
  if (!rs.Eof()) return rs.Entero(QStringLiteral("Ultimo"));
  return MayorGuardado(idCompania, tipo, periodo);
}

std::optional<qint32> ContadoresRetencion::MayorGuardado(const QString& idCompania, Tipo tipo,
                                                         const QString& periodo) {
  switch (tipo) {
    case Tipo::IVA:
      return MayorGuardadoIVA(idCompania, periodo);
    case Tipo::ISLR:
      return MayorGuardadoISLR(idCompania, periodo);
  }
  return std::nullopt;
}

std::optional<qint32> ContadoresRetencion::MayorGuardadoIVA(const QString& idCompania, const QString& periodo) {
  // A database whose purchases carry no voucher numbers yet has none stored.
  if (!db_.ExisteTabla(QStringLiteral("Compras")) ||
      !db_.Conexion().record(QStringLiteral("Compras")).contains(QStringLiteral("ComprobanteRetencion")))
    return 0;
  QString sql = QStringLiteral(
      "SELECT ComprobanteRetencion FROM Compras WHERE idCompania = ? AND ComprobanteRetencion IS NOT NULL");
  QVariantList valores{idCompania};
  if (!periodo.isEmpty()) {
    // Numbers begin with their period; the period holds digits only.
    sql += QStringLiteral(" AND ComprobanteRetencion LIKE ?");
    valores << periodo + QLatin1Char('%');
  }
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, sql, valores, {.soloAvance = true, .avisarError = false})) return std::nullopt;
  // The sequence is the number's last eight characters: compared as
  // numbers, never as text (a voucher typed short must not hide later ones).
  qint32 mayor = 0;
  for (; !rs.Eof(); rs.MoveNext()) {
    const QString numero = rs.Texto(QStringLiteral("ComprobanteRetencion")).trimmed();
    bool ok = false;
    const qint64 secuencia = numero.right(8).toLongLong(&ok);
    if (ok && secuencia > mayor && secuencia <= std::numeric_limits<qint32>::max() - 1)
      mayor = static_cast<qint32>(secuencia);
  }
  return mayor;
}

std::optional<qint32> ContadoresRetencion::MayorGuardadoISLR(const QString& idCompania, const QString& periodo) {
  if (!db_.ExisteTabla(QStringLiteral("PagosCuentaRetenciones"))) return 0;
  const QDate inicio = inicioDelPeriodo(periodo);
  if (!inicio.isValid()) return std::nullopt;
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT MAX(ComprobanteCorrelativoNumero) AS Mayor FROM PagosCuentaRetenciones "
                                       "WHERE idCompania = ? AND FechaPeriodo = ?"),
                        {idCompania, inicio}, {.soloAvance = true, .avisarError = false}))
    return std::nullopt;
  if (rs.Eof() || rs.EsNulo(QStringLiteral("Mayor"))) return 0;
  return rs.Entero(QStringLiteral("Mayor"));
}
