#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "stock/ContextoAjusteSistema.h"

class clsDB;

// The invoice a return (credit note) affects. The user types the invoice's
// number; the invoices of the company with that number are looked up and
// the one chosen is linked to the return. An invoice that is not in this
// database is linked by its typed number once the user confirms it. Nothing
// here opens a transaction: the link is one statement, run inside the
// caller's transaction when it has one.
class VentaAfectadaDevolucion {
 public:
  explicit VentaAfectadaDevolucion(clsDB& db, ContextoAjusteSistema contexto = ContextoAjusteSistema::Actual());

  // Asks for the affected invoice's number and settles it: numeroAfectado
  // ends as the chosen sale's key (noEnDB false) or the typed number
  // (noEnDB true). For idVenta other than 0 the return's row is linked and
  // the result is that statement's success; with idVenta 0 nothing is
  // written. False when the user gave up or the search could not run.
  bool SeleccionarVentaAfectada(qint32 idVenta, qint32& numeroAfectado, bool& noEnDB);
  // Insists until return idVenta is linked to its affected sale: true once
  // it is, false when the user gives up.
  bool ExigirVentaAfectada(qint32 idVenta);
  // Whether return idVenta names its affected sale; false also when it
  // cannot be read.
  bool TieneVentaAfectada(qint32 idVenta);

  // The search of the company's invoices with issued number `numero`,
  // newest sale first; its first column is the sale's key.
  QString SQLFacturasConNumero(qint32 numero) const;

  // The number prompt (the document's whole-number question); tests put
  // their own answer here. False when the user cancels.
  std::function<bool(qint32& numero)> PedirNumero;

 private:
  bool vincular(qint32 idVenta, qint32 afectada, bool noEnDB);

  clsDB& db_;
  ContextoAjusteSistema contexto_;
};
