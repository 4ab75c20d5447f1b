#pragma once
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <unistd.h>

#include <atomic>

#include "AperturaConexion.h"
#include "CadenaConexion.h"
#include "CuentaDiaria.h"
#include "ServidorMariaDB.h"

// Another station on a test's database, opened as the program opens one:
// on MariaDB under a daily login the program creates (never an
// administrator), on SQLite another connection to the same file. Cerrar
// closes every connection it opened and drops the login.
class EstacionDiaria {
 public:
  // prefijo names the login and the connections of one test program.
  bool Abrir(const QSqlDatabase& base, bool mariadb, const QString& prefijo, QSqlDatabase& q, QString& error) {
    prefijo_ = prefijo;
    if (mariadb) {
      login_ = prefijo + QStringLiteral("_%1").arg(getpid());
      if (!CuentaDiaria::Crear(base, base.databaseName(), login_, QStringLiteral("clave"), QStringLiteral("localhost"),
                               &error))
        return false;
      CadenaConexion c;
      c.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
      c.establecer(QStringLiteral("Socket"), ServidorMariaDB::compartido().socket());
      c.establecer(QStringLiteral("User ID"), login_);
      c.establecer(QStringLiteral("Password"), QStringLiteral("clave"));
      c.establecer(QStringLiteral("Database"), base.databaseName());
      cadena_ = c.texto();
    } else {
      cadena_ = AperturaConexion::cadenaOtraConexion(base);
    }
    QString nombre;
    if (!Conectar(q, nombre, error)) return false;
    nombres_ << nombre;
    if (!login_.isEmpty() && CuentaDiaria::EsAdministrador(q)) {
      error = QStringLiteral("the station's login is an administrator");
      return false;
    }
    return true;
  }

  // Another connection of the same station (for a thread or a child
  // process of its own, which closes it itself).
  bool Conectar(QSqlDatabase& q, QString& nombre, QString& error) {
    static std::atomic<int> n{0};
    nombre = QStringLiteral("estacion_%1_%2_%3").arg(prefijo_).arg(getpid()).arg(++n);
    QSqlError e;
    if (!AperturaConexion::abrir(q, nombre, cadena_, &e)) {
      error = AperturaConexion::textoError(e);
      return false;
    }
    return true;
  }

  // The station's own connection closed and its login dropped.
  void Cerrar(const QSqlDatabase& base) {
    for (const QString& nombre : nombres_) {
      QSqlDatabase::database(nombre, false).close();
      QSqlDatabase::removeDatabase(nombre);
    }
    nombres_.clear();
    if (login_.isEmpty()) return;
    QSqlQuery q(base);
    q.exec(QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(login_));
    for (const QString& h : CuentaDiaria::HostsRespaldo())
      q.exec(QStringLiteral("DROP USER IF EXISTS '%1'@'%2'").arg(CuentaDiaria::LoginRespaldo(login_), h));
    login_.clear();
  }

 private:
  QString prefijo_;
  QString login_;
  QString cadena_;
  QStringList nombres_;
};
