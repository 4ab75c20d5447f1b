#pragma once
#include <QDialog>
#include <QtGlobal>

#include <array>

#include "numeros/Monto.h"

class FiltroCampos;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The chained line discounts: up to four percentages applied one after the
// other to every line of a goods document, and whether the discounts
// already on the lines are removed first. The dialog only holds the
// answers; its opener applies them. Accept, Cancel and the close box hide
// it; the opener reads the answers and deletes it.
class frmDescuentos : public QDialog {
  Q_OBJECT
 public:
  explicit frmDescuentos(QWidget* parent = nullptr);
  ~frmDescuentos() override;

  bool SeAcepto() const { return seAcepto_; }
  // Box `indice` (0 to 3) as a fraction; 0 unless accepted, and 0 for any
  // other index.
  Monto Factor(qint32 indice) const;
  bool QuitarTodo() const;
  // The combined fraction of the four discounts.
  Monto Calcular() const;

  void bAceptar_Click();
  void bCancelar_Click();

  QLabel* Label1_ = nullptr;
  std::array<QLabel*, 4> lbDesc_{};
  std::array<QLineEdit*, 4> txtDesc_{};
  QCheckBox* chkSustituir_ = nullptr;
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;

 public:
  void reject() override { bCancelar_Click(); }

 private:
  Monto Porcentaje(qint32 indice) const;

  FiltroCampos* filtro_ = nullptr;
  bool seAcepto_ = false;
};
