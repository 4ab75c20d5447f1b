#pragma once
#include <QString>
#include <functional>

#include "engine/ConstructorDatosReporte.h"
#include "engine/SeleccionCompaniaReporte.h"

class ConsultaListadoReporte;
class PeriodoSeccionResumen;
class clsSQLSyntaxEngine;

// Sections of the daily sales summary, each a subreport the summary
// prepares with its period and cash register as values of the run
// (PeriodoSeccionResumen):
// - 4, "Ventas - SUB Resumen Ventas": the sales totals, composed by the
//   sales totals service;
// - 8, "Ventas - SUB Resumen Ventas por Vendedor", and 30, "Ventas - SUB
//   Resumen Ventas por Usuario": the completed or prepaid, not annulled
//   sales of the period per salesperson (8: each line under the waiter who
//   took it, as "Ventas por Vendedor" counts it) or per user who made them
//   (30), highest net first;
// - 6, "Ventas - SUB Resumen Movimiento Caja": the cash operations per cash
//   day and kind, openings and closings left out;
// - 7, "Ventas - SUB Resumen Forma de Pago": the cash movements per payment
//   form, the system's own forms left out;
// - 69, "Movimientos Bancarios - SUB Movimientos Bancarios": the bank
//   movements of the period by date; given a payment's id
//   ("idPagoCuenta", a whole number) instead, that payment's bank
//   movements by date, for its receipt.
// Each opens its own WHERE and adds the report's company scope when it has
// one (with the inventory for the sales sections). A register restricts 6
// and 7 to its movements and 8 and 30 to sales with a movement there that
// is not annulled; the bank movements know no register.
class RamaSeccionesResumenDiario : public ConstructorDatosReporte {
 public:
  // The statement of the sales totals section for a condition on the
  // sales (written on Ventas, "?" values bound), a cash register (empty:
  // every one) and whether the fiscal printer's rounding is asked about:
  // the report service's Srv_TotalesVenta. False when it cannot be
  // composed.
  using TotalesVenta = std::function<bool(clsZelReportes& reportes, const SeleccionCompaniaReporte::Condicion& ventas,
                                          QString& salida, const QString& caja, bool preguntarRedondeo)>;

  // Without a totals service section 4 declines with its reason.
  explicit RamaSeccionesResumenDiario(TotalesVenta totales = {});

  bool Prepara(const QString& modulo, const QString& clave) const override;
  // The period, the register and whether the period is a cash day; for
  // 69 also the payment.
  DeclaracionParametros Declaracion(const QString& modulo, const QString& clave) const override;
  // False, with the reason, without a period (or, for 4, without its
  // totals; 69 with a payment needs none).
  bool Preparar(clsZelReportes& reportes, ContextoCorridaReporte& contexto) override;

 private:
  static void VentasPorPersona(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                               const PeriodoSeccionResumen& periodo, bool porUsuario, ConsultaListadoReporte& q);
  // The conditions of the sales the sections of sales take.
  static void CondicionesVentas(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                const PeriodoSeccionResumen& periodo, ConsultaListadoReporte& q);
  // Section 8 over the sales of `ventas` (its conditions only), each line
  // under its own waiter with its figures of the run `figuras`.
  static void VentasPorVendedor(const clsSQLSyntaxEngine& s, const ConsultaListadoReporte& ventas,
                                const QString& figuras, ConsultaListadoReporte& q);
  static void OperacionesCaja(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                              const PeriodoSeccionResumen& periodo, ConsultaListadoReporte& q);
  static void FormasDePago(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                           const PeriodoSeccionResumen& periodo, ConsultaListadoReporte& q);
  static void ColumnasMovimientosBancarios(const clsSQLSyntaxEngine& s, ConsultaListadoReporte& q);
  static void MovimientosBancariosPago(const clsSQLSyntaxEngine& s, qint64 idPagoCuenta, ConsultaListadoReporte& q);
  static void MovimientosBancarios(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                   const PeriodoSeccionResumen& periodo, ConsultaListadoReporte& q);

  TotalesVenta totales_;
};
