#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

#include "engine/SeleccionCompaniaReporte.h"
#include "querybuilder/EntornoTotales.h"
#include "querybuilder/typeTotalesVentas.h"

// Sums that the report builders read from the sales tables: the totals of
// one group of sales for the daily summary, and the quantity and packages of
// one printed sale.
class TotalesCantidadCosto {
 public:
  // A condition on the sales written on the alias V, with a "?" for each of
  // its values.
  using Condicion = SeleccionCompaniaReporte::Condicion;

  explicit TotalesCantidadCosto(const EntornoTotales& entorno) : e_(entorno) {}

  // The sums of the sales (signo 1; any value but -1 is taken as 1 and the
  // caller's variable becomes 1) or of the returns (signo -1, amounts made
  // positive) that meet the condition in the run's company, not annulled,
  // completed or prepaid; the cash sales (no account movement) or the
  // credit ones. With rounding the taxes and grand totals take in what
  // fiscal printers added or took off; a sale no printer changed counts its
  // stored ones.
  // Nothing when a query fails: the database object has told the user.
  std::optional<typeTotalesVentas> TotalesVentas(qint16& signo, const Condicion& condicion, bool contado,
                                                 bool conRedondeo) const;

  // The quantity and the packages of the lines a sale document prints (not
  // annulled, not removed), as text in the workstation's number format;
  // empty when the sale has no such line; nothing when the query fails.
  std::optional<QString> TotalPiezasVenta(qint32 idVenta) const;
  std::optional<QString> TotalBultosVenta(qint32 idVenta) const;

 private:
  std::optional<QString> SumaLineas(const QString& sql, qint32 idVenta) const;

  EntornoTotales e_;
};
