/*
 * Feeds the filterable list base with stored transfers, page by page. Each read asks
 * BusquedaTraslados which page follows the rows kept in leidas_, appends that page to them and
 * hands over only the new rows.
 */
#include "DialogoRevisionTraslados.h"

namespace {

DialogoListaFiltrada::Presentacion presentacion(const BusquedaTraslados::Criterio& c) {
  DialogoListaFiltrada::Presentacion p;
  p.nombre = QStringLiteral("DialogoRevisionTraslados");
  p.titulo = c.ModoDiferido ? QStringLiteral("Solicitudes de traslado") : QStringLiteral("Traslados registrados");
  p.ayudaFiltro = QStringLiteral("Número, usuario, base de datos u observaciones");
  p.columnas = BusquedaTraslados::Columnas(c);
  p.porPaginas = true;
  return p;
}

}  // namespace

DialogoRevisionTraslados::DialogoRevisionTraslados(clsDB& db, BusquedaTraslados::Criterio criterio, QWidget* padre)
    : DialogoListaFiltrada(presentacion(criterio), padre), db_(db), criterio_(std::move(criterio)) {
  Refrescar();
}

bool DialogoRevisionTraslados::LeerFilas(const QString& texto, bool desdeElPrincipio, QList<Fila>& filas,
                                         bool& completa, QString& error) {
  // A new text restarts the paging, so the rows read under the old one must go before the next
  // page is worked out from them. When continuing, texto is ignored and the stored filter holds.
  if (desdeElPrincipio) {
    criterio_.Texto = texto;
    leidas_.clear();
  }
  const BusquedaTraslados::Pagina p = BusquedaTraslados::Siguiente(criterio_, leidas_);
  if (p.Filas <= 0) {
    completa = true;
    return true;
  }
  QList<BusquedaTraslados::Fila> pagina;
  if (!BusquedaTraslados::Leer(db_, criterio_, p, pagina, error)) return false;
  // A short page is the last: if 50 rows are asked for, 49 end the list, while exactly 50 leave it
  // open for one more read.
  completa = pagina.size() < p.Filas;
  leidas_ << pagina;
  filas = ComoFilas(pagina);
  return true;
}

qint32 DialogoRevisionTraslados::Elegir(clsDB& db, const BusquedaTraslados::Criterio& criterio, QWidget* padre) {
  DialogoRevisionTraslados d(db, criterio, padre);
  return d.Mostrar(nullptr);
}
