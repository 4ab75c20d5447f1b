#include "ErroresBaseDatos.h"

#include <QSqlError>

#include <algorithm>
#include <deque>
#include <mutex>
#include <utility>

#include "RestriccionesSQL.h"
#include "mensajes/ServicioMensajes.h"

const QString ErroresBaseDatos::kTextoDatoLargo =
    QStringLiteral("Uno de los datos es más largo de lo que la base de datos admite para él.");
const QString ErroresBaseDatos::kTextoDatoInvalido =
    QStringLiteral("Uno de los datos no tiene un valor que la base de datos admita para él.");
const QString ErroresBaseDatos::kTextoDatoFaltante =
    QStringLiteral("Falta un dato que la base de datos exige para guardar el registro.");
const QString ErroresBaseDatos::kTextoOcupado =
    QStringLiteral("Otra estación u otro programa está usando estos mismos datos en este momento y no los liberó a "
                   "tiempo. Intente de nuevo en unos instantes.");
const QString ErroresBaseDatos::kTextoRechazoPorBloqueo =
    QStringLiteral("Otra estación u otro programa está usando estos mismos datos y no los liberó a tiempo: no se "
                   "guardó nada. Puede intentarlo de nuevo en unos instantes.");
const QString ErroresBaseDatos::kTextoEnlacePerdido =
    QStringLiteral("Se perdió la conexión con el servidor de la base de datos.");
const QString ErroresBaseDatos::kTextoSinPermiso =
    QStringLiteral("El usuario de la base de datos no tiene permiso para esta operación.");
const QString ErroresBaseDatos::kTextoOtra = QStringLiteral("La base de datos no pudo completar la operación.");

namespace {

int numero(const QSqlError& e) {
  bool ok = false;
  const int n = e.nativeErrorCode().toInt(&ok);
  return ok ? n : -1;
}

ErroresBaseDatos::Clase claseMariaDB(int n) {
  using C = ErroresBaseDatos::Clase;
  switch (n) {
    case 1406:  // data too long for column
      return C::DatoLargo;
    case 1264:  // out of range value
    case 1265:  // data truncated
    case 1292:  // incorrect date, time or number value
    case 1366:  // incorrect value for the column's type
    case 1367:
    case 1365:  // division by 0
    case 1690:  // value out of range
    case 1411:
      return C::DatoInvalido;
    case 1048:  // column cannot be null
    case 1364:  // field has no default value
    case 1263:
      return C::DatoFaltante;
    case 1205:  // lock wait timeout
    case 1213:  // deadlock
      return C::Ocupado;
    case 2002:  // cannot connect
    case 2003:
    case 2006:  // server has gone away
    case 2013:  // lost connection during query
    case 2055:
    case 1927:  // connection killed
    case 4031:  // disconnected for inactivity
      return C::EnlacePerdido;
    case 1044:  // access denied
    case 1045:
    case 1142:  // command denied
    case 1143:
    case 1227:
      return C::SinPermiso;
    default:
      return C::Otra;
  }
}

ErroresBaseDatos::Clase claseSQLite(int n, const QString& texto) {
  using C = ErroresBaseDatos::Clase;
  // Extended codes keep the primary code in their low byte.
  const int primario = n >= 0 ? (n & 0xFF) : -1;
  if (primario == 18 || texto.contains(QLatin1String("too big"), Qt::CaseInsensitive)) return C::DatoLargo;
  if (primario == 20 || texto.contains(QLatin1String("datatype mismatch"), Qt::CaseInsensitive))
    return C::DatoInvalido;
  if (n == 1299 || texto.contains(QLatin1String("NOT NULL constraint failed"), Qt::CaseInsensitive))
    return C::DatoFaltante;
  if (primario == 5 || primario == 6 || texto.contains(QLatin1String("database is locked"), Qt::CaseInsensitive) ||
      texto.contains(QLatin1String("database table is locked"), Qt::CaseInsensitive))
    return C::Ocupado;
  if (primario == 8 || primario == 23) return C::SinPermiso;
  return C::Otra;
}

// An error the engine reports carries its number; one the program makes
// itself (a statement's values that do not match its markers, a transaction
// that already failed, a database being restored) carries none, or a code
// of its own, and says what happened in the shop's words already. Qt's
// drivers make a few of their own without a number too, in English.
// A trigger of the scripts refuses with a message of its own too (MariaDB's
// SIGNAL, SQLite's RAISE).
constexpr int kSenalMariaDB = 1644;
constexpr int kDisparadorSQLite = 1811;  // SQLITE_CONSTRAINT_TRIGGER

bool esPropia(const QSqlError& e, bool esMySQL) {
  bool numerico = false;
  const int n = e.nativeErrorCode().toInt(&numerico);
  if (numerico) return n == (esMySQL ? kSenalMariaDB : kDisparadorSQLite) && !e.databaseText().trimmed().isEmpty();
  const QString t = (e.databaseText().isEmpty() ? e.driverText() : e.databaseText()).trimmed();
  if (t.isEmpty()) return false;
  for (const char* delDriver : {"Unable to", "Parameter count mismatch", "No query", "Driver not loaded",
                                "Error opening database", "Error closing database", "Invalid ", "Not connected"})
    if (t.startsWith(QLatin1String(delDriver), Qt::CaseInsensitive)) return false;
  return true;
}

// The error texts last met, each with its sentence, newest first.
struct Recordados {
  std::mutex mutex;
  std::deque<std::pair<QString, QString>> textos;
};
Recordados& recordados() {
  static Recordados r;
  return r;
}
constexpr std::size_t kRecordados = 48;

// The refusal this thread has still to tell, and whether the next message
// may say it: only the one its caller shows straight after it, before the
// thread sends anything else to a database. Each thread has its own; it goes
// with the thread.
struct RechazoPendiente {
  bool pendiente = false;
  bool conElSiguiente = false;
};
thread_local RechazoPendiente t_rechazo;

// The driver's texts are short phrases ("No query") that could be words of
// a message of the system's own: only the longer ones are replaced alone.
constexpr qsizetype kLargoMinimo = 12;

}  // namespace

