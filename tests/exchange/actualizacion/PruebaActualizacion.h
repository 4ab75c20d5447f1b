#pragma once
// Program updates and item pictures the exchange service orders, applied on
// a fresh database of each engine made from the shipped scripts: the code
// under test works on the station's own connection (on MariaDB under a
// daily login the program creates), the fixtures and checks on the
// administrator's. Files come from a loopback web site over TLS (its
// certificate trusted while the test runs); the server's clock is fixed at
// 2024-03-06 09:30; the events written are recorded; downloads land in a
// temporary folder of the test's own, so whatever is left behind shows.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "../punto/PruebaPunto.h"
#include "../respuestas/PruebaRespuestas.h"
#include "CertificadoDePrueba.h"
#include "EntornoTemporal.h"
#include "IRelojServidor.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "ServidorHTTPDePrueba.h"

inline const QDate kHoyServidor(2024, 3, 6);

class RelojActualizacion : public IRelojServidor {
 public:
  QDateTime FechaHoraServidor(clsDB&, bool) override { return QDateTime(kHoyServidor, QTime(9, 30)); }
};

// The events written, as the event log would get them.
class EventosActualizacion : public ServiciosSeguridad {
 public:
  QStringList codigos;
  QStringList descripciones;
  QList<qint32> tipos;
  bool RegistrarEvento(qint32 tipo, const QString& codigo, const QString& descripcion, qint32, const QString&,
                       qint32, clsDB*, const QString&) override {
    tipos << tipo;
    codigos << codigo;
    descripciones << descripcion;
    return true;
  }
  void limpiar() {
    codigos.clear();
    descripciones.clear();
    tipos.clear();
  }
};

class PruebaActualizacion : public PruebaPunto {
 protected:
  PruebaActualizacion() : PruebaPunto(QStringLiteral("actualizacion")) {}

  void SetUp() override {
    PruebaPunto::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&eventos_);
    PrestarServicio<IRelojServidor>(&reloj_);
    tmpAnterior_ = qgetenv("TMPDIR");
    ASSERT_TRUE(temporales_.isValid());
    qputenv("TMPDIR", temporales_.path().toLocal8Bit());
    const CertificadoDePrueba cert = CertificadoDePrueba::Crear();
    sitio_ = std::make_unique<ServidorHTTPDePrueba>(cert.certificado, cert.clave);
    confianzaAnterior_ = QSslConfiguration::defaultConfiguration();
    QSslConfiguration c = confianzaAnterior_;
    c.addCaCertificate(cert.certificado);
    QSslConfiguration::setDefaultConfiguration(c);
  }
  void TearDown() override {
    QSslConfiguration::setDefaultConfiguration(confianzaAnterior_);
    sitio_.reset();
    qputenv("TMPDIR", tmpAnterior_);
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PrestarServicio<IRelojServidor>(nullptr);
    PruebaPunto::TearDown();
  }

  // The loopback site as the answers name it.
  QString Sitio() const { return QStringLiteral("https://127.0.0.1:") + QString::number(sitio_->puerto()); }

  // Files left in the test's temporary folder.
  QStringList restos() const {
    QStringList r;
    QDirIterator it(temporales_.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) r << it.next();
    return r;
  }

  QVariant valor(const QString& s, const QVariantList& p = {}) {
    QSqlQuery q(db());
    q.prepare(s);
    for (const QVariant& v : p) q.addBindValue(v);
    if (!q.exec() || !q.next()) return {};
    return q.value(0);
  }

  // A small picture in the given format.
  static QByteArray imagen(const char* formato, QColor color = Qt::darkCyan) {
    QImage i(40, 30, QImage::Format_RGB32);
    i.fill(color);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    i.save(&buf, formato);
    return b;
  }

  EntornoTemporal entorno_temporal_;
  MensajesGuionados mensajes_;
  EventosActualizacion eventos_;
  EntornoRespuestaDePrueba entorno_;
  RelojActualizacion reloj_;
  QTemporaryDir temporales_;
  QByteArray tmpAnterior_;
  QSslConfiguration confianzaAnterior_;
  std::unique_ptr<ServidorHTTPDePrueba> sitio_;
};
