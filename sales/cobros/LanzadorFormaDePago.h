#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "venta/PagosVenta.h"

class IVentanaVenta;

// A bank deposit sheet, or a bank transfer (which is also a deposit).
struct ModoFormaDePago {
  bool Banco = false;
  bool Transferencia = false;
  // A refund the drawer's cash cannot give: the window offers only the
  // other forms that give it back here (ReglasFormaDePago::FormasSinEfectivo).
  bool SinEfectivo = false;
};

// The one way into payment entry for everything that takes money (a sale's
// validation, payments on account, cash deposits, the read-only view of a
// sale's payments). It runs before any transaction: it may open the drawer
// and the payment window, and a payment not completed leaves the lines
// empty (unless read-only) with the user told it was cancelled.
class LanzadorFormaDePago {
 public:
  // Payment form codes of cash and of a bank transfer.
  static QString CodigoEfectivo() { return QStringLiteral("EFECTIVO"); }
  static QString CodigoTransferencia() { return QStringLiteral(" _TR"); }

  // Whether the lines cover `monto` (in its direction: a refund is covered
  // by lines as negative as it).
  static bool Listo(const PagosVenta& pagos, const Monto& monto);

  // True when the lines cover the amount, their change settled (the change
  // warning is shown here, before any transaction, and a refusal is a
  // cancelled payment). For a transfer the destination account goes in the
  // line's idCBDestino and its reference in Numero.
  static bool SolicitarFormaDePago(IVentanaVenta* ventana, PagosVenta& pagos, const Monto& monto, qint32 origen,
                                   bool forzarTouch, qint32 idVenta, bool soloLectura, QString& beneficiario,
                                   ModoFormaDePago modo = {});
};
