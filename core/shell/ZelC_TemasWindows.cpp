#include "shell/ZelC_TemasWindows.h"

#include <QDir>
#include <QFileInfo>

#include "archivos/FileTool.h"
#include "entorno/EntornoVelmora.h"
#include "errores/ErrorVB.h"
#include "registro/cRegistry.h"
#include "sistema/EjecutorComandos.h"

namespace {
const QString kClaveEscritorio = QStringLiteral("Control Panel\\Desktop");

ZelC_TemasWindows::FondoEnProceso& enProceso() {
  static ZelC_TemasWindows::FondoEnProceso f;
  return f;
}

QString carpeta(const QString& carpetaPrograma) {
  return carpetaPrograma.isEmpty() ? EntornoVelmora::carpetaPrograma() : carpetaPrograma;
}

void escribirTexto(const QString& valor, const QString& dato) {
  try {
    cRegistry r;
    r.setClassKey(HKEY_CURRENT_USER);
    r.setSectionKey(kClaveEscritorio);
    r.setValueKey(valor);
    r.setValueType(REG_SZ);
    r.setValue(dato);
  } catch (const ErrorVB&) {
    // The background shows all the same; the setting is only a reminder.
  }
}
}  // namespace

bool ZelC_TemasWindows::InicializarEstilosVisuales() { return true; }

void ZelC_TemasWindows::EscribirFondoRegistro(const QString& ruta) {
  escribirTexto(QStringLiteral("Wallpaper"), ruta);
  escribirTexto(QStringLiteral("WallpaperStyle"), QStringLiteral("2"));
  escribirTexto(QStringLiteral("TileWallpaper"), QStringLiteral("0"));
}

QString ZelC_TemasWindows::ProgramaFondo(const QString& carpetaPrograma) {
  return QDir(carpeta(carpetaPrograma)).filePath(QStringLiteral("Zel_Fondo"));
}

void ZelC_TemasWindows::EstablecerImagenFondo(const QString& ruta, const QString& carpetaPrograma) {
  if (ruta.isEmpty()) return;
  if (FileTool().Ruta_ObtenerExtension(ruta).toLower() == QStringLiteral("bmp")) EscribirFondoRegistro(ruta);
  // An absolute path: the picture named in the database can never pass for
  // an option of the background program.
  const QString imagen = QDir::cleanPath(QDir(carpeta(carpetaPrograma)).absoluteFilePath(ruta));
  const QString programa = ProgramaFondo(carpetaPrograma);
  const QFileInfo fi(programa);
  if (fi.isFile() && fi.isExecutable()) {
    EjecutorComandos::actual().iniciar(programa, {imagen});
    return;
  }
  if (enProceso()) enProceso()(imagen);
}

void ZelC_TemasWindows::EstablecerFondoEnProceso(FondoEnProceso fondo) { enProceso() = std::move(fondo); }
