/*
 * Reads from the database what one adjustment line needs, matching stock by inventory, warehouse,
 * item, unit and lot. Llenar first looks up the item with its unit and lot, turns away what cannot
 * be adjusted, and then reads the stock row if asked. Oculto and CeldasExistencia are separate
 * queries: the first can explain a NoEncontrado, the second brings the pattern cells, which Llenar
 * leaves out.
 */
#include "ajustes/LlenadoLineaAjuste.h"

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "patrones/Patrones.h"

namespace {
// A blank lot becomes DEF, so the queries and the filled line use the same code; any other code
// passes untrimmed.
QString capaDe(const QString& c) { return c.trimmed().isEmpty() ? QStringLiteral("DEF") : c; }
}  // namespace

LlenadoLineaAjuste::Resultado LlenadoLineaAjuste::Llenar(const QString& item, const QString& deposito,
                                                         const QString& unidad, const QString& capa,
                                                         bool llenarCampos, LineaAjuste& linea, QString& desglose) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  const QString lote = capaDe(capa);
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT I.idItem, I.Descripcion, I.TipoItem, IU.CostoActual, I.idPatron AS "
                                       "cpoidPatron, I.RequiereSeriales FROM (Items I INNER JOIN "
                                       "ItemsUnidadesInvCapas IU ON I.idItem = IU.idItem) WHERE I.idItem = ? AND "
                                       "I.Oculto = %1 AND IU.Inv = ? AND IU.idUnidad = ? AND IU.ItemCapaCodigo = ?")
                            .arg(s.sFalse()),
                        {item, inventario_, unidad, lote}, {.soloAvance = true, .avisarError = false}))
    return Resultado::Fallo;
  // A hidden item fails the Oculto condition, so it ends here just like an unknown code, unit or
  // lot.
  if (rs.Eof()) return Resultado::NoEncontrado;
  if (rs.Logico(QStringLiteral("RequiereSeriales"))) return Resultado::Seriales;
  if (rs.Entero(QStringLiteral("TipoItem")) != 0) return Resultado::Compuesto;

  // Built apart and moved into linea at the end, so every early return above leaves the caller's
  // line and desglose untouched.
  LineaAjuste l;
  l.idItem = rs.Texto(QStringLiteral("idItem"));
  l.Descripcion = rs.Texto(QStringLiteral("Descripcion"));
  l.idDeposito = deposito;
  l.idUnidad = unidad;
  l.ItemCapaCodigo = lote;
  l.Valido = true;
  const QString patron = rs.Texto(QStringLiteral("cpoidPatron"));
  l.PatronActual.idPatron = l.PatronAnterior.idPatron = l.PatronDiferencia.idPatron = patron;
  desglose.clear();
  if (llenarCampos) {
    l.CostoUnitario = rs.MontoCampo(QStringLiteral("CostoActual"));
    clsRecordset c;
    if (db_.AbrirRsParam(c,
                         QStringLiteral("SELECT Cantidad, Descripcion AS cpoDescripcionPatron FROM Cantidades WHERE "
                                        "Inv = ? AND idDeposito = ? AND idItem = ? AND idUnidad = ? AND "
                                        "ItemCapaCodigo = ?"),
                         {inventario_, deposito, item, unidad, lote}, {.soloAvance = true, .avisarError = false}) &&
        !c.Eof()) {
      desglose = c.Texto(QStringLiteral("cpoDescripcionPatron"));
      l.CantidadAnterior = c.MontoCampo(QStringLiteral("Cantidad"));
      // A new line proposes a count of 0 and leaves a negative stock as it is.
      l.CantidadActual = l.CantidadAnterior.esNegativo() ? l.CantidadAnterior : Monto(0);
    }
  }
  // A book quantity of 12 gives a count of 0 and a Diferencia of -12; one of -3 gives a count of
  // -3 and a Diferencia of 0.
  l.Diferencia = l.CantidadActual - l.CantidadAnterior;
  linea = std::move(l);
  return Resultado::Lleno;
}

// The query asks for the hidden row itself, so an unknown item answers false, as a visible one
// does.
std::optional<bool> LlenadoLineaAjuste::Oculto(const QString& item) {
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT idItem FROM Items WHERE idItem = ? AND Oculto = %1")
                            .arg(db_.Sintaxis().sTrue()),
                        {item}, {.soloAvance = true, .avisarError = false}))
    return std::nullopt;
  return !rs.Eof();
}

bool LlenadoLineaAjuste::CeldasExistencia(const QString& deposito, const QString& item, const QString& unidad,
                                          const QString& capa, const QString& idPatron, DatosPatron& celdas) {
  QString columnas = QStringLiteral("Cantidad");
  // The same ColumnaCelda names build the select list and read the row below, so the two cannot
  // drift apart.
  for (int n = 1; n <= DatosPatron::kCeldas; ++n) columnas += QStringLiteral(", ") + Patrones::ColumnaCelda(n);
  clsRecordset rs;
  if (!db_.AbrirRsParam(rs,
                        QStringLiteral("SELECT ") + columnas +
                            QStringLiteral(" FROM Cantidades WHERE Inv = ? AND idDeposito = ? AND idItem = ? AND "
                                           "idUnidad = ? AND ItemCapaCodigo = ?"),
                        {inventario_, deposito, item, unidad, capaDe(capa)},
                        {.soloAvance = true, .avisarError = false}))
    return false;
  DatosPatron d;
  d.idPatron = idPatron;
  if (!rs.Eof()) {
    // A quantity with no 32-bit integer form becomes 0 here; the call still succeeds.
    d.Cantidad = rs.MontoCampo(QStringLiteral("Cantidad")).aEntero32().value_or(0);
    for (int n = 1; n <= DatosPatron::kCeldas; ++n) d.celda(n) = rs.Entero(Patrones::ColumnaCelda(n));
  }
  // Written only after a good read: on false the caller's cells keep their old values.
  celdas = d;
  return true;
}
