#pragma once
#include <QString>

#include <functional>
#include <memory>

#include "caja/SesionCaja.h"
#include "fichas/ui/FichaRegistro.h"
#include "numeros/Monto.h"
#include "ventana/OperacionesVentanaCaja.h"

class IDialogosCaja;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class clsDB;

// "Movimiento Caja": the movements of this workstation's register since its
// latest closing, of every register's open shifts or of another register,
// with their totals and balance; the place where a shift is opened and
// closed, shifts still waiting for the banks are posted, and the other cash
// operations are started. Closing it hides it. The workstation's register
// is read again whenever the window is shown, its list read or an
// operation started: a register assigned to this workstation while the
// window was hidden is the one it shows and acts on.
class frmCaja : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 22;
  static constexpr qint32 kPermiso = 20045;
  static constexpr qint32 kPermisoAbrirCerrar = 125;
  static constexpr qint32 kPermisoCiego = 463;
  static constexpr qint32 kPermisoOtrasCajas = 473;
  static constexpr qint32 kPermisoRestringido = 512;
  // Texts of the string table.
  static constexpr int kTodos = 35209;
  static constexpr int kEstaCaja = 35211;
  static constexpr int kTodasLasCajas = 35233;
  static constexpr int kContabilizacionNoDisponible = 63200;
  static constexpr int kOperacionNoDisponible = 63201;
  static constexpr int kListaIlegible = 63207;
  static constexpr int kContabilizacionFallida = 63208;

  // Without a database the application's; without a session or dialogs
  // the running program's.
  explicit frmCaja(clsDB* db = nullptr, std::optional<SesionCaja> sesion = std::nullopt,
                   std::shared_ptr<IDialogosCaja> dialogos = {}, QWidget* parent = nullptr);
  ~frmCaja() override;

  bool LlenarCodigo() override;
  // From a till (PuntoDeVenta::OrigenFichaCaja) the window opens for a
  // cashier who may open and close the register, without the office's
  // right to the window: each operation in it asks its own right. A till
  // user without it is told that right.
  bool local_InfoAdicional(const QVariant& valor) override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override { Cancel = false; }
  // The window saves nothing.
  void bGuardar_Click() override {}
  bool Local_GuardarRegistro() { return true; }
  QComboBox* cmbCodigo() const override { return nullptr; }
  QAbstractButton* bGuardar() const override;
  QStatusBar* StatusBar1() const override { return status_; }
  std::optional<QString> vNombreTabla() const override { return QStringLiteral("MovimientoCaja"); }
  std::optional<QString> vNombreCC() const override { return QStringLiteral("idMovimiento"); }

  // Whether opening and closing may run: false while every register is
  // shown.
  bool Habilitada() const { return habilitada_; }
  void Habilitada(bool v);

  // Reads the list, its totals and the pending shifts again.
  void Recargar();

  // The buttons' handlers. Each checks its own conditions: a disabled
  // button is no guarantee.
  void bApertura_Click();
  void bCierre_Click();
  void bEntrada_Click();
  void bSalida_Click();
  void mnuSalidaEfectivo_Click();
  void bContabilizar_Click();
  // The window for sending the register's cash movements to bank accounts,
  // modal over this one; it writes nothing yet. True once it was shown.
  bool PosteoBancosOK();
  void Operar(OperacionesVentanaCaja::Operacion op, qint32 opcion = 0);

  // The choice among a few options (1 to 4, 0 cancelled); tests give their
  // own.
  using PromptOpciones = std::function<qint32(const QString& titulo, const QStringList& opciones)>;
  void EstablecerPromptOpciones(PromptOpciones p) { prompt_ = std::move(p); }

  QString CajaActuada() const { return cajaActuada_; }
  QString CajaEstacion() const { return cajaEstacion_; }
  const Monto& TotalIngresos() const { return ingresos_; }
  const Monto& TotalEgresos() const { return egresos_; }
  Monto Saldo() const { return ingresos_ - egresos_; }

  QComboBox* cmbCaja() const { return cmbCaja_; }
  QTreeWidget* rpCaja() const { return rpCaja_; }
  QLabel* lblHaber() const { return lblHaber_; }
  QLabel* lblDebe() const { return lblDebe_; }
  QLabel* lblSaldo() const { return lblSaldo_; }
  QListWidget* lstPendientes() const { return lstPendientes_; }
  QPushButton* boton(const char* nombre) const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void construir();
  void elegirCaja(int indice);
  void seleccionar();
  void leerPendientes();
  void actualizarTitulo();
  // The workstation's register as the database says it now; when it is
  // another than the one shown, the register choice is made again for it
  // (the list read with it) and the answer is true.
  bool seguirCajaEstacion();
  OperacionesVentanaCaja::Contexto contexto(qint32 opcion = 0) const;
  // The workstation's register open, else told.
  bool estacionAbierta();
  QString cadena(int n) const;
  // Opens a card of the registry as a new record over this window; false
  // (with the cashier told) when it is not installed.
  bool abrirFicha(qint32 ficha, const QVariant& extra = QVariant());

  clsDB* db_;
  SesionCaja sesion_;
  std::shared_ptr<IDialogosCaja> dialogos_;
  PromptOpciones prompt_;
  QString tituloInicial_;
  QString cajaEstacion_;
  QString cajaActuada_;
  bool habilitada_ = true;
  bool ciego_ = false;
  bool restringido_ = false;
  bool abrirCerrar_ = false;
  bool otrasCajas_ = false;
  Monto ingresos_, egresos_;
  qint32 idMovimiento_ = 0;
  qint32 idMovimientoCuenta_ = 0;
  QString idOperacionCaja_;

  QComboBox* cmbCaja_ = nullptr;
  QTreeWidget* rpCaja_ = nullptr;
  QLabel* lblHaber_ = nullptr;
  QLabel* lblDebe_ = nullptr;
  QLabel* lblSaldo_ = nullptr;
  QWidget* detalles_ = nullptr;
  QLabel* lblFormaDePago_ = nullptr;
  QLabel* lblTarjeta_ = nullptr;
  QLabel* lblNumeroDocumento_ = nullptr;
  QLabel* lblPuntoD_ = nullptr;
  QLabel* lblCtaDestino_ = nullptr;
  QListWidget* lstPendientes_ = nullptr;
  QWidget* campos_ = nullptr;
  QMenu* mnuR_ = nullptr;
  QPushButton* bGuardar_ = nullptr;
  QStatusBar* status_ = nullptr;
  QLabel* panel1_ = nullptr;
  QLabel* panel2_ = nullptr;
};
