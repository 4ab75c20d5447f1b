#pragma once
#include <QDialog>

#include "taxes/IPreguntaRedondeo.h"
#include "taxes/RedondeoTasa.h"

class FiltroCampos;
class QLabel;
class QLineEdit;
class QPushButton;

// "Establecer Redondeo": the stored base, exempt amount, tax and discount
// of one tax row of a posted document, each correctable by at most twice
// the currency's minimum amount, with the totals they give. It collects and
// checks the figures only; the rounding of the stored row writes them.
class frmRedondeoTasa : public QDialog, public IPreguntaRedondeo {
  Q_OBJECT

 public:
  explicit frmRedondeoTasa(QWidget* parent = nullptr);

  // Shows the row's figures modally; true when accepted, with the accepted
  // figures in `redondeo`.
  bool Preguntar(RedondeoTasa& redondeo) override;

  // Shows the figures without waiting (a test drives the dialog itself).
  void Mostrar(RedondeoTasa& redondeo);
  // Checks the editable boxes again, as accepting does; false when one is
  // too far from its stored figure (it gets the focus back).
  bool Local_Verificar();
  bool SeAcepto() const { return seAcepto_; }

  QLineEdit* txtMonto(int i) const { return txtMonto_[i]; }
  QLabel* Label1(int i) const { return label_[i]; }
  QPushButton* bAceptar() const { return bAceptar_; }
  QPushButton* bCancelar() const { return bCancelar_; }

 private:
  void construir();
  void verificar(int i, bool& cancelar);
  void totales();

  RedondeoTasa* redondeo_ = nullptr;
  bool seAcepto_ = false;
  FiltroCampos* filtro_ = nullptr;
  QLineEdit* txtMonto_[RedondeoTasa::kCasillas] = {};
  QLabel* label_[RedondeoTasa::kCasillas] = {};
  QPushButton* bAceptar_ = nullptr;
  QPushButton* bCancelar_ = nullptr;
};
