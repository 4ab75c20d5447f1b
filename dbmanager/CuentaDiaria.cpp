/*
 * Makes and maintains two logins on a MariaDB server: the daily one, with data rights on a single
 * database, and the backup one derived from its name. Crear and ActualizarPermisos share the same
 * gate, validar, and refuse an account that holds global rights before changing anything. The
 * daily rights are then rebuilt from nothing by concederPermisos, and only Crear goes on to
 * passwords and the backup login. The last two methods change nothing: they ask the server what
 * the connected account may do.
 */
#include "CuentaDiaria.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>

#include "AperturaConexion.h"
#include "ConstructorCadenaConexion.h"
#include "clsSQLSyntaxEngine.h"

namespace {

bool fallar(QString* error, const QString& motivo) {
  if (error) *error = motivo;
  return false;
}

// The accounts the server itself needs: never the daily login.
bool esCuentaDelServidor(const QString& login) {
  // Whole names are compared, in any case: "Root" is refused, "root2" is not.
  for (const char* n : {"root", "mysql", "mariadb.sys", "public", "sa", "admin"})
    if (login.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// User and host are quoted apart, because the server reads an account as two names joined by a
// bare "@"; quoted together they would be one user name.
QString cuentaSQL(const clsSQLSyntaxEngine& sql, const QString& login, const QString& host) {
  return sql.Strg(login, false) + u'@' + sql.Strg(host, false);
}

bool ejecutar(QSqlDatabase& db, const QString& sentencia, QString* error, const QString& paso) {
  QSqlQuery q(db);
  if (q.exec(sentencia)) return true;
  // The statement may carry the password: only the step and the server's
  // reason are told.
  return fallar(error, paso + QStringLiteral(": ") + AperturaConexion::textoError(q.lastError()));
}

// Runs before the first statement of both public methods that change rights. Database, login and
// host are later written into the text of GRANT and REVOKE, where names cannot be bound as
// parameters, so nothing may reach those statements without passing here.
bool validar(const QSqlDatabase& admin, const QString& baseDatos, const QString& login, const QString& host,
             QString* error) {
  if (admin.driverName() != QLatin1String("QMYSQL"))
    return fallar(error, QStringLiteral("La cuenta diaria solo existe en un servidor MariaDB."));
  if (!CuentaDiaria::EsConexionLocal(admin))
    return fallar(error, QStringLiteral("La cuenta diaria solo se crea en el propio servidor, nunca desde una "
                                        "estación de trabajo."));
  if (!admin.isOpen()) return fallar(error, QStringLiteral("La conexión al servidor no está abierta."));
  if (!ConstructorCadenaConexion::EsNombreBaseValido(baseDatos))
    return fallar(error, QStringLiteral("El nombre de la base de datos no es válido: ") + baseDatos);
  if (!ConstructorCadenaConexion::EsLoginValido(login) || esCuentaDelServidor(login))
    return fallar(error, QStringLiteral("El usuario de la cuenta diaria no es válido: ") + login);
  if (!CuentaDiaria::EsHostPermitidoValido(host))
    return fallar(error, QStringLiteral("El origen permitido de la cuenta diaria no es válido: ") + host);
  return true;
}

// An account that holds rights on the whole server is somebody's
// administrator: it is never turned into the daily login.
bool tieneDerechosGlobales(QSqlDatabase& admin, const QString& login, const QString& host, bool& tiene,
                           QString* error) {
  // USAGE is the server's word for no rights at all, so it is left out of the count. An account
  // that does not exist has no rows and also counts 0, which lets Crear go on and make it.
  QSqlQuery q(admin);
  q.prepare(QStringLiteral("SELECT COUNT(*) FROM information_schema.USER_PRIVILEGES WHERE GRANTEE = ? "
                           "AND PRIVILEGE_TYPE <> 'USAGE'"));
  // GRANTEE holds the quotes as part of its text, as in 'velmora'@'%', so the bound value must
  // carry them too. The name checks let no quote through, so none needs escaping.
  q.addBindValue(QLatin1Char('\'') + login + QStringLiteral("'@'") + host + QLatin1Char('\''));
  // A failed read returns false and stops the caller; it is never taken as an account without
  // global rights.
  if (!q.exec() || !q.next())
    return fallar(error, QStringLiteral("No se pudieron leer los permisos: ") + AperturaConexion::textoError(q.lastError()));
  tiene = q.value(0).toInt() > 0;
  return true;
}

// While it lives, no GRANT on the session makes an account: a server whose
// settings leave NO_AUTO_CREATE_USER out would otherwise create a login
// without a password for a name that was never made. The session's mode is
// given back afterwards.
class SinCrearCuentas {
 public:
  // The old mode is saved first, in a variable of the session. NULLIF turns an empty mode into
  // NULL, which CONCAT_WS skips: an empty mode becomes "NO_AUTO_CREATE_USER" with no leading
  // comma, while "STRICT_TRANS_TABLES" becomes "STRICT_TRANS_TABLES,NO_AUTO_CREATE_USER".
  explicit SinCrearCuentas(QSqlDatabase& db) : db_(db) {
    QSqlQuery q(db_);
    guardado_ = q.exec(QStringLiteral("SET @velmora_modo_previo = @@SESSION.sql_mode"));
    QSqlQuery(db_).exec(QStringLiteral(
        "SET SESSION sql_mode = CONCAT_WS(',', NULLIF(@@SESSION.sql_mode, ''), 'NO_AUTO_CREATE_USER')"));
  }
  ~SinCrearCuentas() {
    // Without a saved mode the variable could be NULL or hold an older value, so nothing is
    // restored from it.
    if (guardado_) QSqlQuery(db_).exec(QStringLiteral("SET SESSION sql_mode = @velmora_modo_previo"));
  }
  SinCrearCuentas(const SinCrearCuentas&) = delete;
  SinCrearCuentas& operator=(const SinCrearCuentas&) = delete;

 private:
  // A reference: the connection has to outlive this object, and it must be the same session, since
  // both the mode and the saved variable belong to it.
  QSqlDatabase& db_;
  bool guardado_ = false;
};

// Reading is granted on the whole database, writing table by table, because a right granted on the
// database could not be withheld from the one read-only table. So a table made later can be read
// but not written until ActualizarPermisos runs. Each GRANT and REVOKE takes effect at once: a
// failure half-way leaves the earlier steps in force, and another run begins again from the
// revoke.
bool concederPermisos(QSqlDatabase& admin, const clsSQLSyntaxEngine& sql, const QString& baseDatos,
                      const QString& login, const QString& host, QString* error) {
  const QString quien = cuentaSQL(sql, login, host);
  const QString base = sql.nC(baseDatos);
  // Declared before the first GRANT and kept to the end of the function, so it covers every grant
  // below.
  const SinCrearCuentas sinCrear(admin);
  // Rights go to an account that exists; granting nothing tells which.
  {
    QSqlQuery q(admin);
    if (!q.exec(QStringLiteral("GRANT USAGE ON ") + base + QStringLiteral(".* TO ") + quien)) {
      const int n = AperturaConexion::numeroError(q.lastError());
      // With account creation switched off, this is the answer to a GRANT for an account the
      // server cannot find, so it gets a message of its own.
      if (n == 1133)
        return fallar(error, QStringLiteral("El usuario %1 no existe en el servidor desde el origen %2: no se le "
                                            "dieron permisos.")
                                 .arg(login, host));
      return fallar(error, QStringLiteral("No se pudieron revisar los permisos del usuario %1: ").arg(login) +
                               AperturaConexion::textoError(q.lastError()));
    }
  }
  // What the login held on the database before is taken back, so a login
  // that had more ends with exactly the data rights. A login without any
  // right there yet answers "no such grant", which is no failure.
  {
    QSqlQuery q(admin);
    if (!q.exec(QStringLiteral("REVOKE ALL PRIVILEGES ON ") + base + QStringLiteral(".* FROM ") + quien)) {
      const int n = AperturaConexion::numeroError(q.lastError());
      if (n != 1141 && n != 1147)
        return fallar(error, QStringLiteral("No se pudieron retirar los permisos anteriores: ") +
                                 AperturaConexion::textoError(q.lastError()));
    }
  }
  QStringList tablas;
  {
    // BASE TABLE leaves the views out: they get no write rights and are read through the SELECT on
    // the whole database.
    QSqlQuery q(admin);
    q.prepare(QStringLiteral("SELECT TABLE_NAME FROM information_schema.TABLES WHERE TABLE_SCHEMA = ? "
                             "AND TABLE_TYPE = 'BASE TABLE' ORDER BY TABLE_NAME"));
    q.addBindValue(baseDatos);
    if (!q.exec())
      return fallar(error, QStringLiteral("No se pudieron leer las tablas: ") + AperturaConexion::textoError(q.lastError()));
    while (q.next()) tablas << q.value(0).toString();
  }
  // Table rights of tables an upgrade dropped would linger otherwise.
  {
    // The REVOKE on the database above does not reach rights given on single tables, which the
    // server keeps apart. They are looked up in the server's list of rights, not in tablas,
    // because a dropped table is no longer there.
    QSqlQuery q(admin);
    q.prepare(QStringLiteral("SELECT DISTINCT TABLE_NAME FROM information_schema.TABLE_PRIVILEGES "
                             "WHERE GRANTEE = ? AND TABLE_SCHEMA = ?"));
    q.addBindValue(QLatin1Char('\'') + login + QStringLiteral("'@'") + host + QLatin1Char('\''));
    q.addBindValue(baseDatos);
    QStringList anteriores;
    // This step is best effort: a failed read leaves the list empty, and the answer to each REVOKE
    // is not checked.
    if (q.exec())
      while (q.next()) anteriores << q.value(0).toString();
    for (const QString& t : std::as_const(anteriores)) {
      if (!ConstructorCadenaConexion::EsNombreBaseValido(t)) continue;
      QSqlQuery r(admin);
      r.exec(QStringLiteral("REVOKE ALL PRIVILEGES ON ") + base + u'.' + sql.nC(t) +
             QStringLiteral(" FROM ") + quien);
    }
  }
  if (!ejecutar(admin, QStringLiteral("GRANT SELECT ON ") + base + QStringLiteral(".* TO ") + quien, error,
                QStringLiteral("No se pudo dar lectura a la cuenta diaria")))
    return false;
  for (const QString& t : std::as_const(tablas)) {
    // Earlier write rights on this table went with the table revokes above, and here it gets none
    // back; the SELECT on the database still lets it be read.
    if (t.compare(CuentaDiaria::TablaSoloLectura(), Qt::CaseInsensitive) == 0) continue;
    // The name goes into the statement text, so one that is not a plain identifier ends the run
    // with an error, where the cleaning loop above just passes over it.
    if (!ConstructorCadenaConexion::EsNombreBaseValido(t))
      return fallar(error, QStringLiteral("La base de datos tiene una tabla de nombre no válido: ") + t);
    if (!ejecutar(admin,
                  QStringLiteral("GRANT INSERT, UPDATE, DELETE ON ") + base + u'.' + sql.nC(t) +
                      QStringLiteral(" TO ") + quien,
                  error, QStringLiteral("No se pudieron dar permisos sobre la tabla ") + t))
      return false;
  }
  return true;
}

// The backup login: what mariadb-dump reads (rows, view definitions,
// triggers) and what a restore changes on the working database (its
// tables change places, its views and triggers are made again, and the
// triggers it makes run with its rights, data rights); on the database a
// restore loads into, what the dump's statements do; on the one it sets
// the working tables aside in, what moving them there and back takes. No
// grant option anywhere.
bool crearCuentaRespaldo(QSqlDatabase& admin, const clsSQLSyntaxEngine& sql, const QString& baseDatos,
                         const QString& login, const QString& clave, QString* error) {
  const QString respaldo = CuentaDiaria::LoginRespaldo(login);
  // A name between back quotes in a GRANT is a pattern: "_" and "%" stand
  // for any character there unless escaped.
  auto patron = [&](const QString& sufijo) {
    // The cut comes before the escaping, so 40 counts characters of the name and not back-slashes.
    // For velmora_1 and the first suffix the pattern is velmora\_1\_rs\_%, which covers
    // velmora_1_rs_ followed by anything. The databases a restore makes are covered only if their
    // names start with the same 40 characters at most.
    QString b = baseDatos.left(40);
    b.replace(u'_', QLatin1String("\\_"));
    return u'`' + b + sufijo + u'`';
  };
  for (const QString& host : CuentaDiaria::HostsRespaldo()) {
    bool globales = false;
    if (!tieneDerechosGlobales(admin, respaldo, host, globales, error)) return false;
    // Checked before the statements below, since ALTER USER would replace the password of an
    // administrator's account.
    if (globales)
      return fallar(error, QStringLiteral("El usuario ") + respaldo +
                               QStringLiteral(" ya existe con permisos de administrador; no puede ser el de respaldos."));
    const QString quien = cuentaSQL(sql, respaldo, host);
    // The chain stops at the first statement that fails. CREATE USER leaves an existing account
    // alone and ALTER USER then sets the password in either case, so a second run works. Nothing
    // is revoked first, unlike for the daily login: a right taken out of these lists stays on
    // accounts already made until it is revoked there.
    if (!ejecutar(admin, QStringLiteral("CREATE USER IF NOT EXISTS ") + quien, error,
                  QStringLiteral("No se pudo crear el usuario de respaldos")) ||
        !ejecutar(admin, QStringLiteral("ALTER USER ") + quien + QStringLiteral(" IDENTIFIED BY ") + sql.Strg(clave, false),
                  error, QStringLiteral("No se pudo establecer la contraseña del usuario de respaldos")) ||
        !ejecutar(admin,
                  QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE, CREATE, DROP, ALTER, CREATE VIEW, SHOW VIEW, "
                                 "TRIGGER ON ") +
                      sql.nC(baseDatos) + QStringLiteral(".* TO ") + quien,
                  error, QStringLiteral("No se pudieron dar permisos al usuario de respaldos")) ||
        !ejecutar(admin,
                  QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE, CREATE, DROP, ALTER, INDEX, REFERENCES, "
                                 "LOCK TABLES, CREATE VIEW, SHOW VIEW, TRIGGER ON ") +
                      patron(QStringLiteral("\\_rs\\_%")) + QStringLiteral(".* TO ") + quien,
                  error, QStringLiteral("No se pudieron dar permisos al usuario de respaldos")) ||
        !ejecutar(admin,
                  QStringLiteral("GRANT SELECT, INSERT, CREATE, DROP, ALTER ON ") +
                      patron(QStringLiteral("\\_rt\\_%")) + QStringLiteral(".* TO ") + quien,
                  error, QStringLiteral("No se pudieron dar permisos al usuario de respaldos")))
      return false;
  }
  return true;
}

}  // namespace

