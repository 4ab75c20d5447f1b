#pragma once
#include <memory>

#include "caja/IVentanasCaja.h"

// The cash register's bank windows that the banks provide: the list of the
// movements that already carry a reference and the deposit slip window. What the banks do not provide goes to the windows installed
// before them.
class VentanasCajaBancos : public IVentanasCaja {
 public:
  explicit VentanasCajaBancos(std::shared_ptr<IVentanasCaja> anteriores);

  // Puts these windows in front of those installed now.
  static void Instalar();

  bool ConfirmarReferenciaDuplicada(QWidget* dueno, const QString& referencia,
                                    const std::vector<MovimientoBanco>& encontrados) override;
  // frmPlanillaDeposito on the program's database and session, modal over
  // the owner.
  void MostrarPlanillaDeposito(QWidget* dueno) override;
  void MostrarPagosVenta(qint32 idVenta, const Monto& granTotal) override;

 private:
  std::shared_ptr<IVentanasCaja> anteriores_;
};
