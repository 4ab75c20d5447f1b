// The banks' tables on each engine: a database of the layout before the
// banks (accounts without their stamp or the key to their bank, points and
// desks naming accounts without a key, no banks, layouts, operations,
// closings or movements) upgraded keeps every row, brings back what its
// rows name and is not on file, and ends with the very tables, columns,
// keys, indexes and triggers of a new database; both refuse what the keys
// refuse and let a bank's layout go with its bank.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <functional>

#include "UltimaVersionEsquema.h"
#include "EjecutorAccionesSQL.h"
#include "MensajesGuionados.h"
#include "PruebaEsquemaMotor.h"
#include "UbicacionScripts.h"

namespace {

class EsquemaBancos : public PruebaEsquemaMotor {
 protected:
  // A database as the scripts made it at version 12: the shipped scripts
  // without what the banks added.
  void crearAnterior() {
    const QString c = copiarGuiones({QStringLiteral("schema_25a_bancos.cm"), QStringLiteral("defaults_25a_bancos.cm")});
    cambiar("schema_06a_tablas.cm", [](QString& t) {
      EXPECT_TRUE(quitar(t, R"(CREATE TABLE \[dbo\]\.\[Bancos\].*?\nGO\n)"));
      EXPECT_TRUE(quitar(t, R"(CREATE TABLE \[dbo\]\.\[FormatosCheques\].*?\nGO\n)"));
      EXPECT_TRUE(quitar(t, R"(\t\[RWVS\][^\n]*\n(\tCONSTRAINT \[PK_CuentasBancos\]))", QStringLiteral("\\1")));
      EXPECT_TRUE(quitar(t, R"((ON DELETE NO ACTION),\n\tCONSTRAINT \[FK_CuentasBancos_Bancos\][^\n]*\n[^\n]*\n\))",
                         QStringLiteral("\\1\n)")));
      EXPECT_TRUE(quitar(t, R"(CREATE INDEX \[IX_CuentasBancos_idBanco\][^\n]*\nGO\n)"));
      EXPECT_TRUE(quitar(t, R"((ON UPDATE CASCADE),\n\tCONSTRAINT \[FK_PuntosDePago_CuentasBancos\][^\n]*\n[^\n]*\n\))",
                         QStringLiteral("\\1\n)")));
      EXPECT_TRUE(quitar(t, R"((\(\[idCaja\]\)),\n\tCONSTRAINT \[FK_Cajas_CuentasBancos\][^\n]*\n[^\n]*\n\))",
                         QStringLiteral("\\1\n)")));
      EXPECT_TRUE(quitar(t, R"(CREATE INDEX \[IX_Cajas_CuentaBancariaEfectivo\][^\n]*\nGO\n)"));
    });
    cambiar("defaults.cm", [](QString& t) {
      EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 12)")));
    });
    if (HasFailure()) return;
    creador_ = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
    ASSERT_FALSE(db().record(QStringLiteral("CuentasBancos")).contains(QStringLiteral("RWVS")));
    ASSERT_FALSE(db().tables().contains(QStringLiteral("MovimientoBancos"), Qt::CaseInsensitive));
  }

