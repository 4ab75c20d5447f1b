/*
 * Keeps the data builders in one vector sorted by stage and finds the one that prepares a report
 * key. Both searches walk it from the front and return the first builder whose Prepara accepts the
 * module and key, so the position given at registration decides which builder wins.
 */
#include "ConstructorDatosReporte.h"

#include <algorithm>

RegistroConstructoresReporte& RegistroConstructoresReporte::Global() {
  static RegistroConstructoresReporte registro;
  return registro;
}

void RegistroConstructoresReporte::Registrar(Etapa etapa, std::shared_ptr<ConstructorDatosReporte> constructor) {
  // A null builder is dropped here because the searches call Prepara on each entry without testing
  // the pointer.
  if (!constructor) return;
  // Kept ordered by stage; a later registration of the same stage goes
  // after the earlier ones.
  auto pos = std::upper_bound(entradas_.begin(), entradas_.end(), etapa,
                              [](Etapa e, const Entrada& x) { return static_cast<int>(e) < static_cast<int>(x.etapa); });
  entradas_.insert(pos, Entrada{etapa, std::move(constructor)});
}

// Matches by address and drops only the registry's share; a builder already returned by a search
// lives on with its holder.
void RegistroConstructoresReporte::Retirar(const ConstructorDatosReporte* constructor) {
  entradas_.erase(std::remove_if(entradas_.begin(), entradas_.end(),
                                 [&](const Entrada& x) { return x.constructor.get() == constructor; }),
                  entradas_.end());
}

void RegistroConstructoresReporte::Vaciar() { entradas_.clear(); }

std::shared_ptr<ConstructorDatosReporte> RegistroConstructoresReporte::Buscar(const QString& modulo,
                                                                             const QString& clave) const {
  for (const Entrada& x : entradas_)
    if (x.constructor->Prepara(modulo, clave)) return x.constructor;
  return nullptr;
}

std::shared_ptr<ConstructorDatosReporte> RegistroConstructoresReporte::BuscarDespuesDe(Etapa etapa,
                                                                                      const QString& modulo,
                                                                                      const QString& clave) const {
  // The strict comparison also skips builders of the given stage itself, so after III nothing is
  // left and the result is null.
  for (const Entrada& x : entradas_)
    if (static_cast<int>(x.etapa) > static_cast<int>(etapa) && x.constructor->Prepara(modulo, clave))
      return x.constructor;
  return nullptr;
}

QString RegistroConstructoresReporte::ClaveNumerada(int numero) {
  return QStringLiteral("REPORTES_") + QString::number(numero);
}
