/*
 * Turns connection parameters into a string and back with Construir and Leer, and that string into
 * a stored value and back with Guardar and Abrir. Guardar, Abrir and Probar all ask EsPropia first
 * whether the string is one this program uses, so a foreign one is neither sealed, handed out nor
 * tried.
 */
#include "sincronizacion/ConexionDBExterna.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QUuid>

#include "AperturaConexion.h"
#include "CadenaConexion.h"
#include "ConstructorCadenaConexion.h"
#include "nucleo/CadenaDBExterna.h"

namespace {
bool fallar(QString* error, const QString& motivo) {
  if (error) *error = motivo;
  return false;
}
}  // namespace

// Works on a copy of the server data. Server, login and database name lose their outer spaces; the
// password is passed on as typed, since a space can be part of it.
bool ConexionDBExterna::Construir(const ParametrosConexionExterna& p, QString& cadena, QString* error) {
  if (p.Embebida) {
    const QString archivo = p.Archivo.trimmed();
    if (archivo.isEmpty()) return fallar(error, QStringLiteral("Indique el archivo de la base de datos."));
    cadena = ConstructorCadenaConexion::Embebida(archivo);
    return true;
  }
  DatosServidorSQL d = p.Servidor;
  d.Servidor = d.Servidor.trimmed();
  d.Login = d.Login.trimmed();
  d.BaseDatos = d.BaseDatos.trimmed();
  // Another installation's server is always reached over the network.
  d.Socket.clear();
  if (d.BaseDatos.isEmpty()) return fallar(error, QStringLiteral("Indique el nombre de la base de datos."));
  return ConstructorCadenaConexion::Servidor(d, cadena, error);
}

// Fills only the half that matches the engine, Archivo or Servidor; the other keeps its defaults.
ParametrosConexionExterna ConexionDBExterna::Leer(const QString& cadena) {
  ParametrosConexionExterna p;
  p.Embebida = ConstructorCadenaConexion::EsEmbebida(cadena);
  if (p.Embebida)
    p.Archivo = CadenaConexion::leer(cadena).valor(QStringLiteral("Data Source"));
  else
    p.Servidor = ConstructorCadenaConexion::LeerServidor(cadena);
  return p;
}

bool ConexionDBExterna::EsPropia(const QString& cadena) { return CadenaDBExterna::EsDeEsteSistema(cadena); }

QString ConexionDBExterna::Guardar(const QString& cadena) {
  if (!EsPropia(cadena)) return {};
  return CadenaDBExterna::Sellar(cadena);
}

ConexionDBExterna::Estado ConexionDBExterna::Abrir(const QString& guardada, QString& cadena) {
  // Cleared first, so that an earlier string of the caller does not survive a result other than
  // Abierta.
  cadena.clear();
  if (guardada.trimmed().isEmpty()) return Estado::Vacia;
  const QString abierta = CadenaDBExterna::Abrir(guardada);
  if (abierta.isEmpty()) return Estado::Cerrada;
  if (!EsPropia(abierta)) return Estado::Ajena;
  cadena = abierta;
  return Estado::Abierta;
}

QString ConexionDBExterna::MensajeCadenaAjena() { return CadenaDBExterna::MensajeCadenaAjena(); }

QString ConexionDBExterna::MensajeCadenaCerrada() {
  return QStringLiteral(
      "La conexión guardada de esta base de datos externa no se puede leer con la clave de instalación de este "
      "equipo (fue guardada en otra instalación o está dañada).\n"
      "Haga click en \"Definir Parámetros de Conexión\" para definirla de nuevo y luego guarde la ficha.");
}

bool ConexionDBExterna::Probar(const QString& cadena, QString* error) {
  if (!EsPropia(cadena)) return fallar(error, MensajeCadenaAjena());
  // Opening a file that is not there would make an empty database of it.
  if (ConstructorCadenaConexion::EsEmbebida(cadena)) {
    const QString archivo = Leer(cadena).Archivo;
    // isFile is also false for a folder, which is therefore refused here.
    if (!QFileInfo(archivo).isFile())
      return fallar(error, QStringLiteral("No existe el archivo de la base de datos: ") + archivo);
  }
  // Qt replaces a connection added under a name already in use, so each test takes a new one.
  const QString nombre = QStringLiteral("prueba-externa-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
  bool ok = false;
  {
    // db must go out of scope before removeDatabase, because Qt complains of a connection still in
    // use while a copy of it exists.
    QSqlDatabase db;
    QSqlError e;
    ok = AperturaConexion::abrir(db, nombre, cadena, &e);
    if (!ok && error) *error = AperturaConexion::textoError(e);
    if (db.isOpen()) db.close();
  }
  QSqlDatabase::removeDatabase(nombre);
  return ok;
}
