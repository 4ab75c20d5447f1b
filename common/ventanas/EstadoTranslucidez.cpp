#include "ventanas/EstadoTranslucidez.h"

#include "errores/CatalogoErroresVB.h"
#include "errores/ErrorVB.h"

#include <QtGlobal>

#include <atomic>

namespace {
std::atomic<int> g_nivel{0};
std::atomic<bool> g_habilitado{false};
constexpr int kDesbordamiento = 6;
}  // namespace

int EstadoTranslucidez::nivel() { return g_nivel.load(); }

int EstadoTranslucidez::comprobarNivel(int valor) {
  if (valor < 0 || valor > 255)
    throw ErrorVB(kDesbordamiento, QStringLiteral("Zel_Vuzazir"), CatalogoErroresVB::descripcion(kDesbordamiento));
  return valor;
}

void EstadoTranslucidez::establecerNivel(int valor) { g_nivel.store(comprobarNivel(valor)); }

bool EstadoTranslucidez::habilitado() { return g_habilitado.load(); }

void EstadoTranslucidez::establecerHabilitado(bool habilitado) { g_habilitado.store(habilitado); }

void EstadoTranslucidez::cargar(int nivelAlpha, int habilitarAlpha, bool sistemaLoPermite) {
  g_nivel.store(qBound(0, nivelAlpha, 255));
  g_habilitado.store(habilitarAlpha == 1 && sistemaLoPermite);
}

EstadoTranslucidez::Valores EstadoTranslucidez::valoresAGuardar() {
  return Valores{nivel(), habilitado() ? 1 : 0};
}
