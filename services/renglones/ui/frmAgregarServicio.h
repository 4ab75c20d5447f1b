/*
 * Declares a modal dialog that edits one typeLineaServicio: the opener sets public fields, calls
 * public methods and reads the result back through renglonActual(). The widgets sit in private
 * pointers and arrays that are reached from outside through accessors, while the working line, its
 * kind and the state flags stay private. The item, quantity, price and exchange checks report a
 * refusal through a bool& cancel, whereas ValidarRenglon and validarCambio answer with their
 * return value. The editing engine behind Motor() is owned here, and the database is borrowed by
 * reference.
 */
#pragma once
#include <QDialog>
#include <QPointer>
#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>
#include <optional>

#include "numeros/Monto.h"
#include "renglones/EdicionRenglonServicio.h"
#include "renglones/typeInstalacionServicio.h"
#include "renglones/ui/PasoCostosFinanciamiento.h"
#include "renglones/typeLineaServicio.h"
#include "stock/typeDatosDepartamento.h"

class FiltroCampos;
class ISelectorPrecio;
class PanelServidoresServicio;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;
class clsDB;

// "Nuevo Renglón": one line of a service order or a service line of a
// sale. The opener presets the public members, calls Limpiar and then
// either TipoRenglonServicio or CargarRenglon, shows it modally and reads
// SeAcepto and renglonActual once it is hidden. The panels of the line's
// kind are stacked under the item box in a fixed order: the item, the
// amounts, the warehouse, the servers, the quantity alone, the details,
// the supplies and plan options, the patient and the item exchange.
class frmAgregarServicio : public QDialog {
  Q_OBJECT
 public:
  // The values index pb_ and kPaneles is its length, so the numbers must run from 0 without gaps
  // and a new panel needs kPaneles raised with it. The enum is unscoped, which lets a value go
  // straight into the int parameters of pb, nuevoPanel and MostrarPanel.
  enum Panel : int {
    kPanelItem = 0,
    kPanelMontos = 1,
    kPanelDeposito = 2,
    kPanelServidores = 3,
    kPanelCantidad = 4,
    kPanelDetalles = 5,
    kPanelOpciones = 6,
    kPanelPaciente = 7,
    kPanelCambio = 8,
    kPaneles = 9
  };

  // motor: null makes one on db with the running application's answers.
  explicit frmAgregarServicio(clsDB& db, QWidget* parent = nullptr,
                              std::unique_ptr<EdicionRenglonServicio> motor = nullptr);
  // The members are destroyed before the QDialog base deletes its child widgets, so a child must
  // not reach motor_ or paso_ while it is being destroyed.
  ~frmAgregarServicio() override;

  // --- Presets (a new window starts with these defaults).
  bool SeAcepto = false;
  bool PermitirAgregarNuevoPrecio = false;
  QString idItemAgregar;
  bool CambiandoServidor = false;
  bool PermitirFinanciamiento = true;
  bool QuitarPBItem = false;
  bool QuitarPBPaciente = false;
  QString ClientePacientePrecargar;
  QString PacientePacientePrecargar;
  QString ServidorPredeterminadoPrecargar;
  bool PredeterminarPrecio = false;
  Monto PrecioPredeterminado;
  bool FijarImpuesto = false;
  bool ExentoFijado = false;
  qint32 ClaseIFijada = 0;

  // --- Members.
  bool ModoInstalacion() const { return modoInstalacion_; }
  // Returns a copy: what the opener holds does not follow later edits, and changing it leaves
  // renglon_ as it was.
  typeLineaServicio renglonActual() const { return renglon_; }
  QString idDeposito() const;
  // Shares its name with the getter below, so taking the address of either one, as in a connect,
  // needs qOverload or a cast.
  void TipoRenglonServicio(qint32 tipo);
  qint32 TipoRenglonServicio() const { return tipo_; }
  void TeclaEnterItem();
  void CentrarEnOwner(QWidget* FPadre);
  void Limpiar();
  void CargarRenglon(const typeLineaServicio& linea, bool ParaAgregar);
  bool EditandoRenglon() const { return editando_; }

