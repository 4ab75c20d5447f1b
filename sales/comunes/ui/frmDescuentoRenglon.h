#pragma once
#include <QDialog>
#include <optional>

#include "precios/DescuentoPedido.h"
#include "precios/DescuentoRenglonPedido.h"
#include "precios/PeticionDescuentoRenglon.h"

class QLineEdit;
class QRadioButton;

// The discount of one line: an amount, a percentage of the price, or the
// final price with tax the customer pays. A figure the line cannot take is
// refused with a beep and the window stays.
class frmDescuentoRenglon : public QDialog {
  Q_OBJECT
 public:
  explicit frmDescuentoRenglon(const PeticionDescuentoRenglon& peticion, QWidget* padre = nullptr);

  QLineEdit* txtValor() const { return txtValor_; }
  void ElegirForma(DescuentoRenglonPedido::Forma forma);
  // The answer, once accepted.
  const DescuentoPedido& Respuesta() const { return respuesta_; }

 public slots:
  void accept() override;

 private:
  DescuentoRenglonPedido::Forma Forma() const;

  PeticionDescuentoRenglon peticion_;
  DescuentoPedido respuesta_;
  QLineEdit* txtValor_;
  QRadioButton* optMonto_;
  QRadioButton* optPorcentaje_;
  QRadioButton* optPrecioFinal_;
};
