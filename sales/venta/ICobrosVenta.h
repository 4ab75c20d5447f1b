#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

#include "numeros/Monto.h"
#include "venta/PagosVenta.h"
#include "encabezado/RetencionISLRVenta.h"

class clsImpuesto;
class clsDB;
class IVentanaVenta;

// What the withholdings and the payments on account of a stored sale ask
// of the cash, receivable and tax windows. Until those parts install their
// own, every member answers that it cannot: the cash box is closed, the
// windows are not available, nothing can be read or stored, so nothing is
// ever withheld or paid by mistake.
class ICobrosVenta {
 public:
  virtual ~ICobrosVenta() = default;

  // The workstation's cash box is open.
  virtual bool CajaAbierta() { return false; }
  // Whether the sale has an invoice or a receivable; false when it could not
  // be told.
  virtual bool VentaTieneFacturaOCuenta(clsDB& /*db*/, qint32 /*idVenta*/, bool& /*tiene*/) { return false; }
  // The sum of the sale's cash movements; false when it could not be read.
  virtual bool MontoPagadoVenta(clsDB& /*db*/, qint32 /*idVenta*/, Monto& /*pagado*/) { return false; }

  // The VAT-withholding window of the sale; true when it was accepted.
  virtual bool EditarRetencionIVA(qint32 /*idVenta*/) { return false; }
  // The income-tax withholding calculator for the amount: true with the
  // values chosen, false when the user chose none, nothing when the
  // calculator is not available.
  virtual std::optional<bool> PrepararRetencionISLR(const Monto& /*montoTotalRestanteAPagar*/,
                                                    bool /*pedirMontoInicial*/, RetencionISLRVenta& /*valores*/) {
    return std::nullopt;
  }
  // The tax breakdown of the sale's taxable base, read-only, over the
  // lines' tax engine (already totalled on that base; null when the lines
  // keep no engine); the default tax may be changed only when
  // permitirCambiarImpuesto.
  virtual void MostrarDesgloseImpuesto(clsImpuesto* /*motor*/, const Monto& /*baseImponible*/,
                                       bool /*permitirCambiarImpuesto*/) {}

  // Asks for an amount, proposing `monto`; false when cancelled.
  virtual bool PedirMonto(const QString& /*texto*/, Monto& /*monto*/) { return false; }
  // Payment entry for `monto` of the sale (origen 0 back office, 1 point of
  // sale); false when not completed.
  virtual bool SolicitarFormaDePago(IVentanaVenta* /*ventana*/, PagosVenta& /*pagos*/, const Monto& /*monto*/,
                                    qint32 /*origen*/, qint32 /*idVenta*/) {
    return false;
  }
  // Stores the payment lines for the sale inside the caller's transaction;
  // false with the reason, shown after the rollback.
  virtual bool GuardarPagosVenta(clsDB& /*db*/, const PagosVenta& /*pagos*/, qint32 /*idVenta*/, QString& motivo) {
    motivo = NoDisponible();
    return false;
  }

  static QString NoDisponible() {
    return QString::fromUtf8("El cobro de cuentas no está disponible en esta instalación.");
  }
  static QString CalculadoraNoDisponible() {
    return QString::fromUtf8("La calculadora de retenciones no está disponible en esta instalación.");
  }
};
