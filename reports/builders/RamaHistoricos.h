#pragma once
#include <QDateTime>
#include <QString>

#include "querybuilder/FragmentoConsultaReporte.h"
#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;
struct AlcanceCompania;

// Report 92, "Ventas - Histórico de Ventas Cliente": every line a customer
// bought in a period, newest first. Report 93, "Inventario - Histórico
// Compra Venta ": every goods entry and every sale of one item in a
// period, newest first, with the supplier or the customer. The caller may
// hand the record's code (idCliente, idItem); otherwise the record is asked
// first, then the period.
//
// A line shows once with its sale's document: the invoice, else the credit
// note, never once per document. Report 93 leaves out the lines of voided
// or unrealised entries and sales; both leave out removed lines. The rows
// are limited to the report's company and branch.
class RamaHistoricos : public RamaReporte1 {
 public:
  static constexpr int kHistoricoCliente = 92;
  static constexpr int kHistoricoItem = 93;

  bool Preparar(LlamadaReporte1& llamada) override;

  // The customer's sales of the period, over alias V: those whose lines'
  // figures the customer's history reads.
  static FragmentoConsultaReporte VentasCliente(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance,
                                                const QString& cliente, const QDateTime& desde,
                                                const QDateTime& hasta);
  // The queries, the code and the period bound (whole days from desde to
  // hasta). The customer's nets come from run `figuras` of the sale lines'
  // figures, each with its share of its sale's discount.
  static void ConsultaCliente(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, const QString& cliente,
                              const QDateTime& desde, const QDateTime& hasta, const QString& figuras,
                              ConsultaListadoReporte& q);
  static void ConsultaItem(const clsSQLSyntaxEngine& s, const AlcanceCompania& alcance, const QString& item,
                           const QDateTime& desde, const QDateTime& hasta, ConsultaListadoReporte& q);
  // The id of the one document a sale's lines show: its first invoice,
  // else its first credit note; NULL when it has neither.
  static QString DocumentoUnico(const QString& venta);
};
