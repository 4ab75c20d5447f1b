#pragma once
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUuid>

#include "EstadoDBCnxManager.h"
#include "ServidorMariaDB.h"
#include "clsZelVuzazir.h"

// The root helper's stand-ins for one test: "pkexec" is a script that
// records the arguments it was given and runs the helper's test build,
// which writes its server settings into a folder of the test, records the
// restart instead of doing it, and works as root on the run's private
// server; "ufw" is a script that says the firewall is active and records
// how it was asked. The settings point the library at them; the
// environment, at the private server.
class ServidorLocalDePrueba {
 public:
  ServidorLocalDePrueba() {
    QDir(dir_.path()).mkpath(QStringLiteral("conf"));
    escribirScript(QStringLiteral("pkexec"),
                   "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$0.args\"; done\nexec \"$@\"\n");
    escribirScript(QStringLiteral("ufw"),
                   "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$0.args\"; done\n"
                   "echo 'Status: active'\n");
    escribirScript(QStringLiteral("mariadbd"), "#!/bin/sh\nexit 0\n");
    auto& z = EstadoDBCnxManager::actual().Vuzazir();
    z.Registro_SetValor(QStringLiteral("ServidorLocal"), QStringLiteral("Pkexec"), ruta(QStringLiteral("pkexec")),
                        eCadena);
    z.Registro_SetValor(QStringLiteral("ServidorLocal"), QStringLiteral("Ayudante"), ayudante(), eCadena);
    qputenv("VELMORA_PRUEBA_CONF", ruta(QStringLiteral("conf")).toLocal8Bit());
    qputenv("VELMORA_PRUEBA_MARIADBD", ruta(QStringLiteral("mariadbd")).toLocal8Bit());
    qputenv("VELMORA_PRUEBA_SOCKET", ServidorMariaDB::compartido().socket().toLocal8Bit());
    sinCortafuegos();
  }
  ~ServidorLocalDePrueba() {
    for (const char* v : {"VELMORA_PRUEBA_CONF", "VELMORA_PRUEBA_MARIADBD", "VELMORA_PRUEBA_SOCKET",
                          "VELMORA_PRUEBA_UFW"})
      qunsetenv(v);
    if (!rutaBusqueda_.isNull()) qputenv("PATH", rutaBusqueda_);
  }

  static QString ayudante() {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/velmora-servidor-local-prueba");
  }
  QString ruta(const QString& nombre) const { return dir_.filePath(nombre); }
  void sinServidorInstalado() { qputenv("VELMORA_PRUEBA_MARIADBD", ruta(QStringLiteral("no-existe")).toLocal8Bit()); }
  void conCortafuegos() { qputenv("VELMORA_PRUEBA_UFW", ruta(QStringLiteral("ufw")).toLocal8Bit()); }
  void sinCortafuegos() { qputenv("VELMORA_PRUEBA_UFW", ruta(QStringLiteral("sin-ufw")).toLocal8Bit()); }
  // A computer without pkexec: no setting names one and the search path
  // is a folder that holds none (the path is given back at the end).
  void sinPkexec() {
    EstadoDBCnxManager::actual().Vuzazir().Registro_SetValor(QStringLiteral("ServidorLocal"), QStringLiteral("Pkexec"),
                                                              QString(), eCadena);
    if (rutaBusqueda_.isNull()) rutaBusqueda_ = qgetenv("PATH");
    QDir(dir_.path()).mkpath(QStringLiteral("bin"));
    qputenv("PATH", ruta(QStringLiteral("bin")).toLocal8Bit());
  }
  // The helper is not where the program looks for it.
  void sinAyudante() {
    EstadoDBCnxManager::actual().Vuzazir().Registro_SetValor(QStringLiteral("ServidorLocal"), QStringLiteral("Ayudante"),
                                                              ruta(QStringLiteral("no-existe")), eCadena);
  }
  // pkexec records its arguments, writes `error` to standard error and
  // ends with `codigo` without running anything.
  void pkexecTermina(int codigo, const char* error) {
    escribirScript(QStringLiteral("pkexec"),
                   QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >> \"$0.args\"; done\n"
                                  "printf '%s\\n' '%1' >&2\nexit %2\n")
                       .arg(QString::fromUtf8(error))
                       .arg(codigo)
                       .toUtf8()
                       .constData());
  }

  QStringList lineas(const QString& nombre) const {
    QFile f(ruta(nombre));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
  }
  QStringList argumentosPkexec() const { return lineas(QStringLiteral("pkexec.args")); }
  QStringList argumentosUfw() const { return lineas(QStringLiteral("ufw.args")); }
  QStringList dropIn() const { return lineas(QStringLiteral("conf/60-velmora.cnf")); }
  QStringList reinicios() const { return lineas(QStringLiteral("conf/reinicios")); }

  // A login name no other test program of the run uses.
  static QString loginNuevo(const QString& prefijo) {
    return prefijo + QUuid::createUuid().toString(QUuid::Id128).left(10);
  }

 private:
  void escribirScript(const QString& nombre, const char* texto) {
    QFile f(ruta(nombre));
    f.open(QIODevice::WriteOnly);
    f.write(texto);
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  QTemporaryDir dir_;
  QByteArray rutaBusqueda_;
};

// A root connection to the private server, for what the tests look at and
// clean up.
class AdministracionDePrueba {
 public:
  AdministracionDePrueba() {
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nombre_);
    db_.setUserName(QStringLiteral("root"));
    db_.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + ServidorMariaDB::compartido().socket());
    db_.open();
  }
  ~AdministracionDePrueba() {
    for (const QString& u : usuarios_)
      for (const char* h : {"%", "localhost"}) exec(QStringLiteral("DROP USER IF EXISTS '%1'@'%2'").arg(u, QLatin1String(h)));
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(nombre_);
  }
  bool exec(const QString& sql) {
    QSqlQuery q(db_);
    return q.exec(sql);
  }
  void olvidarAlFinal(const QString& usuario) { usuarios_ << usuario; }
  QSqlDatabase db() const { return db_; }

 private:
  QString nombre_ = QStringLiteral("prueba_admin_") + QUuid::createUuid().toString(QUuid::Id128);
  QSqlDatabase db_;
  QStringList usuarios_;
};
