#pragma once
#include <QList>
#include <QString>

#include <array>

#include "cambios/CambiosGarantia.h"
#include "cambios/clsRenglonCambio.h"
#include "cambios/ui/EntornoCambioGarantia.h"
#include "fichas/ui/FichaRegistro.h"
#include "seriales/ReglasSeriales.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTreeWidget;

// Card 62: the warranty exchange window. The user picks a supplier, enters
// pairs of a defective serial (which must be in stock) and its replacement
// (which must be able to come in), validates the exchange and reviews the
// stored ones with the numbers of their goods documents. Validating stores
// the exchange; its goods exit and entry are posted right after, and again
// whenever a stored exchange is opened until both exist.
//
// The entry row is the first panel: the outgoing serial first; once it
// passes, the incoming half shows its item and warehouse and takes the
// replacement serial and the warehouse it goes into. The add command is
// enabled only while both serials on screen are the ones that passed their
// checks together: changing either disables it until they pass again.
class frmCambioSerialGarantia : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 62;
  static constexpr qint32 kFichaProveedores = 1;
  static constexpr qint32 kFichaSalida = 29;
  static constexpr qint32 kFichaEntrada = 19;

  explicit frmCambioSerialGarantia(EntornoCambioGarantia entorno, QWidget* parent = nullptr);
  ~frmCambioSerialGarantia() override;

  // --- The record-card contract.
  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override {}
  void cmbCodigo_Validate(bool& Cancel) override;
  void bGuardar_Click() override { bValidar_Click(); }
  QComboBox* cmbCodigo() const override { return cmbCodigo_; }
  QAbstractButton* bGuardar() const override;
  QStatusBar* StatusBar1() const override { return statusBar_; }
  std::optional<QString> vNombreTabla() const override { return QStringLiteral("CambiosPorGarantia"); }
  std::optional<QString> vNombreCC() const override { return QStringLiteral("idCambio"); }
  // An exchange is stored only by validation.
  bool Local_GuardarRegistro() { return false; }

  bool Descargar() const { return descargar_; }
  bool Cargado() const { return cargado_; }

  // --- Operations.
  // Posts what is missing of the exchange, showing its progress; true
  // when both goods documents exist. With the synchronisation window
  // installed that window's exchange process posts it and its result is
  // the answer; otherwise it is posted here with a progress dialog.
  bool SincronizarCambio(qint32 idCambio);
  // Loads the stored exchange, then posts what is missing of it; true when
  // it was loaded and is posted completely. Shown either way once loaded.
  bool AbrirCambio(qint32 idCambio);
  // -1: the number given; 1: the one the user picks from the review list.
  bool AbrirRegistro(qint32 modo, qint32 idCambio = 0);
  void NuevoCambio();
  void PintarRenglones(bool borrar);
  void ValidarCambio();
  void bValidar_Click();
  void bElim_Click();
  void bAbrir_Click();
  // The close button (boton, clicked) or Escape.
  void bCancelar_Click(bool boton);
  void bAgregar_Click();

  // --- The entry row.
  bool VerificarSerialSaliente();
  bool VerificarSerialEntrante(QString& serial, const QString& idItem);
  bool VerificarItemActivo(const QString& idItem);
  // The checks of each box, as Tab, Enter, Space or leaving it run them:
  // true when the focus may move on.
  bool ValidarSaliente();
  bool ValidarEntrante();
  void AgregarRenglonActual();
  bool MostrarEntrante() const { return mostrarEntrante_; }
  void MostrarEntrante(bool v);
  bool AgregarHabilitado() const { return agregarHabilitado_; }
  void AgregarHabilitado(bool v);
  bool ValidarHabilitado() const { return validarHabilitado_; }
  void ValidarHabilitado(bool v);

  qint32 NumeroCambio() const { return idCambio_; }
  clsRenglonCambio& Renglones() { return renglones_; }
  const EncabezadoCambio& Encabezado() const { return encabezado_; }
  // What the posting showed last, one line a step.
  const QStringList& RegistroSincronizacion() const { return log_; }

  // --- Controls, for the tests.
  QPushButton* bAbrirCliente() const { return bAbrirCliente_; }
  QFrame* pbPanel(int i) const { return panel_[static_cast<size_t>(i)]; }
  QLabel* lbl(int i) const { return lbl_[static_cast<size_t>(i)]; }
  QTreeWidget* lvCPG() const { return lv_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  QPushButton* bElim() const { return bElim_; }
  QPushButton* bValidar() const { return bValidar_; }
  QPushButton* bAbrir() const { return bAbrir_; }
  QLineEdit* txtSerial(int i) const { return txtSerial_[static_cast<size_t>(i)]; }
  QLabel* txtDepositoSalida() const { return txtDepositoSalida_; }
  QComboBox* cmbDeposito() const { return cmbDeposito_; }
  QLabel* lbDescripcionItem() const { return lbDescripcionItem_; }
  QPushButton* bAgregar() const { return bAgregar_; }

  // Texts the user sees.
  static QString Titulo() { return QStringLiteral("Cambio de seriales por garantía"); }
  static QString TextoPreguntaValidar() { return QStringLiteral("¿Seguro desea validar este cambio?"); }
  static QString TextoExito() { return QStringLiteral("Transacción realizada con éxito"); }
  static QString TextoAbandonar() { return QStringLiteral("¿Seguro desea abandonar esta operación?"); }
  static QString TextoSeleccione() { return QStringLiteral("Seleccione primero un elemento de la lista"); }
  static QString TextoSinResultados() { return QStringLiteral("La búsqueda no arrojo resultados"); }
  static QString TextoItemInactivo() { return QStringLiteral("No se encuentra este artículo como activo"); }
  static QString TextoSerialNoValido(const QString& serial, const QString& razon) {
    return QStringLiteral("El serial ingresado no es válido: ") + serial + QStringLiteral("\r\nRazón: ") + razon;
  }
  static QString TextoProveedorNoValido(const QString& codigo) {
    return QStringLiteral("El proveedor ") + codigo +
           QStringLiteral(" no existe o es un proveedor ocasional: no puede hacer un cambio por garantía.");
  }
  static QString TextoSincronizando() { return QStringLiteral("Sincronizando Cambio por Garantía..."); }
  static QString AyudaSaliente() {
    return QStringLiteral("Introduzca el serial del artículo saliente (defectuoso) y pulse Enter");
  }
  static QString AyudaEntrante(const QString& idItem, const QString& descripcion) {
    return QStringLiteral("Introduzca el serial del artículo entrante: ") + idItem + QStringLiteral(": ") + descripcion;
  }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void reject() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void construir();
  void conectar();
  void MostrarPanel(int p, bool ocultarTodos = false);
  void MostrarPanelModo() { MostrarPanel(Agregar() ? 0 : 1); }
  void mostrarEncabezado();
  void cambioEnSerial(int caja);
  void enfocarSaliente();
  void avisar(const QString& texto, int estilo, const QString& titulo = {});
  void cerrar();
  bool enEntrada(QObject* o, int& caja) const;
  bool AbrirRegistroInterno(qint32 modo, qint32 idCambio);

  EntornoCambioGarantia e_;
  CambiosGarantia documento_;
  clsRenglonCambio renglones_;
  ReglasSeriales reglas_;
  EncabezadoCambio encabezado_;
  qint32 idCambio_ = 0;
  bool descargar_ = true;
  bool cargado_ = false;
  bool cerrando_ = false;
  bool verificando_ = false;
  bool mostrarEntrante_ = false;
  bool agregarHabilitado_ = false;
  bool validarHabilitado_ = false;
  // The entry row being built.
  LineaCambio fila_;
  // The pair of serials that passed their checks together; the add
  // command waits for the boxes to hold exactly them.
  QString salienteVerificado_;
  QString entranteVerificado_;
  QStringList log_;

  QLabel* lblCodigo_ = nullptr;
  QComboBox* cmbCodigo_ = nullptr;
  QPushButton* bAbrirCliente_ = nullptr;
  std::array<QFrame*, 2> panel_{};
  std::array<QLabel*, 15> lbl_{};
  QTreeWidget* lv_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  QPushButton* bElim_ = nullptr;
  QPushButton* bValidar_ = nullptr;
  QPushButton* bAbrir_ = nullptr;
  std::array<QLineEdit*, 2> txtSerial_{};
  QLabel* txtDepositoSalida_ = nullptr;
  QComboBox* cmbDeposito_ = nullptr;
  QLabel* lbDescripcionItem_ = nullptr;
  QPushButton* bAgregar_ = nullptr;
  QStatusBar* statusBar_ = nullptr;
};
