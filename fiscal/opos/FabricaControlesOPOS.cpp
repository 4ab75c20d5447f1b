#include "opos/FabricaControlesOPOS.h"

#include "opos/GavetaOPOS.h"
#include "opos/LectorOPOS.h"
#include "opos/VisorOPOS.h"
#include "perifericos/EnvioCrudoCups.h"
#include "perifericos/PuertoSerieQt.h"

FabricaControlesOPOS::FabricaControlesOPOS()
    : FabricaControlesOPOS([] { return std::make_unique<PuertoSerieQt>(); }, std::make_shared<EnvioCrudoCups>()) {}

FabricaControlesOPOS::FabricaControlesOPOS(ControlOPOS::FabricaPuerto puertos,
                                           std::shared_ptr<IEnvioCrudoImpresora> impresora)
    : puertos_(std::move(puertos)), impresora_(std::move(impresora)) {}

std::unique_ptr<IControlOPOS> FabricaControlesOPOS::Crear(const QString& claseControl, QString* error) const {
  if (claseControl == QLatin1String("OPOS.LineDisplay")) return std::make_unique<VisorOPOS>(puertos_);
  if (claseControl == QLatin1String("OPOS.CashDrawer")) return std::make_unique<GavetaOPOS>(puertos_, impresora_);
  if (claseControl == QLatin1String("OPOS.MSR")) return std::make_unique<LectorOPOS>(LectorOPOS::kClaseMSR, puertos_);
  if (claseControl == QLatin1String("OPOS.Scanner"))
    return std::make_unique<LectorOPOS>(LectorOPOS::kClaseScanner, puertos_);
  if (error) *error = QStringLiteral("No hay objeto de control para la clase ") + claseControl;
  return nullptr;
}
