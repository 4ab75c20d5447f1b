#pragma once
#include <functional>
#include <memory>

#include "ui/frmMovimientoEfectivoCaja.h"

class IDialogosCaja;
class QPushButton;

// The cash-out card: money paid out of the register in cash for an exit
// kind of operation.
class frmAgregarMovimientoCaja : public frmMovimientoEfectivoCaja {
  Q_OBJECT

 public:
  static constexpr qint32 kFicha = 21;

  explicit frmAgregarMovimientoCaja(QWidget* parent = nullptr);
  // The questions and devices the save uses; the application's unless a
  // test gives its own.
  void SetDialogos(std::shared_ptr<IDialogosCaja> d) { dialogos_ = std::move(d); }
  QPushButton* bAbrirMonto() const { return abrirMonto_; }
  // The money counting window: a total above 0 becomes the amount; none
  // leaves the amount as it was.
  void bAbrirMonto_Click();

 protected:
  Guardado guardar(const DatosMovimientoCaja& datos) override;

 private:
  std::shared_ptr<IDialogosCaja> dialogos_;
  QPushButton* abrirMonto_ = nullptr;
};
