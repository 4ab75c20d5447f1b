#pragma once
#include <QString>

#include "engine/SeleccionCompaniaReporte.h"
#include "querybuilder/EntornoTotales.h"
#include "querybuilder/typeTotalesVentas.h"

// The totals section of the daily sales summary (report 4): one row of
// constant columns with, for cash and for credit sales, the sales, the
// returns and their difference, twelve totals each, and the grand total of
// cash plus credit.
class TotalesResumenVentas {
 public:
  // A condition on the sales written on the table Ventas or on its alias
  // V, with a "?" for each of its values.
  using Condicion = SeleccionCompaniaReporte::Condicion;

  explicit TotalesResumenVentas(const EntornoTotales& entorno) : e_(entorno) {}

  // The statement of the section into salida (no value to bind). A cash
  // register, when given, keeps the sales with a cash movement there; with
  // preguntarRedondeo the user is asked whether the fiscal printer's
  // rounding counts, when a selected sale has any. False, salida as it was,
  // when a sum cannot be read: the section must not print zeros for sales
  // it did not read.
  bool Srv_TotalesVenta(const Condicion& condicion, QString& salida, const QString& caja, bool preguntarRedondeo) const;

  // The 36 columns of one kind of sale: the sales, the returns (suffix "D")
  // and sales minus returns (suffix "T"), every alias behind the prefix.
  void AgregarCamposTotalesVentas(QString& texto, const QString& prefijo, const typeTotalesVentas& ventas,
                                  const typeTotalesVentas& devoluciones) const;

  // True when some selected sale has a rounding difference of the fiscal
  // printer and the user answers Yes to take them into account.
  bool PreguntarRedondeosImpresoraFiscal(const Condicion& condicion) const;

 private:
  // The condition written on the alias V.
  static Condicion EnAlias(const Condicion& condicion);
  void AgregarGrupo(QString& texto, const QString& prefijo, const QString& sufijo, const typeTotalesVentas& t) const;

  EntornoTotales e_;
};
