#pragma once
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include "ServiciosCaja.h"
#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"

class clsDB;

// The state of a box for the rest of the program (the sale's validation,
// the cash desks' card), read from its movements each time it is asked:
// another station's opening or closing is seen at once. The workstation's
// box as the card shows it and the money counting stay with the service
// this one was installed over; reading the workstation's box again (as the
// card does right after assigning a box to it) also renews the box the
// sale module remembers, so that the next opening, sale and closing use
// the box just assigned.
class ServiciosCajaVentas : public ServiciosCaja {
 public:
  using FuenteBase = std::function<clsDB*()>;
  using FuenteSesion = std::function<SesionCaja()>;

  // With no database or session given, the application's. Installed over
  // the cash box service of the core: a null `anterior` throws
  // std::invalid_argument.
  explicit ServiciosCajaVentas(std::shared_ptr<ServiciosCaja> anterior, FuenteBase base = {},
                               FuenteSesion sesion = {}, CacheCaja& cache = CacheCaja::Proceso());

  Monto ContarDinero(QWidget* dueno) override;
  QString CajaEstacion(bool refrescar) override;
  // Nothing while no database is open.
  std::optional<bool> EstadoCaja(const QString& idCaja) override;
  std::optional<bool> OfrecerApertura(const QString& pregunta, const QString& titulo) override {
    return anterior_->OfrecerApertura(pregunta, titulo);
  }

 private:
  std::shared_ptr<ServiciosCaja> anterior_;
  FuenteBase base_;
  FuenteSesion sesion_;
  CacheCaja& cache_;
};
