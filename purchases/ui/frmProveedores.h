#pragma once
#include "fichas/ui/FichaEstandar.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The suppliers card (card 1): name, fiscal identifier, contact, address,
// telephones, credit days, e-mail, web page and origin of each supplier,
// its person kind, domicile and fiscal classification, its VAT withholding
// scheme and three flags. A save writes over the supplier only as it was
// shown: when another station changed it meanwhile nothing is written and
// the user is told. The built-in supplier "DEF" is never occasional and
// never deleted. The fiscal identifier is captioned, checked and looked up
// online as the company's country has it; the withholding scheme is shown
// only where the company withholds VAT from its suppliers. The merge
// button takes another supplier into the one shown.
class frmProveedores : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 1;
  static constexpr qint32 kPermiso = 20019;

  explicit frmProveedores(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  // The occasional flag a new supplier starts with.
  bool DefectoProveedorOcasional = false;

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QLineEdit* txtRIF() const { return rif_; }
  QLineEdit* txtRepresentante() const { return representante_; }
  QLineEdit* txtDireccion() const { return direccion_; }
  QLineEdit* txtTelefonos() const { return telefonos_; }
  QLineEdit* txtFax() const { return fax_; }
  QLineEdit* txtDiasCredito() const { return dias_; }
  QLineEdit* txtEmail() const { return email_; }
  QLineEdit* txtWebSite() const { return web_; }
  QLineEdit* txtProcedencia() const { return procedencia_; }
  QCheckBox* chkProveedorOcasional() const { return ocasional_; }
  QCheckBox* chkProveedorAgenteAduanal() const { return aduanal_; }
  QCheckBox* chkAsignarCuentaContable() const { return cuenta_; }
  QComboBox* cmbTipoProveedor() const { return persona_; }
  QComboBox* cmbDomicilioProveedor() const { return domicilio_; }
  QComboBox* cmbTipoFiscalProveedor() const { return clase_; }
  QComboBox* cmbEsquemaRetencion() const { return esquema_; }
  QLabel* lblRIF() const { return etiquetaRif_; }
  QLabel* lblEsquemaRetencion() const { return etiquetaEsquema_; }
  QLabel* lblTipoFiscalProveedor() const { return etiquetaClase_; }
  QPushButton* bConsultarRIF() const { return consultarRif_; }
  QPushButton* bConsultarEsquema() const { return consultarEsquema_; }
  QPushButton* bUnirCodigo() const { return unir_; }

  // The online look-ups beside the fiscal identifier and beside the
  // withholding scheme (this one also selects the scheme the authority
  // gives).
  void bConsultarRIF_Click();
  void bConsultarEsquema_Click();
  // Asks which supplier the one shown absorbs, warns, and merges them.
  void bUnirCodigo_Click();

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;
  QString CodigoPredeterminado() const override;

 private:
  QLineEdit* caja(const char* nombre, const char* ayuda);
  void mostrarRIFNuevo();
  void consultar(bool conEsquema);

  QLineEdit* descripcion_ = nullptr;
  QLineEdit* rif_ = nullptr;
  QLineEdit* representante_ = nullptr;
  QLineEdit* direccion_ = nullptr;
  QLineEdit* telefonos_ = nullptr;
  QLineEdit* fax_ = nullptr;
  QLineEdit* dias_ = nullptr;
  QLineEdit* email_ = nullptr;
  QLineEdit* web_ = nullptr;
  QLineEdit* procedencia_ = nullptr;
  QCheckBox* ocasional_ = nullptr;
  QCheckBox* aduanal_ = nullptr;
  QCheckBox* cuenta_ = nullptr;
  QComboBox* persona_ = nullptr;
  QComboBox* domicilio_ = nullptr;
  QComboBox* clase_ = nullptr;
  QComboBox* esquema_ = nullptr;
  QLabel* etiquetaEsquema_ = nullptr;
  QLabel* etiquetaClase_ = nullptr;
  QLabel* etiquetaRif_ = nullptr;
  QPushButton* consultarRif_ = nullptr;
  QPushButton* consultarEsquema_ = nullptr;
  QPushButton* unir_ = nullptr;
  qint32 sello_ = 0;
  // The tax id as stored, kept as it is while it is not changed.
  QString rifLeido_;
};
