#pragma once
#include <QDialog>
#include <QString>
#include <memory>

#include "caja/SesionCaja.h"
#include "cobros/ReglasFormaDePago.h"
#include "numeros/Monto.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QWidget;
class clsDB;
class clsRenglonFormaDePago;

// The window in which the cashier says how a document is paid: one payment
// line after another (form, number, point or destination account, amount,
// amount in a foreign currency) until the lines cover the amount to pay.
// It works in place on the caller's payment lines and never copies them.
// Read-only it shows a sale's recorded payments; in bank mode it takes the
// cash and cheques of a deposit slip. It hides itself when done: the caller
// reads SeCancelo and whether the lines are complete. Closing it in any way
// but confirming the payment is cancelling.
class frmFormaDePago : public QDialog {
  Q_OBJECT
 public:
  explicit frmFormaDePago(QWidget* padre = nullptr, clsDB* db = nullptr,
                          SesionCaja sesion = SesionCaja::DeLaAplicacion());
  ~frmFormaDePago() override;

  // ---- what the caller sets before filling the window
  void RenglonesF(clsRenglonFormaDePago* renglones) { renglones_ = renglones; }
  clsRenglonFormaDePago* RenglonesF() const { return renglones_; }
  Monto APagar() const { return aPagar_; }
  void APagar(const Monto& m) { aPagar_ = m; }
  bool SoloLectura() const { return soloLectura_; }
  void SoloLectura(bool v);
  bool Agregar() const { return !soloLectura_; }
  void ModoBanco(bool v) { modoBanco_ = v; }
  bool ModoBanco() const { return modoBanco_; }
  // A refund the drawer's cash cannot give: the forms offered are only
  // those that give it back here without cash.
  void SinEfectivo(bool v) { sinEfectivo_ = v; }
  bool SinEfectivo() const { return sinEfectivo_; }
  qint32 Origen() const { return origen_; }
  void Origen(qint32 v) { origen_ = v; }
  // True when the user did not confirm the payment.
  bool SeCancelo() const { return seCancelo_; }
  bool DejarRegistro() const { return dejarRegistro_; }

  // Fills the payment form selector; false when no form can be listed.
  bool LlenarCodigo();
  // Paints the lines and totals and shows the fields.
  bool Local_LlenarForm(const QString& clave = {}, bool mostrar = true);
  void local_MostrarCampos(bool mostrar);
  void local_FocoPrimerCampo();
  void ActualizarLV(qint32 id = 0, bool borrar = false);

  ReglasFormaDePago& Reglas() { return reglas_; }
  const ReglasFormaDePago::Renglon& RenglonActual() const { return actual_; }

