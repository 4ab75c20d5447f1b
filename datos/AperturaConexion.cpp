/*
 * Opens QtSql connections from a connection string, switches their catalogue and interprets their
 * errors. abrir parses the string, obtains a handle with the right driver, fills it in, opens it
 * and only then prepares it, closing it again if a later step fails. cadenaOtraConexion goes the
 * other way, writing from a handle the keys abrir reads; soloEstaConexion tells beforehand whether
 * a second connection could reach the same database. numeroError extracts the server's number,
 * which esEnlacePerdido tests and explicarFallo takes as an argument.
 */
#include "AperturaConexion.h"

#include "RestauracionEnCurso.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include "CadenaConexion.h"
#include "ConfiguracionConexion.h"
#include "clsSQLSyntaxEngine.h"

bool AperturaConexion::abrir(QSqlDatabase& db, const QString& nombreConexionQt, const QString& cadena,
                             QSqlError* error) {
  const CadenaConexion c = CadenaConexion::leer(cadena);
  const QString driver = c.proveedor().trimmed().toUpper();
  if (!db.isValid() || db.driverName() != driver) {
    if (db.connectionName() == nombreConexionQt) {
      // Qt requires that no handle still refers to a connection when it is removed, so db is
      // emptied first.
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(nombreConexionQt);
    }
    db = QSqlDatabase::addDatabase(driver, nombreConexionQt);
  }
  // Returns the first synonym that has a value, so the order of each list is the precedence: with
  // both Server and Host given, Server wins.
  auto primero = [&c](std::initializer_list<const char*> claves) {
    for (const char* k : claves) {
      const QString v = c.valor(QString::fromLatin1(k));
      if (!v.isEmpty()) return v;
    }
    return QString();
  };
  if (driver == QLatin1String("QSQLITE")) {
    db.setDatabaseName(primero({"Data Source", "Database", "Archivo"}));
    db.setConnectOptions(ConfiguracionConexion::opcionesConexion(driver));
  } else {
    db.setHostName(primero({"Server", "Host", "Data Source"}));
    const QString puerto = primero({"Port", "Puerto"});
    // Without a port the handle keeps the one it has; on a new handle that is the driver's
    // default.
    if (!puerto.isEmpty()) db.setPort(puerto.toInt());
    db.setDatabaseName(primero({"Database", "Initial Catalog"}));
    db.setUserName(primero({"User ID", "Uid", "User"}));
    db.setPassword(primero({"Password", "Pwd"}));
    db.setConnectOptions(ConfiguracionConexion::opcionesConexion(driver, primero({"Socket", "Unix Socket"})));
  }
  // DECIMAL values arrive as their exact text, never through a double.
  db.setNumericalPrecisionPolicy(QSql::HighPrecision);
  if (!db.open()) {
    if (error) *error = db.lastError();
    return false;
  }
  QString e;
  // Preparing needs an open connection. Its failure arrives as plain text, so it is wrapped as a
  // ConnectionError and the caller handles one kind of error.
  if (!ConfiguracionConexion::preparar(db, &e)) {
    if (error) *error = QSqlError(e, e, QSqlError::ConnectionError);
    db.close();
    return false;
  }
  // A database another program is restoring is not worked on until the
  // restore ends.
  if (driver != QLatin1String("QSQLITE") && !RestauracionEnCurso::Revisar(db, error, cadena)) {
    db.close();
    return false;
  }
  return true;
}

// The whole name must match and have at least one character: "ventas_2" passes, while "ventas-2",
// an accented letter or an empty name does not.
bool AperturaConexion::esNombreCatalogoSeguro(const QString& nombre) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_$]+$"));
  return re.match(nombre).hasMatch();
}