// The suffix has 9 characters, so 71 + 9 = 80. "velmora" gives "velmora_respaldo"; a login longer
// than 71 characters loses its end, never the suffix.
QString CuentaDiaria::LoginRespaldo(const QString& loginDiario) {
  // A login has at most 80 characters.
  return loginDiario.left(71) + QStringLiteral("_respaldo");
}

// Judged by the ending of the name alone, without asking the server whether the account exists.
bool CuentaDiaria::EsLoginRespaldo(const QString& login) {
  return login.endsWith(QLatin1String("_respaldo"), Qt::CaseInsensitive);
}

// crearCuentaRespaldo makes one account for each origin listed here, so an origin added to the
// list has an account only after Crear runs again.
QStringList CuentaDiaria::HostsRespaldo() { return {QStringLiteral("localhost"), QStringLiteral("127.0.0.1")}; }

// The shared password holds because Crear sets the same one on both logins; a change made to only
// one of them would make this text untrue.
QString CuentaDiaria::TextoLoginRespaldo(const QString& loginDiario) {
  return QStringLiteral("Los respaldos y las restauraciones de la base de datos se hacen en este equipo, el servidor, "
                        "con el usuario %1, que tiene la misma contraseña que el usuario %2.")
      .arg(LoginRespaldo(loginDiario), loginDiario);
}

