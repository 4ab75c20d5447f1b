#pragma once
#include <QDate>
#include <QDateTime>
#include <QString>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class FiltroItems;
class clsZelReportes;

// Report 65, "Inventario - Listado a la Fecha": the stock of every item
// unit and lot per warehouse as it stood at the end of a cut-off day, from
// the stock history (VistaSeguimientoInventario) rather than from the
// quantities on hand now, with its costs. Per inventory, warehouse, item,
// unit and lot the newest history row dated on the cut-off day or before
// gives the balance and unit cost; two rows of the same moment are told
// apart by the ledger's number, so one row is taken and the stock never
// counts twice. The items and warehouses dialog asks the filter and the
// cut-off day; an item unit without history up to that day (or with a
// balance of 0) is not listed. A user tied to fixed warehouses sees only
// those.
class RamaListadoALaFecha : public RamaReporte1 {
 public:
  static constexpr int kListadoALaFecha = 65;

  // Nothing from the caller: the dialog asks everything.
  DeclaracionParametros Declaracion(const QString& clave) const override;
  bool Preparar(LlamadaReporte1& llamada) override;

  // What the query is composed from: the dialog's answer, the cut-off day,
  // the report's inventory (every one when empty) and the fixed-warehouse
  // condition of the user (a condition on CNT.idDeposito, empty when the
  // user is free).
  struct Peticion {
    FiltroItems const* filtro = nullptr;
    QDate corte;
    QString inventario;
    QString condicionFijo;
  };
  static void Consulta(clsZelReportes& reportes, const Peticion& p, ConsultaListadoReporte& q);
  // The stock at the cut-off as a derived table of the columns idDeposito,
  // Saldo, Fecha, CodigoItem, CodigoUnidad, CodigoCapa, Inv, CostoUnitario
  // and CostoTotal: the newest history row before `hasta` (the day after
  // the cut-off, at midnight) of each stock row, of one inventory or of
  // all when it is empty.
  static void ExistenciaAlCorte(const QDateTime& hasta, const QString& inventario, ConsultaListadoReporte& q);
};
