#pragma once
#include <QList>
#include <array>

#include "fichas/ui/FichaEstandar.h"
#include "personal/TablaComision.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTreeWidget;
class QWidget;

// The commission schemes card of the sales representatives (card 38): a
// scheme's name, its four range sets (sales, profit, collections and the
// rebate by days of delay) edited on the first four tabs, and its
// percentages per price list and per payment form on the last two. The
// name and the range sets are saved together; the lines are written at
// once by their buttons, and only for a scheme already saved, so both line
// tabs stay disabled while a new scheme is being added. The built-in
// scheme "DEF" can be changed but not deleted.
class frmComisiones : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 38;
  static constexpr qint32 kPermiso = 20077;
  static constexpr int kTabPrecios = 5;
  static constexpr int kTabPagos = 6;

  explicit frmComisiones(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  // The tab shown, 1 to 6.
  int TabActual() const { return tabActual_; }
  void Tab1_Click(int tab);
  // The range sets as edited (index 0 is the sales set).
  const TablaComision& Tabla() const { return tabla_; }

  void bNuevo_Click();
  void bNuevoPago_Click();
  void bQuitarLineaComisionPrecio_Click();
  void bQuitarLineaComisionPago_Click();

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QTabBar* Tab1() const { return tab1_; }
  QWidget* pb01() const { return pb_[0]; }
  QWidget* pb02() const { return pb_[1]; }
  QWidget* pb03() const { return pb_[2]; }
  QCheckBox* chkAplica() const { return chkAplica_; }
  QCheckBox* chkPorcentaje() const { return chkPorcentaje_; }
  QComboBox* cmbRenglones() const { return cmbRenglones_; }
  QLabel* lbTitulo(int i) const { return lbTitulo_[i]; }
  QLineEdit* txtDesde(int i) const { return desde_[i]; }
  QLineEdit* txtHasta(int i) const { return hasta_[i]; }
  QLineEdit* txtValor(int i) const { return valor_[i]; }
  QComboBox* cmbLista() const { return cmbLista_; }
  QComboBox* cmbPago() const { return cmbPago_; }
  QLineEdit* txtAgregarPorcentaje() const { return txtPorcentaje_; }
  QLineEdit* txtAgregarPorcentajePago() const { return txtPorcentajePago_; }
  QTreeWidget* lvComisionPrecio() const { return lvPrecio_; }
  QTreeWidget* lvComisionPago() const { return lvPago_; }

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;

 private:
  void construirRangos(QWidget* panel);
  void construirLineas(QWidget* panel, bool pagos);
  void configurarCajasHasta(bool dias);
  void MostrarPanel(int tab, bool ocultar);
  void LlenarPanel(int tab);
  void LlenarRangos(int tab);
  void LlenarLineas(bool pagos);
  void alSalirHasta(int i);
  void alSalirValor(int i);
  void agregarLinea(bool pagos);
  void quitarLinea(bool pagos);
  RangosComision& rango();

  TablaComision tabla_;
  int tabActual_ = 1;
  // The segment box the user typed in since the set was last shown.
  QWidget* cajaModificada_ = nullptr;
  bool llenando_ = false;
  QString sufijoMoneda_;
  QLineEdit* descripcion_ = nullptr;
  QTabBar* tab1_ = nullptr;
  std::array<QWidget*, 3> pb_{};
  QCheckBox* chkAplica_ = nullptr;
  QCheckBox* chkPorcentaje_ = nullptr;
  QLabel* lblRenglones_ = nullptr;
  QComboBox* cmbRenglones_ = nullptr;
  std::array<QLabel*, 3> lbTitulo_{};
  std::array<QLineEdit*, RangosComision::kSegmentos> desde_{};
  std::array<QLineEdit*, RangosComision::kSegmentos> hasta_{};
  std::array<QLineEdit*, RangosComision::kSegmentos> valor_{};
  QComboBox* cmbLista_ = nullptr;
  QComboBox* cmbPago_ = nullptr;
  QLineEdit* txtPorcentaje_ = nullptr;
  QLineEdit* txtPorcentajePago_ = nullptr;
  QPushButton* bNuevo_ = nullptr;
  QPushButton* bNuevoPago_ = nullptr;
  QTreeWidget* lvPrecio_ = nullptr;
  QTreeWidget* lvPago_ = nullptr;
  bool diasEnHasta_ = false;
};