// Takes names, addresses and patterns such as "caja%". Quotes, back-slashes and "@" are refused,
// which matters because the host is put between quotes by hand when the rights are looked up.
bool CuentaDiaria::EsHostPermitidoValido(const QString& host) {
  if (host == QLatin1String("%")) return true;
  static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9.:%_-]{1,255}$"));
  return re.match(host).hasMatch();
}

// Decided from the connection's settings, without asking the server. A socket is local whatever
// the host says, and an empty host means the client library's local default. This computer's own
// network name, say "caja1", counts as remote.
bool CuentaDiaria::EsConexionLocal(const QSqlDatabase& db) {
  if (db.connectOptions().contains(QStringLiteral("UNIX_SOCKET"), Qt::CaseInsensitive)) return true;
  const QString h = db.hostName().trimmed().toLower();
  return h.isEmpty() || h == QLatin1String("localhost") || h == QLatin1String("127.0.0.1") || h == QLatin1String("::1");
}

// The order matters: global rights are looked up before ALTER USER could change an administrator's
// password, and the account is made before concederPermisos, which refuses one that does not
// exist. The backup login comes last and gets the same password; it is not reached if the daily
// rights fail.
bool CuentaDiaria::Crear(QSqlDatabase admin, const QString& baseDatos, const QString& login, const QString& clave,
                         const QString& hostPermitido, QString* error) {
  if (!validar(admin, baseDatos, login, hostPermitido, error)) return false;
  if (clave.isEmpty()) return fallar(error, QStringLiteral("La cuenta diaria necesita una contraseña."));
  const clsSQLSyntaxEngine sql(esSQL_MySQL);
  bool globales = false;
  if (!tieneDerechosGlobales(admin, login, hostPermitido, globales, error)) return false;
  if (globales)
    return fallar(error, QStringLiteral("El usuario ") + login +
                             QStringLiteral(" ya existe con permisos de administrador; la cuenta diaria debe ser otra."));
  const QString quien = cuentaSQL(sql, login, hostPermitido);
  // A second run with the same login changes its password instead of
  // failing.
  if (!ejecutar(admin, QStringLiteral("CREATE USER IF NOT EXISTS ") + quien, error,
                QStringLiteral("No se pudo crear la cuenta diaria")))
    return false;
  if (!ejecutar(admin, QStringLiteral("ALTER USER ") + quien + QStringLiteral(" IDENTIFIED BY ") + sql.Strg(clave, false),
                error, QStringLiteral("No se pudo establecer la contraseña de la cuenta diaria")))
    return false;
  return concederPermisos(admin, sql, baseDatos, login, hostPermitido, error) &&
         crearCuentaRespaldo(admin, sql, baseDatos, login, clave, error);
}

