/*
 * Records a menu-board publication in the database and then, if a file is configured, writes the
 * same stamp to it. Publicar drives the sequence: confirmation, time, database stamp, path
 * setting, file. EscribirArchivo checks the path through RutaValida before it opens anything, so a
 * bad setting is reported without touching the disk.
 */
#include "contexto/PublicacionMenuboardVenta.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "precios/PublicacionMenuboard.h"
#include "texto/TablaCadenas.h"

namespace {
constexpr int kCadenaPreguntaPublicar = 90302;
}

const QString PublicacionMenuboardVenta::kVariableArchivo = QStringLiteral("MBARCHIVO");

bool PublicacionMenuboardVenta::RutaValida(const QString& ruta, QString& razon) {
  razon.clear();
  const QString r = ruta.trimmed();
  const QFileInfo f(r);
  // Comparing with the trimmed text refuses a path with blanks around it instead of quietly
  // correcting it; a path ending in a slash has no file name and is refused too.
  bool valida = !r.isEmpty() && r == ruta && f.isAbsolute() && !f.fileName().isEmpty();
  if (valida) {
    // Every step of the path as written: no "." or ".." that would lead the
    // file somewhere the setting does not say.
    const QStringList pasos = QDir::fromNativeSeparators(r).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& p : pasos)
      if (p == QLatin1String(".") || p == QLatin1String("..")) valida = false;
  }
  // The folder must already exist because QSaveFile does not create one, and an existing folder
  // cannot be the target itself.
  if (valida && (!f.absoluteDir().exists() || f.isDir())) valida = false;
  if (!valida) razon = QStringLiteral("La ruta del archivo del Menúboard no es válida: ") + ruta;
  return valida;
}

bool PublicacionMenuboardVenta::EscribirArchivo(const QString& ruta, const QByteArray& contenido, QString& razon) {
  if (!RutaValida(ruta, razon)) return false;
  QSaveFile archivo(ruta);
  // The steps run in order and stop at the first failure. After a short write commit is not
  // reached, and QSaveFile discards its temporary file when destroyed.
  if (!archivo.open(QIODevice::WriteOnly) || archivo.write(contenido) != contenido.size() || !archivo.commit()) {
    razon = QStringLiteral("No se pudo escribir el archivo del Menúboard ") + ruta + QStringLiteral(": ") +
            archivo.errorString();
    return false;
  }
  return true;
}

bool PublicacionMenuboardVenta::Publicar(clsDB& db, bool preguntar, QString& razon) {
  razon.clear();
  if (preguntar && ServicioMensajes::MsgBox(TablaCadenas::zelVuzazir().texto(kCadenaPreguntaPublicar),
                                            vb::YesNo | vb::Question,
                                            QCoreApplication::applicationName()) != vb::Yes)
    return true;
  QDateTime ahora = Servicio<ServiciosSeguridad>()->FechaHoraServidor(false);
  // The station's clock stands in when the server's time cannot be had.
  if (!ahora.isValid()) ahora = QDateTime::currentDateTime();
  // The stamp goes first, so a false result from the file step comes after the database was
  // already updated.
  if (!PublicacionMenuboard::Publicar(db, ahora)) {
    razon = QStringLiteral("No se pudo registrar la publicación del Menúboard: ") + db.UltimoError().text();
    return false;
  }
  qint32 tipo = 0;
  qint32 largo = 0;
  QString ruta;
  // No file configured: the stamp alone tells the boards.
  if (!db.Get_Variable(kVariableArchivo, tipo, ruta, largo) || ruta.isEmpty()) return true;
  // One line of UTF-8 text, name=stamp, built from the same time as the database stamp so that the
  // two agree.
  const QByteArray contenido =
      (PublicacionMenuboard::kVariable + QLatin1Char('=') + PublicacionMenuboard::Sello(ahora) + QLatin1Char('\n'))
          .toUtf8();
  return EscribirArchivo(ruta, contenido, razon);
}
