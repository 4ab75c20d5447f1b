/*
 * Keeps one table from card number to factory, filled by Registrar and consulted by
 * CrearFormFicha, and one setter function through which properties reach a window whose class is
 * only declared here.
 */
#include "fichas/FabricaFichas.h"

#include <QHash>

#include "fichas/NumeroFicha.h"

namespace {
QHash<qint32, FabricaFichas::Fabrica>& mapa() {
  // Built on first use, so a registration made during static initialisation elsewhere already
  // finds the table.
  static QHash<qint32, FabricaFichas::Fabrica> m;
  return m;
}
}  // namespace

bool FabricaFichas::Registrar(qint32 Ficha, Fabrica fabrica) {
  if (!NumeroFicha::EsValido(Ficha) || !fabrica) return false;
  mapa().insert(Ficha, std::move(fabrica));
  return true;
}

void FabricaFichas::Quitar(qint32 Ficha) { mapa().remove(Ficha); }

void FabricaFichas::QuitarTodas() { mapa().clear(); }

bool FabricaFichas::Registrada(qint32 Ficha) { return mapa().contains(Ficha); }

FabricaFichas::Fabrica FabricaFichas::Actual(qint32 Ficha) { return mapa().value(Ficha); }

FichaRegistro* FabricaFichas::CrearFormFicha(qint32 Ficha, qint32 ModoLite) {
  if (!NumeroFicha::EsValido(Ficha)) return nullptr;
  const auto it = mapa().constFind(Ficha);
  if (it == mapa().constEnd()) return nullptr;
  return (*it)(ModoLite);
}

namespace {
FabricaFichas::AjustePropiedad g_ajuste = nullptr;
}  // namespace

void FabricaFichas::InstalarAjustePropiedad(AjustePropiedad ajuste) { g_ajuste = ajuste; }

void FabricaFichas::PonerPropiedad(FichaRegistro* ventana, const char* nombre, const QVariant& valor) {
  // Until a setter is installed, the value is silently dropped.
  if (ventana && g_ajuste) g_ajuste(ventana, nombre, valor);
}
