#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

#include "fichas/ui/FichaRegistro.h"
#include "rif/DatosClienteRIF.h"

class ICajaTexto;
class IListaSeleccion;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStatusBar;
class QWidget;
class TecladoTouch;

// The quick capture of a customer by tax id at the point of sale: the
// cashier picks the prefix, types the number and, when known, the check
// digit; the customer is found under either form of the number or a new
// one is registered with the tax id as its code. The window hands the
// chosen code back in its hidden code box ("DEF" when the cashier leaves).
class frmClienteRIF : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 0;
  static constexpr qint32 kPermiso = 20001;
  static constexpr qint32 kPermisoEdicion = 20002;
  static constexpr int kLargoDescripcion = 125;

  // The online taxpayer check of the country: fills the tax-id box and the
  // name box from the authority's answer and selects both lists; true on
  // an answer. Installed by whoever provides it; none until then.
  using ConsultaEnLinea =
      std::function<bool(ICajaTexto& rif, ICajaTexto& nombre, IListaSeleccion* personeria, IListaSeleccion* tipo)>;
  static void InstalarConsultaEnLinea(ConsultaEnLinea consulta);

  explicit frmClienteRIF(QWidget* parent = nullptr);
  ~frmClienteRIF() override;

  // --- The card contract.
  bool LlenarCodigo() override { return true; }
  bool Local_LlenarForm(ArgumentosLlenarForm&) override { return true; }
  void local_MostrarCampos(bool mostrar) override { MostrarCamposCliente(mostrar); }
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override { Cancel = false; }
  void bGuardar_Click() override { bAceptar_Click(); }
  QComboBox* cmbCodigo() const override { return codigo_; }
  QAbstractButton* bGuardar() const override;
  QStatusBar* StatusBar1() const override { return nullptr; }
  std::optional<QString> vNombreTabla() const override { return QStringLiteral("Clientes"); }
  std::optional<QString> vNombreCC() const override { return QStringLiteral("idCliente"); }
  bool Local_EstablecerClaveAgregar(const QString& clave) override;
  // The on-screen keyboard of a touch station, full letters, no status bar.
  bool ActivarTouch() override;

  // --- The capture.
  void LimpiarCampos();
  QString ComponerRIF();
  void AplicarPrefijo();
  void BuscarRIF();
  void SepararNombre(const QString& descripcion);
  void MostrarCamposCliente(bool mostrar);
  QString DescripcionCliente() const;
  bool ValidarDatos();
  bool GuardarCliente();
  void bAceptar_Click();
  void bCancelar_Click();
  void bIntVerificarContribuyente_Click();
  void bBuscarCliente_Click();
  bool ConfirmarClienteSeleccionado(const QString& codigo);

  bool Juridico() const { return juridico_; }
  bool Buscado() const { return buscado_; }
  // The code of the customer found by the last look-up; empty for a new one.
  QString CodigoExistente() const { return existente_ ? existente_->idCliente : QString(); }

  QComboBox* cmb() const { return prefijo_; }
  QLineEdit* txtCliente(int i) const;
  QPlainTextEdit* txtDireccion() const { return direccion_; }
  QLineEdit* txtEmail() const { return email_; }
  QComboBox* cmbEsquemaRetencion() const { return esquema_; }
  QPushButton* bAceptar() const { return aceptar_; }
  QPushButton* bCancelar() const { return cancelar_; }
  QPushButton* bIntVerificarContribuyente() const { return verificar_; }
  QPushButton* bBuscarCliente() const { return buscarCliente_; }
  QWidget* pb() const { return panel_; }
  QLabel* lblNombre() const { return lblNombre_; }
  QLineEdit* txtRIF() const { return rif_; }
  QComboBox* cmbTipoCliente() const { return tipo_; }
  QComboBox* cmbPersoneriaCliente() const { return personeria_; }

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void reject() override;

 private:
  void construir();
  void buscarRIF();
  void mostrarExistente(const DatosClienteRIF& d);
  void bloquearConsultados(bool bloquear);
  void numeroCambiado();
  void digitoCambiado();
  void seleccionarEsquema(const QString& codigo, bool agregar);

  QComboBox* prefijo_ = nullptr;
  QLineEdit* numero_ = nullptr;
  QLineEdit* digito_ = nullptr;
  QLineEdit* nombre_ = nullptr;
  QLineEdit* apellido_ = nullptr;
  QLabel* lblNombre_ = nullptr;
  QLabel* lblApellido_ = nullptr;
  QPlainTextEdit* direccion_ = nullptr;
  QLineEdit* email_ = nullptr;
  QLineEdit* telefonos_ = nullptr;
  QComboBox* esquema_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
  QPushButton* buscarCliente_ = nullptr;
  QPushButton* verificar_ = nullptr;
  QWidget* panel_ = nullptr;
  QLineEdit* rif_ = nullptr;
  QComboBox* tipo_ = nullptr;
  QComboBox* personeria_ = nullptr;
  QComboBox* codigo_ = nullptr;
  QWidget* pbTeclado_ = nullptr;
  std::unique_ptr<TecladoTouch> teclado_;

  bool juridico_ = false;
  bool buscado_ = false;
  bool cargando_ = false;
  // A look-up is running: the focus moves it makes trigger no other.
  bool enBusqueda_ = false;
  QString prellenado_;
  std::optional<DatosClienteRIF> existente_;
  QStringList formas_;
};
