#pragma once
#include "fichas/ui/FichaEstandar.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The suppliers of an item (card 12): per supplier and unit of the item in
// the branch's inventory, the supplier's own reference for it (edited in
// the list, up to 35 characters) and the cost, lot and date of the last
// goods entry from that supplier. A supplier is linked to the item's main
// unit with "A&gregar"; "&Eliminar" removes the selected link. Every change
// is written at once, and a change that found no row is not reported done.
// Activating a row opens its last goods entry; the button beside the
// supplier list (or Space in it) opens the supplier card.
class frmProveedoresItem : public FichaEstandar {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 12;
  static constexpr qint32 kPermiso = 20021;
  enum Columna { cCodigoProveedor, cProveedor, cPresentacion, cReferencia, cLote, cCosto, cEntrada, cFechaEntrada };

  explicit frmProveedoresItem(QWidget* parent = nullptr);

  bool LlenarCodigo() override;
  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;
  void cmbCodigo_Validate(bool& Cancel) override;

  void bNuevo_Click();
  void bElim_Click();
  // Opens the supplier card on the chosen supplier (or empty to add one);
  // afterwards the suppliers and the links are read again.
  void bAbrirMarca_Click();
  // Opens the goods entry of a row, when it has one.
  void AbrirEntrada(int fila);

  static constexpr qint32 kFichaEntrada = 19;
  static constexpr qint32 kFichaProveedores = 1;

  // The inventory whose links are shown; the branch's when empty.
  QString Inventario;

  QLineEdit* txtDescripcion() const { return descripcion_; }
  QTableWidget* rpCantidad() const { return grilla_; }
  QComboBox* cmbProveedor() const { return proveedor_; }
  QLineEdit* txtReferencia() const { return referencia_; }
  QPushButton* bNuevo() const { return nuevo_; }
  QPushButton* bElim() const { return elim_; }
  QPushButton* bAbrirMarca() const { return abrirMarca_; }
  QGroupBox* marcoAgregar() const { return marco_; }
  QLabel* lblTotal() const { return total_; }

 protected:
  bool Local_GuardarRegistro() override { return true; }
  bool Local_EliminarRegistro() override { return false; }

 private:
  QString inventario() const;
  bool llenarGrilla();
  bool llenarProveedores();
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void referenciaEditada(int fila, int columna);

  QLineEdit* descripcion_ = nullptr;
  QTableWidget* grilla_ = nullptr;
  QGroupBox* marco_ = nullptr;
  QComboBox* proveedor_ = nullptr;
  QLineEdit* referencia_ = nullptr;
  QPushButton* nuevo_ = nullptr;
  QPushButton* elim_ = nullptr;
  QPushButton* abrirMarca_ = nullptr;
  QLabel* total_ = nullptr;
  bool llenando_ = false;
};
