#pragma once

#include <QString>

class QLabel;

// The pair of labels of a purchase's VAT withholding voucher: the caption and
// the voucher's number, both hidden while the purchase has no voucher.
class EtiquetasComprobanteRetencion {
 public:
  EtiquetasComprobanteRetencion(QLabel* titulo, QLabel* numero);

  void mostrar(const QString& numeroComprobante);

 private:
  QLabel* titulo_;
  QLabel* numero_;
};