ErroresBaseDatos::Clase ErroresBaseDatos::Clasificar(const QSqlError& error, bool esMySQL, const QString& sentencia) {
  if (error.type() == QSqlError::NoError) return Clase::Ninguna;
  if (esPropia(error, esMySQL)) return Clase::Propia;
  if (RestriccionesSQL::Clasificar(error, esMySQL, sentencia) != RestriccionesSQL::Tipo::Ninguna)
    return Clase::Restriccion;
  const int n = numero(error);
  if (esMySQL) return claseMariaDB(n);
  return claseSQLite(n, error.databaseText());
}

QString ErroresBaseDatos::TextoParaUsuario(const QSqlError& error, bool esMySQL, const QString& sentencia) {
  switch (Clasificar(error, esMySQL, sentencia)) {
    case Clase::Ninguna:
      return {};
    case Clase::Propia:
      return (error.databaseText().isEmpty() ? error.driverText() : error.databaseText()).trimmed();
    case Clase::Restriccion:
      return RestriccionesSQL::Texto(RestriccionesSQL::Clasificar(error, esMySQL, sentencia));
    case Clase::DatoLargo:
      return kTextoDatoLargo;
    case Clase::DatoInvalido:
      return kTextoDatoInvalido;
    case Clase::DatoFaltante:
      return kTextoDatoFaltante;
    case Clase::Ocupado:
      return kTextoOcupado;
    case Clase::EnlacePerdido:
      return kTextoEnlacePerdido;
    case Clase::SinPermiso:
      return kTextoSinPermiso;
    case Clase::Otra:
      break;
  }
  return kTextoOtra;
}

void ErroresBaseDatos::Recordar(const QSqlError& error, bool esMySQL, const QString& sentencia) {
  if (Clasificar(error, esMySQL, sentencia) == Clase::Propia) return;
  const QString frase = TextoParaUsuario(error, esMySQL, sentencia);
  if (frase.isEmpty()) return;
  // The whole text first: it holds the other two.
  const QString propios[] = {error.text().trimmed(), error.databaseText().trimmed(), error.driverText().trimmed()};
  Recordados& r = recordados();
  const std::lock_guard<std::mutex> guardia(r.mutex);
  for (const QString& t : propios) {
    if (t.size() < kLargoMinimo) continue;
    std::erase_if(r.textos, [&t](const auto& p) { return p.first == t; });
    r.textos.emplace_front(t, frase);
  }
  while (r.textos.size() > kRecordados) r.textos.pop_back();
}

QString ErroresBaseDatos::Depurar(const QString& texto) {
  QString t = texto;
  Recordados& r = recordados();
  std::deque<std::pair<QString, QString>> textos;
  {
    const std::lock_guard<std::mutex> guardia(r.mutex);
    textos = r.textos;
  }
  // Longest first, so that a whole text goes before the parts it holds.
  std::stable_sort(textos.begin(), textos.end(),
                   [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  for (const auto& [propio, frase] : textos)
    if (t.contains(propio)) t.replace(propio, frase);
  if (t_rechazo.pendiente) {
    if (t.contains(kTextoRechazoPorBloqueo)) {
      t_rechazo = {};
    } else if (t_rechazo.conElSiguiente) {
      // The caller's "could not save" says why, and that nothing was saved.
      if (t.contains(kTextoOcupado))
        t.replace(kTextoOcupado, kTextoRechazoPorBloqueo);
      else
        t += (t.trimmed().isEmpty() ? QString() : QStringLiteral("\r\n\r\n")) + kTextoRechazoPorBloqueo;
      t_rechazo = {};
    }
  }
  return t;
}

void ErroresBaseDatos::AnunciarRechazoPorBloqueo() { t_rechazo = {true, true}; }

void ErroresBaseDatos::OtraSentencia() { t_rechazo.conElSiguiente = false; }

QString ErroresBaseDatos::TomarRechazoPorBloqueo() {
  if (!t_rechazo.pendiente) return {};
  t_rechazo = {};
  return kTextoRechazoPorBloqueo;
}

void ErroresBaseDatos::InstalarEnMensajes() { ServicioMensajes::establecerRevisor(&ErroresBaseDatos::Depurar); }
