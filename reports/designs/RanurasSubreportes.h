#pragma once
#include <functional>
#include <memory>

#include "componente/ReporteGrafico.h"

// The subreport slots SubReporte1 to SubReporte11 as the host designs read
// them: a host's SubReport control SR<n> shows the design of slot n. When a
// run starts, every SR control of the host is plugged anew from the slots
// (a slot left empty in this run leaves its control without a design, never
// with the one an earlier run left); when it ends, every control lets its
// design go again, so the host keeps no reference to the nested designs.
class RanurasSubreportes {
 public:
  static constexpr int kRanuras = 11;
  // Slot n (1 to kRanuras) -> its design, or none.
  using Fuente = std::function<std::shared_ptr<ReporteGrafico>(int numero)>;

  // The library's slots by default (emptied by the report service at the
  // start and the end of every run); an empty function goes back to them.
  static void FijarFuente(Fuente fuente);
  static std::shared_ptr<ReporteGrafico> Ranura(int numero);

  // SR1 to SR<controles>: each gets the design of its slot, or none.
  static void Conectar(ReporteGrafico& huesped, int controles);
  // SR1 to SR<controles> let their designs go.
  static void Desconectar(ReporteGrafico& huesped, int controles);
  // The start and end hooks of a host with SR1 to SR<controles>.
  static EventosReporte Eventos(int controles);

  static QString Control(int numero);
};
