#include "ui/RegistroImagenes.h"

#include <memory>

#include "FabricaImagenesOpciones.h"
#include "RegistroServicios.h"
#include "nucleo/Core.h"
#include "IVentanasImagenes.h"
#include "ui/ImagenesOpcionesZel.h"
#include "ui/VentanasImagenesZel.h"

void RegistrarImagenes() {
  RegistroServicios::Instalar<FabricaImagenesOpciones>(
      std::make_shared<FabricaImagenesOpciones>([]() -> std::unique_ptr<IImagenesOpciones> {
        clsDB* db = Core::BaseDatosAplicacion();
        if (!db) return nullptr;
        return std::make_unique<ImagenesOpcionesZel>(*db);
      }));

  RegistroServicios::Instalar<IVentanasImagenes>(std::make_shared<VentanasImagenesZel>());
}

void RetirarImagenes() {
  RegistroServicios::Retirar<IVentanasImagenes>();
  RegistroServicios::Retirar<FabricaImagenesOpciones>();
}
