#include "ComposicionTexto.h"

#include "clsJqdImpresoraTexto.h"

// Until the template reader and the page composition are in: no template
// loads, and an empty template prints nothing.
bool ComposicionTexto::CargarPlantilla(clsJqdImpresoraTexto&, const QString&, bool) { return false; }

bool ComposicionTexto::Imprimir(clsJqdImpresoraTexto& impresora, QString&, int& AgregarCopias,
                                bool CopiasIntercaladas, bool) {
  if (CopiasIntercaladas) AgregarCopias = 0;
  if (!impresora.Estado().Registros) {
    impresora.EstablecerError(QStringLiteral("No se indicó el conjunto de registros a imprimir."));
    return false;
  }
  return impresora.Estado().Plantilla.Vacia();
}
