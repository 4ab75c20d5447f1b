#pragma once
#include <QDialog>
#include <QString>

#include <memory>

#include "numeros/Monto.h"
#include "pos/CambioFormaDePago.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsDB;

// Asks how a cash movement is, or is to be, paid: the new payment form with
// its point or destination account and number (a correction), or in advance
// mode the card form, point and amount of a cash advance. It records
// nothing: the cash register window reads the choice back once it hides.
class frmCambioFormaDePago : public QDialog {
  Q_OBJECT

 public:
  explicit frmCambioFormaDePago(clsDB* db = nullptr, QWidget* parent = nullptr);
  frmCambioFormaDePago(clsDB* db, SesionCaja sesion, QWidget* parent = nullptr);
  ~frmCambioFormaDePago() override;

  void ModoAvance(bool v);
  bool ModoAvance() const { return modoAvance_; }
  bool SeAcepto() const { return seAcepto_; }
  QString NuevaFormaDePago() const { return eleccion_.codigo; }
  QString NuevoPunto() const { return eleccion_.NuevoPunto(); }
  QString NuevaCuenta() const { return eleccion_.NuevaCuenta(); }
  QString NuevoNumero() const { return eleccion_.numero; }
  ::Monto Monto() const { return monto_; }
  // The whole choice, as the correction stores it.
  const CambioFormaDePago::Eleccion& Eleccion() const { return eleccion_; }

  // Fills the payment forms offered at the box; false when there is none
  // (the window is then not to be shown).
  bool LlenarCodigo(const QString& idCaja);

  // The window's steps, as its keys and buttons run them.
  void EntrarFormaDePago();
  // False when the code was refused (unknown, or the table unreadable).
  bool CargarFormaDePago();
  void bAbrirFormaDePago_Click();
  void bAgregar_Click();
  void bCancelar_Click();

  QComboBox* cmbFormaPago() const { return forma_; }
  QPushButton* bAbrirFormaDePago() const { return abrir_; }
  QLineEdit* txtNumero() const { return numero_; }
  QComboBox* cmbPunto() const { return punto_; }
  QLabel* lblPunto() const { return lblPunto_; }
  QLineEdit* txtMonto() const { return txtMonto_; }
  QPushButton* bAgregar() const { return agregar_; }
  QPushButton* bCancelar() const { return cancelar_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* e) override;
  void reject() override;

 private:
  void construir();
  void MostrarRenglon(const CambioFormaDePago::Eleccion& r, bool mostrar, bool limpiar);
  void SiguienteCampo(QWidget* dejado);
  void guardarCampos();
  void aceptar(bool desdeBoton);

  std::unique_ptr<CambioFormaDePago> motor_;
  QString idCaja_;
  bool modoAvance_ = false;
  bool seAcepto_ = false;
  CambioFormaDePago::Eleccion eleccion_;
  ::Monto monto_;

  QComboBox* forma_ = nullptr;
  QPushButton* abrir_ = nullptr;
  QLabel* lblNumero_ = nullptr;
  QLineEdit* numero_ = nullptr;
  QLabel* lblPunto_ = nullptr;
  QComboBox* punto_ = nullptr;
  QLabel* lblMonto_ = nullptr;
  QLineEdit* txtMonto_ = nullptr;
  QPushButton* agregar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};
