#pragma once
// A backup that counts its calls and can be told to fail either step, in
// the backup manager's place: mariadb-dump, and a restore into a database
// dropped and made again (a table made after the copy goes as well); the
// embedded file copied as it is. Installed for the stand-in's lifetime.
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "CadenaConexion.h"
#include "IRespaldoBaseDatos.h"
#include "InstalacionTemporal.h"
#include "ServidorMariaDB.h"
#include "TraductorSQL.h"

class RespaldoDePrueba : public IRespaldoBaseDatos {
 public:
  bool Respaldar(const QString& cadena, const QString& catalogo, const QString& destino, QString& archivo,
                 QString& error) override {
    ++respaldos;
    destinos.append(destino);
    if (fallarRespaldo) {
      error = QStringLiteral("disco lleno");
      return false;
    }
    archivo = destino.isEmpty() ? dir_.path() + QStringLiteral("/Respaldo_%1.sql").arg(respaldos) : destino;
    if (CadenaConexion::leer(cadena).proveedor() == QLatin1String("QSQLITE")) {
      // The embedded file copied as it is: enough for the runs that only
      // need a copy to exist.
      return QFile::copy(CadenaConexion::leer(cadena).valor(QStringLiteral("Data Source")), archivo);
    }
    QProcess p;
    p.setStandardOutputFile(archivo);
    p.start(QStringLiteral("mariadb-dump"), {QStringLiteral("--socket=") + ServidorMariaDB::compartido().socket(),
                                              QStringLiteral("-uroot"), QStringLiteral("--single-transaction"),
                                              base(cadena, catalogo)});
    return terminar(p, error);
  }

  bool Restaurar(const QString& cadena, const QString& catalogo, const QString& archivo, QString& error) override {
    ++restauraciones;
    if (fallarRestauracion) {
      error = QStringLiteral("servidor caído");
      return false;
    }
    const QString nombre = base(cadena, catalogo);
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), QStringLiteral("restaurar_prueba"));
      db.setUserName(QStringLiteral("root"));
      db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + ServidorMariaDB::compartido().socket());
      if (!db.open()) return false;
      QSqlQuery q(db);
      const bool ok = q.exec(QStringLiteral("DROP DATABASE `") + nombre + u'`') &&
                      q.exec(QStringLiteral("CREATE DATABASE `") + nombre +
                             QStringLiteral("` CHARACTER SET utf8mb4 COLLATE ") + TraductorSQL::colacionMariaDB());
      db.close();
      if (!ok) return false;
    }
    QSqlDatabase::removeDatabase(QStringLiteral("restaurar_prueba"));
    QProcess p;
    p.setStandardInputFile(archivo);
    p.start(QStringLiteral("mariadb"), {QStringLiteral("--socket=") + ServidorMariaDB::compartido().socket(),
                                         QStringLiteral("-uroot"), nombre});
    return terminar(p, error);
  }

  int respaldos = 0;
  QStringList destinos;
  int restauraciones = 0;
  bool fallarRespaldo = false;
  bool fallarRestauracion = false;

 private:
  static QString base(const QString& cadena, const QString& catalogo) {
    return catalogo.isEmpty() ? CadenaConexion::leer(cadena).valor(QStringLiteral("Database")) : catalogo;
  }
  static bool terminar(QProcess& p, QString& error) {
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
      error = QString::fromUtf8(p.readAllStandardError());
      return false;
    }
    return true;
  }

  QTemporaryDir dir_;
  InstalacionTemporal<IRespaldoBaseDatos> instalado_{*this};
};
