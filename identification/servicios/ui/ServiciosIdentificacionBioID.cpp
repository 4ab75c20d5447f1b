#include "servicios/ui/ServiciosIdentificacionBioID.h"

#include "DatosMSR.h"
#include "cuna/ui/FiltroCunaTeclado.h"
#include "huellas/GRFinger.h"
#include "huellas/ui/clsZelBioID.h"
#include "msr/clsLectorMSR.h"
#include "msr/ui/frmLecturaMSR.h"

ServiciosIdentificacionBioID::ServiciosIdentificacionBioID(FiltroCunaTeclado* filtro, CreadorLector crear)
    : filtro_(filtro), crear_(std::move(crear)) {
  if (!crear_) crear_ = [] { return std::make_unique<clsLectorMSR>(); };
  EstablecerCreadorLectorHuellas(nullptr);
}

void ServiciosIdentificacionBioID::EstablecerCreadorLectorHuellas(CreadorLectorHuellas crear) {
  crearHuellas_ = crear ? std::move(crear) : CreadorLectorHuellas([] { return std::make_unique<GRFinger>(); });
}

std::unique_ptr<LectorHuellas> ServiciosIdentificacionBioID::CrearLectorHuellas() {
  return std::make_unique<clsZelBioID>(crearHuellas_);
}

bool ServiciosIdentificacionBioID::EsperarLecturaTarjeta(QWidget* dueno, DatosMSR& datos, bool& leida) {
  leida = false;
  std::unique_ptr<clsLectorMSR> lector = crear_();
  if (!lector || !lector->DispositivoActivo()) return false;
  QObject::connect(lector.get(), &clsLectorMSR::LecturaOK, [&](DatosMSR& d) {
    datos = d;
    leida = true;
  });
  // A bad swipe: the user swipes again, or cancels.
  QObject::connect(lector.get(), &clsLectorMSR::LecturaError, [](bool& reintentar) { reintentar = true; });
  if (filtro_ && lector->Lector()) filtro_->AgregarLector(lector->Lector());
  const bool mostrada = frmLecturaMSR::EsperarLectura(*lector, dueno);
  if (filtro_ && lector->Lector()) filtro_->QuitarLector(lector->Lector());
  return mostrada;
}