  // --- Controls, for the opener and the tests.
  QComboBox* cmbItem() const { return cmbItem_; }
  QLabel* lblTipCodigo() const { return lblTipCodigo_; }
  QLabel* txtNombreCliente() const { return txtNombreCliente_; }
  // The index is checked by at(): 0 and 1 are valid here, while txtTotal also takes 2. A negative
  // i becomes a huge size_t, so -1 throws std::out_of_range just as 2 does.
  QLineEdit* txtCant(int i) const { return txtCant_.at(static_cast<size_t>(i)); }
  QLineEdit* txtPrecio(int i) const { return txtPrecio_.at(static_cast<size_t>(i)); }
  QLineEdit* txtTotal(int i) const { return txtTotal_.at(static_cast<size_t>(i)); }
  QComboBox* cmbDeposito() const { return cmbDeposito_; }
  QPlainTextEdit* txtDescripcion() const { return txtDescripcion_; }
  QPushButton* bLista() const { return bLista_; }
  QCheckBox* chkFI(int i) const { return chkFI_.at(static_cast<size_t>(i)); }
  QListWidget* ListaPacientes() const { return ListaPacientes_; }
  QPushButton* bNuevoPaciente() const { return bNuevoPaciente_; }
  QLineEdit* txtArticuloCambio(int i) const { return txtArticuloCambio_.at(static_cast<size_t>(i)); }
  QLabel* lbArticuloCambio(int i) const { return lbArticuloCambio_.at(static_cast<size_t>(i)); }
  QPushButton* bCambiarCodigo() const { return bCambiarCodigo_; }
  QPushButton* bAgregar() const { return bAgregar_; }
  QPushButton* bCancelar() const { return bCancelar_; }
  QFrame* pb(int i) const { return pb_.at(static_cast<size_t>(i)); }
  PanelServidoresServicio* Servidores() const { return servidores_; }
  // Dereferences without a test, so motor_ has to be non-null whenever this is called. The
  // reference is good only while the dialog lives.
  EdicionRenglonServicio& Motor() const { return *motor_; }

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void construir();
  QFrame* nuevoPanel(int i);
  void AcomodarPaneles(bool conItem);
  void MostrarPanel(int i, bool mostrar);
  void AcomodarBotones();
  void PrepararServidores();
  bool CargarItem(bool& cancel, bool codigoDado, const QString& codigo, const QString& lista, const Monto& cant,
                  bool usarPrecio, const Monto& precio, bool desdeRenglon);
  void MostrarDatosItem(bool primeraCarga);
  void MostrarCantidades();
  void EnfocarSiguiente();
  void CalcularTotales();
  void setModoInstalacion(bool v);
  bool PedirOpcionesInstalacion(const QString& codigo, bool restaurar, const typeInstalacionServicio& previa);
  void LlenarDepositos();
  void LlenarPacientes();
  bool PedirDescripcionMascara();
  void buscarItem();
  void buscarArticuloCambio(int i);
  void nuevoPaciente();
  void pedirLista();
  void cambiarCodigo();

  void validarItem(bool& cancel);
  void validarCantidad(int i, bool& cancel);
  void validarPrecio(int i, bool& cancel);
  void validarDetalles();
  void validarArticuloCambio(int i, bool& cancel);

  bool ValidarRenglon();
  bool validarCambio();
  void GuardarRenglon();
  // The accept step's options as the boxes stand.
  PasoCostosFinanciamiento::Opciones opcionesPaso() const;
  void Finalizar();
  void Cancelar();
  void avisar(const QString& texto, int icono, const QString& titulo);
  QString producto() const;

  // Only a reference is kept, so the clsDB must outlive the dialog.
  clsDB& db_;
  std::unique_ptr<EdicionRenglonServicio> motor_;
  FiltroCampos* filtro_ = nullptr;
  // Declared after motor_ and therefore destroyed before it; keep that order if the step ever
  // refers to the engine.
  std::unique_ptr<PasoCostosFinanciamiento> paso_;
  std::shared_ptr<ISelectorPrecio> selectorPrecio_;

  typeLineaServicio renglon_;
  qint32 tipo_ = typeLineaServicio::kServicios;
  bool modoInstalacion_ = false;
  bool editando_ = false;
  typeDatosDepartamento departamento_;
  QString mascara_;
  typeInstalacionServicio instalacion_;
  // The optional keeps "no value yet" apart from an empty string; test has_value() rather than
  // isEmpty().
  std::optional<QString> auxiliarDescriptor_;
  bool conItem_ = false;
  bool validandoItem_ = false;
  std::array<bool, 2> precioModificado_{};
  bool cerrando_ = false;
  // The box the focus moves to once the window shows.
  QPointer<QWidget> enfoque_;

  QVBoxLayout* pila_ = nullptr;
  // This array and the widget pointers below start as null, so an accessor called before its
  // control is made returns null.
  std::array<QFrame*, kPaneles> pb_{};
  QComboBox* cmbItem_ = nullptr;
  QLabel* lblTipCodigo_ = nullptr;
  QLabel* txtNombreCliente_ = nullptr;
  std::array<QLineEdit*, 2> txtCant_{};
  std::array<QLineEdit*, 2> txtPrecio_{};
  std::array<QLineEdit*, 3> txtTotal_{};
  QComboBox* cmbDeposito_ = nullptr;
  PanelServidoresServicio* servidores_ = nullptr;
  QPlainTextEdit* txtDescripcion_ = nullptr;
  QPushButton* bLista_ = nullptr;
  std::array<QCheckBox*, 2> chkFI_{};
  QLabel* lblPaciente_ = nullptr;
  QListWidget* ListaPacientes_ = nullptr;
  QPushButton* bNuevoPaciente_ = nullptr;
  std::array<QLineEdit*, 2> txtArticuloCambio_{};
  std::array<QLabel*, 2> lbArticuloCambio_{};
  QPushButton* bCambiarCodigo_ = nullptr;
  QPushButton* bAgregar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
