/*
 * Prepares the rows that the account tests work on and gives them short readers for what was
 * written. SetUp installs the security double before any test body runs, and TearDown withdraws it
 * before the base closes down. A test opens an account with cuenta(), takes its stamp with
 * sello(), runs the operation on the same connection and then reads columns, claims and events
 * back.
 */
#pragma once
// A fresh database on each engine with an ambient, its tables, two waiters
// and open accounts written by hand, and a security stand-in that writes
// its events on the connection it is handed (so a rollback takes them
// back) and can be told to fail.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

#include "EsquemaDePrueba.h"
#include "EstacionEnHilo.h"
#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsDB.h"

class SeguridadCuentas : public ServiciosSeguridad {
 public:
  // Atomic because tests that run several stations can reach this one registered object from more
  // than one thread.
  std::atomic<bool> fallarEvento{false};
  bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString& descripcion, qint32 codigo,
                       const QString& cadena, qint32, clsDB* db, const QString&) override {
    // Without a connection there is nowhere to write, so a null db counts as a failed event.
    if (fallarEvento || !db) return false;
    return db->EjecutarSQLParam(
        QStringLiteral("INSERT INTO Eventos (Fecha, Tipo, NombreCorto, Descripcion, CodigoRegistroNumerico, "
                       "CodigoRegistroCadena, PeligrosidadEvento) VALUES (?, ?, ?, ?, ?, ?, 0)"),
        nullptr, {QDateTime::currentDateTime(), tipo, nombreCorto, descripcion, codigo, cadena},
        {.avisarError = false});
  }
};

class PruebaCuentasPos03 : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function; this check keeps
    // the inserts from running after it.
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad_ = std::make_shared<SeguridadCuentas>();
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
    for (const char* p : {"MESERO1", "MESERO2"})
      sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre, Estado_Venta) VALUES ('%1', '%1', 1)")
              .arg(QLatin1String(p)));
    sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'UNO')"));
    sql(QStringLiteral("INSERT INTO Ambientes (idAmbiente, Tipo) VALUES ('SALON', 2)"));
    for (const char* m : {"M1", "M2", "M3"})
      sql(QStringLiteral("INSERT INTO Mesas (idMesa, idAmbiente, Descripcion, Activa) VALUES ('%1', 'SALON', '%1', 1)")
              .arg(QLatin1String(m)));
  }
  void TearDown() override {
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaConEsquema::TearDown();
  }
  // ASSERT_TRUE returns from this helper only, so after a failed statement the calling test
  // carries on, already marked as failed.
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // No row and a failed query both give an invalid QVariant, which reads as 0, as empty text and
  // as null.
  QVariant valor(const QString& texto) {
    QSqlQuery q(db());
    if (!q.exec(texto) || !q.next()) return {};
    return q.value(0);
  }
  // The argument may carry its own condition, as in "MesasOcupadas WHERE idVenta = 5".
  int cuantos(const QString& desde) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + desde).toInt(); }
  // An open account at a table, with its claim, as the waiter opened it.
  int cuenta(const char* mesa = "M1", const char* mesero = "MESERO1") {
    sql(QStringLiteral("INSERT INTO Ventas (Ambiente, Mesa, idUsuario, idCliente, VentaRealizada, Anulado, Borrador, "
                       "PuntoDeVenta, GranTotal) VALUES ('SALON', '%1', '%2', 'DEF', 0, 0, 1, 1, 10)")
            .arg(QLatin1String(mesa), QLatin1String(mesero)));
    // MAX finds the row just inserted as long as no other station is adding sales at that moment.
    const int id = valor(QStringLiteral("SELECT MAX(idVenta) FROM Ventas")).toInt();
    sql(QStringLiteral("INSERT INTO MesasOcupadas (idAmbiente, idMesa, idVenta, idUsuario) VALUES ('SALON', '%1', %2, "
                       "'%3')")
            .arg(QLatin1String(mesa))
            .arg(id)
            .arg(QLatin1String(mesero)));
    return id;
  }
  // Gives 0 once the row has been deleted.
  qint64 sello(int idVenta) {
    return valor(QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(idVenta)).toLongLong();
  }
  QString campo(int idVenta, const char* columna) {
    return valor(QStringLiteral("SELECT %1 FROM Ventas WHERE idVenta = %2").arg(QLatin1String(columna)).arg(idVenta))
        .toString();
  }
  int eventos(const char* nombre) {
    return cuantos(QStringLiteral("Eventos WHERE NombreCorto = '%1'").arg(QLatin1String(nombre)));
  }

  // Kept beside the registry's reference so that a test can set fallarEvento on the installed
  // object.
  std::shared_ptr<SeguridadCuentas> seguridad_;
};
