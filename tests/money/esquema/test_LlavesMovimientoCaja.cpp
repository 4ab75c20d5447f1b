// The cash movements' keys on each engine: a database of the layout before
// the registers' shifts (no shifts, lock or kinds' flags, no payment
// columns, codes that name nothing, 0 for no sale) upgraded keeps every
// movement with what it names brought back, gets the keys, and takes the
// upgrade a second time; the new table refuses what names nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "UltimaVersionEsquema.h"
#include "DivisorScript.h"
#include "EjecutorAccionesSQL.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "UbicacionScripts.h"
#include "numeros/Monto.h"

namespace {

// What the scripts added with the registers' shifts and the payments.
const QStringList kPosteriores = {
    QStringLiteral("schema_15a_pagos.cm"),         QStringLiteral("schema_18a_cajas.cm"),
    QStringLiteral("schema_18b_operacioncaja.cm"), QStringLiteral("schema_18e_reportes.cm"),
    QStringLiteral("schema_18j_movimientocaja.cm"), QStringLiteral("defaults_18a_cajas.cm"),
    QStringLiteral("defaults_18e_reportes.cm"),    QStringLiteral("updates.cm")};

class LlavesMovimientoCaja : public PruebaConMotor {
 protected:
  void TearDown() override {
    creador_.reset();
    PruebaConMotor::TearDown();
  }
  std::unique_ptr<EjecutorAccionesSQL> ejecutor(const QString& carpeta) {
    auto e = std::make_unique<EjecutorAccionesSQL>(db(), carpeta);
    e->DatabaseEstaCreadaYEnBlanco = true;
    e->NombreDB = motor() == MotorPrueba::SQLite ? QString() : db().databaseName();
    return e;
  }
  // A database as the scripts made it before the shifts: version 1.
  void crearAnterior() {
    const QString origen = UbicacionScripts::Carpeta();
    const QString c = antigua_.path() + u'/';
    for (const QString& n : QDir(origen).entryList({QStringLiteral("*.cm")}, QDir::Files))
      if (!kPosteriores.contains(n)) ASSERT_TRUE(QFile::copy(origen + n, c + n)) << n.toStdString();
    QFile f(c + QStringLiteral("defaults.cm"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("INSERT INTO Valores (idVariable, Tipo, ValorLargo) VALUES (N'DBVERSION', 1, 1)\nGO\n");
    f.close();
    creador_ = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
  }
  void actualizar() {
    auto e = ejecutor(UbicacionScripts::Carpeta());
    ASSERT_TRUE(e->ActualizarBaseDeDatos()) << e->Log().toStdString() << e->UltimoError().toStdString();
    EXPECT_EQ(e->LeerVersionDB(), UltimaVersionEsquema());
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  bool intentar(const QString& s) { return QSqlQuery(db()).exec(s); }
  QString texto(const char* s) { return texto(QString::fromUtf8(s)); }
  QString texto(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0).isNull() ? QStringLiteral("NULL") : q.value(0).toString();
  }
  // Each movement as "id|register|kind|form|sale|shift|amount".
  QStringList movimientos() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral(
        "SELECT idMovimiento, idCaja, idOperacionCaja, idFormaDePago, idVenta, idJornada, Monto FROM MovimientoCaja "
        "ORDER BY idMovimiento")));
    while (q.next()) {
      QStringList f;
      for (int i = 0; i < 7; ++i)
        f << (q.value(i).isNull() ? QStringLiteral("NULL")
              : i == 6            ? Monto::desdeVariant(q.value(i)).value_or(Monto(-1)).toStringFijo()
                                  : q.value(i).toString());
      r << f.join(u'|');
    }
    return r;
  }
  // A movement of the current layout; the columns and values as written.
  QString insertar(const char* valores) {
    return QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idFormaDePago, idJornada, idVenta, "
                          "Monto, Fecha) VALUES (") +
           QLatin1String(valores) + QStringLiteral(", '2026-05-03 10:00:00')");
  }

  MensajesGuionados mensajes_;
  QTemporaryDir antigua_;
  std::unique_ptr<EjecutorAccionesSQL> creador_;
};

