#include "servicios/ui/ServiciosIdentificacionBioID.h"

#include <QApplication>

#include "DatosMSR.h"
#include "ILectorBarras.h"
#include "barras/clsLectorBarras.h"
#include "barras/ui/LectorBarrasCuna.h"
#include "cuna/ui/FiltroCunaTeclado.h"
#include "huellas/GRFinger.h"
#include "huellas/ui/LectoresHuellas.h"
#include "huellas/ui/clsZelBioID.h"
#include "msr/clsLectorMSR.h"
#include "msr/clsUsuarioMSR.h"
#include "msr/ui/frmLecturaMSR.h"
#include "nucleo/Core.h"
#include "servicios/LectoresBioID.h"

ServiciosIdentificacionBioID::ServiciosIdentificacionBioID(FiltroCunaTeclado* filtro, CreadorLector crear)
    : filtro_(filtro), crear_(std::move(crear)) {
  if (!crear_) crear_ = [] { return std::make_unique<clsLectorMSR>(); };
  crearBarras_ = [] { return std::make_unique<clsLectorBarras>(); };
  db_ = [] { return Core::BaseDatosAplicacion(); };
  EstablecerCreadorLectorHuellas(nullptr);
  EstablecerCreadorHuellas(nullptr);
}

void ServiciosIdentificacionBioID::EstablecerCreadorBarras(CreadorBarras crear) {
  crearBarras_ = crear ? std::move(crear) : [] { return std::make_unique<clsLectorBarras>(); };
}

void ServiciosIdentificacionBioID::EstablecerCreadorHuellas(CreadorHuellas crear) {
  crearMitadHuellas_ = crear ? std::move(crear) : CreadorHuellas([this]() -> std::unique_ptr<LectoresIdentificacion> {
    return std::make_unique<LectoresHuellas>(crearLectorHuellas_, db_());
  });
}

void ServiciosIdentificacionBioID::EstablecerCreadorLectorHuellas(CreadorLectorHuellas crear) {
  crearLectorHuellas_ = crear ? std::move(crear) : CreadorLectorHuellas([] { return std::make_unique<GRFinger>(); });
}

std::unique_ptr<LectorHuellas> ServiciosIdentificacionBioID::CrearLectorHuellas() {
  return std::make_unique<clsZelBioID>(crearLectorHuellas_);
}

void ServiciosIdentificacionBioID::EstablecerBaseDatos(BaseDatos db) {
  db_ = db ? std::move(db) : [] { return Core::BaseDatosAplicacion(); };
}

std::unique_ptr<LectoresIdentificacion> ServiciosIdentificacionBioID::CrearLectores() {
  std::unique_ptr<clsLectorMSR> lector = crear_();
  std::unique_ptr<LectoresIdentificacion> huellas = crearMitadHuellas_ ? crearMitadHuellas_() : nullptr;
  if ((!lector || !lector->Habilitado()) && !huellas) return nullptr;
  std::unique_ptr<clsUsuarioMSR> tarjeta;
  if (lector && lector->Habilitado()) {
    tarjeta = std::make_unique<clsUsuarioMSR>(std::move(lector));
    // A bad swipe: a beep, and the reader waits for the next one.
    QObject::connect(tarjeta.get(), &clsUsuarioMSR::ErrorLector, [] { QApplication::beep(); });
  }
  LectoresBioID::Cuna cuna;
  if (FiltroCunaTeclado* f = filtro_)
    cuna = [f](LectorOPOS* l, bool tomar) { tomar ? f->AgregarLector(l) : f->QuitarLector(l); };
  return std::make_unique<LectoresBioID>(std::move(tarjeta), db_(), std::move(huellas), std::move(cuna));
}

std::unique_ptr<ILectorBarras> ServiciosIdentificacionBioID::CrearLectorBarras(QWidget* ventana) {
  std::unique_ptr<clsLectorBarras> lector = crearBarras_();
  // No scanner configured: the window reads the keyboard itself.
  if (!lector || !lector->Habilitado()) return nullptr;
  return std::make_unique<LectorBarrasCuna>(std::move(lector), filtro_, ventana);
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
