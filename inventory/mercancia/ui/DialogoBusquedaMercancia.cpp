/*
 * Feeds a filtered list dialog with stored goods documents: the criterion fixes the columns, and
 * each read runs the search again with the filter text put into it.
 */
#include "mercancia/ui/DialogoBusquedaMercancia.h"

namespace {

// The amount column.
constexpr int kColumnaMonto = 4;

DialogoListaFiltrada::Presentacion presentacion(const BusquedaMercancia::Criterio& c) {
  DialogoListaFiltrada::Presentacion p;
  p.titulo = QStringLiteral("Búsqueda de documentos");
  p.ayudaFiltro = QStringLiteral("Proveedor, documento o pedido");
  p.columnas = BusquedaMercancia::Columnas(c);
  p.columnasDerecha = {kColumnaMonto};
  return p;
}

}  // namespace

// The base is built before the members, so presentacion reads the criterion before it is moved
// away. Refrescar waits for this body because a virtual call from the base constructor could not
// reach LeerTodas.
DialogoBusquedaMercancia::DialogoBusquedaMercancia(clsDB& db, BusquedaMercancia::Criterio criterio, QWidget* padre)
    : DialogoListaFiltrada(presentacion(criterio), padre), db_(db), criterio_(std::move(criterio)) {
  Refrescar();
}

bool DialogoBusquedaMercancia::LeerTodas(const QString& texto, QList<Fila>& filas, QString& error) {
  criterio_.Texto = texto;
  QList<BusquedaMercancia::Fila> leidas;
  // A failed search leaves filas as it was.
  if (!BusquedaMercancia::Buscar(db_, criterio_, leidas, error)) return false;
  filas = ComoFilas(leidas);
  return true;
}

qint32 DialogoBusquedaMercancia::Elegir(clsDB& db, const BusquedaMercancia::Criterio& criterio, QWidget* padre,
                                        QString* error) {
  DialogoBusquedaMercancia d(db, criterio, padre);
  return d.Mostrar(error);
}
