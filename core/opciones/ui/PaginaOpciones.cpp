/*
 * Keeps the page factories in one table keyed by page number; a second registration replaces the
 * first, and an unknown number creates nothing.
 */
#include "opciones/ui/PaginaOpciones.h"

#include <QHash>

namespace {
// Built on first use, so a registration during static initialisation finds it ready.
QHash<int, FabricaPaginasOpciones::Fabrica>& fabricas() {
  static QHash<int, FabricaPaginasOpciones::Fabrica> f;
  return f;
}
}  // namespace

void FabricaPaginasOpciones::registrar(int pagina, Fabrica fabrica) { fabricas().insert(pagina, std::move(fabrica)); }

PaginaOpciones* FabricaPaginasOpciones::crear(int pagina, QWidget* parent) {
  const auto it = fabricas().constFind(pagina);
  return it == fabricas().constEnd() ? nullptr : (*it)(parent);
}

bool FabricaPaginasOpciones::registrada(int pagina) { return fabricas().contains(pagina); }
