#pragma once
// Answers with rows for the local tables, applied by the exchange client's
// own answer processing on a fresh database of each engine. The client
// works through db_, opened as a workstation opens it (on MariaDB under the
// daily login the program creates); the set-up and checks use the
// administrator's connection db(). The point is "DEF"/"DEF" and its
// inventory; the default tax rate is 0.12.
#include <gtest/gtest.h>

#include <utility>

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QSqlRecord>
#include <QVariant>

#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "MensajesGuionados.h"
#include "intercambio/ContextoConexionVWEB.h"
#include "intercambio/DocumentoRespuesta.h"
#include "intercambio/ManejadoresRespuestaCliente.h"
#include "intercambio/ProcesadorRespuestaCliente.h"
#include "intercambio/SincronizacionXML.h"
#include "numeros/Monto.h"
#include "IdentificadoresReales.h"

// The answer types used here: "781" applies the initial data with the
// maintenance and without deleting prices; "20" (received item changes) is
// registered by the tests to delete the prices of the items received.
inline const QString kAccionCambiosItems = QStringLiteral("Recibir Cambios Recientes en Items");

inline QByteArray respuestaConDatos(const QString& tipo, const QString& predata) {
  return (QStringLiteral("<?xml version=\"1.0\"?><reportevelmora><meta><respuesta>1</respuesta><tipo>") + tipo +
          QStringLiteral("</tipo><Major>0</Major><Minor>0</Minor><Revision>0</Revision><Ruta>r</Ruta>"
                         "<Servidor>s</Servidor><MD5Hash>h</MD5Hash></meta>") +
          (predata.isNull() ? QString() : QStringLiteral("<predata>") + predata + QStringLiteral("</predata>")) +
          QStringLiteral("</reportevelmora>"))
      .toUtf8();
}

// One column element of a record.
inline QString campo(const QString& nombre, const QString& tipo, const QString& valor) {
  return QStringLiteral("<%1 t=\"%2\">%3</%1>").arg(nombre, tipo, valor);
}

// An item record with the columns given after its code.
inline QString item(const QString& codigo, const QString& columnas = QString()) {
  return QStringLiteral("<Items>") + campo(QStringLiteral("idItem"), QStringLiteral("nvarchar"), codigo) + columnas +
         QStringLiteral("</Items>");
}

// Applies an answer as the client does; `enLinea` says whether it came over
// TLS from the service.
inline ResultadoRespuestaVWEB aplicarRespuesta(clsDB& db, const QString& inventario, const QByteArray& xml,
                                               bool enLinea = true) {
  ContextoConexionVWEB contexto;
  contexto.compania = contexto.sede = QStringLiteral("DEF");
  contexto.inventario = inventario;
  contexto.iva = Monto::desdeDiezmilesimas(1200);
  contexto.usuario = reales::Usuario();
  ProcesadorRespuestaCliente procesador(db, contexto);
  DocumentoRespuesta documento;
  if (!documento.Cargar(xml)) return {};
  SolicitudRespuestaVWEB solicitud;
  solicitud.respuesta = &documento;
  solicitud.compania = solicitud.sede = QStringLiteral("DEF");
  solicitud.inventario = inventario;
  solicitud.servidor = enLinea ? QStringLiteral("nube.prueba") : QStringLiteral("http://nube.prueba");
  solicitud.puerto = enLinea ? 443 : 80;
  return procesador.Procesar(solicitud);
}

// A point's station on a fresh database of each engine: db_ opened as a
// workstation opens it, under a daily login of the area's own name, and
// the queries and failures the checks use on the administrator's
// connection.
class PuntoDePrueba : public PruebaConEsquema {
 protected:
  explicit PuntoDePrueba(QString estacion) : nombreEstacion_(std::move(estacion)) {}
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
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

  EstacionDiaria estacion_;
  EntornoTemporal entorno_temporal_;
  MensajesGuionados mensajes_;
  QString inventario_;

 private:
  QString nombreEstacion_;
};

class PruebaRegistros : public PuntoDePrueba {
 protected:
  PruebaRegistros() : PuntoDePrueba(QStringLiteral("registros")) {}
  void SetUp() override {
    PuntoDePrueba::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ManejadoresRespuestaCliente::Registrar(kAccionCambiosItems, [](SincronizacionXML& r) {
      qint32 cantidad = 0;
      return r.Entorno().PrecargarDatosIniciales(r, true, cantidad, true);
    });
  }
  void TearDown() override {
    ManejadoresRespuestaCliente::Quitar(kAccionCambiosItems);
    PuntoDePrueba::TearDown();
  }

  ResultadoRespuestaVWEB aplicar(const QString& predata, const QString& tipo = QStringLiteral("781"),
                                 bool enLinea = true) {
    return aplicarRespuesta(db_, inventario_, respuestaConDatos(tipo, predata), enLinea);
  }
};
