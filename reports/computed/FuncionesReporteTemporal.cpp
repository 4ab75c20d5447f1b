/*
 * Answers yes-or-no questions for the builders and builds their date condition. Both look-ups only
 * compose SQL and leave the running to HayRegistros, which opens the query on the context's
 * connection and passes a failure to AnotarError. The failure ends up in the context's error list,
 * so a caller that must tell it from a plain "no" has to pass Exito.
 */
#include "FuncionesReporteTemporal.h"

#include <QDateTime>
#include <QSqlError>

#include "ContextoReporteTemporal.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"

bool FuncionesReporteTemporal::EsMovimientoDeCompra(ContextoReporteTemporal& c, qint32 IdMovimiento, qint32 Tipo,
                                                    bool* Exito) {
  return HayRegistros(c,
                      QStringLiteral("SELECT idCompra FROM ComprasInventario WHERE idMovimiento = ") +
                          QString::number(IdMovimiento) + QStringLiteral(" AND Tipo = ") + QString::number(Tipo),
                      Exito);
}

bool FuncionesReporteTemporal::EsUnidadPrincipal(ContextoReporteTemporal& c, const QString& IdItem,
                                                 const QString& IdUnidad, bool* Exito) {
  const clsSQLSyntaxEngine& s = c.db.Sintaxis();
  return HayRegistros(c,
                      QStringLiteral("SELECT EsPrincipal FROM ItemsUnidades WHERE idItem = ") + s.Strg(IdItem) +
                          QStringLiteral(" AND idUnidad = ") + s.Strg(IdUnidad) +
                          QStringLiteral(" AND EsPrincipal = ") + s.sTrue(),
                      Exito);
}

// Hasta is the first day left out: 1 March to 1 April covers all of March, while 31 March as Hasta
// would drop that day. The company test is added only when CampoCompania is given; otherwise
// Compania is ignored.
QString FuncionesReporteTemporal::CondicionPeriodo(const clsDB& db, const QString& Campo, const QDate& Desde,
                                                   const QDate& Hasta, const QString& CampoCompania,
                                                   const QString& Compania) {
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  QString r = QStringLiteral(" ( ") + Campo + QStringLiteral(" >= ") + s.Fecha(QDateTime(Desde, QTime(0, 0))) +
              QStringLiteral(" AND ") + Campo + QStringLiteral(" < ") + s.Fecha(QDateTime(Hasta, QTime(0, 0)));
  if (!CampoCompania.isEmpty()) r += QStringLiteral(" AND ") + CampoCompania + QStringLiteral(" = ") + s.Strg(Compania);
  return r + QStringLiteral(" ) ");
}

// False means either no row or a failed query; only Exito separates the two.
bool FuncionesReporteTemporal::HayRegistros(ContextoReporteTemporal& c, const QString& sql, bool* Exito) {
  clsRecordset rs;
  if (!c.db.AbrirRs(rs, sql, {.avisarError = false})) {
    AnotarError(c, sql);
    if (Exito) *Exito = false;
    return false;
  }
  if (Exito) *Exito = true;
  return !(rs.Bof() && rs.Eof());
}

void FuncionesReporteTemporal::AnotarError(ContextoReporteTemporal& c, const QString& que) {
  const QString texto = c.db.UltimoError().text();
  // One line per distinct error: a failing look-up repeated per row is
  // shown once.
  const QString linea = texto.isEmpty() ? que : texto;
  // The database's text takes precedence over que, so two different statements failing with the
  // same text leave a single line.
  if (!c.Errores.contains(linea)) c.Errores << linea;
}
