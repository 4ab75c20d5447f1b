/*
 * Supplies the history viewer's date mask, attachment limit and file opener by asking the
 * application and its services at each call, with a fixed mask when none is set.
 */
#include "clinica/EntornoHistorialClinico.h"

#include "RegistroServicios.h"
#include "aplicacion/AplicacionActual.h"
#include "clinica/ArchivosAdjuntos.h"
#include "reportes/IAbridorDocumentos.h"

QString EntornoHistorialClinico::MascaraFechaCorta() {
  const QString m = AplicacionActual::mascaraFechaCorta();
  return m.isEmpty() ? QStringLiteral("dd-mmm-yy") : m;
}

qint64 EntornoHistorialClinico::TamanoMaximoAdjunto(clsDB& db) { return ArchivosAdjuntos::TamanoMaximo(db); }

bool EntornoHistorialClinico::AbrirEnEscritorio(const QString& ruta) {
  return Servicio<IAbridorDocumentos>()->Abrir(ruta);
}
