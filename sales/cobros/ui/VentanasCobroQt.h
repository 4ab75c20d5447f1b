#pragma once
#include <QPointer>
#include <memory>
#include <optional>

#include "caja/SesionCaja.h"
#include "cobros/IVentanasCobro.h"

class clsDB;
class frmFormaDePago;

// The payment entry windows of the sale: the keyboard window, or the touch
// one when the workstation works by touch or the caller asks for it. One
// window is prepared on the caller's lines, shown modally and then
// released; the lines stay with the caller, and a stored sale's payments
// are read from its rows. These are the first windows of taking money the
// program installs: the charge to an account (PosteoCredito), the cash
// tender (Efectivo) and the transfer data (DatosTransferencia) are the
// cash and bank windows', installed over these by the money floor; here
// they go on to the windows given as `anterior`, and with none they answer
// as cancelled.
class VentanasCobroQt : public IVentanasCobro {
 public:
  // The windows read the application's database and session unless given
  // their own.
  explicit VentanasCobroQt(std::shared_ptr<IVentanasCobro> anterior = nullptr, clsDB* db = nullptr,
                           std::optional<SesionCaja> sesion = std::nullopt);
  ~VentanasCobroQt() override;

  // The payment entry windows are here.
  bool Disponible() const override { return true; }
  bool SoportaTouch() const override;

  // The window prepared and not yet shown (the tests drive it).
  frmFormaDePago* Ventana() const;

  // The window prepared on the caller's lines: false when no payment form
  // can be listed (nothing is shown then).
  bool PrepararFormaDePago(const AperturaFormaDePago& apertura, PagosVenta& lineas) override;
  // Shows the prepared window; true when the user confirmed lines that are
  // complete. The window is released afterwards.
  bool MostrarFormaDePago(const AperturaFormaDePago& apertura, PagosVenta& lineas) override;

  bool PosteoCredito(const PreguntaPosteoCredito& p, RespuestaPosteoCredito& r) override;
  // The cash tender of the quick cash payment is the till's keypad window,
  // installed over these windows by the money floor.
  bool Efectivo(const Monto& monto, Monto& recibido, bool& coma) override {
    return anterior_->Efectivo(monto, recibido, coma);
  }
  bool CargarPagosVenta(qint32 idVenta, PagosVenta& pagos) override;
  bool DatosTransferencia(QString& cuenta, QString& referencia, QString& beneficiario) override;
  bool AccionDespuesDeGuardar(qint32 inicial, bool abandonar, bool espera, qint32& opcion,
                              bool& predeterminar) override;

 private:
  std::shared_ptr<IVentanasCobro> anterior_;
  clsDB* db_;
  std::optional<SesionCaja> sesion_;
  // Owned by the calling window too: it may go first.
  QPointer<frmFormaDePago> ventana_;
  void cerrarVentana();
};
