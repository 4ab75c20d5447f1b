/*
 * Builds the full transfer window's environment: the shared part first, then the hooks for the
 * server check, the search window and the external inventory choice.
 */
#include "EntornoTraslado.h"

#include <QInputDialog>
#include <QVariant>

#include "RegistroServicios.h"
#include "ServiciosNube.h"
#include "busqueda/basVentanaBusqueda.h"

EntornoTraslado EntornoTraslado::DeLaAplicacion() {
  EntornoTraslado e;
  LlenarDeLaAplicacion(e);
  e.esServidorWeb = [] { return Servicio<ServiciosNube>()->EsServidorVWeb(); };
  // The hook holds its own copy of the pointer, not a reference to e, so it must be created after
  // LlenarDeLaAplicacion has set e.db.
  e.mostrarBusqueda = [db = e.db](QWidget* dueno, const QString& titulo, const QString& sql) {
    ArgumentosVentanaBusqueda a;
    a.vSQL = sql;
    a.FormOrigen = dueno;
    a.TituloVentana = titulo;
    a.MostrarSiempre = true;
    a.db = db;
    ResultadoVentanaBusqueda r;
    basVentanaBusqueda::MostrarVentanaBusqueda(a, r);
  };
  e.elegirInventarioExterno = [](QWidget* dueno, const QStringList& inventarios) {
    bool ok = false;
    const QString i = QInputDialog::getItem(dueno, QStringLiteral("Seleccionar Inventario"),
                                            QStringLiteral("Seleccionar Inventario de la Base de Datos Externa"),
                                            inventarios, 0, false, &ok);
    // On cancel getItem still returns the preselected entry, so only ok tells a choice from a
    // cancel.
    return ok ? i : QString();
  };
  return e;
}
