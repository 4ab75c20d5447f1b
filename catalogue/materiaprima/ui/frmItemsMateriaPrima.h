#pragma once
#include <QList>

#include "fichas/ui/FichaEstandar.h"
#include "materiaprima/DatosMateriaPrima.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

// The raw materials of an article: the item's principal cost beside the
// sum of what its raw materials cost, the lines, and (with the edit right)
// a panel to add or replace a raw material and to remove the selected one.
// Each line is stored at once; there is nothing to save and no record to
// delete. Items with serials, services, composites and items with several
// presentations are refused when they are typed.
class frmItemsMateriaPrima : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 76;
  static constexpr qint32 kFichaItems = 2;
  static constexpr qint32 kPermiso = 26124;
  // The list's columns.
  enum Columna { kCodigo, kUnidad, kDescripcion, kCantidad, kTipo, kCostoUnitario, kCostoTotal };

  explicit frmItemsMateriaPrima(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override;
  void ActualizarCantidadRegistros() override {}

  // The lines of the shown item, with the given raw material selected.
  bool CargarListaMateriaPrima(const QString& seleccionar = QString());
  // The typed raw material resolved as an item code; true when it exists.
  bool ValidarItemMateriaPrima();
  void bAgregar_Click();
  void bQuitar_Click();
  // The item card on the selected raw material; its lines are read again
  // when it comes back.
  void AbrirMateriaPrima();

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QLineEdit* txtCostoItem() const { return costoItem_; }
  QLineEdit* txtSumaCosto() const { return sumaCosto_; }
  QTreeWidget* lvMateriaPrimaItems() const { return lista_; }
  QWidget* pbPanelIngresar() const { return panel_; }
  QComboBox* cmbItem() const { return materia_; }
  QLineEdit* txtCantidad() const { return cantidad_; }
  QComboBox* cmbTipo() const { return tipo_; }
  QPushButton* bAgregar() const { return agregar_; }
  QPushButton* bQuitar() const { return quitar_; }

 protected:
  bool Local_GuardarRegistro() override { return true; }
  bool Local_EliminarRegistro() override { return false; }
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void buscarMateriaPrima();
  bool cantidadValida(Monto& cantidad);

  ItemConMateriaPrima item_;
  QLineEdit* descripcion_ = nullptr;
  QLineEdit* costoItem_ = nullptr;
  QLineEdit* sumaCosto_ = nullptr;
  QTreeWidget* lista_ = nullptr;
  QWidget* panel_ = nullptr;
  QComboBox* materia_ = nullptr;
  QLineEdit* cantidad_ = nullptr;
  QComboBox* tipo_ = nullptr;
  QPushButton* agregar_ = nullptr;
  QPushButton* quitar_ = nullptr;
};