TEST_P(LlavesMovimientoCaja, LaBaseAnteriorActualizadaConservaCadaMovimientoYRecuperaLoQueNombran) {
  crearAnterior();
  sql("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C1', 'CAJA 1')");
  sql("INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES ('GASTO', 'GASTOS', 0, 0)");
  const char* filas[] = {
      "1, 'C1', 'APERTURA', 'EFECTIVO', 0, NULL, 100",  // an opening, 0 for no sale
      "2, 'C1', '', 'EFECTIVO', 15, NULL, 40",          // a sale: no kind
      "3, 'C1', 'GASTO', 'BONO', 0, 7, -5.25",          // a form gone, a shift without its row
      "4, 'C9', 'VIEJO', '', NULL, 7, -2",              // a register and a kind gone, no form
      "5, '', 'CIERRE', 'N/A', 0, NULL, 0",             // no register: the default one
      "6, 'C1', 'VENTA', 'EFECTIVO', 21, NULL, 12",     // a sale's payment as once written
  };
  for (const char* f : filas)
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idMovimiento, idCaja, idOperacionCaja, idFormaDePago, idVenta, "
                       "idJornada, Monto, Fecha) VALUES (%1, '2026-05-01 08:00:00')")
            .arg(QLatin1String(f)));

  actualizar();
  EXPECT_EQ(movimientos(), (QStringList{"1|C1|APERTURA|EFECTIVO|NULL|NULL|100.0000", "2|C1|NULL|EFECTIVO|15|NULL|40.0000",
                                        "3|C1|GASTO|BONO|NULL|7|-5.2500", "4|C9|VIEJO|NULL|NULL|7|-2.0000",
                                        "5|DEF|CIERRE|N/A|NULL|NULL|0.0000", "6|C1|NULL|EFECTIVO|21|NULL|12.0000"}));
  EXPECT_EQ(texto("SELECT COUNT(*) FROM OperacionCaja WHERE idOperacionCaja = 'VENTA'"), "0");
  // What was gone comes back as the system's own, not offered again; the
  // shift keeps its movements closed.
  EXPECT_EQ(texto("SELECT Sistema FROM FormasDePago WHERE idFormaDePago = 'BONO'").toInt(), 1);
  EXPECT_EQ(texto("SELECT COUNT(*) FROM FormasDePago WHERE idFormaDePago IN ('N/A', 'VUE')"), "2");
  EXPECT_EQ(texto("SELECT COUNT(*) FROM Cajas WHERE idCaja IN ('C9', 'DEF')"), "2");
  EXPECT_EQ(texto("SELECT Sistema FROM OperacionCaja WHERE idOperacionCaja = 'VIEJO'").toInt(), 1);
  EXPECT_EQ(texto("SELECT Usuario FROM OperacionCaja WHERE idOperacionCaja = 'VIEJO'").toInt(), 0);
  EXPECT_EQ(texto("SELECT NumeroMovimientos FROM JornadaCaja WHERE idJornada = 7"), "2");
  EXPECT_EQ(texto("SELECT BancosPendiente FROM JornadaCaja WHERE idJornada = 7").toInt(), 0);
  // The kinds' flags as a new database has them: the users' kind is the
  // user's, the fund moves with openings and the closing's withdrawal.
  struct Tipo {
    const char* codigo;
    int usuario;
    int direccion;
  } tipos[] = {{"GASTO", 1, 0},      {"APERTURA", 0, 1}, {"SOBRANTE", 0, 1},
               {"RETIROCAJA", 0, -1}, {"TRCENT", 0, 0},   {"COMPRA", 0, 0}};
  for (const Tipo& t : tipos) {
    SCOPED_TRACE(t.codigo);
    const QString donde = QStringLiteral(" FROM OperacionCaja WHERE idOperacionCaja = '") + QLatin1String(t.codigo) +
                          u'\'';
    EXPECT_EQ(texto(QStringLiteral("SELECT Usuario") + donde).toInt(), t.usuario);
    EXPECT_EQ(texto(QStringLiteral("SELECT DireccionFondo") + donde).toInt(), t.direccion);
  }
  // The lock's table, and new movements numbered after the old ones.
  sql("INSERT INTO CajasEstado (idCompania, idSedeCompania, idCaja, Abierta) VALUES ('DEF', 'DEF', 'C1', 1)");
  sql(insertar("'C1', 'GASTO', 'EFECTIVO', NULL, NULL, -1"));
  EXPECT_EQ(texto("SELECT MAX(idMovimiento) FROM MovimientoCaja"), "7");
  EXPECT_FALSE(intentar(insertar("'C1', 'GASTO', 'NOEXISTE', NULL, NULL, -1")));

  // A second run finds everything in place and loses nothing.
  sql("UPDATE Valores SET ValorLargo = 1 WHERE idVariable = 'DBVERSION'");
  const QStringList antes = movimientos();
  actualizar();
  EXPECT_EQ(movimientos(), antes);
  EXPECT_EQ(texto("SELECT COUNT(*) FROM CajasEstado"), "1");
  EXPECT_EQ(texto("SELECT Usuario FROM OperacionCaja WHERE idOperacionCaja = 'GASTO'").toInt(), 1);
}

// A database made before the bolívar's notes and coins gets them from the
// upgrade; a list the users made is left as it is when the upgrade runs
// again.
TEST_P(LlavesMovimientoCaja, LaActualizacionDaLosBilletesDelBolivarSoloSiNoTieneNinguno) {
  crearAnterior();
  sql("DELETE FROM MonedasDenominaciones");
  actualizar();
  EXPECT_EQ(texto("SELECT COUNT(*) FROM MonedasDenominaciones WHERE idMoneda = 'VES'"), "7");
  EXPECT_EQ(texto("SELECT Descripcion FROM MonedasDenominaciones WHERE idMoneda = 'VES' AND Monto = 0.5"),
            QStringLiteral("Moneda de 0,50"));
  sql("DELETE FROM MonedasDenominaciones");
  sql("INSERT INTO MonedasDenominaciones (idMoneda, Monto, Descripcion) VALUES ('VES', 200, 'BILLETE 200')");
  sql("UPDATE Valores SET ValorLargo = 10 WHERE idVariable = 'DBVERSION'");
  actualizar();
  EXPECT_EQ(texto("SELECT COUNT(*) FROM MonedasDenominaciones"), "1");
}