  // What the reference rows hold and what the keys accept and refuse, on
  // the database at hand (new or upgraded).
  void compruebaReglas() {
    // The built-in bank and expense category, and the seven kinds with
    // their direction.
    EXPECT_EQ(texto("SELECT COUNT(*) FROM Bancos WHERE idBanco = 'DEF'"), "1");
    EXPECT_EQ(texto("SELECT COUNT(*) FROM ErogacionBancos WHERE idErogacion = 'DEF' AND Activo = 1"), "1");
    EXPECT_EQ(filas("SELECT idOperacionBanco, Entrada FROM OperacionBancos ORDER BY idOperacionBanco"),
              (QStringList{"CHQ|0", "DEPCHQ|1", "DEPEFE|1", "DEPTRA|1", "POS|1", "RET|0", "TRA|0"}));
    EXPECT_EQ(texto("SELECT COUNT(*) FROM OperacionBancos WHERE HabilitarRetenciones = 1"), "1");
    EXPECT_EQ(texto("SELECT COUNT(*) FROM OperacionBancos WHERE Descripcion IS NULL"), "0");

    sql("INSERT INTO Bancos (idBanco, Descripcion) VALUES ('B1', 'BANCO UNO')");
    // An account names a bank on file, or none.
    sql("INSERT INTO CuentasBancos (idCB, idBanco, idCompania) VALUES ('CB1', 'B1', 'DEF')");
    sql("INSERT INTO CuentasBancos (idCB, idBanco, idCompania) VALUES ('CB0', NULL, 'DEF')");
    EXPECT_FALSE(intentar("INSERT INTO CuentasBancos (idCB, idBanco, idCompania) VALUES ('CB9', 'B9', 'DEF')"));
    EXPECT_FALSE(intentar("UPDATE CuentasBancos SET idBanco = 'B9' WHERE idCB = 'CB1'"));
    // The account's stamp moves on every update.
    const int sello = texto("SELECT RWVS FROM CuentasBancos WHERE idCB = 'CB1'").toInt();
    sql("UPDATE CuentasBancos SET Activo = 0 WHERE idCB = 'CB1'");
    EXPECT_EQ(texto("SELECT RWVS FROM CuentasBancos WHERE idCB = 'CB1'").toInt(), sello + 1);

    // A layout row per bank and field 0 to 5, only of a bank on file.
    sql("INSERT INTO FormatosCheques (idBanco, idCampo, X, Y, Ancho, NombreFuente, TamanoFuente) VALUES "
        "('B1', 0, 7937, 700, 2500, 'Arial', 9.75)");
    sql("INSERT INTO FormatosCheques (idBanco, idCampo, X, Y, Ancho) VALUES ('B1', 5, 7937, 3798, 1900)");
    EXPECT_FALSE(intentar("INSERT INTO FormatosCheques (idBanco, idCampo) VALUES ('B1', 6)"));
    EXPECT_FALSE(intentar("INSERT INTO FormatosCheques (idBanco, idCampo) VALUES ('B1', -1)"));
    EXPECT_FALSE(intentar("INSERT INTO FormatosCheques (idBanco, idCampo) VALUES ('B1', 0)"));
    EXPECT_FALSE(intentar("INSERT INTO FormatosCheques (idBanco, idCampo) VALUES ('B9', 1)"));
    EXPECT_EQ(texto("SELECT COUNT(*) FROM FormatosCheques WHERE idBanco = 'B1' AND TamanoFuente = 9.75"), "1");

    // Points and desks name an account on file, or none.
    sql("INSERT INTO PuntosDePago (idPunto, idCBDestino) VALUES ('P1', 'CB1')");
    sql("INSERT INTO PuntosDePago (idPunto, idCBDestino) VALUES ('P0', NULL)");
    EXPECT_FALSE(intentar("INSERT INTO PuntosDePago (idPunto, idCBDestino) VALUES ('P9', 'CB9')"));
    sql("INSERT INTO Cajas (idCaja, CuentaBancariaEfectivo) VALUES ('K1', 'CB1')");
    EXPECT_FALSE(intentar("INSERT INTO Cajas (idCaja, CuentaBancariaEfectivo) VALUES ('K9', 'CB9')"));
    EXPECT_FALSE(intentar("UPDATE Cajas SET CuentaBancariaEfectivo = 'CB9' WHERE idCaja = 'K1'"));

    // A closing and movements of an account on file, of a kind on file.
    sql("INSERT INTO JornadaBancos (idCB, SaldoInicial, SaldoFinal, Valido) VALUES ('CB1', 0, 100, 1)");
    const QString jornada = texto("SELECT MAX(idJornada) FROM JornadaBancos");
    EXPECT_FALSE(intentar("INSERT INTO JornadaBancos (idCB) VALUES ('CB9')"));
    sql(QStringLiteral("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Entrada, Monto, idJornada) VALUES "
                       "('CB1', 'DEPEFE', 1, 100, %1)")
            .arg(jornada));
    sql("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Entrada, Monto, idErogacion) VALUES "
        "('CB1', 'CHQ', 0, -25.5, 'DEF')");
    EXPECT_FALSE(intentar("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Monto) VALUES (NULL, 'CHQ', -1)"));
    EXPECT_FALSE(intentar("INSERT INTO MovimientoBancos (idOperacionBanco, Monto) VALUES ('CHQ', -1)"));
    EXPECT_FALSE(intentar("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Monto) VALUES ('CB9', 'CHQ', -1)"));
    EXPECT_FALSE(intentar("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Monto) VALUES ('CB1', 'XX', -1)"));
    EXPECT_FALSE(intentar("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Monto, idErogacion) VALUES "
                          "('CB1', 'CHQ', -1, 'E9')"));
    EXPECT_FALSE(intentar("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Monto, idJornada) VALUES "
                          "('CB1', 'CHQ', -1, 99999)"));
    // Amounts keep their four decimals; a new movement starts open,
    // unreconciled and valid.
    EXPECT_EQ(texto("SELECT COUNT(*) FROM MovimientoBancos WHERE Monto = -25.5 AND idJornada IS NULL AND "
                    "Conciliado = 0 AND Anulado = 0 AND Ventana = 0 AND RWVS = 0"),
              "1");
    // A movement's number is never given twice, not even after the newest
    // went (MariaDB may skip some).
    const int ultimo = texto("SELECT MAX(idMovimiento) FROM MovimientoBancos").toInt();
    sql(QStringLiteral("DELETE FROM MovimientoBancos WHERE idMovimiento = %1").arg(ultimo));
    sql("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Monto, idErogacion) VALUES ('CB1', 'RET', -3, 'DEF')");
    EXPECT_GT(texto("SELECT MAX(idMovimiento) FROM MovimientoBancos").toInt(), ultimo);
    // The movement's stamp moves on every update.
    sql("UPDATE MovimientoBancos SET Conciliado = 1 WHERE idOperacionBanco = 'RET'");
    EXPECT_EQ(texto("SELECT RWVS FROM MovimientoBancos WHERE idOperacionBanco = 'RET'"), "1");

    // What is named cannot go: a closing with movements, an account with
    // points, desks, closings or movements, a bank with accounts, a kind
    // with movements.
    EXPECT_FALSE(QSqlQuery(db()).exec(QStringLiteral("DELETE FROM JornadaBancos WHERE idJornada = %1").arg(jornada)));
    EXPECT_FALSE(intentar("DELETE FROM CuentasBancos WHERE idCB = 'CB1'"));
    EXPECT_FALSE(intentar("DELETE FROM Bancos WHERE idBanco = 'B1'"));
    EXPECT_FALSE(intentar("DELETE FROM OperacionBancos WHERE idOperacionBanco = 'DEPEFE'"));
    EXPECT_FALSE(intentar("DELETE FROM ErogacionBancos WHERE idErogacion = 'DEF'"));
    // A renamed account takes its points, desk, closings and movements along;
    // a renamed bank its accounts and layout.
    sql("UPDATE CuentasBancos SET idCB = 'CB2' WHERE idCB = 'CB1'");
    EXPECT_EQ(texto("SELECT idCBDestino FROM PuntosDePago WHERE idPunto = 'P1'"), "CB2");
    EXPECT_EQ(texto("SELECT CuentaBancariaEfectivo FROM Cajas WHERE idCaja = 'K1'"), "CB2");
    EXPECT_EQ(texto("SELECT COUNT(*) FROM MovimientoBancos WHERE idCB = 'CB2'"), "2");
    EXPECT_EQ(texto("SELECT COUNT(*) FROM JornadaBancos WHERE idCB = 'CB2'"), "1");
    sql("UPDATE Bancos SET idBanco = 'B2' WHERE idBanco = 'B1'");
    EXPECT_EQ(texto("SELECT idBanco FROM CuentasBancos WHERE idCB = 'CB2'"), "B2");
    EXPECT_EQ(texto("SELECT COUNT(*) FROM FormatosCheques WHERE idBanco = 'B2'"), "2");
    // A bank's layout goes with its bank.
    sql("INSERT INTO Bancos (idBanco, Descripcion) VALUES ('B3', 'BANCO TRES')");
    sql("INSERT INTO FormatosCheques (idBanco, idCampo) VALUES ('B3', 2)");
    sql("INSERT INTO FormatosCheques (idBanco, idCampo) VALUES ('B3', 3)");
    sql("DELETE FROM Bancos WHERE idBanco = 'B3'");
    EXPECT_EQ(texto("SELECT COUNT(*) FROM FormatosCheques WHERE idBanco = 'B3'"), "0");
    EXPECT_EQ(texto("SELECT COUNT(*) FROM FormatosCheques"), "2");
  }

