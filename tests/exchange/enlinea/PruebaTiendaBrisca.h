/*
 * Runs the order reader end to end: clsAPV_Brisca asks a local HTTPS server for an order and loads
 * it into a sale, over a station connection. SetUp first makes the process trust the test
 * certificate, then starts the server, installs the services, stores the shop's address and key,
 * and prepares an empty sale with a default customer and branch. A test calls responder to fix the
 * answer, adquirir to fetch it, and valor or cuenta to look at the database through the test's own
 * connection.
 */
#pragma once
// The web shop's order reader as a loopback HTTPS stand-in, a fresh database
// on each engine (written under the program's daily login), the Venezuelan
// taxpayer identity for the company and scripted messages.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSslConfiguration>
#include <memory>

#include "CertificadoDePrueba.h"
#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServidorHTTPDePrueba.h"
#include "ServiciosCompania.h"
#include "ServiciosIdentidadFiscal.h"
#include "ServiciosSeguridad.h"
#include "enlinea/clsAPV_Brisca.h"
#include "identity/clsInfoFiscalClienteVE.h"
#include "lineas/ImpuestoLineasPorClase.h"
#include "lineas/clsRenglonFactura.h"
#include "venta/EntornoVenta.h"
#include "venta/clsRegistroVenta.h"

class CompaniaVenezolanaBrisca : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idPais = QStringLiteral("VE");
    return d;
  }
};

class IdentidadVenezolanaBrisca : public ServiciosIdentidadFiscal {
 public:
  std::unique_ptr<IInfoFiscalCliente> Crear(const QString& pais) override {
    // The comparison is case-sensitive: "ve" gets the Venezuelan identity, while "VE" or another
    // country gets nullptr.
    if (pais != QLatin1String("ve")) return nullptr;
    return std::make_unique<clsInfoFiscalClienteVE>();
  }
};

class SeguridadBrisca : public ServiciosSeguridad {
 public:
  bool permitir = true;
  // Filled in the order of the requests, including those refused, so a test can check both which
  // permissions were asked for and their sequence.
  QList<qint32> pedidos;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    pedidos << permiso;
    return permitir;
  }
  // A fixed clock keeps results that depend on the server's date the same on whatever day the
  // tests run.
  QDateTime FechaHoraServidor(bool) override { return QDateTime(QDate(2026, 12, 31), QTime(10, 30)); }
};

class PruebaTiendaBrisca : public PruebaConEsquema {
 protected:
  static constexpr const char* kClave = "Abc123def456GHI789jkl012MNO345pqr678STU901vwx234YZa567bcd89";
  static constexpr const char* kRuta = "velmoraconn/leerlaorden.php";

  // The certificate is made once for the whole suite and shared by its tests; each test still
  // starts its own server with it.
  static void SetUpTestSuite() { cert_ = std::make_unique<CertificadoDePrueba>(CertificadoDePrueba::Crear()); }
  static void TearDownTestSuite() { cert_.reset(); }

  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The default TLS configuration is global to the process. It is kept here so that TearDown can
    // put it back and later tests do not inherit the extra authority.
    original_ = QSslConfiguration::defaultConfiguration();
    QSslConfiguration c = original_;
    // Without this authority the client would reject the server's certificate and each request
    // would fail in the handshake.
    c.addCaCertificate(cert_->certificado);
    QSslConfiguration::setDefaultConfiguration(c);
    servidor_ = std::make_unique<ServidorHTTPDePrueba>(cert_->certificado, cert_->clave);
    RegistroServicios::Instalar<ServiciosCompania>(std::make_shared<CompaniaVenezolanaBrisca>());
    RegistroServicios::Instalar<ServiciosIdentidadFiscal>(std::make_shared<IdentidadVenezolanaBrisca>());
    seguridad_ = std::make_shared<SeguridadBrisca>();
    // The fixture keeps its own shared pointer to this service, so tests can change permitir and
    // read pedidos after it is installed.
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
    ASSERT_TRUE(clsAPV_Brisca::GuardarServidor(QStringLiteral("https://localhost:") +
                                               QString::number(servidor_->puerto())));
    ASSERT_TRUE(clsAPV_Brisca::GuardarClaveAcceso(QString::fromLatin1(kClave)));
    QSqlDatabase estacion;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("tiendabrisca"), estacion, error))
        << error.toStdString();
    // From here the inherited clsDB works over the station, while db() remains the connection used
    // for checking.
    db_.Conexion(estacion);
    // The sale builds its lines through this factory; each line gets a tax object of its own with
    // three zero amounts.
    venta_ = std::make_unique<clsRegistroVenta>(std::make_shared<EntornoVenta>(), [] {
      return std::make_unique<clsRenglonFactura>(std::make_shared<ImpuestoLineasPorClase>(Monto(), Monto(), Monto()));
    });
    venta_->Limpiar();
    // The header is edited as a local variable and then written back through the setter, which is
    // what makes the change take effect.
    EncabezadoVenta e = venta_->Encabezado();
    e.idCliente = QStringLiteral("DEF");
    e.idSede = QStringLiteral("DEF");
    venta_->Encabezado(e);
  }
  void TearDown() override {
    // The clsDB drops the station's connection before the station closes it, and the base tears
    // the database down last.
    db_.Conexion(QSqlDatabase());
    estacion_.Cerrar(db());
    RegistroServicios::Retirar<ServiciosSeguridad>();
    RegistroServicios::Retirar<ServiciosIdentidadFiscal>();
    RegistroServicios::Retirar<ServiciosCompania>();
    servidor_.reset();
    QSslConfiguration::setDefaultConfiguration(original_);
    PruebaConEsquema::TearDown();
  }

  // The shop answers the order with this body.
  void responder(const QByteArray& cuerpo) {
    ServidorHTTPDePrueba::Respuesta r;
    r.cuerpo = cuerpo;
    r.tipo = "application/json";
    servidor_->responder(kRuta, r);
  }
  // One acquisition with the order number typed (0 or less: cancelled).
  bool adquirir(qint32 numero = 57) {
    // Cleared so that pedidos holds only the permissions asked for during this acquisition.
    seguridad_->pedidos.clear();
    clsAPV_Brisca tienda(&db_);
    // Replaces the number dialog. With 57 it sets n and accepts; with 0 it still sets n but
    // returns false, which reads as a cancelled question.
    tienda.setPreguntaNumero([numero](qint32& n, const QString&) {
      n = numero;
      return numero > 0;
    });
    return tienda.AdquirirPedido(*venta_);
  }

  // A failed query and one without rows both give an invalid QVariant.
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) return {};
    return q.value(0);
  }
  // An invalid value converts to 0, so a misspelt table name counts the same as an empty table.
  int cuenta(const QString& tabla) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + tabla).toInt(); }

  static std::unique_ptr<CertificadoDePrueba> cert_;
  QSslConfiguration original_;
  std::unique_ptr<ServidorHTTPDePrueba> servidor_;
  std::shared_ptr<SeguridadBrisca> seguridad_;
  EntornoTemporal entorno_;
  EstacionDiaria estacion_;
  std::unique_ptr<clsRegistroVenta> venta_;
  MensajesGuionados mensajes_;
};

// Defined inline so that several test sources can include this header without a duplicate
// definition at link time.
inline std::unique_ptr<CertificadoDePrueba> PruebaTiendaBrisca::cert_;
