#pragma once
#include <QString>
#include <QtGlobal>

#include "caja/SesionCaja.h"

class clsDB;
class QObject;

// The one-answer prompts of the selling windows: the summed items of a
// sale before its pro-forma, the salesperson of a sale, a sale opened by
// the barcode of its ticket, and the VAT withholding voucher of a sale.
// Each reads what it shows before the window opens; a window that cannot
// be prepared is never shown and its caller gets 0, "" or nothing.
class PreguntasVenta {
 public:
  PreguntasVenta(clsDB& db, SesionCaja sesion) : db_(db), sesion_(std::move(sesion)) {}

  // 1 print with amounts, 2 print without amounts, 0 closed (or a sale
  // that is not stored).
  qint32 MostrarEstadoDeCuentaVenta(qint32 idVenta);
  // The salesperson chosen among the visible staff that sell ("DEF"
  // offered first); only vendedorAsignado when the user sells as that
  // person. A single one is the answer without a window. "" when none was
  // chosen.
  QString PedirVendedor(const QString& vendedorAsignado);
  // The same for the session user.
  QString PedirVendedor();
  // The sale number of the scanned ticket; 0 when none or not a number
  // that fits.
  static qint32 PedirCodigoBarras(QObject* dueno);
  static qint32 CodigoNumerico(const QString& texto);
  // Sets the voucher of sale idVenta, with its messages.
  void MostrarComprobanteRetencionVenta(qint32& idVenta);

  static QString TextoCambiosGuardados();

 private:
  clsDB& db_;
  SesionCaja sesion_;
};