bool AperturaConexion::cambiarCatalogo(QSqlDatabase& db, const clsSQLSyntaxEngine& sintaxis,
                                       const QString& catalogo, QSqlError* error) {
  // The name comes from a connection definition; only a plain name may
  // become part of the statement.
  if (!esNombreCatalogoSeguro(catalogo)) {
    if (error)
      *error = QSqlError(QStringLiteral("Nombre de base de datos no válido"), {}, QSqlError::StatementError);
    return false;
  }
  QSqlQuery q(db);
  // A database name cannot be bound as a parameter, which is why it is joined to the text after
  // the check above.
  if (!q.exec(QStringLiteral("USE ") + sintaxis.nC(catalogo))) {
    if (error) *error = q.lastError();
    return false;
  }
  return true;
}

int AperturaConexion::numeroError(const QSqlError& e) {
  bool ok = false;
  // nativeErrorCode is text: "1045" gives 1045, while an empty or non-numeric code fails the
  // conversion and gives -1.
  const int n = e.nativeErrorCode().toInt(&ok);
  return ok ? n : -1;
}

QString AperturaConexion::textoError(const QSqlError& e) {
  QString t = e.databaseText();
  if (t.isEmpty()) t = e.driverText();
  return t;
}

// Works from the connection string alone, without a connection, since none was opened. Its
// defaults, localhost and 3306, are only for the message and do not alter the string.
QString AperturaConexion::explicarFallo(const QString& cadena, int numeroError, const QString& textoServidor) {
  const CadenaConexion c = CadenaConexion::leer(cadena);
  if (c.proveedor().trimmed().compare(QStringLiteral("QMYSQL"), Qt::CaseInsensitive) != 0) return QString();
  auto primero = [&c](std::initializer_list<const char*> claves) {
    for (const char* k : claves)
      if (const QString v = c.valor(QString::fromLatin1(k)).trimmed(); !v.isEmpty()) return v;
    return QString();
  };
  const QString socket = primero({"Socket", "Unix Socket"});
  QString servidor = primero({"Server", "Host", "Data Source"});
  QString puerto = primero({"Port", "Puerto"});
  // "host:port" and "host,port" name the port with the server.
  const qsizetype corte = servidor.lastIndexOf(QRegularExpression(QStringLiteral("[:,]")));
  // "db1:3307" is cut into "db1" and "3307". A bracket or a second colon marks an IPv6 address,
  // whose colons are not port separators, so it stays whole. An explicit port key wins over the
  // one cut off here, but the host is shortened either way.
  if (corte > 0 && !servidor.contains(u'[') && servidor.count(u':') <= 1) {
    if (puerto.isEmpty()) puerto = servidor.mid(corte + 1);
    servidor = servidor.left(corte);
  }
  if (servidor.isEmpty()) servidor = QStringLiteral("localhost");
  if (puerto.isEmpty()) puerto = QStringLiteral("3306");
  // A socket takes precedence over host and port, as the connection then stays on this machine.
  const QString donde = !socket.isEmpty() ? QStringLiteral("de este equipo (") + socket + u')' : servidor + u':' + puerto;
  const QString login = primero({"User ID", "Uid", "User"});
  QString base = primero({"Database", "Initial Catalog"});
  if (base.isEmpty()) base = QStringLiteral("(sin indicar)");
  QString t;
  switch (numeroError) {
    case 1045:
      t = QStringLiteral("El servidor %1 rechazó el usuario «%2»: la contraseña no es correcta o el usuario no existe. "
                         "Compruebe el usuario y la contraseña de la conexión (base de datos %3).");
      break;
    case 1044:
    case 1049:
      t = QStringLiteral("El servidor %1 aceptó el usuario «%2», pero la base de datos %3 no existe o ese usuario no "
                         "tiene permiso sobre ella.");
      break;
    case 1130:
      t = QStringLiteral("El servidor %1 no admite conexiones del usuario «%2» desde este equipo (base de datos %3).");
      break;
    case 1040:
    case 1203:
      t = QStringLiteral("El servidor %1 no admite más conexiones en este momento; inténtelo de nuevo en unos minutos "
                         "(base de datos %3, usuario «%2»).");
      break;
    case 2002:
    case 2003:
      t = QStringLiteral("El servidor de base de datos %1 no responde: está apagado, el servicio de base de datos está "
                         "detenido, o un cortafuegos o la red impide llegar a él (base de datos %3, usuario «%2»).");
      break;
    case 2005:
      t = QStringLiteral("No se encuentra el equipo %1: el nombre no existe en la red o está mal escrito (base de "
                         "datos %3, usuario «%2»).");
      break;
    case 2006:
    case 2013:
      t = QStringLiteral("Se perdió la conexión con el servidor %1 mientras se conectaba (base de datos %3, usuario "
                         "«%2»).");
      break;
    default:
      return QString();
  }
  // The three values are replaced in a single pass, so a "%1" inside a login or database name is
  // not expanded again. The templates may use them in any order.
  t = t.arg(donde, login, base);
  const QString clave = primero({"Password", "Pwd"});
  const QString delServidor = textoServidor.trimmed();
  // The server's text is left out if it contains the password. The isEmpty test is needed because
  // every string contains the empty one, which would drop the text whenever no password is set.
  if (!delServidor.isEmpty() && (clave.isEmpty() || !delServidor.contains(clave)))
    t += QStringLiteral(" [") + delServidor + u']';
  return t;
}

