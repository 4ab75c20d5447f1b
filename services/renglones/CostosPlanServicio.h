#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <functional>

#include "numeros/Monto.h"
#include "numeros/TasaImpuesto.h"
#include "ordenes/typeGiros.h"
#include "renglones/typeFinanciamientoServicio.h"
#include "renglones/typeLineaServicio.h"

class clsDB;

// What a service line must settle before the line editor accepts it: that
// its price covers its costs, and the instalment plan it is paid by (one
// payment due now, or a plan proposed from the item's price list and
// agreed in the plan window). Nothing here shows a window or a message:
// the texts are handed back to the caller.
class CostosPlanServicio {
 public:
  explicit CostosPlanServicio(clsDB& db);

  // The server's clock (the local one when the server gives none); tests
  // give their own.
  void EstablecerReloj(std::function<QDateTime()> reloj) { reloj_ = std::move(reloj); }
  QDateTime Ahora() const;
  // The inventory whose prices are read; empty: the current branch's.
  void EstablecerInventario(const QString& inventario) { inventario_ = inventario; }

  // The current rate of the line's tax class; 0 for an exempt line.
  TasaImpuesto Alicuota(const typeLineaServicio& l);
  // Price less discount, times the quantity.
  static Monto Neto(const typeLineaServicio& l) { return l.Neto(); }
  // The net amount with its tax.
  Monto MontoConImpuesto(const typeLineaServicio& l);
  // Unit cost times the quantity.
  static Monto CostoBase(const typeLineaServicio& l) { return l.CostoUnitario * l.Cant; }
  // Base cost, supplies and labour.
  static Monto CostoTotal(const typeLineaServicio& l) { return l.CostoInsumos + l.CostoLab + CostoBase(l); }

  // Whether the net amount covers the costs, labour included (equal
  // passes); when it does not, `mensaje` says so. The cost the message
  // shows is the base cost with the supplies, without the labour.
  static bool CubreCostos(const typeLineaServicio& l, QString& mensaje);
  static QString TextoCostos(const Monto& neto, const Monto& costoBaseMasInsumos);
  static QString TituloCostos() { return QStringLiteral("Favor verifique los costos"); }

  // The line paid at once: one payment of its amount with tax, due now.
  // The cover of the first payment (kept on its stored row) stays.
  typeFinanciamientoServicio PlanPagoUnico(const typeLineaServicio& l);

  // The line's plan when it is not financed: a line with invoiced or paid
  // instalments keeps its own; any other gets the single payment.
  typeFinanciamientoServicio PlanSinFinanciamiento(const typeLineaServicio& l, bool editando);
  static bool TieneCuotasPagadas(const typeFinanciamientoServicio& f);

  // The financing terms of the item's price-list row: they apply only when
  // the row's price is the unit price given (within the currency's least
  // amount) and the row finances by instalments (TipoFinanciamiento 1).
  // Then the initial payment is the quantity times the row's, and the
  // number of instalments the row's. False changes nothing.
  bool ParametrosFinanciamientoLista(const Monto& precioUnitario, const Monto& cantidad, Monto& montoInicial,
                                     qint32& numeroCuotas, const QString& idItem, const QString& idLista,
                                     const QString& idUnidad, const QString& inventario);

  // The plan the plan window starts from for a financed line, with the
  // number of instalments proposed. A line being edited whose amount with
  // tax is still its plan's total starts from its own plan. Otherwise the
  // working plan `plan` gets the line's total and, as its least initial
  // payment, the costs with tax; its initial payment stays as it was
  // unless the price list gives one, and the list's number of instalments
  // or else two are proposed (counted by number). False when the item has no service
  // settings, `motivo` saying so; the plan is then as it was. Dates are
  // the caller's.
  bool PropuestaFinanciamiento(const typeLineaServicio& l, bool editando, typeFinanciamientoServicio& plan,
                               qint32& numeroCuotas, QString& motivo);
  static QString TextoSinParametros(const QString& idItem);

  // The plan window's record and back. The window counts its instalments
  // by number unless the plan's regular amount is not what that count
  // gives. The cover and row key of each position, which the window never
  // sees, come from `guardado`, the line's plan as stored.
  static typeGiros AGiros(const typeFinanciamientoServicio& f, qint32 numeroCuotas);
  static typeFinanciamientoServicio DesdeGiros(const typeGiros& g, const typeFinanciamientoServicio& guardado);

 private:
  clsDB& db_;
  std::function<QDateTime()> reloj_;
  QString inventario_;
};
