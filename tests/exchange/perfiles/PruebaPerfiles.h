#pragma once
// Answers of the service that change the point's security profiles and its
// items, applied by the exchange client's own answer processing (online
// over TLS unless told) on a fresh database of each engine. The client
// works through db_, opened as a workstation opens it (on MariaDB under the
// daily login the program creates); set-up and checks use the
// administrator's connection db(). Events go to Eventos through the
// client's connection, and the web exchange is authorised exactly while the
// client applies an online answer, as the program has it.
#include <QDateTime>
#include <QSqlRecord>
#include <QStringList>

#include "../registros/PruebaRegistros.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosNube.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"
#include "intercambio/ServiciosNubeCliente.h"

// The event registration, writing through the connection it is handed so
// that the event commits or rolls back with the answer.
class SeguridadConEventos : public ServiciosSeguridad {
 public:
  bool RegistrarEvento(qint32 tipo, const QString& nombre, const QString& descripcion, qint32 numero,
                       const QString& cadena, qint32 peligrosidad, clsDB* db, const QString&) override {
    if (!db) return false;
    return db->EjecutarSQLParam(QStringLiteral("INSERT INTO Eventos (Fecha, Tipo, NombreCorto, Descripcion, "
                                               "CodigoRegistroNumerico, CodigoRegistroCadena, PeligrosidadEvento) "
                                               "VALUES (?, ?, ?, ?, ?, ?, ?)"),
                                nullptr,
                                {QDateTime(QDate(2026, 12, 1), QTime(10, 0)), tipo, nombre, descripcion, numero, cadena,
                                 peligrosidad},
                                {.avisarError = false});
  }
};

// An answer of the type given with the elements given under its root.
inline QByteArray respuestaCon(const QString& tipo, const QString& cuerpo) {
  return (QStringLiteral("<?xml version=\"1.0\"?><reportevelmora><meta><respuesta>1</respuesta><tipo>") + tipo +
          QStringLiteral("</tipo><Major>0</Major><Minor>0</Minor><Revision>0</Revision><Ruta>r</Ruta>"
                         "<Servidor>s</Servidor><MD5Hash>h</MD5Hash></meta>") +
          cuerpo + QStringLiteral("</reportevelmora>"))
      .toUtf8();
}

class PruebaPerfiles : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    inventario_ = valor("SELECT Inv FROM CompaniasSede WHERE idCompania = 'DEF' AND idCompaniaSede = 'DEF'").toString();
    ASSERT_FALSE(inventario_.isEmpty());
    if (HasFatalFailure()) return;
    QSqlDatabase estacion;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("perfiles"), estacion, error))
        << error.toStdString();
    db_.Conexion(estacion);
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    PrestarServicio<ServiciosNube>(&nube_);
  }
  void TearDown() override {
    PrestarServicio<ServiciosNube>(nullptr);
    PrestarServicio<ServiciosSeguridad>(nullptr);
    db_.Conexion(QSqlDatabase());
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  ResultadoRespuestaVWEB aplicar(const QString& tipo, const QString& cuerpo, bool enLinea = true) {
    return aplicarRespuesta(db_, inventario_, respuestaCon(tipo, cuerpo), enLinea);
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
  // Every row of a query, its columns joined by "|", in the query's order.
  QStringList filas(const QString& s) {
    QStringList r;
    QSqlQuery q(db());
    if (!q.exec(s)) {
      ADD_FAILURE() << s.toStdString() << ": " << q.lastError().text().toStdString();
      return r;
    }
    while (q.next()) {
      QStringList c;
      for (int i = 0; i < q.record().count(); ++i) c << q.value(i).toString();
      r << c.join(QLatin1Char('|'));
    }
    return r;
  }
  QStringList filas(const char* s) { return filas(QString::fromUtf8(s)); }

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
  void quitarFalla(const QString& tabla, const QString& operacion) {
    sql(QStringLiteral("DROP TRIGGER falla_") + tabla + QLatin1Char('_') + operacion);
  }

  // Foreign keys of the administrator's connection off while a test sets
  // up a row the program would never write.
  void sinClavesForaneas(bool sin) {
    if (motor() == MotorPrueba::SQLite)
      sql(sin ? "PRAGMA foreign_keys = OFF" : "PRAGMA foreign_keys = ON");
    else
      sql(sin ? "SET FOREIGN_KEY_CHECKS = 0" : "SET FOREIGN_KEY_CHECKS = 1");
  }

  EstacionDiaria estacion_;
  EntornoTemporal entorno_temporal_;
  MensajesGuionados mensajes_;
  SeguridadConEventos seguridad_;
  ServiciosNubeCliente nube_;
  QString inventario_;

 private:
};
