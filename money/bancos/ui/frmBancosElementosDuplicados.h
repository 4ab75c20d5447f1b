#pragma once
#include <QDialog>
#include <QString>

#include <vector>

#include "caja/IVentanasCaja.h"

class QLabel;
class QPushButton;
class QTreeWidget;

// "Chequeo de movimientos bancarios duplicados": the bank movements that
// already carry a reference about to be used again, for the user to go on
// with the operation or give it up. Closing it any other way gives it up.
class frmBancosElementosDuplicados : public QDialog {
  Q_OBJECT

 public:
  using MovimientoBanco = IVentanasCaja::MovimientoBanco;

  explicit frmBancosElementosDuplicados(QWidget* parent = nullptr);
  ~frmBancosElementosDuplicados() override;

  // Shows the movements found for the reference, unless there are none;
  // true when the operation may go on with it.
  static bool Confirmar(QWidget* dueno, const QString& referencia, const std::vector<MovimientoBanco>& encontrados);

  // Keeps the reference and lists the movements, one row each.
  bool PrepararForm(const QString& texto, const std::vector<MovimientoBanco>& encontrados);
  QString Texto() const { return texto_; }
  bool HayMovimientos() const;
  bool SeAcepto() const { return seAcepto_; }

  QTreeWidget* lvCuentas() const { return lvCuentas_; }
  QLabel* Label1() const { return label_; }
  QPushButton* bContinuar() const { return bContinuar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 public slots:
  void bContinuar_Click();
  void bCancelar_Click();
  void reject() override { bCancelar_Click(); }

 private:
  QString texto_;
  bool seAcepto_ = false;
  QTreeWidget* lvCuentas_ = nullptr;
  QLabel* label_ = nullptr;
  QPushButton* bContinuar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
