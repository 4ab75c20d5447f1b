#pragma once
#include "SolicitudReporte.h"
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class clsDB;
class IServicioReportes;

// What prints for a payment on account once it is committed, and again
// when the statement reprints it: the receipt (report 70), the income-tax
// withholding voucher of a supplier payment (105) and one voucher per
// cheque of the payment (75); and the invoices of the credit sales the
// payment settled in full that were to be invoiced then. Nothing of it
// runs inside a transaction. While no report engine is installed the user
// is told once that the printing is not available.
class ComprobantesPagoCuenta {
 public:
  static constexpr qint16 kReporteRecibo = 70;
  static constexpr qint16 kReporteCheque = 75;
  static constexpr qint16 kReporteRetencion = 105;

  struct DatosRecibo {
    QString Titulo;    // "Cuentas por Cobrar", "Cuentas por Pagar" or empty
    QString Etiqueta;  // "Cliente:", "Acreedor:" or empty
    QString Nombre;
  };

  // reportes: null for the installed report engine. facturar: issues the
  // invoice of one sale (by default the sales' later invoicing, which
  // tells of an invoice already issued or asks whether to issue it now).
  explicit ComprobantesPagoCuenta(clsDB& db, std::shared_ptr<IServicioReportes> reportes = nullptr,
                                  std::function<bool(qint32 idVenta)> facturar = nullptr);

  // The party and the account title of the receipt, from the movement of
  // the payment's first detail row; nothing when the query failed.
  std::optional<DatosRecibo> DatosReciboPago(qint32 idPagoCuenta);
  // The receipt, and when asked the withholding voucher and the cheques.
  // False when nothing could be printed.
  bool ReciboPago(qint32 idPagoCuenta, bool retencionISLR, bool cheques);
  // One voucher per cheque bank movement of the payment; how many printed.
  int ImprimirComprobantesCheque(qint32 idPagoCuenta);
  // The sales whose receivable the payment settled in full and that wait
  // for it to be invoiced (completed, not annulled).
  std::vector<qint32> VentasFiniquitadas(qint32 idPagoCuenta);
  // Invoices each of them; how many were issued.
  int FacturarVentasFiniquitadas(qint32 idPagoCuenta);

 private:
  bool disponible();
  bool reporte(qint16 numero, const QString& titulo, const ParametrosReporte& parametros);

  clsDB& db_;
  std::shared_ptr<IServicioReportes> reportes_;
  std::function<bool(qint32)> facturar_;
  bool avisado_ = false;
};