// For a login that already exists, for example after an upgrade added tables. It makes no account
// and touches neither passwords nor the backup login; a missing account is reported by
// concederPermisos.
bool CuentaDiaria::ActualizarPermisos(QSqlDatabase admin, const QString& baseDatos, const QString& login,
                                      const QString& hostPermitido, QString* error) {
  if (!validar(admin, baseDatos, login, hostPermitido, error)) return false;
  const clsSQLSyntaxEngine sql(esSQL_MySQL);
  bool globales = false;
  if (!tieneDerechosGlobales(admin, login, hostPermitido, globales, error)) return false;
  if (globales) return fallar(error, QStringLiteral("El usuario ") + login + QStringLiteral(" es un administrador."));
  return concederPermisos(admin, sql, baseDatos, login, hostPermitido, error);
}

// Adds the global rights to the rights on other databases and wants 0. The daily login, with
// rights on its own database only, gives true; the backup login gives false, because its patterns
// name other databases. A failed query or a closed connection also gives false, so true means the
// server confirmed it. The connection needs a current database: with DATABASE() NULL the second
// count finds nothing.
bool CuentaDiaria::SoloSobreSuBase(QSqlDatabase db) {
  if (db.driverName() != QLatin1String("QMYSQL") || !db.isOpen()) return false;
  // Inside an SQL literal two quotes stand for one, so '''' is a single quote. From velmora@% the
  // expression builds 'velmora'@'%', the form GRANTEE uses.
  const QString grantee = QStringLiteral(
      "CONCAT('''', SUBSTRING_INDEX(CURRENT_USER(), '@', 1), '''@''', SUBSTRING_INDEX(CURRENT_USER(), '@', -1), '''')");
  QSqlQuery q(db);
  return q.exec(QStringLiteral("SELECT (SELECT COUNT(*) FROM information_schema.USER_PRIVILEGES WHERE GRANTEE = ") +
                grantee +
                QStringLiteral(" AND PRIVILEGE_TYPE <> 'USAGE') + (SELECT COUNT(*) FROM "
                               "information_schema.SCHEMA_PRIVILEGES WHERE GRANTEE = ") +
                grantee + QStringLiteral(" AND TABLE_SCHEMA <> DATABASE())")) &&
         q.next() && q.value(0).toInt() == 0;
}

