#pragma once
#include <QString>

#include "fichas/ui/FichaRegistro.h"
#include "historial/DatosHistorial.h"

class QCheckBox;
class QChartView;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QTreeWidget;
class clsDB;
class ConsultasHistorial;
struct SerieHistorial;


// The read-only history card of an item, department, department class or
// brand: movements, sales, costs, stock and sales by period of an item, and
// the best sellers inside a department, class or brand. The scope comes as
// the opener's first extra value; the user needs the right of the card the
// scope belongs to.
class frmHistorial : public FichaRegistro {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 88;
  // The right of the card of each scope: items, departments, classes, brands.
  static qint32 PermisoAmbito(int ambito);

  // Without a database the application's is used; without company or
  // inventory the current ones.
  explicit frmHistorial(clsDB* db = nullptr, const QString& compania = {}, const QString& inventario = {},
                        QWidget* parent = nullptr);
  ~frmHistorial() override;

  void EstablecerAmbito(int ambito);
  int Ambito() const { return ambito_; }
  bool CargarHistorial(const QString& codigo);
  RangoHistorial Rango();

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override {}
  void cmbCodigo_Validate(bool& Cancel) override { Cancel = false; }
  void bGuardar_Click() override {}
  QComboBox* cmbCodigo() const override { return cmbCodigo_; }
  QAbstractButton* bGuardar() const override;
  // The movement and sales lists, also while their tab is not shown.
  QTreeWidget* lvItemMovInv() const { return lvMov_; }
  QTreeWidget* lvhVentas() const { return lvVentas_; }
  QStatusBar* StatusBar1() const override { return status_; }
  std::optional<QString> vNombreTabla() const override;
  std::optional<QString> vNombreCC() const override;
  bool local_InfoAdicional(const QVariant& valor) override;

 private:
  void construir();
  QString codigo() const;
  void CargarMovimientos(const QString& codigo);
  void CargarVentasItem(const QString& codigo);
  void CargarExistenciasDia(const QString& codigo);
  void CargarCostosPrecios(const QString& codigo);
  void CargarVentasDia(const QString& codigo);
  void CargarMasVendidos(RankingHistorial tipo, const QString& codigo);
  void LlenarPresentaciones(const QString& codigo);
  void recargar(void (frmHistorial::*carga)(const QString&));
  QString subtitulo() const;

  clsDB* db_;
  QString compania_, inventario_;
  int ambito_ = -1;
  QString unidadPrincipal_ = QStringLiteral("DEF");
  QString siglas_;

  QLabel* lblCodigo_ = nullptr;
  QComboBox* cmbCodigo_ = nullptr;
  QLineEdit* txtDesc_ = nullptr;
  QDateEdit* dtDesde_ = nullptr;
  QDateEdit* dtHasta_ = nullptr;
  QPushButton* bRefrescar_ = nullptr;
  QPushButton* bReportes_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  QTabWidget* tC_ = nullptr;
  QWidget* pestanas_[8] = {};
  QString titulos_[8];
  QCheckBox* chkEntrada_ = nullptr;
  QCheckBox* chkVenta_ = nullptr;
  QCheckBox* chkSalida_ = nullptr;
  QComboBox* cmbMargen_ = nullptr;
  QTreeWidget* lvMov_ = nullptr;
  QLabel* sumarioMov_ = nullptr;
  QTreeWidget* lvVentas_ = nullptr;
  QLabel* sumarioVentas_ = nullptr;
  QComboBox* cmbPresentacion_[3] = {};
  QLabel* lblPresentacion2_ = nullptr;
  QComboBox* cmbFuente_ = nullptr;
  QComboBox* cmbIntervalo_ = nullptr;
  QComboBox* cmbMostrar_[4] = {};
  QComboBox* cmbFormato_[3] = {};
  QChartView* chCostos_ = nullptr;
  QChartView* chVentas_ = nullptr;
  QChartView* chExistencia_ = nullptr;
  QChartView* chRanking_[3] = {};
  QStatusBar* status_ = nullptr;
};
