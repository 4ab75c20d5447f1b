#pragma once
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"

// One electronic invoice as the review lists it: the issued document, its
// receiver as the invoice names it, the sale's total and the state of its
// stamp, its sending and its cancellation.
struct FilaRevisionCFDI {
  qint32 idFactura = 0;
  QDateTime fecha;
  QString rfcReceptor;
  QString nombreReceptor;
  Monto monto;
  // The folio as stored, braces included; empty while not stamped.
  QString identificadorFiscal;
  QDateTime fechaTimbrado;
  bool enviado = false;
  QDateTime enviadoFecha;
  bool cancelado = false;

  bool Timbrado() const { return !identificadorFiscal.isEmpty(); }
};
