#pragma once
#include <functional>
#include <memory>

#include "ServiciosReportes.h"

class IConectorModulos;

// What the report engine offers the settings windows and the main window:
// the launcher and the options window, each through a report service
// object created for the call over a new connector; the emulations are the
// text printer's.
class ServiciosReportesZel : public ServiciosReportes {
 public:
  using FabricaConector = std::function<std::shared_ptr<IConectorModulos>()>;
  explicit ServiciosReportesZel(FabricaConector fabrica) : fabrica_(std::move(fabrica)) {}

  void LanzadorReporte(QWidget* dueno) override;
  void VentanaOpcionesReporte(QWidget* dueno) override;

 private:
  std::shared_ptr<IConectorModulos> conector() const;
  FabricaConector fabrica_;
};
