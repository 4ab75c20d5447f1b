#pragma once
#include <QString>

#include <optional>

#include "caja/SesionCaja.h"
#include "caja/typeOperacionCaja.h"
#include "fichas/ui/FichaEstandar.h"
#include "movimientos/DatosMovimientoCaja.h"

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

// The card of a movement of money in or out of the register chosen by its
// kind of operation: the code box lists the kinds, and the fields the kind
// asks for (supplier's document, beneficiary, supplier, details) are
// enabled with the amount. It always adds a new movement; the save is the
// engine's (cash-out or cash-in), and a saved movement hides the card.
class frmMovimientoEfectivoCaja : public FichaEstandar {
  Q_OBJECT

 public:
  enum class Guardado { Si, No, FaltaCampo };

  bool LlenarCodigo() override;
  void cmbCodigo_Validate(bool& Cancel) override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void bGuardar_Click() override;

  QLabel* lblDescripcion() const { return descripcion_; }
  QLineEdit* txtDocumento() const { return documento_; }
  QComboBox* cmbBeneficiario() const { return beneficiario_; }
  QComboBox* cmbProveedor() const { return proveedor_; }
  QLineEdit* txtDetalles() const { return detalles_; }
  QLineEdit* txtMontoAPagar() const { return monto_; }
  const typeOperacionCaja& Operacion() const { return op_; }
  // What the card says when no kind of operation may be chosen, or a typed
  // code is not one of them.
  static QString TextoSinOperaciones(bool entrada);
  static QString TextoOperacionNoValida(bool entrada, const QString& codigo);
  // What the fields hold now, the amount read as typed (none when it is
  // not an amount: 0, which the save refuses).
  DatosMovimientoCaja Datos() const;
  // Who records: the application's session unless a test gives its own.
  void SetSesion(SesionCaja s) { sesion_ = std::move(s); }
  SesionCaja Sesion() const { return sesion_ ? *sesion_ : SesionCaja::DeLaAplicacion(); }

 protected:
  frmMovimientoEfectivoCaja(qint32 ficha, qint32 permiso, bool entrada, const QString& titulo,
                            const QString& ayudaMonto, QWidget* parent);
  // The engine's save of the movement.
  virtual Guardado guardar(const DatosMovimientoCaja& datos) = 0;
  bool Local_GuardarRegistro() override { return false; }
  bool Local_EliminarRegistro() override { return false; }
  QWidget* filaMonto() const { return filaMonto_; }

 private:
  void avisarFaltante(DatosMovimientoCaja::Campo campo);
  // Space in an empty code box tells where the kinds are made.
  bool alPulsarCodigo(QKeyEvent* e);

  bool entrada_;
  std::optional<SesionCaja> sesion_;
  typeOperacionCaja op_;
  QLabel* descripcion_ = nullptr;
  QLineEdit* documento_ = nullptr;
  QComboBox* beneficiario_ = nullptr;
  QComboBox* proveedor_ = nullptr;
  QLabel* lblProveedor_ = nullptr;
  QLineEdit* detalles_ = nullptr;
  QLineEdit* monto_ = nullptr;
  QWidget* filaMonto_ = nullptr;
};
