#pragma once
// What an administrator, or a hosting provider, prepares by hand on the test
// run's MariaDB server: one database and one login with every right on it
// and none elsewhere. The program's own set-up then fills the database
// through that login, as a shop's first start does. The database, any
// database named after it (what a restore or an upgrade makes beside it)
// and the login go when it is taken down.
#include <gtest/gtest.h>

#include <QLatin1String>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include "EstadoDBCnxManager.h"
#include "MensajesGuionados.h"
#include "ReconocimientoBaseDatos.h"
#include "mensajes/ServicioMensajes.h"
#include "ServidorMariaDB.h"
#include "UbicacionScripts.h"

class BaseConSuLogin {
 public:
  // The administrator's connection is registered under nombreAdmin.
  explicit BaseConSuLogin(QString nombreAdmin) : nombreAdmin_(std::move(nombreAdmin)) {}
  BaseConSuLogin(const BaseConSuLogin&) = delete;
  BaseConSuLogin& operator=(const BaseConSuLogin&) = delete;
  ~BaseConSuLogin() { Quitar(); }

  // The database and its login; the password is Cl'ave, to see it quoted.
  // `opcionesBase` are those of its CREATE DATABASE (a provider's character
  // set), `permisos` what the login gets on it.
  void Crear(const QString& base, const QString& login, const QString& opcionesBase = {},
             const QString& permisos = QStringLiteral("ALL")) {
    auto& servidor = ServidorMariaDB::compartido();
    admin_ = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), nombreAdmin_);
    admin_.setUserName(servidor.usuario());
    admin_.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + servidor.socket());
    ASSERT_TRUE(admin_.open()) << admin_.lastError().text().toStdString();
    base_ = base;
    login_ = login;
    Admin(QStringLiteral("CREATE DATABASE `%1` ").arg(base_) + opcionesBase);
    for (const char* h : {"%", "localhost"}) {
      Admin(QStringLiteral("CREATE USER '%1'@'%2' IDENTIFIED BY 'Cl''ave'").arg(login_, QLatin1String(h)));
      Admin(QStringLiteral("GRANT ") + permisos + QStringLiteral(" ON `%1`.* TO '%2'@'%3'").arg(base_, login_, QLatin1String(h)));
    }
    cadena_ = QStringLiteral("Provider=QMYSQL;Server=127.0.0.1;Port=%1;Database=%2;User ID=%3;Password=Cl'ave")
                  .arg(servidor.puerto())
                  .arg(base_, login_);
  }

  // The program's set-up of the empty database, through its login, the
  // person answering Sí to its question.
  void PrepararConElPrograma(MensajesGuionados& mensajes) {
    EstadoDBCnxManager::actual().NombreProducto = QStringLiteral("Velmora");
    mensajes.responder(vb::Yes);
    QString error;
    ASSERT_EQ(ReconocimientoBaseDatos::PrepararVaciaConSuLogin(cadena_, UbicacionScripts::Carpeta(), &error),
              ReconocimientoBaseDatos::Preparacion::Creada)
        << error.toStdString();
  }

  void Admin(const QString& sql) {
    QSqlQuery q(admin_);
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
  }

  void Quitar() {
    if (admin_.isOpen() && !base_.isEmpty()) {
      QSqlQuery q(admin_);
      q.exec(QStringLiteral("SHOW DATABASES"));
      QStringList bases;
      while (q.next())
        if (q.value(0).toString().startsWith(base_, Qt::CaseInsensitive)) bases << q.value(0).toString();
      for (const QString& b : bases) QSqlQuery(admin_).exec(QStringLiteral("DROP DATABASE IF EXISTS `%1`").arg(b));
      for (const char* h : {"%", "localhost"})
        QSqlQuery(admin_).exec(QStringLiteral("DROP USER IF EXISTS '%1'@'%2'").arg(login_, QLatin1String(h)));
    }
    base_.clear();
    if (admin_.isValid()) admin_.close();
    admin_ = QSqlDatabase();
    if (QSqlDatabase::contains(nombreAdmin_)) QSqlDatabase::removeDatabase(nombreAdmin_);
  }

  QSqlDatabase& admin() { return admin_; }
  const QString& base() const { return base_; }
  const QString& login() const { return login_; }
  const QString& cadena() const { return cadena_; }

 private:
  QString nombreAdmin_;
  QSqlDatabase admin_;
  QString base_, login_, cadena_;
};
