#include "ui/RegistroImagenes.h"

#include <QApplication>

#include <memory>

#include "FabricaImagenesOpciones.h"
#include "RegistroServicios.h"
#include "nucleo/Core.h"
#include "IVentanasImagenes.h"
#include "ui/ImagenesOpcionesZel.h"
#include "clsClipArtBotones.h"
#include "touch/IImagenesBotonera.h"
#include "ui/ImagenesBotoneraZel.h"
#include "ui/frmSeleccionar.h"
#include "ui/VentanasImagenesZel.h"

void RegistrarImagenes() {
  RegistroServicios::Instalar<FabricaImagenesOpciones>(
      std::make_shared<FabricaImagenesOpciones>([]() -> std::unique_ptr<IImagenesOpciones> {
        clsDB* db = Core::BaseDatosAplicacion();
        if (!db) return nullptr;
        return std::make_unique<ImagenesOpcionesZel>(*db);
      }));

  RegistroServicios::Instalar<IVentanasImagenes>(std::make_shared<VentanasImagenesZel>());

  // The touch panels' pictures, and the clip-art picker over the window
  // that asks for it.
  RegistroServicios::Instalar<IImagenesBotonera>(
      std::make_shared<ImagenesBotoneraZel>([] { return Core::BaseDatosAplicacion(); }));
  clsClipArtBotones::RegistrarSelector([] { return frmSeleccionar::Seleccionar(QApplication::activeWindow()); });
}

void RetirarImagenes() {
  // The picker stays: it is the windows' own and keeps nothing.
  RegistroServicios::Retirar<IImagenesBotonera>();
  RegistroServicios::Retirar<IVentanasImagenes>();
  RegistroServicios::Retirar<FabricaImagenesOpciones>();
}
