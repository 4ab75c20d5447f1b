#include "sincronizacion/TrazaSincronizacion.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "archivos/FileTool.h"
#include "seguridad/Seguridad.h"

QString TrazaSincronizacion::Ruta() {
  return FileTool().Ruta_MisDocumentos() + QLatin1Char('/') + Seguridad::NombreProducto() +
         QStringLiteral("Trace.txt");
}

bool TrazaSincronizacion::Guardar(const QString& texto) {
  const QString ruta = Ruta();
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  // Written whole beside the old one and then put in its place: a run that
  // stops halfway never leaves half a trace.
  QSaveFile f(ruta);
  if (!f.open(QIODevice::WriteOnly)) return false;
  const QByteArray datos = texto.toUtf8();
  if (f.write(datos) != datos.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

bool TrazaSincronizacion::Agregar(const QString& pieza, bool nuevo) {
  const QString ruta = Ruta();
  QDir().mkpath(QFileInfo(ruta).absolutePath());
  QFile f(ruta);
  if (!f.open(nuevo ? (QIODevice::WriteOnly | QIODevice::Truncate) : (QIODevice::WriteOnly | QIODevice::Append)))
    return false;
  const QByteArray datos = pieza.toUtf8();
  const bool ok = f.write(datos) == datos.size();
  f.close();
  return ok;
}
