#pragma once
#include "caja/SesionCaja.h"
#include "cuentas/IVentaNotaFiscal.h"

// The sale of a fiscal note through the sales posting, inside the note's
// transaction: a note (EsNota) for the customer, naming the invoice it
// changes, whose one line is the concept item "DEF" described by the
// note's concept at the note's amount before taxes, and whose taxes are
// the note's breakdown with the sale's sign (a debit note sells, a credit
// note returns). Only saved: it moves no stock and no money, and leaves no
// receivable of its own (the note is the movement). Its document is
// issued from the sales window, as a sale's debit or credit note.
class VentaNotaFiscalPosteo : public IVentaNotaFiscal {
 public:
  // An empty inventory: the current one.
  explicit VentaNotaFiscalPosteo(SesionCaja sesion, QString inventario = {})
      : sesion_(std::move(sesion)), inventario_(std::move(inventario)) {}

  bool CrearVenta(clsDB& db, const typeMovimientoCuenta& nota, const clsImpuesto& impuestos, qint32 idVentaAfectada,
                  qint32& idVenta, QString& motivo) override;

 private:
  SesionCaja sesion_;
  QString inventario_;
};
