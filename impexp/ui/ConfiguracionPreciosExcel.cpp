/*
 * Finds the price-list template on disk and hooks the workbook import into the options window.
 * Aplicar replaces the window's procedure 5 and sets its template action, which asks RutaPlantilla
 * afresh at each click. RutaPlantilla stops at the first place that holds the file.
 */
#include "ui/ConfiguracionPreciosExcel.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "clsZelVuzazir.h"
#include "importar/clsIE_PreciosExcel.h"
#include "mensajes/ServicioMensajes.h"
#include "ui/frmOpciones.h"

namespace impexp {

namespace {
const QString kRelativa = QStringLiteral("PlantillasImpresion/Excel/FormatoMigracion001.xlsx");

// A function-local static is made on first use, so the chosen folder exists whatever the order in
// which other static objects are set up; it is shared by the whole process.
QString& carpetaProgramaElegida() {
  static QString c;
  return c;
}
}  // namespace

void ConfiguracionPreciosExcel::UsarCarpetaPrograma(const QString& carpeta) { carpetaProgramaElegida() = carpeta; }

QString ConfiguracionPreciosExcel::RutaPlantilla(const QString& carpetaDatos) {
  if (!carpetaDatos.isEmpty()) {
    const QString enDatos = QDir(carpetaDatos).filePath(kRelativa);
    if (QFileInfo(enDatos).isFile()) return enDatos;
  }
  // The installed copy beside the program (<prefix>/bin/../share/velmora),
  // then the system's shared data folders.
  const QString programa = !carpetaProgramaElegida().isEmpty() ? carpetaProgramaElegida()
                           : QCoreApplication::instance()     ? QCoreApplication::applicationDirPath()
                                                              : QString();
  // Empty when no folder was chosen and no application object exists; appending to it would then
  // build a path from the root.
  if (!programa.isEmpty()) {
    // With the program in /opt/app/bin this gives /opt/app/share/velmora/ followed by kRelativa.
    const QString junto = QDir::cleanPath(programa + QStringLiteral("/../share/velmora/") + kRelativa);
    if (QFileInfo(junto).isFile()) return junto;
  }
  // Empty when no shared data folder has it, which the template action takes as the cue for its
  // message.
  return QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("velmora/") + kRelativa);
}

void ConfiguracionPreciosExcel::Aplicar(frmOpciones& ventana) {
  ventana.EstablecerProcedimiento(5, [](frmOpciones& v, bool) {
    const std::unique_ptr<clsIE_PreciosExcel> importador = clsIE_PreciosExcel::Crear();
    if (!importador) return frmOpciones::Resultado{false, QStringLiteral("No hay una sesión abierta")};
    importador->RutaArchivo(v.ArchivoSeleccionado(5));
    // The importer has shown its own messages when it answers false.
    return frmOpciones::Resultado{importador->Procesar(), QString()};
  });
  ventana.EstablecerMostrarPlantilla([](frmOpciones&) {
    const QString datos = clsZelVuzazir().RutaArchivoDatos(true);
    const QString plantilla = RutaPlantilla(datos);
    if (plantilla.isEmpty()) {
      ServicioMensajes::MsgBox(QStringLiteral("No se encuentra el archivo de plantilla. Favor actualice Velmora para "
                                              "reponer el archivo de plantilla"),
                               vb::Exclamation, clsIE_PreciosExcel::kProducto);
      return;
    }
    if (const std::unique_ptr<clsIE_PreciosExcel> importador = clsIE_PreciosExcel::Crear())
      importador->AbrirPlantilla(plantilla, datos);
  });
}

}  // namespace impexp
