#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "querybuilder/RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// The vouchers of taxes withheld from suppliers: 99, the VAT withholding
// voucher of a company's purchases that carry one voucher number; 105, the
// income-tax voucher of a payment on account; 119, the withholdings of a
// payment, the subreport of the payment's receipt (70). Nothing is asked:
// the caller names the voucher (company, number, date and the header
// texts as constant columns) or the payment (idPagoCuenta, a whole
// number), and every value is bound.
class RamaComprobantesRetencion : public RamaReporte1 {
 public:
  static constexpr int kRetencionIVA = 99;
  static constexpr int kRetencionISLR = 105;
  static constexpr int kPagosRetenciones = 119;

  bool Preparar(LlamadaReporte1& llamada) override;

  // 99: the rows of the company's fiscal purchases with that voucher
  // number, one per tax of each purchase; a valid date prints as the
  // voucher's date, else the date stored with the purchase.
  static void ConsultaRetencionIVA(const clsSQLSyntaxEngine& s, const QString& compania, const QString& numero,
                                   const QDateTime& fecha, const QString& nombre, const QString& rif,
                                   const QString& direccion, ConsultaListadoReporte& q);
  // 105: one row per withholding of the payment, the rate in percent, the
  // company's name, address and tax id as literals (NULL when empty).
  static void ConsultaRetencionISLR(const clsSQLSyntaxEngine& s, qint64 idPagoCuenta, const QString& nombre,
                                    const QString& direccion, const QString& rif, ConsultaListadoReporte& q);
  // 119: one row per withholding of the payment, the rate as stored.
  static void ConsultaPagosRetenciones(qint64 idPagoCuenta, ConsultaListadoReporte& q);
};
