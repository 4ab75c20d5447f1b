/*
 * Two read-only look-ups that share no state: one by customer code for the subscriber columns, one
 * by card barcode for the subscriber and sheet. Both switch off the database layer's error notice,
 * so a failed read looks to the caller like a missing row.
 */
#include "backoffice/AbonadosHalvex.h"

#include "clsDB.h"
#include "clsRecordset.h"

bool AbonadosHalvex::DatosAbonadoCliente(const QString& idCliente, DatosAbonado& datos) {
  datos = DatosAbonado{};
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT hvUltimaPlanilla, hvSerialEquipo, hvUltimoMovilAsignado, "
                                       "hvObservacionesModalidad FROM Clientes WHERE idCliente = ?"),
                        {db_.Sintaxis().ValorStrg(idCliente)}, {.avisarError = false}))
    return false;
  if (rs.Eof()) return false;
  // The sheet is kept as text by the subscriber program.
  if (rs.EsNulo(QStringLiteral("hvUltimaPlanilla"))) return false;
  // Blanks around the number are accepted: " 1520 " gives 1520, while "12A" or an empty text
  // returns false with the record still empty.
  bool ok = false;
  const qint32 planilla = rs.Texto(QStringLiteral("hvUltimaPlanilla")).trimmed().toInt(&ok);
  if (!ok) return false;
  datos.UltimaPlanilla = planilla;
  // The order of this list is the order of copying: with hvUltimoMovilAsignado null, sheet and
  // SerialEquipo are already filled when false is returned.
  for (auto [campo, destino] : {std::pair{"hvSerialEquipo", &datos.SerialEquipo},
                                std::pair{"hvUltimoMovilAsignado", &datos.UltimoMovilAsignado},
                                std::pair{"hvObservacionesModalidad", &datos.ObservacionesModalidad}}) {
    const QString nombre = QLatin1String(campo);
    if (rs.EsNulo(nombre)) return false;
    *destino = rs.Texto(nombre);
  }
  return true;
}

// Twelve digits are refused, thirteen pass. Comparing with '0' to '9' keeps out the digits of
// other scripts, which QChar::isDigit would accept.
bool AbonadosHalvex::EsCodigoTarjeta(const QString& codigo) {
  if (codigo.size() <= 12) return false;
  for (const QChar c : codigo)
    if (c < u'0' || c > u'9') return false;
  return true;
}

QString AbonadosHalvex::AbonadoPorCodigoBarra(const QString& codigoBarra, qint32& planilla) {
  planilla = 0;
  if (!EsCodigoTarjeta(codigoBarra)) return {};
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs, QStringLiteral("SELECT idAbonado, idPlanilla FROM Abonados WHERE CodigoBarra = ?"),
                        {codigoBarra}, {.avisarError = false}))
    return {};
  if (rs.Eof()) return {};
  planilla = rs.EsNulo(QStringLiteral("idPlanilla")) ? 0 : rs.Entero(QStringLiteral("idPlanilla"));
  return rs.Texto(QStringLiteral("idAbonado"));
}
