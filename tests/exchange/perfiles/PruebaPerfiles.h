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

class PruebaPerfiles : public PuntoDePrueba {
 protected:
  PruebaPerfiles() : PuntoDePrueba(QStringLiteral("perfiles")) {}
  void SetUp() override {
    PuntoDePrueba::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    PrestarServicio<ServiciosNube>(&nube_);
  }
  void TearDown() override {
    PrestarServicio<ServiciosNube>(nullptr);
    PrestarServicio<ServiciosSeguridad>(nullptr);
    PuntoDePrueba::TearDown();
  }

  ResultadoRespuestaVWEB aplicar(const QString& tipo, const QString& cuerpo, bool enLinea = true) {
    return aplicarRespuesta(db_, inventario_, respuestaCon(tipo, cuerpo), enLinea);
  }

  // Foreign keys of the administrator's connection off while a test sets
  // up a row the program would never write.
  void sinClavesForaneas(bool sin) {
    if (motor() == MotorPrueba::SQLite)
      sql(sin ? "PRAGMA foreign_keys = OFF" : "PRAGMA foreign_keys = ON");
    else
      sql(sin ? "SET FOREIGN_KEY_CHECKS = 0" : "SET FOREIGN_KEY_CHECKS = 1");
  }

  SeguridadConEventos seguridad_;
  ServiciosNubeCliente nube_;
};
