#pragma once
#include <QDialog>

#include "precios/PrecioVariosInventarios.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class FiltroCampos;
class clsDB;

// Sets one price of an item, for one unit and price list, in the
// inventories the user ticks, from the price with tax; optionally the
// unit's last cost there too. The item prices card prepares it with
// LlenarFormOK and shows it only when that succeeded.
class frmEstablecerPrecio : public QDialog {
  Q_OBJECT

 public:
  // db: the application's database when none is given.
  explicit frmEstablecerPrecio(clsDB* db = nullptr, QWidget* parent = nullptr);

  // Prepares the window for the item; false when the inventories cannot be
  // read or the item does not exist.
  bool LlenarFormOK(const QString& idItem);

  // "Aplicar": the checks, then every ticked inventory or none. The window
  // closes when the prices were written.
  bool bAceptar_Click();

  QListWidget* lInventario() const { return inventarios_; }
  QListWidget* lLista() const { return listas_; }
  QListWidget* lUnidad() const { return unidades_; }
  QCheckBox* chkActualizarCosto() const { return actualizarCosto_; }
  QLineEdit* txtCosto() const { return costo_; }
  QLineEdit* txtPrecio() const { return precio_; }
  QLabel* lValorPrecio() const { return lPrecio_; }
  QPushButton* bAceptar() const { return aceptar_; }

 private:
  clsDB* db() const;
  bool validarDatos();
  void sugerirCosto();

  clsDB* db_ = nullptr;
  QString idItem_;
  PrecioVariosInventarios::Datos datos_;
  FiltroCampos* filtro_ = nullptr;
  QListWidget* inventarios_ = nullptr;
  QListWidget* listas_ = nullptr;
  QListWidget* unidades_ = nullptr;
  QCheckBox* actualizarCosto_ = nullptr;
  QLineEdit* costo_ = nullptr;
  QLineEdit* precio_ = nullptr;
  QLabel* lPrecio_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  QPushButton* cancelar_ = nullptr;
};