// A database made before the other countries' notes and coins gets the
// list of each company's currency that has none (once, whatever number of
// companies use it); a currency no company uses gets none, and a list the
// users made is left as it is when the upgrade runs again.
TEST_P(LlavesMovimientoCaja, LaActualizacionDaLaListaDeLaMonedaDeCadaCompaniaQueNoTieneNinguna) {
  crearAnterior();
  sql("DELETE FROM MonedasDenominaciones");
  sql("UPDATE Companias SET idPais = 'CO', idMoneda = 'COP'");
  for (const char* c : {"PA1", "PA2"})
    sql(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion, idPais, idMoneda, Activo, Personeria, "
                       "RetieneIVAAProveedores) VALUES ('%1', '%1', 'PA', 'PAB', 1, 0, 0)")
            .arg(QLatin1String(c)));
  // What its upgrade to version 3 gave a database of version 89: the users'
  // mark on the kinds of cash movement.
  sql("ALTER TABLE OperacionCaja ADD Usuario INT NOT NULL DEFAULT 0");
  sql("UPDATE Valores SET ValorLargo = 89 WHERE idVariable = 'DBVERSION'");
  actualizar();
  EXPECT_EQ(texto("SELECT COUNT(*) FROM MonedasDenominaciones WHERE idMoneda = 'COP'"), "11");
  EXPECT_EQ(texto("SELECT Descripcion FROM MonedasDenominaciones WHERE idMoneda = 'COP' AND Monto = 100000"),
            QStringLiteral("Billete de 100 mil"));
  EXPECT_EQ(texto("SELECT COUNT(*) FROM MonedasDenominaciones WHERE idMoneda = 'PAB'"), "11");
  EXPECT_EQ(texto("SELECT Descripcion FROM MonedasDenominaciones WHERE idMoneda = 'PAB' AND Monto = 0.01"),
            QStringLiteral("Moneda de 1 centésimo"));
  EXPECT_EQ(texto("SELECT COUNT(*) FROM MonedasDenominaciones WHERE idMoneda NOT IN ('COP', 'PAB')"), "0");

  sql("DELETE FROM MonedasDenominaciones WHERE idMoneda = 'COP' AND Monto < 100000");
  sql("UPDATE Valores SET ValorLargo = 89 WHERE idVariable = 'DBVERSION'");
  actualizar();
  EXPECT_EQ(texto("SELECT COUNT(*) FROM MonedasDenominaciones WHERE idMoneda = 'COP'"), "1");
  EXPECT_EQ(texto("SELECT COUNT(*) FROM MonedasDenominaciones WHERE idMoneda = 'PAB'"), "11");
}

// The new table, from the shipped scripts or from the upgrade, refuses a
// movement that names what does not exist.
TEST_P(LlavesMovimientoCaja, UnValorQueNoExisteSeRechaza) {
  struct Caso {
    const char* valores;
    bool aceptado;
  } casos[] = {
      {"'C1', 'APERTURA', 'EFECTIVO', 3, NULL, 10", true},
      {"'C1', NULL, NULL, NULL, 15, 10", true},                 // a sale: no kind, no form
      {"'C7', 'APERTURA', 'EFECTIVO', NULL, NULL, 10", false},  // no such register
      {"'C1', 'XX', 'EFECTIVO', NULL, NULL, 10", false},        // no such kind
      {"'C1', '', 'EFECTIVO', NULL, NULL, 10", false},          // an empty kind names nothing
      {"'C1', 'APERTURA', 'BONO', NULL, NULL, 10", false},      // no such form
      {"'C1', 'APERTURA', 'EFECTIVO', 99, NULL, 10", false},    // no such shift
  };
  for (bool actualizada : {false, true}) {
    SCOPED_TRACE(actualizada);
    if (actualizada) {
      // A second engine database of the older layout, upgraded.
      TearDown();
      PruebaConMotor::SetUp();
      crearAnterior();
      actualizar();
    } else {
      auto e = ejecutor(UbicacionScripts::Carpeta());
      QString descripcion;
      ASSERT_TRUE(e->CrearBaseDeDatos(descripcion)) << e->Log().toStdString();
    }
    sql("INSERT INTO Cajas (idCaja, Descripcion) VALUES ('C1', 'CAJA 1')");
    sql("INSERT INTO JornadaCaja (idJornada, idCaja) VALUES (3, 'C1')");
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.valores);
      EXPECT_EQ(intentar(insertar(c.valores)), c.aceptado);
    }
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(LlavesMovimientoCaja);
