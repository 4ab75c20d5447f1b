#pragma once
#include <QDialog>
#include <QString>

#include <array>
#include <memory>

#include "conteo/ConteoDinero.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class clsDB;
class TecladoTouch;

// The count of a till's notes and coins in the company currency: a
// quantity per denomination, the row totals and the grand total, which the
// caller reads once the window is hidden. The count prints as a remittance
// headed by a free text; up to eight headers are kept by function key
// (Shift+F5 to Shift+F12 keep the header, F5 to F12 bring it back).
class frmContarDinero : public QDialog {
  Q_OBJECT
 public:
  frmContarDinero(clsDB* db, const QString& idMoneda, QWidget* padre = nullptr);
  ~frmContarDinero() override;

  Monto TotalGeneral() const { return conteo_.TotalGeneral(); }
  const ConteoDinero& Conteo() const { return conteo_; }

  QLineEdit* txtCantidad(int i) const { return txtCantidad_[i]; }
  QLineEdit* txtDenominacion(int i) const { return txtDenominacion_[i]; }
  QLabel* lblTotal(int i) const { return lblTotal_[i]; }
  QLabel* lblTotalGeneral() const { return lblTotalGeneral_; }
  QLabel* lblMontoExacto() const { return lblMontoExacto_; }
  QPlainTextEdit* txtEncabezadoReporte() const { return txtEncabezado_; }
  QPushButton* bImprimir() const { return bImprimir_; }
  QPushButton* bCopiar() const { return bCopiar_; }

  void CargarTextoPredefinido(int n);
  void GuardarTextoPredefinido(int n);
  // The remittance as it is printed, `ancho` characters wide.
  QStringList Remesa(int ancho) const;

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void reject() override;

 private:
  // False when the quantity box does not hold a quantity (focus stays).
  bool ValidarFila(int fila);
  void CalcularTotales();
  void SeleccionarMarcador();
  void Imprimir();

  clsDB* db_;
  ConteoDinero conteo_;
  QString mascara_;
  std::array<QLineEdit*, ConteoDinero::kFilas> txtDenominacion_{};
  std::array<QLineEdit*, ConteoDinero::kFilas> txtCantidad_{};
  std::array<QLabel*, ConteoDinero::kFilas> lblTotal_{};
  std::array<bool, ConteoDinero::kFilas> modificado_{};
  QLabel* lblTotalGeneral_ = nullptr;
  QLabel* lblMontoExacto_ = nullptr;
  QPlainTextEdit* txtEncabezado_ = nullptr;
  QPushButton* bImprimir_ = nullptr;
  QPushButton* bCopiar_ = nullptr;
  // The full on-screen keyboard of a touch workstation, when installed.
  std::unique_ptr<TecladoTouch> teclado_;
};
