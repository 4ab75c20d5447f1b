/*
 * Keeps one query builder per card number in an array that lives as long as the process. Construir
 * picks the slot from the request's own card number and runs what it finds there. Every access by
 * number is range-checked first, because the array is indexed directly.
 */
#include "registro/RegistroConsultasBusqueda.h"

#include <array>

#include "fichas/NumeroFicha.h"
#include "registro/ContextoConsultaBusqueda.h"

namespace {
// One slot a card number: the look-up runs on every Space in a code box.
using Tabla = std::array<RegistroConsultasBusqueda::Constructor, NumeroFicha::kUltima + 1>;

Tabla& tabla() {
  static Tabla t;
  return t;
}
}  // namespace

bool RegistroConsultasBusqueda::Registrar(qint32 Ficha, Constructor constructor) {
  if (!NumeroFicha::EsValido(Ficha) || !constructor) return false;
  // The last registration wins. An empty constructor was refused above, so a slot is cleared only
  // through Quitar or QuitarTodas.
  tabla()[static_cast<std::size_t>(Ficha)] = std::move(constructor);
  return true;
}

void RegistroConsultasBusqueda::Quitar(qint32 Ficha) {
  if (NumeroFicha::EsValido(Ficha)) tabla()[static_cast<std::size_t>(Ficha)] = nullptr;
}

void RegistroConsultasBusqueda::QuitarTodas() {
  for (Constructor& c : tabla()) c = nullptr;
}

bool RegistroConsultasBusqueda::Registrada(qint32 Ficha) {
  return NumeroFicha::EsValido(Ficha) && static_cast<bool>(tabla()[static_cast<std::size_t>(Ficha)]);
}

QString RegistroConsultasBusqueda::Construir(const ContextoConsultaBusqueda& contexto) {
  const qint32 ficha = contexto.busqueda().ficha;
  if (!NumeroFicha::EsValido(ficha)) return {};
  const Constructor& c = tabla()[static_cast<std::size_t>(ficha)];
  return c ? c(contexto) : QString();
}
