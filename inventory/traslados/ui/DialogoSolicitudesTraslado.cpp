/*
 * Fills the filterable list base with pending transfer requests, read whole for each filter text
 * rather than in pages, so no rows are kept between reads.
 */
#include "traslados/ui/DialogoSolicitudesTraslado.h"

namespace {

DialogoListaFiltrada::Presentacion presentacion() {
  DialogoListaFiltrada::Presentacion p;
  p.nombre = QStringLiteral("DialogoSolicitudesTraslado");
  p.titulo = QStringLiteral("Solicitudes de traslado");
  p.ayudaFiltro = QStringLiteral("Número, inventario, usuario u observaciones");
  p.nombreLista = QStringLiteral("lstSolicitudes");
  p.columnas = SolicitudesTraslado::Columnas();
  p.textoVacio = QStringLiteral("No hay solicitudes de traslado pendientes");
  p.textoCuenta = QStringLiteral("Solicitudes pendientes: ");
  return p;
}

}  // namespace

DialogoSolicitudesTraslado::DialogoSolicitudesTraslado(clsDB& db, SolicitudesTraslado::Criterio criterio,
                                                       QWidget* padre)
    : DialogoListaFiltrada(presentacion(), padre), db_(db), criterio_(std::move(criterio)) {
  // A read started from the base's constructor could not reach this class's LeerTodas and would
  // find db_ and criterio_ not yet set.
  Refrescar();
}

bool DialogoSolicitudesTraslado::LeerTodas(const QString& texto, QList<Fila>& filas, QString& error) {
  criterio_.Texto = texto;
  QList<SolicitudesTraslado::Fila> leidas;
  // On failure filas stays untouched and error is left as Buscar filled it; the rows are replaced
  // only after a complete read.
  if (!SolicitudesTraslado::Buscar(db_, criterio_, leidas, error)) return false;
  filas = ComoFilas(leidas);
  return true;
}

qint32 DialogoSolicitudesTraslado::Elegir(clsDB& db, const SolicitudesTraslado::Criterio& criterio, QWidget* padre,
                                          QString* error) {
  DialogoSolicitudesTraslado d(db, criterio, padre);
  return d.Mostrar(error);
}
