/*
 * Fills a host report's numbered SR controls for one run and empties them afterwards. Eventos
 * wraps Conectar and Desconectar as the start and end hooks, both with the same number of
 * controls. The designs come through Ranura, from the source kept in fuenteFijada or, when that is
 * empty, from the current report state.
 */
#include "RanurasSubreportes.h"

#include <algorithm>

#include "engine/EstadoReportes.h"

namespace {

RanurasSubreportes::Fuente& fuenteFijada() {
  static RanurasSubreportes::Fuente f;
  return f;
}

std::shared_ptr<ReporteGrafico> deLaBiblioteca(int numero) {
  // The library counts from zero, so slot 1 is SubReporte(0); without a current state there is no
  // design.
  const auto estado = EstadoReportes::Actual();
  return estado ? estado->SubReporte(numero - 1) : nullptr;
}

}  // namespace

void RanurasSubreportes::FijarFuente(Fuente fuente) { fuenteFijada() = std::move(fuente); }

std::shared_ptr<ReporteGrafico> RanurasSubreportes::Ranura(int numero) {
  // Checked before the source is called, so a source set from outside gets only 1 to kRanuras.
  if (numero < 1 || numero > kRanuras) return nullptr;
  const Fuente& f = fuenteFijada();
  return f ? f(numero) : deLaBiblioteca(numero);
}

QString RanurasSubreportes::Control(int numero) { return QStringLiteral("SR%1").arg(numero); }

void RanurasSubreportes::Conectar(ReporteGrafico& huesped, int controles) {
  for (int n = 1; n <= std::min(controles, kRanuras); ++n) {
    auto diseno = Ranura(n);
    // A host never runs inside itself.
    if (diseno.get() == &huesped) diseno.reset();
    huesped.FijarSubreporte(Control(n), std::move(diseno));
  }
}

void RanurasSubreportes::Desconectar(ReporteGrafico& huesped, int controles) {
  for (int n = 1; n <= std::min(controles, kRanuras); ++n) huesped.FijarSubreporte(Control(n), nullptr);
}

EventosReporte RanurasSubreportes::Eventos(int controles) {
  EventosReporte e;
  e.AlIniciar = [controles](ReporteGrafico& r) { Conectar(r, controles); };
  e.AlTerminar = [controles](ReporteGrafico& r) { Desconectar(r, controles); };
  return e;
}
