#pragma once
#include <QString>

#include "RamaReporte1.h"

class ConsultaListadoReporte;
class clsSQLSyntaxEngine;

// Report 70, "Cuentas - Comprobante de Pago / Cobro": the receipt of one
// payment on account (a customer's collection or a payment to a
// creditor), taking the payment's id ("idPagoCuenta", a whole number) and
// the party's label and name ("Etiqueta", "Nombre"), printed as given.
// Before its own row it places its five subreports, each with the payment
// id, into the slots its design's controls SR1 to SR5 show:
//   1  69  the payment's bank movements;
//   2  71  the account movements it settled;
//   3  72  its cash movements and means of payment;
//   4  77  the advances or credits it used;
//   5  119 its withholdings, prepared by the later builders in the
//          receipt's own mode.
// When any of them cannot be created or prepared, every slot of the run is
// emptied and the receipt declines.
class RamaComprobantePago : public RamaReporte1 {
 public:
  static constexpr int kRecibo = 70;

  bool Preparar(LlamadaReporte1& llamada) override;

  // The receipt's own row: the payment with its collector (a payment
  // without one prints an empty collector), the label and name as bound
  // text columns. The id names the payment: the report's company choice
  // does not hide the receipt of a payment just made in another one.
  static void Consulta(const clsSQLSyntaxEngine& s, qint64 idPagoCuenta,
                       const QString& etiqueta, const QString& nombre, ConsultaListadoReporte& q);
};
