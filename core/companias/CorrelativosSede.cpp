#include "companias/CorrelativosSede.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

const QList<CorrelativosSede::Semilla>& CorrelativosSede::Semillas() {
  static const QList<Semilla> s{
      {0, QStringLiteral("Factura"), true},
      {1, QStringLiteral("Nota de Entrega"), false},
      {2, QStringLiteral("Presupuesto"), false},
      {3, QStringLiteral("Devolución"), false},
      {4, QStringLiteral("Pedido"), true},
      {5, QStringLiteral("Nota de Debito Venta"), true},
      {6, QStringLiteral("Nota de Crédito Venta"), true},
      {7, QStringLiteral("Nota de Debito Cuentas"), false},
      {8, QStringLiteral("Nota de Crédito Cuentas"), false},
      {9, QStringLiteral("Pagos TC"), false},
      {11, QStringLiteral("Números de Control"), false},
      {12, QStringLiteral("Servicios"), false},
  };
  return s;
}

QList<CorrelativosSede::SerieComprobante> CorrelativosSede::SeriesComprobantes(const QString& pais) {
  if (pais.trimmed().compare(QLatin1String("DO"), Qt::CaseInsensitive) != 0) return {};
  return {
      {0, QStringLiteral("B01"), 1, QStringLiteral("Factura de Crédito Fiscal")},
      {0, QStringLiteral("B02"), 0, QStringLiteral("Factura de Consumo")},
  };
}

bool CorrelativosSede::CrearSeriesComprobantes(clsDB& db, const QString& idCompania, const QString& idSede,
                                               const QString& pais) {
  for (const SerieComprobante& s : SeriesComprobantes(pais)) {
    clsRecordset rs;
    if (!db.AbrirRsParam(rs,
                         QStringLiteral("SELECT Serie FROM Correlativo WHERE idDocumento = ? AND idCompania = ? AND "
                                        "idSedeCompania = ? AND Serie = ?"),
                         {s.idDocumento, idCompania, idSede, s.serie}, {.soloAvance = true}))
      return false;
    if (!rs.Eof()) continue;
    rs.Close();
    // The kind's own rule for control numbers goes with every series of it;
    // a kind the branch does not number gets no voucher series either.
    clsRecordset base;
    if (!db.AbrirRsParam(base,
                         QStringLiteral("SELECT RequiereControl FROM Correlativo WHERE idDocumento = ? AND "
                                        "idCompania = ? AND idSedeCompania = ? AND Serie = ?"),
                         {s.idDocumento, idCompania, idSede, QStringLiteral("DEF")}, {.soloAvance = true}))
      return false;
    if (base.Eof()) continue;
    const QVariant requiereControl = base.Valor(QStringLiteral("RequiereControl"));
    base.Close();
    if (!db.EjecutarSQLParam(
            QStringLiteral("INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania, Serie, Correlativo, "
                           "Prefijo, Manual, RequiereControl, DescripcionDocumento, ResolucionActiva, TipoCliente) "
                           "VALUES (?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?)"),
            nullptr,
            {s.idDocumento, idCompania, idSede, s.serie, s.serie, db.Sintaxis().BoolOLEDBRs(false), requiereControl,
             s.descripcion, db.Sintaxis().BoolOLEDBRs(false), s.tipoCliente}))
      return false;
  }
  return true;
}

bool CorrelativosSede::CrearCorrelativosSede(clsDB& db, const QString& idCompania, const QString& idSede) {
  const clsSQLSyntaxEngine& sql = db.Sintaxis();
  const QString compania = sql.Strg(idCompania);
  const QString sede = sql.Strg(idSede);
  if (!db.EjecutarSQL(QStringLiteral("DELETE FROM Correlativo WHERE idCompania = ") + compania +
                      QStringLiteral(" AND idSedeCompania=") + sede))
    return false;
  const QString cabeza = QStringLiteral("INSERT INTO Correlativo (Correlativo, Manual, idCompania, idSedeCompania, "
                                        "idDocumento, DescripcionDocumento, RequiereControl) VALUES ( 1, ") +
                         sql.sFalse() + QStringLiteral(", ") + compania + QStringLiteral(", ") + sede +
                         QStringLiteral(", ");
  for (const Semilla& s : Semillas()) {
    if (!db.EjecutarSQL(cabeza + QString::number(s.idDocumento) + QStringLiteral(", ") + sql.Strg(s.descripcion) +
                        QStringLiteral(", ") + sql.Logico(s.requiereControl) + QStringLiteral(") ")))
      return false;
  }
  clsRecordset pais;
  if (!db.AbrirRsParam(pais, QStringLiteral("SELECT idPais FROM Companias WHERE idCompania = ?"), {idCompania},
                       {.soloAvance = true}))
    return false;
  if (pais.Eof()) return true;
  const QString codigoPais = pais.Texto(QStringLiteral("idPais"));
  pais.Close();
  return CrearSeriesComprobantes(db, idCompania, idSede, codigoPais);
}