  MensajesGuionados mensajes_;
};

TEST_P(EsquemaBancos, LaBaseAnteriorActualizadaConservaCadaFilaYQuedaComoUnaNueva) {
  crearAnterior();
  if (HasFatalFailure() || HasFailure()) return;
  sql("INSERT INTO CuentasBancos (idCB, idBanco, idCompania, Activo, DCP) VALUES "
      "('CB1', 'BANSUR', 'DEF', 1, 0), "  // a bank not on file
      "('CB2', '', 'DEF', 1, 1), "        // an empty bank
      "('CB3', NULL, 'DEF', 0, 1)");
  sql("INSERT INTO PuntosDePago (idPunto, idFormaDePago, idCBDestino, HorasDisponibleCuenta, Comision, "
      "RetISLRConcepto, RetISLRPersoneria, RetISLRDomicilio) VALUES "
      "('P1', 'TDEBITO', 'CB1', 24, 0.02, 'TDC', 1, 0), "
      "('P2', 'TCREDITO', 'FALTA9', 48, 0.035, NULL, NULL, NULL), "  // an account not on file
      "('P3', 'TCREDITO', '', 12, 0, NULL, NULL, NULL)");                // an empty account
  sql("INSERT INTO Cajas (idCaja, Descripcion, CuentaBancariaEfectivo, RecibeEfectivo) VALUES "
      "('C1', 'CAJA 1', 'CB2', 1), ('C2', 'CAJA 2', 'CAJA9', 0), ('C3', 'CAJA 3', NULL, 1)");
  sql("INSERT INTO CajasFormasDePago (idCaja, idFormaDePago) VALUES ('C1', 'EFECTIVO'), ('C1', 'TDEBITO'), "
      "('C2', 'EFECTIVO')");
  sql("INSERT INTO CajasPuntosDePago (idCaja, idPuntoDePago) VALUES ('C1', 'P1'), ('C2', 'P2')");

  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas("SELECT idCB, idBanco, idCompania, Activo, DCP, RWVS FROM CuentasBancos ORDER BY idCB"),
            (QStringList{"CAJA9|DEF|DEF|0|1|0", "CB1|BANSUR|DEF|1|0|0", "CB2|NULL|DEF|1|1|0",
                         "CB3|NULL|DEF|0|1|0", "FALTA9|DEF|DEF|0|1|0"}));
  EXPECT_EQ(filas("SELECT idBanco, Descripcion FROM Bancos ORDER BY idBanco"),
            (QStringList{"BANSUR|BANSUR", "DEF|BANCO PREDETERMINADO"}));
  EXPECT_EQ(filas("SELECT idPunto, idFormaDePago, idCBDestino, HorasDisponibleCuenta, RetISLRConcepto, "
                  "RetISLRPersoneria, RetISLRDomicilio FROM PuntosDePago ORDER BY idPunto"),
            (QStringList{"P1|TDEBITO|CB1|24|TDC|1|0", "P2|TCREDITO|FALTA9|48|NULL|NULL|NULL",
                         "P3|TCREDITO|NULL|12|NULL|NULL|NULL"}));
  EXPECT_EQ(texto("SELECT COUNT(*) FROM PuntosDePago WHERE idPunto = 'P2' AND Comision = 0.035"), "1");
  EXPECT_EQ(filas("SELECT idCaja, Descripcion, CuentaBancariaEfectivo, RecibeEfectivo FROM Cajas WHERE idCaja <> 'DEF' "
                  "ORDER BY idCaja"),
            (QStringList{"C1|CAJA 1|CB2|1", "C2|CAJA 2|CAJA9|0", "C3|CAJA 3|NULL|1"}));
  EXPECT_EQ(filas("SELECT idCaja, idFormaDePago FROM CajasFormasDePago ORDER BY idCaja, idFormaDePago"),
            (QStringList{"C1|EFECTIVO", "C1|TDEBITO", "C2|EFECTIVO"}));
  EXPECT_EQ(filas("SELECT idCaja, idPuntoDePago FROM CajasPuntosDePago ORDER BY idCaja"),
            (QStringList{"C1|P1", "C2|P2"}));

  // The layout is a new database's.
  const QStringList actualizada = estructura();
  TearDown();
  PruebaConMotor::SetUp();
  crearNueva();
  const QStringList nueva = estructura();
  EXPECT_GT(nueva.size(), 100);
  for (qsizetype i = 0; i < qMax(nueva.size(), actualizada.size()); ++i) {
    ASSERT_EQ(actualizada.value(i).toStdString(), nueva.value(i).toStdString()) << "line " << i;
  }
}

