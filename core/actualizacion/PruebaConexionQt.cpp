/*
 * Tries a connection string on a throwaway connection and explains in motivo why it failed. Probar
 * first refuses what it can tell beforehand (no provider, no driver, no SQLite file), then opens
 * and closes a connection under a unique name. The text of a failed opening passes through
 * SinSecretos before it reaches the caller.
 */
#include "actualizacion/PruebaConexionQt.h"

#include "DiagnosticoConexion.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

#include "AperturaConexion.h"
#include "CadenaConexion.h"

namespace {
// Keys are tried in order and the first non-empty value wins, so a blank "Data Source" falls
// through to "Database".
QString valorDe(const CadenaConexion& c, std::initializer_list<const char*> claves) {
  for (const char* k : claves) {
    const QString v = c.valor(QString::fromLatin1(k));
    if (!v.isEmpty()) return v;
  }
  return {};
}
}  // namespace

QString PruebaConexionQt::SinSecretos(const QString& texto, const QString& cadenaConexion) {
  QString r = texto;
  const CadenaConexion c = CadenaConexion::leer(cadenaConexion);
  for (const char* clave : {"Password", "Pwd"}) {
    const QString v = c.valor(QString::fromLatin1(clave));
    // Replacing an empty text would insert the mask between the characters, so a missing password
    // is skipped.
    if (!v.isEmpty()) r.replace(v, QStringLiteral("****"));
  }
  return r;
}

bool PruebaConexionQt::Probar(const QString& cadenaConexion, QString& motivo) {
  motivo.clear();
  const CadenaConexion c = CadenaConexion::leer(cadenaConexion);
  const QString driver = c.proveedor().trimmed().toUpper();
  if (c.vacia() || driver.isEmpty()) {
    motivo = QStringLiteral("No hay una conexión configurada para la base de datos.");
    return false;
  }
  if (!QSqlDatabase::isDriverAvailable(driver)) {
    motivo = QStringLiteral("Este equipo no tiene instalado el controlador de base de datos ") + driver +
             QStringLiteral(".");
    return false;
  }
  if (driver == QLatin1String("QSQLITE")) {
    const QString archivo = valorDe(c, {"Data Source", "Database", "Archivo"});
    // SQLite creates a missing file on opening, so this check must come before abrir. An empty
    // path fails here too.
    if (!QFileInfo(archivo).isFile()) {
      motivo = QStringLiteral("No se encuentra el archivo de la base de datos: ") + archivo;
      return false;
    }
  }
  // A fresh name keeps the test from replacing a connection already registered in the program.
  const QString nombre = QStringLiteral("velmora_prueba_") + QUuid::createUuid().toString(QUuid::Id128);
  bool ok = false;
  {
    QSqlDatabase db;
    QSqlError error;
    ok = AperturaConexion::abrir(db, nombre, cadenaConexion, &error);
    if (!ok) {
      // The server's refusal in words a person reads, naming host:port and
      // the database, never the password nor the driver's own words.
      const QString explicado =
          driver == QLatin1String("QMYSQL")
              ? DiagnosticoConexion::ExplicarFallo(cadenaConexion, AperturaConexion::numeroError(error))
              : QString();
      motivo = SinSecretos(explicado.isEmpty() ? AperturaConexion::textoError(error) : explicado, cadenaConexion);
    }
    db.close();
  }
  // Qt wants no QSqlDatabase handle left on a connection being removed; the block above ends db
  // first.
  QSqlDatabase::removeDatabase(nombre);
  return ok;
}
