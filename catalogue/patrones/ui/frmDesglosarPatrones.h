#pragma once
#include <QDialog>
#include <QString>

#include <array>

#include "patrones/DatosPatron.h"

class clsDB;
class FiltroCampos;
class QLabel;
class QLineEdit;
class QPushButton;

// Breaks a line's quantity into the cells of its pattern: one box per cell
// of the pattern, three to a row, each with its caption on the left. With a
// fixed total the cells must add up to it before the dialog accepts; with a
// total that may change any sum is taken and becomes the line's quantity.
// Cells outside the item's range are disabled unless they already hold a
// quantity. The keypad's "*" accepts from any box.
class frmDesglosarPatrones : public QDialog {
  Q_OBJECT
 public:
  explicit frmDesglosarPatrones(clsDB& db, QWidget* parent = nullptr);
  ~frmDesglosarPatrones() override;

  // False, with nothing laid out, when the pattern has no master row.
  bool PrepararForm(const QString& idPatron, qint32 total, qint32 desde, qint32 hasta);
  void PermitirCambioCantidad(bool permitir);
  void CargarDatosPatron(const DatosPatron::Celdas& celdas);
  void PermitirValoresNegativos(bool permitir);
  // Cells 1 to the pattern's rows; the others are left as they were.
  void GuardarDatosPatron(DatosPatron::Celdas& celdas) const;
  qint32 CantidadIngresada();
  bool SeCancelo() const { return seCancelo_; }

  // The cells of a sale line's pattern, asked with a total that may change:
  // the typed cells and their sum go to patron. False when the pattern has
  // no master row or the user cancels (patron unchanged).
  static bool PedirCeldasLinea(clsDB& db, DatosPatron& patron, QWidget* parent);

  QLineEdit* txtCantidad(int n) const { return cajas_[size_t(n - 1)]; }
  QLabel* lblTitulo(int n) const { return titulos_[size_t(n - 1)]; }
  QLabel* lblTituloPatron() const { return lblTituloPatron_; }
  QLabel* lblTituloCantidad() const { return lblTituloCantidad_; }
  QLabel* lblEstado() const { return lblEstado_; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

  void OnNavComplete() {}
  void OnTCard() {}
  void OnTrack() {}
  void OnWindowCreate() {}
  void OnContextMenu() {}

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void aceptar();
  void refrescarCantidad();
  void unaPieza(int n);
  int celdaDe(QObject* o) const;
  qint32 suma() const;

  clsDB& db_;
  std::array<QLineEdit*, DatosPatron::kCeldas> cajas_{};
  std::array<QLabel*, DatosPatron::kCeldas> titulos_{};
  DatosPatron::Celdas valores_{};
  QLabel* lblTituloPatron_ = nullptr;
  QLabel* lblTituloCantidad_ = nullptr;
  QLabel* lblEstado_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
  FiltroCampos* filtro_ = nullptr;
  qint32 requerida_ = 0;
  int renglones_ = 0;
  QString titulo_;
  QString prefijo_;
  bool cambiaCantidad_ = false;
  bool negativos_ = false;
  bool seCancelo_ = false;
};
