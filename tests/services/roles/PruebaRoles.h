/*
 * Builds the common ground for the staff store tests: services in the registry, a small set of
 * known rows and a second database connection. SetUp runs in that order and TearDown undoes it
 * backwards. Rows are written and read back through db(), while the stores under test normally
 * work through estacion_, so what a test reads is what the other connection has really committed.
 * The remaining helpers run SQL, turn rows into comparable texts and make a chosen write fail,
 * which lets a test check that a store leaves nothing half done.
 */
#pragma once
// The staff tests' database: three persons (an active server, a hidden
// one, one active in nothing), two roles (one inactive), two bonus
// concepts, two providers and a valid and a void service order with
// supplies of final and of pending cost. The stores run on another station
// under the daily login the program creates on MariaDB (rows only), on
// another connection to the file on SQLite.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <set>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "RegistroServicios.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "MensajesGuionados.h"
#include "clsDB.h"
#include "numeros/Monto.h"

// Grants every permission until a test puts its number in negados.
class SeguridadRoles : public ServiciosSeguridad {
 public:
  std::set<qint32> negados;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString* autorizadoPor) override {
    // The caller may pass null here; otherwise the text is emptied, so no authorising person is
    // ever reported.
    if (autorizadoPor) autorizadoPor->clear();
    return negados.count(permiso) == 0;
  }
  // A fixed clock keeps results equal from run to run, and an hour other than midnight lets a kept
  // time of day be noticed.
  QDateTime FechaHoraServidor(bool) override { return QDateTime(QDate(2026, 12, 30), QTime(16, 45)); }
};

class CompaniaRoles : public ServiciosCompania {
 public:
  // Only the company code is filled in; the other fields stay as the type's constructor leaves
  // them.
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("DEF");
    return d;
  }
};

