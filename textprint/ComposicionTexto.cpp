/*
 * Joins the text printer to template reading and page composition. CargarPlantilla reads into a
 * local template and moves it into the printer's state only on success. Imprimir and Paginas both
 * need a record set there, copy the emulation's sequences and hand state and copy to
 * ComposicionPaginas, one to send the job and the other to get its pages as text.
 */
#include "ComposicionTexto.h"

#include <QFileInfo>

#include "clsJqdImpresoraTexto.h"
#include "emulaciones/clsJqdDefinicionImpresora.h"
#include "paginas/ComposicionPaginas.h"
#include "plantillas/PlantillaTexto.h"

namespace {
// The emulation in use as it stands when the print starts.
SecuenciasEmulacion secuenciasDe(const clsJqdDefinicionImpresora& e) {
  SecuenciasEmulacion s;
  for (int i = 0; i < SecuenciasEmulacion::kFunciones; ++i) {
    SecuenciasEmulacion::Funcion& f = s.Funciones[i];
    f.Activar = e.Funcion(i, true);
    f.Swiche = e.Swiche(i);
    f.Desactivar = e.Funcion(i, false);
  }
  return s;
}
}  // namespace

bool ComposicionTexto::CargarPlantilla(clsJqdImpresoraTexto& impresora, const QString& RutaArchivo, bool AvisarError) {
  PlantillaTexto plantilla;
  if (!plantilla.CargarPlantilla(RutaArchivo, AvisarError, impresora.Avisando())) {
    impresora.EstablecerError(
        QStringLiteral("No se pudo cargar la plantilla %1").arg(QFileInfo(RutaArchivo).fileName()));
    return false;
  }
  EstadoImpresoraTexto& e = impresora.Estado();
  // Nothing before this point touches the state, so a failed load leaves the previous template
  // usable.
  e.Plantilla = std::move(plantilla.Secciones);
  e.AtributosDetalle = std::move(plantilla.AtributosDetalle);
  e.ExtendidoVertical = plantilla.ExtendidoVertical;
  e.Columnas = plantilla.Columnas;
  return true;
}

bool ComposicionTexto::Imprimir(clsJqdImpresoraTexto& impresora, QString& NombreDispositivo, int& AgregarCopias,
                                bool CopiasIntercaladas, bool PausaPagina) {
  if (!impresora.Estado().Registros) {
    // Callers are promised a zero here after a collated print, so the early exit must set it as
    // well.
    if (CopiasIntercaladas) AgregarCopias = 0;
    impresora.EstablecerError(QStringLiteral("No se indicó el conjunto de registros a imprimir."));
    return false;
  }
  const SecuenciasEmulacion secuencias = secuenciasDe(impresora.Emulaciones());
  ComposicionPaginas composicion(impresora.Estado(), secuencias, impresora.Impresora(), impresora.Avisando());
  const bool ok = composicion.Imprimir(NombreDispositivo, AgregarCopias, CopiasIntercaladas, PausaPagina);
  if (!ok) impresora.EstablecerError(composicion.Error());
  return ok;
}

QList<QStringList> ComposicionTexto::Paginas(clsJqdImpresoraTexto& impresora) {
  if (!impresora.Estado().Registros) {
    impresora.EstablecerError(QStringLiteral("No se indicó el conjunto de registros a imprimir."));
    return {};
  }
  const SecuenciasEmulacion secuencias = secuenciasDe(impresora.Emulaciones());
  // Imprimir passes Avisando() as the last argument; here it is false whatever the printer's own
  // setting.
  return ComposicionPaginas(impresora.Estado(), secuencias, impresora.Impresora(), false).Paginas();
}
