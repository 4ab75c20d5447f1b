#pragma once
#include <functional>
#include <memory>

#include "ui/frmMovimientoEfectivoCaja.h"

class IDialogosCaja;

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

 protected:
  Guardado guardar(const DatosMovimientoCaja& datos) override;

 private:
  std::shared_ptr<IDialogosCaja> dialogos_;
};