// An account counts as administrator with any global right, or with a right to change the
// structure of the current database. The daily login's SELECT, INSERT, UPDATE and DELETE do not
// count, while the backup login's CREATE, DROP and ALTER do. The list is cleared first, so it is
// empty after an early return.
bool CuentaDiaria::EsAdministrador(QSqlDatabase db, QStringList* privilegios) {
  if (privilegios) privilegios->clear();
  if (db.driverName() != QLatin1String("QMYSQL") || !db.isOpen()) return false;
  // CURRENT_USER() is the account the server matched, "user@host"; the
  // catalogue names it "'user'@'host'".
  const QString grantee = QStringLiteral(
      "CONCAT('''', SUBSTRING_INDEX(CURRENT_USER(), '@', 1), '''@''', SUBSTRING_INDEX(CURRENT_USER(), '@', -1), '''')");
  QStringList encontrados;
  {
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT PRIVILEGE_TYPE FROM information_schema.USER_PRIVILEGES WHERE GRANTEE = ") +
               grantee + QStringLiteral(" AND PRIVILEGE_TYPE <> 'USAGE'")))
      while (q.next()) encontrados << q.value(0).toString();
  }
  {
    // Only rights on the current database are read here; when none is selected, DATABASE() is NULL
    // and no row matches.
    QSqlQuery q(db);
    if (q.exec(QStringLiteral("SELECT PRIVILEGE_TYPE FROM information_schema.SCHEMA_PRIVILEGES WHERE GRANTEE = ") +
               grantee +
               QStringLiteral(" AND TABLE_SCHEMA = DATABASE() AND PRIVILEGE_TYPE IN ('CREATE', 'DROP', 'ALTER', "
                              "'INDEX', 'CREATE VIEW', 'CREATE ROUTINE', 'ALTER ROUTINE', 'TRIGGER', 'EVENT')")))
      while (q.next()) encontrados << q.value(0).toString();
  }
  // A right held both globally and on the database comes back from both queries and is listed
  // once.
  encontrados.removeDuplicates();
  if (privilegios) *privilegios = encontrados;
  return !encontrados.isEmpty();
}