class PruebaRoles : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure only leaves the function it happens in, so it has to be checked
    // here before touching a database that may not be there. Fixtures that extend this one repeat
    // the check for the same reason.
    if (IsSkipped() || HasFatalFailure()) return;
    // The fixture keeps a share of the installed object, so a test can change negados after the
    // registry has it.
    seguridad_ = std::make_shared<SeguridadRoles>();
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
    RegistroServicios::Instalar<ServiciosCompania>(std::make_shared<CompaniaRoles>());
    sql("INSERT INTO Personal (idPersonal, Nombre, Oculto, Estado_Venta, Estado_Servicio) VALUES "
        "('P1', 'ANA PEREZ', 0, 0, 1)");
    sql("INSERT INTO Personal (idPersonal, Nombre, Oculto, Estado_Venta, Estado_Servicio) VALUES "
        "('P2', 'LUIS OCULTO', 1, 1, 1)");
    sql("INSERT INTO Personal (idPersonal, Nombre, Oculto, Estado_Venta, Estado_Servicio) VALUES "
        "('P3', 'EVA INACTIVA', 0, 2, 3)");
    // The roles of these cases only, not the one a new database starts with.
    sql("DELETE FROM RolesServicio");
    // In mode 1 the amount is a fraction, so 0.1 is ten percent; the role below is in mode 0,
    // where 5 is a fixed amount.
    sql("INSERT INTO RolesServicio (idRol, Descripcion, Activo, ModoParticipacion, Monto, DeducirTDC) VALUES "
        "('JEFE', 'JEFE DE TALLER', 1, 1, 0.1, 0)");
    sql("INSERT INTO RolesServicio (idRol, Descripcion, Activo, ModoParticipacion, Monto, DeducirTDC) VALUES "
        "('AYUD', 'AYUDANTE', 0, 0, 5, 0)");
    sql("INSERT INTO TipoBonificacionPersonal (id, Descripcion, MontoPredeterminado) VALUES "
        "('META', 'META CUMPLIDA', 25.5)");
    // The doubled apostrophe is SQL quoting: the stored code is O'NEIL, which would break a
    // statement that pasted it in unescaped.
    sql("INSERT INTO TipoBonificacionPersonal (id, Descripcion, MontoPredeterminado) VALUES "
        "('O''NEIL', 'PREMIO O''NEIL', 10)");
    // Inserted only when the new database does not bring its own DEF row, so the code is not
    // entered twice; the DEF customer below is handled alike.
    if (valor("SELECT COUNT(*) FROM Proveedores WHERE idProveedor = 'DEF'").toInt() == 0)
      sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('DEF', 'PROVEEDOR PREDETERMINADO')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('LAB', 'LABORATORIO')");
    if (valor("SELECT COUNT(*) FROM Clientes WHERE idCliente = 'DEF'").toInt() == 0)
      sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('DEF', 'CONSUMIDOR FINAL')");
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'MARIA GIL')");
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('GASA', 'GASA ESTERIL')");
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('RESINA', 'RESINA DENTAL')");
    sql("INSERT INTO Items (idItem, Descripcion) VALUES ('LIMPIEZA', 'LIMPIEZA')");
    // Last, so the station connects to a database that already holds its rows.
    abrirEstacion();
  }
  // GoogleTest also calls this after a SetUp that stopped early, so these steps can run with
  // nothing opened or installed.
  void TearDown() override {
    // The station lets go of its connection before it is closed, since Qt expects no copy of a
    // QSqlDatabase to remain in use when its connection is removed.
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    RegistroServicios::Retirar<ServiciosCompania>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    PruebaConEsquema::TearDown();
  }

  void abrirEstacion() {
    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("roles"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
  }

  // A valid order of C1 (patient "pepe") with one service line by P1:
  // gauze of final cost 3 x 2.5, resin of pending cost, and a void order
  // with a final-cost supply. Returns the supply ids, in that order.
  QList<qint32> ordenesConInsumos() {
    // Four ids come back: [0] gauze, final, 3 x 2.5 = 7.5; [1] resin, pending, 40; [2] a second
    // final gauze, 2 x 2.5 = 5; [3] the void order's gauze. Tests address the lines by these
    // positions, so a new line belongs at the end.
    QList<qint32> ids;
    sql("INSERT INTO OrdenServicios (idCliente, idPaciente, Valido) VALUES ('C1', 'pepe', 1)");
    // The highest id is the row just inserted, as nothing else writes to these tables meanwhile;
    // the same holds for each MAX below.
    const int valida = valor("SELECT MAX(idOrden) FROM OrdenServicios").toInt();
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, idItem, PrimerPersonal) VALUES (%1, 'LIMPIEZA', "
                       "'P1')")
            .arg(valida));
    const int linea = valor("SELECT MAX(idOrdenServicioDetalle) FROM OrdenServiciosDetalle").toInt();
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleInsumos (idOrdenServicioDetalle, idItem, Cant, CostoUnitario, "
                       "CostoFinal) VALUES (%1, 'GASA', 3, 2.5, 1)")
            .arg(linea));
    ids << valor("SELECT MAX(id) FROM OrdenServiciosDetalleInsumos").toInt();
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleInsumos (idOrdenServicioDetalle, idItem, Cant, CostoUnitario, "
                       "CostoFinal) VALUES (%1, 'RESINA', 1, 40, 0)")
            .arg(linea));
    ids << valor("SELECT MAX(id) FROM OrdenServiciosDetalleInsumos").toInt();
    // A second payable line on the same order lets a test pay one and leave the other, or make the
    // second fail after the first.
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleInsumos (idOrdenServicioDetalle, idItem, Cant, CostoUnitario, "
                       "CostoFinal) VALUES (%1, 'GASA', 2, 2.5, 1)")
            .arg(linea));
    ids << valor("SELECT MAX(id) FROM OrdenServiciosDetalleInsumos").toInt();
    sql("INSERT INTO OrdenServicios (idCliente, Valido) VALUES ('DEF', 0)");
    const int nula = valor("SELECT MAX(idOrden) FROM OrdenServicios").toInt();
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalle (idOrden, idItem) VALUES (%1, 'LIMPIEZA')").arg(nula));
    const int lineaNula = valor("SELECT MAX(idOrdenServicioDetalle) FROM OrdenServiciosDetalle").toInt();
    // Its cost is final, so only the order's Valido = 0 can keep this line out of a payment.
    sql(QStringLiteral("INSERT INTO OrdenServiciosDetalleInsumos (idOrdenServicioDetalle, idItem, Cant, CostoUnitario, "
                       "CostoFinal) VALUES (%1, 'GASA', 1, 1, 1)")
            .arg(lineaNula));
    ids << valor("SELECT MAX(id) FROM OrdenServiciosDetalleInsumos").toInt();
    return ids;
  }

  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void sql(const QString& s) {
    QSqlQuery q(db());
    // The assertion returns from this helper only; the calling test goes on unless it checks
    // HasFatalFailure().
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant valor(const char* s) { return valor(QString::fromUtf8(s)); }
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    // A failed query and an empty result both give an invalid QVariant with no test failure, and
    // toInt() on it yields 0.
    if (!q.exec(s) || !q.next()) return {};
    return q.value(0);
  }
  QStringList filas(const char* s) { return filas(QString::fromUtf8(s)); }
  // Each row becomes one text with its columns joined by a bar and nulls spelled out, as in
  // DEF|P1|NULL|O'NEIL|0|NULL. A query that fails marks the test as failed and returns an empty
  // list.
  QStringList filas(const QString& consulta) {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(consulta)) << consulta.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < q.record().count(); ++i)
        f << (q.value(i).isNull() ? QStringLiteral("NULL") : q.value(i).toString());
      r << f.join(u'|');
    }
    return r;
  }
  // Money columns read back as four-decimal texts, the same on both engines.
  QStringList rolesGuardados() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idRol, idPersonal, ModoParticipacion, Monto, DeducirTDC FROM "
                                      "RolesServicioPersonal ORDER BY idPersonal, idRol")));
    while (q.next())
      r << QStringLiteral("%1|%2|%3|%4|%5")
               .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                    Monto::desdeVariant(q.value(3))->toStringFijo(), Monto::desdeVariant(q.value(4))->toStringFijo());
    return r;
  }
  // Makes every INSERT or UPDATE (cuando) of the table fail where the
  // condition on NEW holds.
  void hacerFallar(const char* tabla, const char* cuando, const char* condicion) {
    const QString t = QString::fromLatin1(tabla), c = QString::fromLatin1(condicion);
    // The name joins table and event, as in falla_PagoInsumosServicios_INSERT, so a test can set
    // one failure per table and event; a second one would clash.
    const QString nombre = QStringLiteral("falla_%1_%2").arg(t, QString::fromLatin1(cuando));
    // MariaDB tests the condition inside the trigger body and signals an error; SQLite takes it in
    // WHEN. RAISE(ABORT) undoes only the failing statement and leaves the transaction open, so
    // earlier writes vanish only if the store rolls back.
    if (motor() == MotorPrueba::MariaDB)
      sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW IF %4 THEN SIGNAL SQLSTATE '45000' SET "
                         "MESSAGE_TEXT = 'falla'; END IF")
              .arg(nombre, QString::fromLatin1(cuando), t, c));
    else
      sql(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 WHEN %4 BEGIN SELECT RAISE(ABORT, 'falla'); END")
              .arg(nombre, QString::fromLatin1(cuando), t, c));
  }
  // For well-formed literals only: the parsed value is dereferenced without a check.
  static Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

  // Every database error the stores show is recorded here.
  MensajesGuionados mensajes_;
  clsDB estacion_;
  EstacionDiaria diaria_;
  // The same object the registry holds, kept under its own type so that negados can be reached.
  std::shared_ptr<SeguridadRoles> seguridad_;
};
