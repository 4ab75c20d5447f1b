#pragma once
#include <QDialog>
#include <QString>

#include <array>

#include "seguridad/EdicionCredenciales.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class FiltroCampos;
class Seguridad;

// The credentials of one user: a simple password, a PIN the system draws, a
// magnetic card and fingerprints, each in its own frame; the opener decides
// which frames are offered and whether the old password must be typed first.
// The PIN, card and fingerprint buttons act at once; "Guardar Cambios"
// concerns the password only. The window ends by hiding itself; the opener
// lets it go.
class frmCredencialesUsuario : public QDialog {
  Q_OBJECT
 public:
  // How long the new PIN stays on screen.
  static constexpr int kIntervaloAvisoMs = 4000;

  explicit frmCredencialesUsuario(Seguridad& seguridad, QWidget* parent = nullptr);
  ~frmCredencialesUsuario() override;

  // --- What the opener sets before showing it.
  // Upper-cases the code (the caller's variable too), puts it in the
  // caption and shows whether the user has a card.
  void EstablecerUsuario(QString& usuario);
  // Only frames 0 to 3 exist; another index raises an ErrorVB.
  void EstablecerPermitir(qint32 indice, bool permitir);
  void RequiereAnterior(bool v);
  // Shows the offered frames one under the other and fits the window.
  void RepintarCuadros();

  // The notice under the PIN buttons: -1 the removal, 0 nothing, a number
  // the new PIN to memorise.
  void MostrarAvisoPin(int numero);
  // The notice timer's tick: the notice goes.
  void Timer1_Tick();

  EdicionCredenciales& Edicion() { return edicion_; }
  QGroupBox* frC(int i) const { return frC_[static_cast<std::size_t>(i)]; }
  QLineEdit* tC(int i) const { return tC_[static_cast<std::size_t>(i)]; }
  QLabel* lC(int i) const { return lC_[static_cast<std::size_t>(i)]; }
  QPushButton* bGenerarPIN() const { return bGenerarPIN_; }
  QPushButton* bEliminarPin() const { return bEliminarPin_; }
  QLabel* lbPinAsignado() const { return lbPinAsignado_; }
  QPushButton* bHuellas() const { return bHuellas_; }
  QCheckBox* chkTarjetaAsignada() const { return chkTarjetaAsignada_; }
  QPushButton* bAsignarTarjeta() const { return bAsignarTarjeta_; }
  QPushButton* bQuitarTarjeta() const { return bQuitarTarjeta_; }
  QPushButton* bGuardar() const { return bGuardar_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  QTimer* Timer1() const { return Timer1_; }

 public slots:
  void reject() override;

 private:
  void bGenerarPIN_Click();
  void bEliminarPin_Click();
  void bAsignarTarjeta_Click();
  void bQuitarTarjeta_Click();
  void bHuellas_Click();
  void bGuardar_Click();
  void MostrarEstadoTarjeta();
  // The balloon on a box, titled with the window's caption.
  void avisar(QLineEdit* caja, const QString& texto);
  // Tells why the old password was refused.
  void avisarAnterior();
  // After a PIN, card or fingerprint button: true when it went through.
  bool tratar(EdicionCredenciales::Resultado r);
  void limpiarClaves();

  EdicionCredenciales edicion_;
  FiltroCampos* filtro_;
  std::array<QGroupBox*, EdicionCredenciales::kCuadros> frC_{};
  std::array<QLabel*, EdicionCredenciales::kCuadros> pb_{};
  std::array<QLabel*, 3> lC_{};
  std::array<QLineEdit*, 3> tC_{};
  QLabel* pLlave_;
  QPushButton* bGenerarPIN_;
  QPushButton* bEliminarPin_;
  QLabel* lbPinAsignado_;
  QPushButton* bHuellas_;
  QCheckBox* chkTarjetaAsignada_;
  QPushButton* bAsignarTarjeta_;
  QPushButton* bQuitarTarjeta_;
  QLabel* pbTarjetaM_;
  QLabel* pbTarjetaAsignada_;
  QPushButton* bGuardar_;
  QPushButton* bCancelar_;
  QTimer* Timer1_;
};
