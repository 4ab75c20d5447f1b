/*
 * Lets the base class prepare the schema, then adds the withholding schemes, grants two rights and
 * lends three services that the fixture itself owns as members. A test may change
 * seguridad_.permisos or compania_.pais at any moment, and the next call to the service answers
 * with the new value. SQL goes through small helpers on the connection of db(): sql() fails the
 * test on an error, while valor() and the readers built on it give an empty or zero answer.
 * Teardown withdraws the application and the services before the base class finishes.
 */
#pragma once
// Customers on a fresh database of each engine, for a user who holds the
// rights given, a company of the country given (Venezuela unless a test
// changes it) with the installation's taxpayer identities, and scripted
// prompts, on the customer tables of the shipped scripts (with their
// default customer "DEF") and a second withholding scheme "R75".
#include <gtest/gtest.h>

#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <memory>

#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosIdentidadFiscal.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "identity/FabricaIdentidadFiscal.h"
#include "nucleo/Core.h"

class SeguridadClientes : public ServiciosSeguridad {
 public:
  QSet<qint32> permisos;
  // Decides by membership in permisos alone. The texts and flags are ignored, and the output
  // string stays untouched even on a refusal.
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    return permisos.contains(permiso);
  }
  // A fixed moment, so that dates taken from the server's clock can be compared with literal
  // values.
  QDateTime FechaHoraServidor(bool) override { return QDateTime(QDate(2026, 3, 14), QTime(10, 30)); }
};

class CompaniaClientes : public ServiciosCompania {
 public:
  QString pais = QStringLiteral("VE");
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("DEF");
    d.idCompaniaSede = QStringLiteral("DEF");
    d.Inv = QStringLiteral("DEF");
    d.idPais = pais;
    return d;
  }
};

class PruebaFichasClientes : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure in the base only returns from the base's own SetUp, so it must be
    // checked here before touching the schema.
    if (IsSkipped() || HasFatalFailure()) return;
    agregarEsquemas();
    if (HasFatalFailure()) return;
    for (qint32 p : {20001, 20002}) seguridad_.permisos.insert(p);
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    PrestarServicio<ServiciosCompania>(&compania_);
    PrestarServicio<ServiciosIdentidadFiscal>(&identidades_);
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  // GoogleTest calls this even when SetUp returned early, so the withdrawals may run with nothing
  // lent.
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosIdentidadFiscal>();
    RegistroServicios::Retirar<ServiciosCompania>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaConEsquema::TearDown();
  }

  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // A failed query and one without rows both give an invalid QVariant, which the callers read as 0
  // or as an empty text.
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  int cuantos(const QString& desde) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + desde).toInt(); }
  QString texto(const QString& columna, const QString& idCliente) {
    return valor(QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM Clientes WHERE idCliente = '") +
                 idCliente + u'\'')
        .toString();
  }
  // Asks the engine, because texto() gives an empty string for NULL and for '' alike. A customer
  // that does not exist counts as not null.
  bool nulo(const QString& columna, const QString& idCliente) {
    return valor(QStringLiteral("SELECT CASE WHEN ") + columna +
                 QStringLiteral(" IS NULL THEN 1 ELSE 0 END FROM Clientes WHERE idCliente = '") + idCliente + u'\'')
               .toInt() == 1;
  }
  void cliente(const QString& id, const QString& nombre, const QString& rif, int tipo = 0, int personeria = 0) {
    // The three texts fill %1 to %3 in one pass; each later arg takes the lowest marker left, so
    // tipo lands on %4 and personeria on %5.
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Activo, Descripcion, RIF, Direccion, DiasCredito, "
                       "DiasTolerancia, LimiteCredito, TipoCliente, PersoneriaCliente, idZona, idGrupoCliente, "
                       "EsquemaRetencion) VALUES ('%1', 1, '%2', '%3', 'CALLE 1', 30, 5, 1000, %4, %5, 'DEF', "
                       "'DEF', 'DEF')")
            .arg(id, nombre, rif)
            .arg(tipo)
            .arg(personeria));
  }

  // Drops a table even while others refer to it (to make a step fail).
  void quitarTabla(const QString& tabla) {
    const bool lite = motor() == MotorPrueba::SQLite;
    sql(lite ? QStringLiteral("PRAGMA foreign_keys = OFF") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
    sql(QStringLiteral("DROP TABLE ") + tabla);
    sql(lite ? QStringLiteral("PRAGMA foreign_keys = ON") : QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
  }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  SeguridadClientes seguridad_;
  CompaniaClientes compania_;
  FabricaIdentidadFiscal identidades_;

 private:
  void agregarEsquemas() {
    // Counting first avoids inserting a scheme twice. If the table is missing the count reads 0
    // and the insert then fails the test.
    for (const char* e : {"DEF", "R75"})
      if (cuantos(QStringLiteral("EsquemaRetencionesImpuestos WHERE idEsquema = '%1'").arg(QLatin1String(e))) == 0)
        sql(QStringLiteral("INSERT INTO EsquemaRetencionesImpuestos (idEsquema, Descripcion) VALUES ('%1', '%1')")
                .arg(QLatin1String(e)));
  }
};
