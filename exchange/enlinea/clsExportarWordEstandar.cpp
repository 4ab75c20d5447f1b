/*
 * Turns a word-processor template into a finished document and hands it to the desktop. Loading a
 * template arms the object, field texts are then only collected in memory, and the file is written
 * and opened in the last step. The flag iniciada_ guards the later steps, so they do nothing until
 * a template has loaded.
 */
#include "enlinea/clsExportarWordEstandar.h"

#include <QFileInfo>

#include "RegistroServicios.h"
#include "mensajes/ServicioMensajes.h"
#include "reportes/CarpetaExportaciones.h"
#include "reportes/IAbridorDocumentos.h"
#include "seguridad/Seguridad.h"

bool clsExportarWordEstandar::IniciarPlantilla(const QString& rutaArchivo) {
  // The old state goes first, so a failed load leaves the object unarmed and a reused one carries
  // over no fields or path.
  iniciada_ = false;
  campos_.clear();
  rutaDocumento_.clear();
  relleno_.EstablecerSoloPrimerCampo(true);
  if (!relleno_.Cargar(rutaArchivo)) {
    ServicioMensajes::MsgBox(QStringLiteral("Error al abrir la plantilla de Word:") + u'\n' + rutaArchivo + u'\n' +
                                 QStringLiteral("Favor verifique el acceso a este archivo"),
                             vb::Exclamation, Seguridad::NombreProducto());
    return false;
  }
  plantilla_ = rutaArchivo;
  iniciada_ = true;
  return true;
}

void clsExportarWordEstandar::LlenarCampo(const QString& NombreCampo, const QString& Contenido) {
  if (!iniciada_ || NombreCampo.isEmpty()) return;
  // Keeps one entry per name, case ignored: "Total" and then "TOTAL" leave a single entry, spelled
  // "Total", with the second text.
  for (auto& [nombre, valor] : campos_)
    if (nombre.compare(NombreCampo, Qt::CaseInsensitive) == 0) {
      valor = Contenido;
      return;
    }
  campos_.append({NombreCampo, Contenido});
}

bool clsExportarWordEstandar::FinalizarPlantilla() {
  if (!iniciada_) return false;
  const QString producto = Seguridad::NombreProducto();
  const QString ruta = CarpetaExportaciones::RutaArchivoNuevo(QFileInfo(plantilla_).completeBaseName(),
                                                              relleno_.Extension());
  // An empty path stops the test before Escribir is called, and the message picks its reason by
  // the same check.
  if (ruta.isEmpty() || !relleno_.Escribir(ruta, campos_)) {
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo crear el documento a partir de la plantilla:") + u'\n' +
                                 plantilla_ + u'\n' +
                                 (ruta.isEmpty() ? QStringLiteral("no hay una carpeta temporal disponible")
                                                 : relleno_.Motivo()),
                             vb::Exclamation, producto);
    return false;
  }
  // Stored before opening, so RutaDocumento still names the written file when the call returns
  // false because nothing opened it.
  rutaDocumento_ = ruta;
  if (!Servicio<IAbridorDocumentos>()->Abrir(ruta)) {
    ServicioMensajes::MsgBox(QStringLiteral("No se puede instanciar Microsoft Word") + u'\n' +
                                 QStringLiteral("Favor verifique que Word esten bien instalados") +
                                 QStringLiteral("\n\nEl documento está en: ") + ruta,
                             vb::Exclamation, producto);
    return false;
  }
  return true;
}
