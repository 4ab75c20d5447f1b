#include "AperturaConexion.h"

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
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(nombreConexionQt);
    }
    db = QSqlDatabase::addDatabase(driver, nombreConexionQt);
  }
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
  if (!ConfiguracionConexion::preparar(db, &e)) {
    if (error) *error = QSqlError(e, e, QSqlError::ConnectionError);
    db.close();
    return false;
  }
  return true;
}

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
  if (!q.exec(QStringLiteral("USE ") + sintaxis.nC(catalogo))) {
    if (error) *error = q.lastError();
    return false;
  }
  return true;
}

int AperturaConexion::numeroError(const QSqlError& e) {
  bool ok = false;
  const int n = e.nativeErrorCode().toInt(&ok);
  return ok ? n : -1;
}

QString AperturaConexion::textoError(const QSqlError& e) {
  QString t = e.databaseText();
  if (t.isEmpty()) t = e.driverText();
  return t;
}

bool AperturaConexion::esEnlacePerdido(const QSqlDatabase& db, bool esMySQL, const QSqlError& error) {
  if (!db.isValid()) return false;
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
  return n.isEmpty() || n == QLatin1String(":memory:") || n.startsWith(QLatin1String("file::memory:")) ||
         n.contains(QLatin1String("mode=memory"));
}

QString AperturaConexion::cadenaOtraConexion(const QSqlDatabase& c) {
  CadenaConexion r;
  r.establecer(QStringLiteral("Provider"), c.driverName());
  if (c.driverName() == QLatin1String("QSQLITE")) {
    r.establecer(QStringLiteral("Data Source"), c.databaseName());
    return r.texto();
  }
  if (!c.hostName().isEmpty()) r.establecer(QStringLiteral("Server"), c.hostName());
  if (c.port() > 0) r.establecer(QStringLiteral("Port"), QString::number(c.port()));
  r.establecer(QStringLiteral("Database"), c.databaseName());
  if (!c.userName().isEmpty()) r.establecer(QStringLiteral("User ID"), c.userName());
  if (!c.password().isEmpty()) r.establecer(QStringLiteral("Password"), c.password());
  for (const QString& o : c.connectOptions().split(u';', Qt::SkipEmptyParts)) {
    const QString t = o.trimmed();
    if (t.startsWith(QLatin1String("UNIX_SOCKET="), Qt::CaseInsensitive))
      r.establecer(QStringLiteral("Socket"), t.mid(12));
  }
  return r.texto();
}
