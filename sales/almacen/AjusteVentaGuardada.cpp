/*
 * Tidies a stored sale with two independent updates: one clears line categories that the item's
 * department does not call for, the other copies the first line's item description into the sale's
 * row. AjustarRenglonesVentaGuardada runs them in that order and stops at the first failure. Each
 * step empties motivo_ at its start and fills it only when a statement fails.
 */
#include "almacen/AjusteVentaGuardada.h"

#include <QVariant>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "texto/FuncionesTexto.h"

namespace {
// The serial rule whose lines keep their category.
constexpr qint32 kReglaSerialesConCategoria = 5;
constexpr int kLargoPrimerRenglon = 100;

// Database errors are not announced here; the caller learns of them through the false result and
// motivo_.
OpcionesSQL callar() {
  OpcionesSQL o;
  o.avisarError = false;
  return o;
}
OpcionesRs silencio() {
  OpcionesRs o;
  o.avisarError = false;
  return o;
}
}  // namespace

// The line breaks are replaced before the cut, so the 100 characters are counted on the text that
// is stored.
QString AjusteVentaGuardada::ResumenRenglon(const QString& descripcion) {
  return FuncionesTexto::UnaLinea(descripcion).left(kLargoPrimerRenglon);
}

// The && keeps the reason of a failed first step: GuardarPrimerRenglon would clear motivo_. If the
// second step fails, the categories already cleared stay cleared.
bool AjusteVentaGuardada::AjustarRenglonesVentaGuardada(qint32 idVenta) {
  return AjustarCategorias(idVenta) && GuardarPrimerRenglon(idVenta);
}

bool AjusteVentaGuardada::AjustarCategorias(qint32 idVenta) {
  motivo_.clear();
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  // A sub-select instead of a joined UPDATE: the one form both engines run.
  const QString sql =
      QStringLiteral("UPDATE MovimientoInventario_A SET CategoriaRenglon = NULL WHERE idVenta = ? AND "
                     "CategoriaRenglon IS NOT NULL AND idItem IN (SELECT I.idItem FROM Items I INNER JOIN "
                     "Departamentos D ON I.idDepartamento = D.idDepartamento WHERE "
                     "(D.SolicitarCategoriaTransaccion IS NULL OR D.SolicitarCategoriaTransaccion <> ") +
      s.sTrue() +
      QStringLiteral(") AND (D.RequerirReglasSeriales IS NULL OR D.RequerirReglasSeriales <> ?))");
  // The values follow the order of the placeholders: the sale, then the serial rule. The IS NULL
  // tests in the statement are needed because in SQL NULL <> x is not true, so a department with
  // unset flags would otherwise be left out.
  if (!db_.EjecutarSQLParam(sql, nullptr, {idVenta, kReglaSerialesConCategoria}, callar())) {
    motivo_ = QStringLiteral("No se pudieron ajustar las categorías de los renglones de la venta %1.").arg(idVenta);
    return false;
  }
  return true;
}

bool AjusteVentaGuardada::GuardarPrimerRenglon(qint32 idVenta) {
  motivo_.clear();
  clsRecordset rs;
  // The lowest idMovimientoInventario counts as the first line. The inner join passes over a line
  // whose item is gone, so the next line with an item is used.
  const QString sql = db_.Sintaxis().LimitarRegistrosSQL(
      1, QStringLiteral("SELECT I.Descripcion FROM Items I INNER JOIN MovimientoInventario_A M ON I.idItem = M.idItem "
                        "WHERE M.idVenta = ? ORDER BY M.idMovimientoInventario"));
  if (!db_.AbrirRsParam(rs, sql, {idVenta}, silencio())) {
    motivo_ = QStringLiteral("No se pudo leer el primer renglón de la venta %1.").arg(idVenta);
    return false;
  }
  const QString resumen = rs.Eof() ? QString() : ResumenRenglon(rs.Texto(QStringLiteral("Descripcion")));
  rs.Close();
  // Having nothing to store counts as success, and the UPDATE is not run.
  if (resumen.isEmpty()) return true;
  // The summary is only what the lists show: the row's stamp stays, so the
  // station that saved the sale keeps the stamp it was given.
  if (!db_.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET PrimerRenglon = ? WHERE idVenta = ?"), nullptr,
                            {resumen, idVenta}, callar())) {
    motivo_ = QStringLiteral("No se pudo guardar el primer renglón de la venta %1.").arg(idVenta);
    return false;
  }
  return true;
}
