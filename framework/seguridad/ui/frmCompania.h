#pragma once
#include <QList>
#include <QString>

#include "companias/IVentanaNuevaEmpresa.h"
#include "fichas/ui/FichaEstandar.h"
#include "seguridad/DatosCompaniaFicha.h"
#include "seguridad/DatosSedeFicha.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class clsDB;

// The companies card: the company's identity and country above, its
// branches (one tab each) with their inventory, document lines, group and
// web flag below. One save writes the company and the branch on the
// selected tab (a new branch with its numbering) together. A company is
// never deleted here; it is taken out of use by clearing "Compañía Activa".
class frmCompania : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 46;
  static constexpr qint32 kPermiso = -25;  // -24 edits

  // Which first-company wizard the card runs on an installation still to
  // be set up; by default the program's own window.
  static void EstablecerFabricaAsistente(IVentanaNuevaEmpresa::Fabrica fabrica);

  explicit frmCompania(QWidget* parent = nullptr);
  ~frmCompania() override;

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void bGuardar_Click() override;
  bool local_InfoAdicional(const QVariant& valor) override;

  QString PaisSeleccionado() const;
  QString MonedaPais() const;
  void SeleccionarPais(const QString& codigo);
  QString SedeSeleccionada() const;
  bool LlenarSedes(const QString& idCompania, bool agregar);
  bool MostrarSede(const QString& idCompania, const QString& idSede, bool agregar);
  void NuevaSede();
  void bQuitarSucursal_Click();

  // For whoever drives the card (and its tests).
  QLineEdit* txtDescripcion() const { return descripcion_; }
  QLineEdit* txtNombreComercial() const { return comercial_; }
  QLineEdit* txtRIF() const { return rif_; }
  QPlainTextEdit* txtDireccion(int i) const { return direccion_[i]; }
  QLineEdit* txtTelefonos(int i) const { return telefonos_[i]; }
  QComboBox* cmbPais() const { return pais_; }
  QCheckBox* chkActivo() const { return activo_; }
  QTabBar* tSedes() const { return sedes_; }
  QPushButton* bNuevaSede() const { return nuevaSede_; }
  QPushButton* bQuitarSucursal() const { return quitarSede_; }
  QLineEdit* txtSucursal() const { return sucursal_; }
  QLineEdit* txtPD(int i) const { return lineas_[i]; }
  QComboBox* cmbInv() const { return inventario_; }
  QComboBox* cmbGrupo() const { return grupo_; }
  QCheckBox* chkVweb() const { return web_; }
  QLabel* lblRIF() const { return etiquetaRIF_; }

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override { return false; }
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void construir();
  void VerificarPrimeraCompania();
  void ActualizarEtiquetaRIF();
  void LlenarGrupos(const QString& grupo);
  void alSalirDe(QObject* campo);
  DatosCompaniaFicha companiaEnPantalla() const;
  DatosSedeFicha sedeEnPantalla() const;
  void avisarEn(QWidget* campo, const QString& texto, const QString& titulo);

  clsDB* db_ = nullptr;
  bool salirAlGuardar_ = false;
  bool mostrarVentana_ = true;
  QString codigoPendiente_;

  QLineEdit* descripcion_ = nullptr;
  QLineEdit* comercial_ = nullptr;
  QLineEdit* rif_ = nullptr;
  QLabel* etiquetaRIF_ = nullptr;
  QPlainTextEdit* direccion_[2] = {nullptr, nullptr};
  QLineEdit* telefonos_[2] = {nullptr, nullptr};
  QComboBox* pais_ = nullptr;
  QCheckBox* activo_ = nullptr;
  QTabBar* sedes_ = nullptr;
  QPushButton* nuevaSede_ = nullptr;
  QPushButton* quitarSede_ = nullptr;
  QWidget* panelSede_ = nullptr;
  QLineEdit* sucursal_ = nullptr;
  QLineEdit* lineas_[6] = {};
  QComboBox* inventario_ = nullptr;
  QComboBox* grupo_ = nullptr;
  QCheckBox* web_ = nullptr;
};
