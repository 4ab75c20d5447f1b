#pragma once
#include <QDialog>

#include <memory>

#include "precios/SeleccionPrecio.h"

class FiltroCampos;
class PreparacionPrecios;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TecladoTouch;
class clsDB;

// "Elegir Precio": the modal window in which the price of a sale line is
// chosen among the item's prepared prices, or typed (and, for a user who
// may define prices, stored as the list's fixed price). Aceptar, the
// keypad plus key (the row without its discount) and the close box end it;
// it is hidden, not destroyed, so one window serves many lines. Everything
// it decides is SeleccionPrecio's.
class frmDlgSeleccionarPrecio : public QDialog {
  Q_OBJECT
 public:
  explicit frmDlgSeleccionarPrecio(clsDB& db, QWidget* parent = nullptr);
  ~frmDlgSeleccionarPrecio() override;

  // Shows the prepared rows of one item, the preselected one selected.
  // False when the preparation offered nothing to show and no manual entry.
  bool Local_PrepararForm(const PreparacionPrecios& preparacion);

  SeleccionPrecio& seleccion() { return seleccion_; }
  const SeleccionPrecio& seleccion() const { return seleccion_; }
  bool Aceptar() const { return seleccion_.aceptado(); }

  QListWidget* lPrecios() const { return precios_; }
  QLineEdit* txtDescripcionItem() const { return descripcion_; }
  QLineEdit* txtMonto() const { return monto_; }
  QLineEdit* txtMasImpuesto() const { return masImpuesto_; }
  QLineEdit* txtDescuento() const { return descuento_; }
  QFrame* pbFijarPrecio() const { return fijar_; }
  QLineEdit* txtPrecioManual() const { return manual_; }
  QCheckBox* chkIvaIncluido() const { return ivaIncluido_; }
  QCheckBox* chkGuardarPrecio() const { return guardar_; }
  QPushButton* bAceptar() const { return aceptar_; }

  // Binds the on-screen keyboard (numeric keys) on a touch workstation.
  void PrepararTouch();

  void OnNavComplete() {}
  void OnTCard() {}
  void OnTrack() {}
  void OnWindowCreate() {}
  void OnContextMenu() {}

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void reject() override;

 private:
  void alSeleccionar(int fila);
  void mostrarFila();
  void mostrarCaja();
  void terminar(bool sinDescuento);
  void cerrarSinAceptar();

  SeleccionPrecio seleccion_;
  std::unique_ptr<TecladoTouch> teclado_;
  FiltroCampos* filtro_ = nullptr;
  QWidget* pbTeclado_ = nullptr;
  QListWidget* precios_ = nullptr;
  QLineEdit* descripcion_ = nullptr;
  QLineEdit* monto_ = nullptr;
  QLineEdit* masImpuesto_ = nullptr;
  QLineEdit* descuento_ = nullptr;
  QFrame* fijar_ = nullptr;
  QLineEdit* manual_ = nullptr;
  QCheckBox* ivaIncluido_ = nullptr;
  QCheckBox* guardar_ = nullptr;
  QPushButton* aceptar_ = nullptr;
  bool llenando_ = false;
};