  // ---- the controls, by their names
  QWidget* cmbFormaPago() const;
  QComboBox* comboFormaPago() const { return cmbFormaPago_; }
  QListWidget* listaFormaPago() const { return lstFormaPago_; }
  QWidget* cmbPunto() const;
  QPushButton* bAbrirFormaDePago() const { return bAbrirFormaDePago_; }
  QLineEdit* txtNumero() const { return txtNumero_; }
  QLineEdit* txtMonto() const { return txtMonto_; }
  QLineEdit* txtMontoExt() const { return txtMontoExt_; }
  QLabel* lblMontoExt() const { return lblMontoExt_; }
  QPushButton* bCambiarTasa() const { return bCambiarTasa_; }
  QTableWidget* rp() const { return rp_; }
  QLabel* txtTImporte() const { return txtTImporte_; }
  QLabel* txtTResta() const { return txtTResta_; }
  QPushButton* bAgregar() const { return bAgregar_; }
  QPushButton* bElim() const { return bElim_; }
  QPushButton* bContarDinero() const { return bContarDinero_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  // Touch only (null otherwise): the part above the buttons, which scrolls.
  QScrollArea* desplazable() const { return desplazable_; }
  QLabel* lbl(int i) const;

  // The commands as the buttons run them.
  void AbrirFormaDePago();
  void ComandoAgregar(QWidget* activo);
  void Quitar();
  void Cancelar();
  // Why a payment already recorded (a payment on account taken earlier)
  // is not removed here.
  static QString TextoPagoRegistrado();

 protected:
  // The touch layout: list boxes instead of combos, larger controls.
  frmFormaDePago(bool tactil, QWidget* padre, clsDB* db, SesionCaja sesion);

  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void reject() override;

  // The touch window registers each control with its keypad as it takes
  // the focus: false when the work of taking the focus is not to be done
  // again (the control only got the focus back after a key press).
  virtual bool Registrar(QWidget* /*control*/) { return true; }
  // Whether a box losing the focus does its work.
  virtual bool SalidaOK() const { return true; }
  // The touch window writes the proposed amount as a plain number.
  virtual QString TextoMontoAlEntrar(const Monto& m) const;

  bool tactil() const { return tactil_; }
  void RepintarTotales();
  void MostrarRenglon(const ReglasFormaDePago::Renglon& r, bool mostrar, bool limpiar);

 private:
  void construir();
  void cargarColores();
  // Loads the form chosen in the selector. Told not to warn, it loads a
  // form or says false, with no message or beep.
  bool cargarFormaDePago(bool avisar = true);
  // The state the window opens in: the form the selector proposes loaded,
  // as Enter in the selector loads it, and the focus in its first field.
  void abrirEnFormaPropuesta();
  void siguienteCampo(QWidget* desde);
  bool validarMonto();
  bool validarMontoExt();
  // The line and the local amount box as the foreign amount box reads now.
  void seguirMontoExt();
  void copiarCampos();
  bool verificarNumero();
  void guardarRenglon();
  int renglonSeleccionado() const;
  void enfocar(QWidget* w);
  void entrarSelector();
  void salirSelector(Qt::FocusReason razon);
  QString codigoSelector() const;
  QString textoPunto() const;
  void llenarPuntos(const QStringList& puntos);
  bool teclaMoneda(QLineEdit* caja, QKeyEvent* e, bool& modificado);
  ReglasFormaDePago::Campo campoDe(QWidget* w) const;
  QWidget* controlDe(ReglasFormaDePago::Campo c) const;

  bool tactil_ = false;
  // Touch only: what is above the buttons, scrolled on a short screen.
  QScrollArea* desplazable_ = nullptr;
  clsDB* db_;
  ReglasFormaDePago reglas_;
  clsRenglonFormaDePago* renglones_ = nullptr;
  Monto aPagar_;
  bool soloLectura_ = false;
  bool modoBanco_ = false;
  bool sinEfectivo_ = false;
  qint32 origen_ = 0;
  bool seCancelo_ = false;
  bool dejarRegistro_ = false;
  bool campoMostrar_ = false;
  bool agregarPredeterminado_ = false;
  bool modificadoMonto_ = false;
  bool modificadoExt_ = false;
  bool mostrandoRenglon_ = false;
  bool abierta_ = false;
  bool monocromo_ = false;
  QWidget* ultimaCajaMonto_ = nullptr;
  ReglasFormaDePago::Renglon actual_;

  QComboBox* cmbFormaPago_ = nullptr;
  QListWidget* lstFormaPago_ = nullptr;
  QComboBox* cmbPunto_ = nullptr;
  QListWidget* lstPunto_ = nullptr;
  QPushButton* bAbrirFormaDePago_ = nullptr;
  QLineEdit* txtNumero_ = nullptr;
  QLineEdit* txtMonto_ = nullptr;
  QLineEdit* txtMontoExt_ = nullptr;
  QLabel* lblMontoExt_ = nullptr;
  QPushButton* bCambiarTasa_ = nullptr;
  QTableWidget* rp_ = nullptr;
  QLabel* txtTImporte_ = nullptr;
  QLabel* txtTResta_ = nullptr;
  QPushButton* bAgregar_ = nullptr;
  QPushButton* bElim_ = nullptr;
  QPushButton* bContarDinero_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  QLabel* lbl_[12] = {};
};
