/*
 * Shares one state object among the service objects of the process. Adquirir joins the live
 * instance or creates it, and a weak reference lets it die with its last holder, after which the
 * next call starts afresh. The application's services are reached through the connector on each
 * call rather than stored.
 */
#include "EstadoReportes.h"

#include <mutex>

#include "IAplicacion.h"
#include "IConectorModulos.h"
#include "componente/ReporteGrafico.h"

namespace {
// The process's one state: held by the live service objects, seen here
// only weakly so that it ends with the last of them.
std::mutex& cerrojo() {
  static std::mutex m;
  return m;
}
std::weak_ptr<EstadoReportes>& vigente() {
  static std::weak_ptr<EstadoReportes> w;
  return w;
}
}  // namespace

EstadoReportes::EstadoReportes(std::shared_ptr<IConectorModulos> conector) : conector_(std::move(conector)) {}

EstadoReportes::~EstadoReportes() = default;

std::shared_ptr<EstadoReportes> EstadoReportes::Adquirir(std::shared_ptr<IConectorModulos> conector, bool* creado) {
  // Held across lookup and creation, so two simultaneous first callers cannot each build a state.
  std::lock_guard<std::mutex> g(cerrojo());
  if (auto actual = vigente().lock()) {
    actual->Enlazar(std::move(conector));
    if (creado) *creado = false;
    return actual;
  }
  // Uses new because the constructor is private and std::make_shared could not reach it.
  std::shared_ptr<EstadoReportes> nuevo(new EstadoReportes(std::move(conector)));
  vigente() = nuevo;
  if (creado) *creado = true;
  return nuevo;
}

std::shared_ptr<EstadoReportes> EstadoReportes::Actual() {
  std::lock_guard<std::mutex> g(cerrojo());
  return vigente().lock();
}

void EstadoReportes::Enlazar(std::shared_ptr<IConectorModulos> conector) {
  if (conector) conector_ = std::move(conector);
}

// A missing connector gives null, which the getters below pass on, so their callers must check the
// pointer.
IAplicacion* EstadoReportes::Aplicacion() const { return conector_ ? conector_->Aplicacion() : nullptr; }

::clsDB* EstadoReportes::clsDB() const {
  auto* app = Aplicacion();
  return app ? app->clsDB() : nullptr;
}

::clsSQLSyntaxEngine* EstadoReportes::clsSQLSyntaxEngine() const {
  auto* app = Aplicacion();
  return app ? app->clsSQLSyntaxEngine() : nullptr;
}

::clsOpcionManager* EstadoReportes::clsOpcionManager() const {
  auto* app = Aplicacion();
  return app ? app->clsOpcionManager() : nullptr;
}

std::shared_ptr<ReporteGrafico> EstadoReportes::SubReporte(int indice) const {
  if (indice < 0 || indice >= NumeroSubReportes) return {};
  return subReportes_[static_cast<size_t>(indice)];
}

void EstadoReportes::SubReporte(int indice, std::shared_ptr<ReporteGrafico> diseno) {
  if (indice < 0 || indice >= NumeroSubReportes) return;
  subReportes_[static_cast<size_t>(indice)] = std::move(diseno);
}

void EstadoReportes::VaciarSubReportes() {
  // Drops only this object's share; a design someone else still holds stays alive.
  for (auto& s : subReportes_) s.reset();
}
