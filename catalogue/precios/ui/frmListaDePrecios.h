/*
 * Declares the card on which a price list is seen, edited, saved and deleted, built on the general
 * FichaEstandar card. The base class drives it through the overridden methods, which load the
 * codes, fill the form, show or hide the fields, save and delete. The public click methods hold
 * the reactions to the controls, and the accessors hand out those controls under their form names.
 */
#pragma once
#include <QList>

#include "fichas/ui/FichaEstandar.h"
#include "precios/DatosListaPrecios.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

// The price list card: a list's kind, validity, the rules for new prices,
// what a virtual list does to its base's prices, its departments'
// parameters, its web and shelf-label options; and the deletion of the
// prices it keeps in the current inventory.
class frmListaDePrecios : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 30;
  static constexpr qint32 kPermiso = 20063;
  // The numbers are positions in the tab widget, so the order here must be the order in which
  // construir() adds the pages.
  enum Pestana { kVigencia = 0, kNuevosPrecios, kVirtual, kDepartamentos, kWeb, kKiosk };

  explicit frmListaDePrecios(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  // Fills the card from the store, then sets the add mode, shows the fields and lists the
  // departments.
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  // Opens the card on a given tab, counted from 1; a value that fits no tab opens the first.
  bool local_InfoAdicional(const QVariant& valor) override;

  void cmbTipoLista_Click();
  void OpVigencia_Click();
  // 0 adds a department through a dialog; 1 removes the selected row.
  void bAgregarQuitarD_Click(int indice);
  void bEliminarPF_Click();
  // The department rows of the list on screen.
  void LlenarDepartamentos();

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QLineEdit* txtNombreCorto() const { return nombreCorto_; }
  QComboBox* cmbTipoLista() const { return tipo_; }
  QComboBox* cmbPrecisionDecimal() const { return precision_; }
  QComboBox* cmbNivelLista() const { return nivel_; }
  QCheckBox* chkProtegida() const { return protegida_; }
  QTabWidget* TabControl1() const { return tabs_; }
  // From 0 to 3, in the order of the stored validity numbers; any other index gives a null
  // pointer.
  QRadioButton* OpVigencia(int i) const { return vigencia_.value(i); }
  QDateEdit* dDesde() const { return desde_; }
  QDateEdit* dHasta() const { return hasta_; }
  // 0 is Sunday and 6 Saturday; any other index gives a null pointer.
  QCheckBox* chkDiaSemana(int i) const { return dias_.value(i); }
  QLineEdit* txtUtilidad() const { return utilidad_; }
  QComboBox* cmbModalidadGanancia() const { return modalidad_; }
  QCheckBox* chkRedondear() const { return redondear_; }
  QLineEdit* txtRedondear() const { return redondearA_; }
  QLineEdit* txtSugerirDescuento() const { return descuento_; }
  QCheckBox* chkDisponibleHuerfano() const { return huerfano_; }
  QComboBox* cmbListaBase() const { return base_; }
  QComboBox* cmbListaComportamiento() const { return comportamiento_; }
  QLineEdit* txtValorVirtual() const { return valorVirtual_; }
  QLineEdit* txtValorCero() const { return valorCero_; }
  QCheckBox* chkComoDescuento() const { return comoDescuento_; }
  QTreeWidget* lvLPDep() const { return departamentos_; }
  QPushButton* bAgregarQuitarD(int i) const { return agregarQuitar_.value(i); }
  QCheckBox* chkVWEBPredeterminado() const { return web_; }
  QComboBox* lbMostrarHablador() const { return hablador_; }
  QPushButton* bEliminarPF() const { return eliminarPF_; }

 protected:
  bool Local_GuardarRegistro() override;
  bool Local_EliminarRegistro() override;

 private:
  // Must run before any other method here touches the controls, as the pointers are null until
  // then.
  void construir();
  // The tax rate turns stored prices without tax into the ones shown with it.
  void mostrar(const DatosListaPrecios& d, const Monto& alicuota);
  // The values on screen; false, with the box shown, when an amount does
  // not fit.
  bool leer(DatosListaPrecios& d, const Monto& alicuota);
  void mostrarError(qint32 explicacion, const QString& error);

  // The controls belong to their Qt parents and are destroyed with the window; these pointers do
  // not own them.
  QLineEdit* descripcion_ = nullptr;
  QLineEdit* nombreCorto_ = nullptr;
  QComboBox* tipo_ = nullptr;
  QComboBox* precision_ = nullptr;
  QComboBox* nivel_ = nullptr;
  QCheckBox* protegida_ = nullptr;
  QTabWidget* tabs_ = nullptr;
  // The position of a button is the number stored as the list's validity.
  QList<QRadioButton*> vigencia_;
  QDateEdit* desde_ = nullptr;
  QDateEdit* hasta_ = nullptr;
  QLabel* lblDesde_ = nullptr;
  QLabel* lblHasta_ = nullptr;
  QList<QCheckBox*> dias_;
  QLineEdit* utilidad_ = nullptr;
  QComboBox* modalidad_ = nullptr;
  QCheckBox* redondear_ = nullptr;
  QLineEdit* redondearA_ = nullptr;
  QLineEdit* descuento_ = nullptr;
  QCheckBox* huerfano_ = nullptr;
  // Holds list codes and is refilled when a list is loaded into the fields.
  QComboBox* base_ = nullptr;
  QComboBox* comportamiento_ = nullptr;
  QLineEdit* valorVirtual_ = nullptr;
  QLineEdit* valorCero_ = nullptr;
  QCheckBox* comoDescuento_ = nullptr;
  QTreeWidget* departamentos_ = nullptr;
  QList<QPushButton*> agregarQuitar_;
  QCheckBox* web_ = nullptr;
  QComboBox* hablador_ = nullptr;
  QPushButton* eliminarPF_ = nullptr;
};