// A second run of the upgrade (a run broken half-way runs again from its
// start) finds everything in place and loses nothing, also with closings,
// movements and layouts on file.
TEST_P(EsquemaBancos, LaActualizacionCorreOtraVezSinPerderNada) {
  crearNueva();
  sql("INSERT INTO Bancos (idBanco, Descripcion) VALUES ('B1', 'BANCO UNO')");
  sql("INSERT INTO FormatosCheques (idBanco, idCampo, X) VALUES ('B1', 4, 1200)");
  sql("INSERT INTO CuentasBancos (idCB, idBanco, idCompania) VALUES ('CB1', 'B1', 'DEF')");
  sql("UPDATE CuentasBancos SET DVO = 0 WHERE idCB = 'CB1'");
  sql("INSERT INTO PuntosDePago (idPunto, idCBDestino) VALUES ('P1', 'CB1')");
  sql("INSERT INTO Cajas (idCaja, CuentaBancariaEfectivo) VALUES ('C1', 'CB1')");
  sql("INSERT INTO CajasPuntosDePago (idCaja, idPuntoDePago) VALUES ('C1', 'P1')");
  sql("INSERT INTO CajasFormasDePago (idCaja, idFormaDePago) VALUES ('C1', 'EFECTIVO')");
  sql("INSERT INTO JornadaBancos (idCB, SaldoFinal, Valido) VALUES ('CB1', 80, 1)");
  sql("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Monto, idJornada) VALUES ('CB1', 'DEPEFE', 80, 1)");
  sql("INSERT INTO MovimientoBancos (idCB, idOperacionBanco, Monto) VALUES ('CB1', 'CHQ', -20)");
  sql("INSERT INTO MovimientoCaja (idOperacionCaja, idCaja, Monto) VALUES ('ABORET', 'C1', 5)");
  const QStringList antes = estructura();
  sql("UPDATE Valores SET ValorLargo = 12 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas("SELECT idCB, idBanco, DVO, RWVS FROM CuentasBancos"), QStringList{"CB1|B1|0|1"});
  EXPECT_EQ(filas("SELECT idBanco, idCampo, X FROM FormatosCheques"), QStringList{"B1|4|1200"});
  EXPECT_EQ(filas("SELECT idCaja, CuentaBancariaEfectivo FROM Cajas WHERE idCaja <> 'DEF'"), QStringList{"C1|CB1"});
  EXPECT_EQ(filas("SELECT idCaja, idPuntoDePago FROM CajasPuntosDePago"), QStringList{"C1|P1"});
  EXPECT_EQ(filas("SELECT idCaja, idFormaDePago FROM CajasFormasDePago"), QStringList{"C1|EFECTIVO"});
  EXPECT_EQ(filas("SELECT idMovimiento, idCB, idJornada FROM MovimientoBancos ORDER BY idMovimiento"),
            (QStringList{"1|CB1|1", "2|CB1|NULL"}));
  EXPECT_EQ(texto("SELECT COUNT(*) FROM MovimientoCaja WHERE idCaja = 'C1'"), "1");
  EXPECT_EQ(texto("SELECT COUNT(*) FROM OperacionBancos"), "7");
  EXPECT_EQ(estructura(), antes);
}

TEST_P(EsquemaBancos, UnaBaseNuevaRechazaLoQueLasLlavesRechazan) {
  crearNueva();
  compruebaReglas();
}

TEST_P(EsquemaBancos, UnaBaseActualizadaRechazaLoQueLasLlavesRechazan) {
  crearAnterior();
  if (HasFatalFailure() || HasFailure()) return;
  actualizar();
  if (HasFatalFailure()) return;
  compruebaReglas();
}

}  // namespace

VELMORA_EN_CADA_MOTOR(EsquemaBancos);
