/*
 * Averages the entry costs of each selected unit row and stores the result on that row.
 * RecalcularCostoPromedio first settles the zero-cost option, then prepares its statements once
 * and runs them row by row, stopping at the first failure. On a full run that also updates
 * movements, it fills the sale movements inside the loop and adds them up per sale at the end.
 */
#include "ajustes/CostoPromedioInventario.h"

#include <utility>

#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "clsSentenciaPreparada.h"

namespace {
QVariant monto(const Monto& m) { return QVariant::fromValue(m); }
constexpr qint32 kTipoEntrada = 0;
}  // namespace

CostoPromedioInventario::CostoPromedioInventario(clsDB& db, QString inventario)
    : db_(db), inventario_(std::move(inventario)) {}

void CostoPromedioInventario::CargarOpcionCostoCero() {
  // The flag is set only after a successful read, so a variable not found now is asked for again
  // on the next call, and meanwhile zero-cost entries stay out.
  if (opcionCargada_) return;
  qint32 tipo = 1, valor = 0;
  QString texto;
  if (!db_.Get_Variable(QStringLiteral("INV0CPP"), tipo, texto, valor)) return;
  opcionCargada_ = true;
  incluirCostoCero_ = valor == 1;
}

void CostoPromedioInventario::RecalcularCostoPromedio(const QString& idItem, Monto& costoPromedio, bool& consultaOK,
                                                      bool actualizarMovimientos, const QString& idUnidad) {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  CargarOpcionCostoCero();
  const bool completa = idItem.isEmpty();
  // Sale movements are touched only on a full run; with an item given, actualizarMovimientos has
  // no effect.
  const bool movimientos = completa && actualizarMovimientos;
  const QVariant inv = s.ValorStrg(inventario_, false);

  QString sqlUnidades = QStringLiteral("SELECT idUnidad, CostoActual, idItem FROM ItemsUnidadesInv WHERE Inv = ?");
  QVariantList filtro{inv};
  if (!completa) {
    sqlUnidades += QStringLiteral(" AND idItem = ?");
    filtro << s.ValorStrg(idItem, false);
    if (!idUnidad.isEmpty()) {
      sqlUnidades += QStringLiteral(" AND idUnidad = ?");
      filtro << s.ValorStrg(idUnidad, false);
    }
  }
  // The fixed order also decides which average the caller gets back in costoPromedio: that of the
  // last row in it.
  sqlUnidades += QStringLiteral(" ORDER BY idItem, idUnidad");
  clsRecordset unidades;
  consultaOK = db_.AbrirRsParam(unidades, sqlUnidades, filtro, {.avisarError = false});
  if (!consultaOK) return;

  // Only goods entries count, valid and not void, from every inventory,
  // each at the cost paid for it: its unit cost less its line discount.
  QString sqlEntradas = QStringLiteral(
                            "SELECT SUM((CostoUnitario - DescuentoUnitario) * Cant) AS Numer, SUM(Cant) AS Denom "
                            "FROM MovimientoInventario_A "
                            "WHERE idUnidad = ? AND Tipo = ") +
                        QString::number(kTipoEntrada) + QStringLiteral(" AND Valido = ") + s.sTrue() +
                        QStringLiteral(" AND Anulado <> ") + s.sTrue() + QStringLiteral(" AND idItem = ?");
  // With 10 units at 5 and 10 free ones, the average is 5 when this filter applies and 2.5 when it
  // does not.
  if (!incluirCostoCero_) sqlEntradas += QStringLiteral(" AND CostoUnitario <> 0");
  auto entradas = db_.Preparar(sqlEntradas, false);
  auto promedioUnidad = db_.Preparar(
      QStringLiteral("UPDATE ItemsUnidadesInv SET CostoPromedio = ? WHERE Inv = ? AND idItem = ? AND idUnidad = ?"),
      false);
  // Only movements whose average is still NULL are filled, so a repeated run keeps the costs given
  // before. An average of 7 on a quantity of 3 stores a total of 21.
  auto promedioVentas = db_.Preparar(QStringLiteral("UPDATE MovimientoInventario_A SET CostoUnitarioProm = ?, "
                                                    "CostoTotalNetoProm = ? * Cant WHERE idItem = ? AND idUnidad = ? "
                                                    "AND Inv = ? AND idVenta IS NOT NULL AND CostoUnitarioProm IS NULL"),
                                     false);
  for (; !unidades.Eof(); unidades.MoveNext()) {
    const QVariant item = s.ValorStrg(unidades.Valor(QStringLiteral("idItem")).toString(), false);
    const QVariant unidad = s.ValorStrg(unidades.Valor(QStringLiteral("idUnidad")).toString(), false);
    // A unit whose current cost is not stored averages from 0.
    costoPromedio = unidades.MontoCampo(QStringLiteral("CostoActual"));
    clsRecordset suma;
    // The entries query names the unit before the item, the reverse of both updates, so the values
    // must keep this order.
    consultaOK = entradas && entradas->Abrir(suma, {unidad, item});
    if (!consultaOK) break;
    if (!suma.Eof()) {
      const Monto denominador = suma.MontoCampo(QStringLiteral("Denom"));
      // SUM without GROUP BY returns a row even when no entry matches, so Eof does not reveal a
      // unit without entries. The quantity does, and the current cost set above then stays.
      if (denominador > Monto(0)) {
        // Entries of 10 at 5 with a discount of 1, and of 30 at 8, give (40 + 240) / 40 = 7. A
        // division without a result also keeps the current cost.
        if (const auto p = suma.MontoCampo(QStringLiteral("Numer")).dividir(denominador)) costoPromedio = *p;
      }
    }
    if (movimientos &&
        !promedioVentas->Ejecutar({monto(costoPromedio), monto(costoPromedio), item, unidad, inv})) {
      consultaOK = false;
      break;
    }
    if (!promedioUnidad || !promedioUnidad->Ejecutar({monto(costoPromedio), inv, item, unidad})) {
      consultaOK = false;
      break;
    }
  }
  // This has to follow the loop, because it adds up the CostoTotalNetoProm values filled there;
  // movements marked Quitado do not count towards their sale.
  if (movimientos) {
    // A sale's cost is NOT NULL and starts at 0: a sale without it has 0.
    db_.EjecutarSQLParam(QStringLiteral("UPDATE Ventas SET CostoProm = COALESCE((SELECT SUM(CostoTotalNetoProm) "
                                        "FROM MovimientoInventario_A WHERE idVenta = Ventas.idVenta AND Quitado = ") +
                             s.sFalse() + QStringLiteral("), 0) WHERE Inv = ? AND (CostoProm IS NULL OR CostoProm = 0)"),
                         nullptr, {inv}, {.avisarError = false});
  }
}
