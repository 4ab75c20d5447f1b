#pragma once
// The read-only queries of the item history: the movement and sales lists
// of an item, the series of its time charts and the best-seller rankings of
// a department, department class or brand. Every query is bounded by the
// window's date range and by the company (and, for stock, the inventory)
// it was built for; none writes or opens a transaction.
#include <QString>

#include "historial/DatosHistorial.h"

class clsDB;
class clsSQLSyntaxEngine;

class ConsultasHistorial {
 public:
  static constexpr int kLimiteRanking = 20;

  ConsultasHistorial(clsDB& db, const QString& compania, const QString& inventario)
      : db_(db), compania_(compania), inventario_(inventario) {}

  // The range with its ends in order (a range entered backwards is swapped).
  static RangoHistorial Ordenado(const RangoHistorial& r);
  // The column on or after the first day and before the day after the last.
  static QString CondicionFechas(const clsSQLSyntaxEngine& s, const QString& columna, const RangoHistorial& r);
  // The ledger kinds ticked, bracketed and joined by OR; never true when
  // nothing is ticked.
  static QString CondicionTiposMovimiento(const TiposMovimientoHistorial& t);

  // The ledger rows that moved the item, newest first: its own rows and the
  // rows of composites that hold it in its principal unit.
  QString SQLMovimientos(const QString& idItem, const QString& unidadPrincipal, const RangoHistorial& r,
                         const TiposMovimientoHistorial& t) const;
  bool LeerMovimientos(const QString& idItem, const QString& unidadPrincipal, const RangoHistorial& r,
                       const TiposMovimientoHistorial& t, MargenHistorial margen, MovimientosHistorial& m) const;

  // The item's completed sale lines, newest first.
  bool LeerVentasItem(const QString& idItem, const QString& unidadPrincipal, const RangoHistorial& r,
                      VentasHistorial& v) const;

  // The stock of the item on each snapshot day of this inventory, in the
  // given unit, or in base units over every unit when unidad is empty.
  bool LeerExistenciasDia(const QString& idItem, const QString& unidad, const RangoHistorial& r,
                          SerieHistorial& serie) const;
  // Plain averages per day of the item's cost (and net price, from sales)
  // in one unit.
  bool LeerCostosPrecios(const QString& idItem, const QString& unidad, FuenteCostosHistorial fuente,
                         const RangoHistorial& r, CostosPreciosHistorial& c) const;
  // Sales per day or month of a scope; for an item, unidad empty converts
  // every unit into base units and a unit keeps its rows as recorded.
  bool LeerVentasPeriodo(AmbitoHistorial ambito, const QString& codigo, const QString& unidad,
                         IntervaloHistorial intervalo, const RangoHistorial& r, VentasPeriodoHistorial& v) const;
  // The top elements of kind sold inside the scope, by units or by net
  // amount; equal sums rank by element code.
  QString SQLRanking(RankingHistorial tipo, AmbitoHistorial ambito, const QString& codigo, bool porUnidades,
                     const RangoHistorial& r) const;
  bool LeerRanking(RankingHistorial tipo, AmbitoHistorial ambito, const QString& codigo, bool porUnidades,
                   const RangoHistorial& r, SerieHistorial& serie) const;

  // The principal unit of an item, "DEF" when it has none.
  QString UnidadPrincipal(const QString& idItem) const;
  // The item's units, the principal one first.
  bool UnidadesItem(const QString& idItem, QStringList& unidades) const;

 private:
  QString CondicionVentas(const clsSQLSyntaxEngine& s) const;

  clsDB& db_;
  QString compania_;
  QString inventario_;
};
