#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

// A document number asked for: made before the posting's transaction, where
// the series is chosen and any number the user types is asked, then handed
// to the numbering inside the transaction, which asks nothing.
struct PedidoCorrelativo {
  // Document kind (a row of Correlativo: 0 invoice ... 12 service orders).
  qint32 idDocumento = 0;
  // Empty company: the current company and branch.
  QString idCompania;
  QString idSedeCompania;
  // The number was issued elsewhere (a fiscal printer): the series is set
  // to it.
  bool NumeroDado = false;
  qint32 Numero = 0;
  // Control numbers do not apply to this document.
  bool SinControl = false;
  // Ask for the number even when the series numbers by itself.
  bool ForzarManual = false;
  // The taxpayer type of the document's customer (the customer card's
  // code): a series kept for that type numbers the document. None when the
  // document has no customer known: only series for every customer.
  std::optional<qint32> TipoCliente;
  // The company's country when this document must carry one of its fiscal
  // vouchers (a Dominican invoice its NCF): a series whose prefix is no
  // voucher of the country numbers nothing, and the shop is told its
  // voucher series is missing. Empty: any series numbers.
  QString PaisComprobante;

  // Filled by the preparation.
  QString Serie = QStringLiteral("DEF");
  bool Preparado = false;
  // The user typed the document number (a manual series or ForzarManual).
  bool NumeroTecleado = false;
  qint32 NumeroEscrito = 0;
  QString PrefijoEscrito;
  // The user typed the control number (a manual control sequence).
  bool ControlTecleado = false;
  qint32 ControlEscrito = 0;
  QString PrefijoControlEscrito;
};
