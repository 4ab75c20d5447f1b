#include "RegistroDisenos.h"

#include <QtDebug>

#include "CatalogoDisenos.h"
#include "EventosComunes.h"
#include "EventosCuentas.h"
#include "EventosDocumentosVenta.h"
#include "EventosFiscales.h"
#include "EventosInventario.h"
#include "EventosListadosVentas.h"
#include "EventosServicios.h"

void RegistroDisenos::Registrar(const QString& carpeta) {
  QString error;
  if (CatalogoDisenos::Registrar(carpeta, error) == 0 && !error.isEmpty())
    qWarning().noquote() << "reportes:" << error;
  static bool eventos = false;
  if (eventos) {
    // Designs of another folder get the common page text too.
    EventosComunes::Registrar();
    return;
  }
  eventos = true;
  // The common page texts first: a design's own code runs after them.
  EventosComunes::Registrar();
  EventosDocumentosVenta::Registrar();
  EventosListadosVentas::Registrar();
  EventosInventario::Registrar();
  EventosFiscales::Registrar();
  EventosServicios::Registrar();
  EventosCuentas::Registrar();
}
