#pragma once
// Answers of the exchange service applied on a fresh database of each
// engine made from the shipped scripts. The processor works through db_,
// opened as a workstation opens the database (on MariaDB under the daily
// login the program creates); the test's own set-up and checks use the
// administrator's connection db(). The point is the company "DEF", branch
// "DEF" and its inventory.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "estacion/InstanciaDB.h"
#include "intercambio/EntornoSincronizacionXML.h"
#include "intercambio/SincronizacionXML.h"

// The program around the processor, as a test sets it.
class EntornoRespuestaDePrueba : public EntornoSincronizacionXML {
 public:
  QString usuario = QStringLiteral("ANA");
  VersionPrograma version{1, 2, 3};
  // The package content the user "chooses"; empty: nothing unpacked.
  QByteArray paquete;
  int capacidadesLeidas = 0;
  bool precargaOK = true;
  int precargas = 0;
  // What the last initial data was asked to do.
  bool precargaMantenimiento = false;
  bool precargaBorrarPrecios = false;
  bool soloListas = false;
  Monto alicuota;

  QString UsuarioSesion() const override { return usuario; }
  VersionPrograma VersionEnEjecucion() const override { return version; }
  bool DesempaquetarRespuesta(const QString& nombre, QByteArray& contenido) override {
    if (nombre != QLatin1String("ContenidoVelmoraCloud.xml") || paquete.isEmpty()) return false;
    contenido = paquete;
    return true;
  }
  bool RefrescarCapacidades(const QString&, const QString&) override {
    ++capacidadesLeidas;
    return true;
  }
  bool SoloListaDePreciosVWEB() const override { return soloListas; }
  Monto AlicuotaPredeterminada() const override { return alicuota; }
  bool PrecargarDatosIniciales(SincronizacionXML&, bool mantenimiento, qint32& cantidad, bool borrarPrecios) override {
    ++precargas;
    precargaMantenimiento = mantenimiento;
    precargaBorrarPrecios = borrarPrecios;
    cantidad = 0;
    return precargaOK;
  }
};

// An answer document: its meta part (result, type, the offered version
// 1.2.3 unless told, the update place) and the content given.
struct Respuesta {
  QString tipo;
  QString cuerpo;
  QString respuesta = QStringLiteral("1");
  QString version = QStringLiteral("<Major>1</Major><Minor>2</Minor><Revision>3</Revision>");
  // The offline package's point and id; empty: an online answer.
  QString punto;

  QByteArray xml() const {
    QString meta = QStringLiteral("<meta>");
    if (!respuesta.isNull()) meta += QStringLiteral("<respuesta>%1</respuesta>").arg(respuesta);
    meta += QStringLiteral("<tipo>%1</tipo>").arg(tipo) + version +
            QStringLiteral("<Ruta>r</Ruta><Servidor>s</Servidor><MD5Hash>h</MD5Hash>") + punto +
            QStringLiteral("</meta>");
    return (QStringLiteral("<?xml version=\"1.0\"?><reportevelmora>") + meta + cuerpo +
            QStringLiteral("</reportevelmora>"))
        .toUtf8();
  }
};

class PruebaRespuestas : public PruebaConEsquema {
 protected:
  // Each test program names its station's login apart: the programs run at
  // once against one private server.
  explicit PruebaRespuestas(QString estacion = QStringLiteral("respuestas")) : nombreEstacion_(std::move(estacion)) {}

  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_TRUE(InstanciaDB::AsegurarInstanciaDB(db_));
    InstanciaDB::OlvidarInstanciaDB();
    instancia_ = valor("SELECT MIN(InstanciaDB) FROM InstanciaDB").toString();
    inventario_ = valor("SELECT Inv FROM CompaniasSede WHERE idCompania = 'DEF' AND idCompaniaSede = 'DEF'").toString();
    ASSERT_FALSE(inventario_.isEmpty());
    QSqlDatabase estacion;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, nombreEstacion_, estacion, error))
        << error.toStdString();
    db_.Conexion(estacion);
  }
  void TearDown() override {
    db_.Conexion(QSqlDatabase());
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  // A processor of the point on the station's connection.
  std::unique_ptr<SincronizacionXML> procesador(clsDB& db) {
    auto p = std::make_unique<SincronizacionXML>(db, entorno_);
    p->CompaniaPunto = QStringLiteral("DEF");
    p->SedePunto = QStringLiteral("DEF");
    p->InventarioPunto = inventario_;
    return p;
  }
  std::unique_ptr<SincronizacionXML> procesador() { return procesador(db_); }

  // The point of an offline package made for this database and point
  // unless told otherwise.
  QString punto(const QString& guid, const QString& inv = QString(), const QString& instancia = QString()) const {
    return QStringLiteral("<punto><Compania>DEF</Compania><Sede>DEF</Sede><Inv>%1</Inv><InstanciaDB>%2</InstanciaDB>"
                          "</punto><guid>%3</guid>")
        .arg(inv.isNull() ? inventario_ : inv, instancia.isNull() ? instancia_ : instancia, guid);
  }

  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    if (!q.exec(s) || !q.next()) return {};
    return q.value(0);
  }
  QVariant valor(const char* s) { return valor(QString::fromUtf8(s)); }
  qint64 numero(const QString& s) { return valor(s).toLongLong(); }
  qint64 numero(const char* s) { return valor(s).toLongLong(); }
  qint64 registrados() {
    return numero("SELECT COUNT(*) FROM ArchivosTransporteXML WHERE Clase = 'RespuestaVelmoraCloud'");
  }

  // The next change of `tabla` fails, as a full disk or a lost link would
  // make a statement fail.
  void fallarCambiosDe(const QString& tabla, const QString& operacion) {
    const QString nombre = QStringLiteral("falla_") + tabla + QLatin1Char('_') + operacion;
    if (motor() == MotorPrueba::SQLite)
      sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'falla'); END")
              .arg(nombre, operacion, tabla));
    else
      sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = "
                         "'falla'")
              .arg(nombre, operacion, tabla));
  }

  QString nombreEstacion_;
  EstacionDiaria estacion_;
  EntornoTemporal entorno_temporal_;
  MensajesGuionados mensajes_;
  EntornoRespuestaDePrueba entorno_;
  QString instancia_;
  QString inventario_;
};
