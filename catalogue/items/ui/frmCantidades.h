#pragma once
#include <QList>

#include "stock/FilaCantidadItem.h"
#include "stock/ui/FichaPorItem.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class ReportGrid;
class ModeloCantidadesItem;

// The item stock detail card: every stock row of an item (inventory,
// warehouse, presentation and lot) with its quantity, the presentation's
// simple units, the last adjustment and the shelf, and the item's stock in
// simple units. Quantities are only shown; the shelf of a row is the one
// value the user may change, and it is stored at once, row by row. It works
// on existing items only: nothing to save, add or delete.
class frmCantidades : public FichaPorItem {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 9;
  static constexpr qint32 kPermiso = 25011;
  // "Actualizar Cantidad": needed to set a shelf.
  static constexpr qint32 kPermisoEditar = 20010;

  // Grid columns, by record item.
  enum Columna { kCapa = 0, kDeposito, kPresentacion, kMult, kCantidad, kAjustadoPor, kFechaAjuste, kUbicacion };

  explicit frmCantidades(QWidget* parent = nullptr);
  ~frmCantidades() override;

  bool Local_LlenarForm(ArgumentosLlenarForm& a) override;
  void local_MostrarCampos(bool mostrar) override;
  void local_FocoPrimerCampo() override;

  // Fills the grid and the total line for an item; false when its stock
  // could not be read (the grid stays empty and the total 0).
  bool LlenarCantidades(const QString& Codigo);

  QPlainTextEdit* txtDescripcion() const { return descripcion_; }
  ReportGrid* rpCantidad() const { return grid_; }
  ModeloCantidadesItem* Modelo() const { return modelo_; }
  QLabel* lblTotal() const { return total_; }
  QCheckBox* chkCeros() const { return ceros_; }
  QLabel* Label1() const { return nota_; }

 protected:
  bool Local_GuardarRegistro() override { return true; }
  bool Local_EliminarRegistro() override { return false; }
  bool event(QEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  void PrepararColumnas();
  bool escribirUbicacion(int registro, QString& valor);

  // The item whose rows the grid shows, and those rows by record.
  QString item_;
  QList<FilaCantidadItem> filas_;
  bool primeraActivacion_ = true;

  QList<QLabel*> lbl_;
  QPlainTextEdit* descripcion_ = nullptr;
  ModeloCantidadesItem* modelo_ = nullptr;
  ReportGrid* grid_ = nullptr;
  QLabel* total_ = nullptr;
  QCheckBox* ceros_ = nullptr;
  QLabel* nota_ = nullptr;
};
