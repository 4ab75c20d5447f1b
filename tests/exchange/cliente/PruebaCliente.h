#pragma once
// The exchange client of the point DEF/DEF on a fresh database of each
// engine, working through a station's connection (on MariaDB under the daily
// login the program creates), posting to a stand-in of the service over TLS.
// Its log goes to a file of the test's own folder; its progress messages are
// collected; every box it shows is recorded.
#include <gtest/gtest.h>

#include <QFile>
#include <QObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <memory>

#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "../punto/PruebaPunto.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServicioNubeDePrueba.h"
#include "ServiciosCertificado.h"
#include "clsDB.h"
#include "estacion/InstanciaDB.h"
#include "intercambio/ContextoConexionVWEB.h"
#include "intercambio/clsConexionVWEB.h"

// The person's answer to the question a certificate nobody trusts raises:
// each one shown is accepted, and its server and fingerprint noted.
class AceptaCertificados : public ServiciosCertificado {
 public:
  QStringList vistas;
  bool AceptarCertificado(const QString& servidor, const ConfianzaCertificados::Datos& d, bool) override {
    vistas << servidor + u' ' + d.huella;
    return true;
  }
};

class PruebaCliente : public PruebaPunto {
 protected:
  PruebaCliente() : PruebaPunto(QStringLiteral("cliente")) {}

  void SetUp() override {
    PruebaPunto::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(InstanciaDB::AsegurarInstanciaDB(db_));
    InstanciaDB::OlvidarInstanciaDB();
    punto_.ErroresSinMostrar(true);
    instancia_ = valor("SELECT MIN(InstanciaDB) FROM InstanciaDB").toString();
    inventario_ = valor("SELECT Inv FROM CompaniasSede WHERE idCompania = 'DEF' AND idCompaniaSede = 'DEF'").toString();
    NuevoServicio();
    // A plain acknowledgement unless a test scripts another answer.
    servicio_->predeterminada = ServicioNubeDePrueba::Guion{200, ServicioNubeDePrueba::Respuesta(1, QStringLiteral("97"))};
  }
  // A fresh stand-in, trusted in place of the last one.
  void NuevoServicio() {
    confianza_.reset();
    servicio_.reset();
    servicio_ = std::make_unique<ServicioNubeDePrueba>();
    confianza_ = std::make_unique<ServicioNubeDePrueba::Confianza>(*servicio_);
  }
  void TearDown() override {
    confianza_.reset();
    servicio_.reset();
    PruebaPunto::TearDown();
  }

  ContextoConexionVWEB contexto(const QString& sede = QStringLiteral("DEF")) const {
    ContextoConexionVWEB c;
    c.compania = QStringLiteral("DEF");
    c.sede = sede;
    c.inventario = inventario_;
    c.companiaActual = QStringLiteral("DEF");
    c.instanciaDB = instancia_;
    c.major = 3;
    c.minor = 2;
    c.revision = 115;
    c.usuario = QStringLiteral("ANA");
    c.archivoLog = rutaLog();
    return c;
  }
  // A client of the point posting to the stand-in; its progress messages go
  // to eventos_.
  std::unique_ptr<clsConexionVWEB> cliente(const ContextoConexionVWEB& c) {
    auto k = std::make_unique<clsConexionVWEB>(punto_, c);
    k->setServidor(servicio_->Servidor());
    k->setPuerto(servicio_->Puerto());
    QObject::connect(k.get(), &clsConexionVWEB::NuevoEventoString, [this](const QString& t) { eventos_ << t; });
    return k;
  }
  std::unique_ptr<clsConexionVWEB> cliente() { return cliente(contexto()); }

  QString rutaLog() const { return entorno_.ruta(QStringLiteral("VelmoraCloud_Log.txt")); }
  // The log file is written in Windows-1252, which Latin-1 reads alike for
  // the letters of these tests.
  QString log() const {
    QFile f(rutaLog());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(f.readAll());
  }
  // The functions of the requests the stand-in received, in order.
  QStringList funciones() const {
    QStringList r;
    for (const auto& x : servicio_->Recibidas()) r << x.Funcion();
    return r;
  }
  // The answer to a login: its token and the point's columns.
  static QByteArray RespuestaInicioSesion(const QString& token, const QByteArray& atributos = QByteArray()) {
    QByteArray b = ServicioNubeDePrueba::Respuesta(1, QStringLiteral("98"));
    b.replace("</meta>", "</meta><Sesion>" + token.toUtf8() + "</Sesion><AtributosPto>" + atributos +
                             "</AtributosPto>");
    return b;
  }
  static QByteArray Acuse() { return ServicioNubeDePrueba::Respuesta(1, QStringLiteral("97")); }
  // An answer the service gives when it refuses what it was asked.
  static QByteArray Rechazo() { return ServicioNubeDePrueba::Respuesta(0, QStringLiteral("0")); }
  QVariant valor(const QString& s) const {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) return {};
    return q.value(0);
  }
  QVariant valor(const char* s) const { return valor(QString::fromUtf8(s)); }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  QString instancia_;
  QString inventario_;
  std::unique_ptr<ServicioNubeDePrueba> servicio_;
  std::unique_ptr<ServicioNubeDePrueba::Confianza> confianza_;
  QStringList eventos_;
};
