#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include "departamentos/DatosDepartamento.h"
#include "fichas/ui/FichaEstandar.h"

class QCheckBox;
class clsDB;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;

// The department card: a department's serials, sale-line behaviour, stock,
// services, taxes and liquor class, with its municipal rate for the
// session's branch, its sales restriction and its service roles. Saving
// writes all of it, and what the items take from the department, at once.
class frmDepartamentos : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 7;
  static constexpr qint32 kPermiso = 20005;
  static constexpr qint32 kFichaClases = 66;
  static constexpr qint32 kFichaHistorico = 88;

  explicit frmDepartamentos(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  void bCondicionesServicio_Click();
  void bAbrirClase_Click();
  void bInforme_Click();
  void cmbModoServicio_Click();
  bool EsModoUnServidor() const;
  QString PieDocumentoServicio() const { return pie_; }

  // The card's controls, by their names.
  QLineEdit* txtDescripcion() const { return descripcion_; }
  QComboBox* cmbClase() const { return clase_; }
  QTabWidget* TabServicio() const { return tabs_; }
  QCheckBox* chkRequiereSerial() const { return requiereSerial_; }
  QCheckBox* chk(int i) const { return chk_.value(i); }
  QLineEdit* txtDias(int i) const { return dias_.value(i); }
  QLineEdit* txtMonto(int i) const { return monto_.value(i); }
  QLineEdit* txtServidores() const { return servidores_; }
  QLineEdit* txtPctImp() const { return pctImp_; }
  QLineEdit* txtArancel() const { return arancel_; }
  QLineEdit* txtRotuloSerial() const { return rotulo_; }
  QComboBox* cmbSerialesAlternos() const { return alternos_; }
  QComboBox* cmbReglasSeriales() const { return reglas_; }
  QComboBox* cmbPlantillaServicio(int i) const { return plantilla_.value(i); }
  QComboBox* cmbDepartamentoRequerir() const { return requerir_; }
  QComboBox* cmbModoServicio() const { return modo_; }
  QComboBox* cmbServicioServidor(int i) const { return servidor_.value(i); }
  QComboBox* cmbTipoAlicuota() const { return alicuota_; }
  QLabel* lblTipoAlicuota() const { return etiquetaAlicuota_; }
  QComboBox* cmbClasificacionIAL() const { return licor_; }
  QListWidget* lServicioRol() const { return roles_; }
  QWidget* pbDatosSeriales() const { return pbSeriales_; }
  QWidget* pbOpcionesServicio() const { return pbServicio_; }
  QWidget* pbInventarioXCapas() const { return pbCapas_; }

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;

 public:
  // The tax classes as the department's taxes tab offers them, in class
  // order, in the words of the country (code in any case).
  static QStringList NombresClases(const QString& pais);

 private:
  // Asks, before the save, whether a class whose rate is not defined is
  // meant; false leaves the tab on the class.
  bool ClaseConTasaOK(clsDB& db, qint32 clase);
  void construir();
  void aplicarReglas();
  void llenarListas(const QString& codigo);
  void llenarClasificacionLicores();
  void mostrarDatos(const DatosDepartamento& d);
  // The card's values; false (the box shown with its message) when a box
  // does not hold a valid number.
  bool leerDatos(DatosDepartamento& d);
  bool leerEntero(QLineEdit* caja, qint32& valor);
  bool leerMonto(QLineEdit* caja, Monto& valor);
  void mostrarCaja(QWidget* caja);
  void limitesMontoServicio();

  QLineEdit* descripcion_ = nullptr;
  QComboBox* clase_ = nullptr;
  QToolButton* abrirClase_ = nullptr;
  QPushButton* informe_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  QCheckBox* requiereSerial_ = nullptr;
  QList<QCheckBox*> chk_;
  QList<QLineEdit*> dias_;
  QList<QLineEdit*> monto_;
  QLineEdit* servidores_ = nullptr;
  QLineEdit* pctImp_ = nullptr;
  QLineEdit* arancel_ = nullptr;
  QLineEdit* rotulo_ = nullptr;
  QComboBox* alternos_ = nullptr;
  QComboBox* reglas_ = nullptr;
  QList<QComboBox*> plantilla_;
  QComboBox* requerir_ = nullptr;
  QComboBox* modo_ = nullptr;
  QList<QComboBox*> servidor_;
  QComboBox* alicuota_ = nullptr;
  QComboBox* licor_ = nullptr;
  QListWidget* roles_ = nullptr;
  QLabel* etiquetaAlicuota_ = nullptr;
  QPushButton* condiciones_ = nullptr;
  QWidget* pbSeriales_ = nullptr;
  QWidget* pbMinimos_ = nullptr;
  QWidget* pbCapas_ = nullptr;
  QWidget* pbServicio_ = nullptr;
  QWidget* pbLicores_ = nullptr;
  QList<QWidget*> servidorRol_;
  QString pie_;
};
