#pragma once
#include <QString>
#include <QtGlobal>

#include "numeros/Monto.h"
#include "venta/PagosVenta.h"

class IVentanaVenta;

// What the charge to a customer's account proposes: the customer, its
// credit days and whether the user may charge another customer.
struct PreguntaPosteoCredito {
  QString idCliente;
  qint32 DiasCredito = 0;
  bool PermitirClienteDiferente = true;
};

// What the user accepted in the charge-to-account window.
struct RespuestaPosteoCredito {
  QString idCliente;
  qint32 DiasCredito = 0;
  bool ClienteDiferente = false;
  QString Concepto;
  bool FacturarAlFinal = false;
};

// The windows that taking money opens: the charge to a customer's account,
// the cash tender, the payment entry and the question after a document is
// saved. They belong to the cash and accounts windows; until those install
// their own, every window answers as cancelled, so nothing is charged or
// taken on a guess, and Disponible() lets the caller say why.
class IVentanasCobro {
 public:
  virtual ~IVentanasCobro() = default;

  virtual bool Disponible() const { return false; }
  // The workstation works by touch: the payment window opens in its touch
  // layout.
  virtual bool SoportaTouch() const { return false; }

  // The charge-to-account window; false when cancelled.
  virtual bool PosteoCredito(const PreguntaPosteoCredito& /*pregunta*/, RespuestaPosteoCredito& /*respuesta*/) {
    return false;
  }
  // The cash tender for `monto`: on acceptance `recibido` is what the user
  // entered and `coma` whether the window was closed with the comma key.
  virtual bool Efectivo(const Monto& /*monto*/, Monto& /*recibido*/, bool& /*coma*/) { return false; }

  // How the payment window is opened.
  struct AperturaFormaDePago {
    IVentanaVenta* ventana = nullptr;
    Monto aPagar;
    qint32 origen = 0;
    bool touch = false;
    bool soloLectura = false;
    bool modoBanco = false;
    // A refund the drawer's cash cannot give: cash is not offered.
    bool sinEfectivo = false;
    QString titulo;  // empty: the window's own caption
  };
  // Prepares the payment window on the lines; false when it cannot be
  // prepared. Then shows it; false when cancelled. The lines are the
  // window's to fill.
  virtual bool PrepararFormaDePago(const AperturaFormaDePago& /*apertura*/, PagosVenta& /*pagos*/) { return false; }
  virtual bool MostrarFormaDePago(const AperturaFormaDePago& /*apertura*/, PagosVenta& /*pagos*/) { return false; }

  // The payment lines stored for the sale, replacing `pagos`' lines; a sale
  // not stored yet has none. False when they could not be read.
  virtual bool CargarPagosVenta(qint32 idVenta, PagosVenta& pagos) {
    if (idVenta > 0) return false;
    pagos.LimpiarRenglones();
    return true;
  }

  // The transfer data (destination account, reference, beneficiary);
  // false when not given.
  virtual bool DatosTransferencia(QString& /*cuentaDestino*/, QString& /*referencia*/, QString& /*beneficiario*/) {
    return false;
  }

  // The question after a document is saved, opened on option `inicial`
  // (0 to 3); options 1 and 2 only when allowed. False when cancelled;
  // `predeterminar` when the user made the choice the default.
  virtual bool AccionDespuesDeGuardar(qint32 /*inicial*/, bool /*permitirAbandonar*/, bool /*permitirEspera*/,
                                      qint32& /*opcion*/, bool& /*predeterminar*/) {
    return false;
  }

  static QString NoDisponible() {
    return QString::fromUtf8("Las ventanas de cobro no están disponibles en esta instalación.");
  }
};