bool AperturaConexion::esEnlacePerdido(const QSqlDatabase& db, bool esMySQL, const QSqlError& error) {
  if (!db.isValid()) return false;
  // A valid but closed handle counts as lost with any engine, before the error is looked at; the
  // numbers below apply only to MySQL and MariaDB.
  if (!db.isOpen()) return true;
  if (!esMySQL) return false;
  switch (numeroError(error)) {
    case 2006:  // server has gone away
    case 2013:  // lost connection during query
    case 2055:  // lost connection at reading
    case 1927:  // connection was killed
    case 4031:  // disconnected for inactivity
    case 1053:  // server shutdown in progress
      return true;
    default:
      return false;
  }
}

bool AperturaConexion::soloEstaConexion(const QSqlDatabase& c) {
  if (c.driverName() != QLatin1String("QSQLITE")) return false;
  const QString n = c.databaseName().trimmed();
  // SQLite gives each connection its own temporary database when the name is empty, so that case
  // counts along with the in-memory forms.
  return n.isEmpty() || n == QLatin1String(":memory:") || n.startsWith(QLatin1String("file::memory:")) ||
         n.contains(QLatin1String("mode=memory"));
}

// The result carries the login's password in plain text, because abrir needs it to connect.
QString AperturaConexion::cadenaOtraConexion(const QSqlDatabase& c) {
  CadenaConexion r;
  r.establecer(QStringLiteral("Provider"), c.driverName());
  if (c.driverName() == QLatin1String("QSQLITE")) {
    r.establecer(QStringLiteral("Data Source"), c.databaseName());
    return r.texto();
  }
  if (!c.hostName().isEmpty()) r.establecer(QStringLiteral("Server"), c.hostName());
  // Qt reports -1 when no port was set; leaving the key out lets abrir use the driver's default.
  if (c.port() > 0) r.establecer(QStringLiteral("Port"), QString::number(c.port()));
  r.establecer(QStringLiteral("Database"), c.databaseName());
  if (!c.userName().isEmpty()) r.establecer(QStringLiteral("User ID"), c.userName());
  if (!c.password().isEmpty()) r.establecer(QStringLiteral("Password"), c.password());
  // The socket has no accessor of its own and must be found among the connect options:
  // "UNIX_SOCKET=/run/db.sock" loses its 12-character prefix and gives "/run/db.sock". Other
  // options are not copied, since abrir obtains them again from ConfiguracionConexion.
  for (const QString& o : c.connectOptions().split(u';', Qt::SkipEmptyParts)) {
    const QString t = o.trimmed();
    if (t.startsWith(QLatin1String("UNIX_SOCKET="), Qt::CaseInsensitive))
      r.establecer(QStringLiteral("Socket"), t.mid(12));
  }
  return r.texto();
}
