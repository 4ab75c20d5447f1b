// The ledger's tables on each engine: a database of the layout before the
// payments on account (movements without their supplier and staff keys or
// their party rule, no payments, no cached balances, vouchers without their
// payment's key) upgraded keeps every row, mends what the rule refuses and
// ends with the very tables, columns, keys, indexes and triggers of a new
// database; both refuse what the keys and the rule refuse.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>

#include "UltimaVersionEsquema.h"
#include "EjecutorAccionesSQL.h"
#include "MensajesGuionados.h"
#include "PruebaEsquemaMotor.h"
#include "UbicacionScripts.h"

namespace {

class EsquemaCuentas : public PruebaEsquemaMotor {
 protected:
  // A database as the scripts made it at version 11: the shipped scripts
  // without what the ledger's payments added.
  void crearAnterior() {
    const QString c = copiarGuiones({QStringLiteral("schema_14k_cuentas.cm")});
    cambiar("schema_14c_caja.cm", [](QString& t) {
      EXPECT_TRUE(quitar(t, R"(\t\[FechaUltimoPago\][^\n]*\n\t\[DescuentoPrPRealizadoPor\][^\n]*\n\t\[DescuentoPrPFecha\][^\n]*\n)"));
      EXPECT_TRUE(quitar(t, R"((ON DELETE NO ACTION),\n\tCONSTRAINT \[FK_MovimientoCuenta_Proveedores\].*?\n\)\nGO)",
                         QStringLiteral("\\1\n)\nGO")));
      EXPECT_TRUE(quitar(t, R"(CREATE INDEX \[IX_MovimientoCuenta_idPersonal\][^\n]*\nGO\n)"));
      EXPECT_TRUE(quitar(t, R"((--[^\n]*\n)*CREATE INDEX \[IX_MovimientoCuenta_CompaniaSede\][^\n]*\nGO\n)"));
    });
    cambiar("schema_12a_clientes.cm", [](QString& t) {
      EXPECT_TRUE(quitar(t, R"(\t\[HayQueActualizarSaldo\][^\n]*\n(\tCONSTRAINT \[PK_Personal\]))",
                         QStringLiteral("\\1")));
    });
    cambiar("schema_12p_proveedores.cm", [](QString& t) {
      EXPECT_TRUE(quitar(t, R"((\t--[^\n]*\n)*\t\[HayQueActualizarSaldo\][^\n]*\n)"));
    });
    cambiar("schema_23d_retencionesislr.cm", [](QString& t) {
      EXPECT_TRUE(quitar(t, R"(\t\[Anulado\][^\n]*\n\t\[FechaAnulacion\][^\n]*\n)"));
      EXPECT_TRUE(quitar(t, R"(,\n\tCONSTRAINT \[FK_PagosCuentaRetenciones_Pago\][^\n]*\n[^\n]*\n\))",
                         QStringLiteral("\n)")));
    });
    cambiar("defaults.cm", [](QString& t) {
      EXPECT_TRUE(quitar(t, R"(N'DBVERSION', 1, \d+\))", QStringLiteral("N'DBVERSION', 1, 11)")));
    });
    if (HasFailure()) return;
    creador_ = ejecutor(c);
    QString descripcion;
    ASSERT_TRUE(creador_->CrearBaseDeDatos(descripcion)) << creador_->Log().toStdString();
    ASSERT_FALSE(db().record(QStringLiteral("MovimientoCuenta")).contains(QStringLiteral("FechaUltimoPago")));
  }

  // What the keys and the party rule accept and refuse, on the database at
  // hand (new or upgraded).
  void compruebaReglas() {
    sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'CLIENTE 1')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P1', 'PROVEEDOR 1')");
    sql("INSERT INTO Personal (idPersonal, Descripcion) VALUES ('E1', 'EMPLEADO 1')");
    struct Caso {
      const char* valores;  // idCuenta, idCliente, idProveedor, idPersonal
      bool aceptado;
    } casos[] = {
        {"'CXCOBRAR', 'C1', NULL, NULL", true},
        {"'CXCOBRAR', 'C1', NULL, 'E1'", true},  // a sale names its seller too
        {"'CXPAGAR', NULL, 'P1', NULL", true},
        {"'PERSONAL', NULL, NULL, 'E1'", true},
        {"'CXCOBRAR', NULL, NULL, NULL", false},  // no customer
        {"'CXCOBRAR', NULL, 'P1', NULL", false},  // a supplier on receivables
        {"'CXPAGAR', 'C1', NULL, NULL", false},   // a customer on payables
        {"'PERSONAL', 'C1', NULL, NULL", false},  // no member of staff
        {"'CXCOBRAR', 'C1', 'P1', NULL", false},  // a customer and a supplier
        {"'CXPAGAR', 'C1', 'P1', NULL", false},
        {"'OTRA', 'C1', NULL, NULL", false},      // no such account
        {"'CXPAGAR', NULL, 'P9', NULL", false},   // no such supplier
        {"'PERSONAL', NULL, NULL, 'E9'", false},  // no such member of staff
        {"'CXCOBRAR', 'C9', NULL, NULL", false},  // no such customer
    };
    for (const Caso& c : casos) {
      SCOPED_TRACE(c.valores);
      const QString s = QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idProveedor, idPersonal, "
                                       "Monto) VALUES (%1, -10)")
                            .arg(QLatin1String(c.valores));
      EXPECT_EQ(QSqlQuery(db()).exec(s), c.aceptado);
    }
    // An update is held to the same rule.
    EXPECT_FALSE(intentar("UPDATE MovimientoCuenta SET idProveedor = 'P1' WHERE idCuenta = 'CXCOBRAR'"));
    EXPECT_FALSE(intentar("UPDATE MovimientoCuenta SET idPersonal = NULL WHERE idCuenta = 'PERSONAL'"));
    // A renamed supplier or member of staff takes its movements along.
    sql("UPDATE Proveedores SET idProveedor = 'P2' WHERE idProveedor = 'P1'");
    EXPECT_EQ(texto("SELECT idProveedor FROM MovimientoCuenta WHERE idCuenta = 'CXPAGAR'"), "P2");
    EXPECT_FALSE(intentar("DELETE FROM Personal WHERE idPersonal = 'E1'"));

    // A payment, its companion and its detail.
    const QString mov = texto("SELECT MIN(idMovimientoCuenta) FROM MovimientoCuenta WHERE idCuenta = 'CXCOBRAR'");
    sql("INSERT INTO PagosCuenta (idCliente, Monto, Valido) VALUES ('C1', 10, 1)");
    const QString pago = texto("SELECT MAX(idPagoCuenta) FROM PagosCuenta");
    sql(QStringLiteral("INSERT INTO PagosCuenta (idCliente, RebajaCredito, RebajaCreditoidPagoCuenta, Valido) "
                       "VALUES ('C1', 1, %1, 1)")
            .arg(pago));
    // One companion a payment, and only of a payment on file.
    EXPECT_FALSE(QSqlQuery(db()).exec(
        QStringLiteral("INSERT INTO PagosCuenta (idCliente, RebajaCredito, RebajaCreditoidPagoCuenta) VALUES ('C1', "
                       "1, %1)")
            .arg(pago)));
    EXPECT_FALSE(intentar("INSERT INTO PagosCuenta (idCliente, RebajaCredito, RebajaCreditoidPagoCuenta) VALUES "
                          "('C1', 1, 99999)"));
    sql(QStringLiteral("INSERT INTO PagosCuenta_Detalle (idPagoCuenta, idMovimientoCuenta, MontoAPagar) VALUES "
                       "(%1, %2, 10)")
            .arg(pago, mov));
    EXPECT_FALSE(QSqlQuery(db()).exec(
        QStringLiteral("INSERT INTO PagosCuenta_Detalle (idPagoCuenta, idMovimientoCuenta) VALUES (99999, %1)")
            .arg(mov)));
    EXPECT_FALSE(QSqlQuery(db()).exec(
        QStringLiteral("INSERT INTO PagosCuenta_Detalle (idPagoCuenta, idMovimientoCuenta) VALUES (%1, 99999)")
            .arg(pago)));
    // A movement a payment settled cannot go; the voucher needs its payment.
    EXPECT_FALSE(QSqlQuery(db()).exec(QStringLiteral("DELETE FROM MovimientoCuenta WHERE idMovimientoCuenta = %1").arg(mov)));
    EXPECT_FALSE(intentar("INSERT INTO PagosCuentaRetenciones (idPagoCuenta) VALUES (99999)"));
    sql(QStringLiteral("INSERT INTO PagosCuentaRetenciones (idPagoCuenta, idProveedor) VALUES (%1, 'P2')").arg(pago));
    EXPECT_EQ(texto("SELECT Anulado FROM PagosCuentaRetenciones").toInt(), 0);
    // A payment's detail goes with it.
    sql(QStringLiteral("DELETE FROM PagosCuentaRetenciones WHERE idPagoCuenta = %1").arg(pago));
    sql(QStringLiteral("DELETE FROM PagosCuenta WHERE RebajaCreditoidPagoCuenta = %1").arg(pago));
    sql(QStringLiteral("DELETE FROM PagosCuenta WHERE idPagoCuenta = %1").arg(pago));
    EXPECT_EQ(texto("SELECT COUNT(*) FROM PagosCuenta_Detalle"), "0");

    // One cached row per party, company and branch.
    for (const char* t : {"SaldosClientes", "SaldosProveedores", "SaldosPersonal"}) {
      SCOPED_TRACE(t);
      sql(QStringLiteral("INSERT INTO %1 (id, idCompania, idSedeCompania) VALUES ('X', 'DEF', 'DEF')").arg(QLatin1String(t)));
      sql(QStringLiteral("INSERT INTO %1 (id, idCompania, idSedeCompania) VALUES ('X', 'DEF', 'S2')").arg(QLatin1String(t)));
      EXPECT_FALSE(QSqlQuery(db()).exec(
          QStringLiteral("INSERT INTO %1 (id, idCompania, idSedeCompania) VALUES ('X', 'DEF', 'DEF')").arg(QLatin1String(t))));
      EXPECT_EQ(filas(QStringLiteral("SELECT SaldoPendiente + SaldoVencido, HayQueActualizar FROM %1 WHERE "
                                     "idSedeCompania = 'DEF'")
                          .arg(QLatin1String(t)))
                    .value(0)
                    .section(u'|', 1),
                QStringLiteral("0"));
    }
    // The prompt-payment rate keeps its eight decimals.
    sql("INSERT INTO DescuentosPrP (idDescuentoPrP, Descripcion, Alicuota, Dias) VALUES ('R1', 'UNO', 0.03125, 10)");
    EXPECT_EQ(texto("SELECT COUNT(*) FROM DescuentosPrP WHERE Alicuota = 0.03125"), "1");
    // The marks of a party's balance.
    sql("UPDATE Proveedores SET HayQueActualizarSaldo = 1 WHERE idProveedor = 'P2'");
    sql("UPDATE Personal SET HayQueActualizarSaldo = 1 WHERE idPersonal = 'E1'");
  }

  MensajesGuionados mensajes_;
};

TEST_P(EsquemaCuentas, LaBaseAnteriorActualizadaConservaCadaFilaYQuedaComoUnaNueva) {
  crearAnterior();
  if (HasFatalFailure() || HasFailure()) return;
  sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'CLIENTE 1')");
  sql("INSERT INTO MovimientoCuenta (idMovimientoCuenta, idCuenta, idCliente, idProveedor, idPersonal, Monto, "
      "Cancelado, Valido, idCompania, idSedeCompania) VALUES "
      "(1, 'CXCOBRAR', 'C1', NULL, NULL, -100, 60, 1, 'DEF', 'DEF'), "  // as it should be
      "(2, 'CXPAGAR', NULL, 'P9', NULL, -50.5, 0, 1, 'DEF', 'DEF'), "   // a supplier not on file
      "(3, 'CXCOBRAR', 'C1', 'DEF', NULL, -7, 0, 1, 'DEF', 'DEF'), "    // a customer and a supplier
      "(4, 'CXPAGAR', NULL, NULL, NULL, -3, 0, 1, 'DEF', 'DEF'), "      // no supplier
      "(5, 'CXC', 'C1', NULL, NULL, -2, 0, 1, 'DEF', 'DEF'), "          // no such account
      "(6, 'PERSONAL', NULL, NULL, 'E7', 4, 0, 1, 'DEF', 'DEF'), "      // staff not on file
      "(7, 'PERSONAL', NULL, NULL, '', 1, 0, 1, 'DEF', 'DEF'), "        // an empty member of staff
      "(8, 'CXCOBRAR', NULL, NULL, 'DEF', -1, 0, 1, 'DEF', 'DEF')");    // no customer, a seller
  sql("INSERT INTO MovimientoCuenta_Impuestos (idMovimientoCuenta, idImpuesto, BaseImponible, Impuesto, "
      "MontoRetencion) VALUES (1, 'IVA', 86.2069, 13.7931, 10.3448)");
  sql("INSERT INTO PagosCuentaRetenciones (idPagoCuenta, idProveedor, MontoRetencion, idCompania) VALUES "
      "(77, 'DEF', 12.5, 'DEF')");

  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas(QStringLiteral("SELECT idMovimientoCuenta, idCuenta, idCliente, idProveedor, idPersonal, Monto, "
                                 "Cancelado, Valido FROM MovimientoCuenta ORDER BY idMovimientoCuenta"))
                .replaceInStrings(QRegularExpression(QStringLiteral(R"((\.\d*?)0+(?=\||$))")), QStringLiteral("\\1"))
                .replaceInStrings(QRegularExpression(QStringLiteral(R"(\.(?=\||$))")), QString()),
            (QStringList{"1|CXCOBRAR|C1|NULL|NULL|-100|60|1", "2|CXPAGAR|NULL|P9|NULL|-50.5|0|1",
                         "3|CXCOBRAR|C1|NULL|NULL|-7|0|1", "4|CXPAGAR|NULL|DEF|NULL|-3|0|0",
                         "5|CXCOBRAR|C1|NULL|NULL|-2|0|1", "6|PERSONAL|NULL|NULL|E7|4|0|1",
                         "7|PERSONAL|NULL|NULL|DEF|1|0|0", "8|CXCOBRAR|DEF|NULL|DEF|-1|0|0"}));
  EXPECT_EQ(texto("SELECT Descripcion FROM Proveedores WHERE idProveedor = 'P9'"), "P9");
  EXPECT_EQ(texto("SELECT Oculto FROM Personal WHERE idPersonal = 'E7'").toInt(), 1);
  EXPECT_EQ(texto("SELECT COUNT(*) FROM MovimientoCuenta_Impuestos WHERE idMovimientoCuenta = 1 AND "
                  "Impuesto = 13.7931 AND MontoRetencion = 10.3448"),
            "1");
  EXPECT_EQ(filas(QStringLiteral("SELECT idPagoCuenta, idProveedor, Valido FROM PagosCuenta")),
            QStringList{"77|DEF|0"});
  EXPECT_EQ(texto("SELECT COUNT(*) FROM PagosCuentaRetenciones WHERE idPagoCuenta = 77 AND MontoRetencion = 12.5 "
                  "AND Anulado = 0"),
            "1");
  // The stamp moves on every update of the new table, and new rows are
  // numbered after the old ones.
  const QString sello = texto("SELECT RWVS FROM MovimientoCuenta WHERE idMovimientoCuenta = 1");
  sql("UPDATE MovimientoCuenta SET Cancelado = 61 WHERE idMovimientoCuenta = 1");
  EXPECT_EQ(texto("SELECT RWVS FROM MovimientoCuenta WHERE idMovimientoCuenta = 1").toInt(), sello.toInt() + 1);
  sql("INSERT INTO MovimientoCuenta (idCuenta, idCliente, Monto) VALUES ('CXCOBRAR', 'C1', -1)");
  EXPECT_EQ(texto("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta"), "9");
  sql("INSERT INTO PagosCuenta (idCliente, Monto) VALUES ('C1', 1)");
  EXPECT_EQ(texto("SELECT MAX(idPagoCuenta) FROM PagosCuenta"), "78");

  // The layout is a new database's.
  sql("DELETE FROM PagosCuentaRetenciones");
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
// start) finds everything in place and loses nothing, also with payments
// on file.
TEST_P(EsquemaCuentas, LaActualizacionCorreOtraVezSinPerderNada) {
  crearNueva();
  sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'CLIENTE 1')");
  sql("INSERT INTO MovimientoCuenta (idCuenta, idCliente, Monto, Cancelado, Valido, FechaUltimoPago) VALUES "
      "('CXCOBRAR', 'C1', -100, 40, 1, '2026-05-03 10:00:00')");
  sql("INSERT INTO PagosCuenta (idCliente, Monto, Valido) VALUES ('C1', 40, 1)");
  sql("INSERT INTO PagosCuenta_Detalle (idPagoCuenta, idMovimientoCuenta, MontoAPagar) VALUES (1, 1, 40)");
  sql("INSERT INTO PagosCuentaRetenciones (idPagoCuenta, Anulado) VALUES (1, 1)");
  const QStringList antes = estructura();
  sql("UPDATE Valores SET ValorLargo = 11 WHERE idVariable = 'DBVERSION'");
  actualizar();
  if (HasFatalFailure()) return;
  EXPECT_EQ(filas(QStringLiteral("SELECT M.idMovimientoCuenta, D.idPagoCuenta FROM MovimientoCuenta M JOIN "
                                 "PagosCuenta_Detalle D ON D.idMovimientoCuenta = M.idMovimientoCuenta WHERE "
                                 "M.FechaUltimoPago = '2026-05-03 10:00:00'")),
            QStringList{"1|1"});
  EXPECT_EQ(texto("SELECT Anulado FROM PagosCuentaRetenciones WHERE idPagoCuenta = 1").toInt(), 1);
  EXPECT_EQ(estructura(), antes);
}

// The tax rows of an account's note carry the document's sign, a debit
// note's positive and a credit note's negative. A database of the version
// before kept the ledger's: its notes' rows are turned over, those that
// already have their kind's sign (a sale's, a sale return's) are left, and
// a second run changes nothing.
TEST_P(EsquemaCuentas, LasFilasDeImpuestoDeLasNotasTomanElSignoDelDocumento) {
  crearNueva();
  if (HasFatalFailure()) return;
  sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'CLIENTE 1')");
  sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P1', 'PROVEEDOR 1')");
  const struct {
    const char* cuenta;
    const char* parte;
    const char* origen;
    int antes, despues;  // the sign of the rows
  } casos[] = {
      {"CXPAGAR", "P1", "NDEBITO", -1, 1},  {"CXPAGAR", "P1", "NCREDITO", 1, -1},
      {"CXCOBRAR", "C1", "NDVENTA", -1, 1}, {"CXCOBRAR", "C1", "NCVENTA", 1, -1},
      {"CXCOBRAR", "C1", "NCVENTA", -1, -1}, {"CXCOBRAR", "C1", "VENTA", 1, 1},
      {"CXPAGAR", "P1", "NDEBITO", 1, 1},
  };
  for (const auto& c : casos) {
    const bool proveedor = QLatin1String(c.cuenta) == QLatin1String("CXPAGAR");
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, %1, idOrigenMovimientoCuenta, Monto) VALUES "
                       "('%2', '%3', '%4', 232)")
            .arg(proveedor ? QStringLiteral("idProveedor") : QStringLiteral("idCliente"), QLatin1String(c.cuenta),
                 QLatin1String(c.parte), QLatin1String(c.origen)));
    const QString id = texto("SELECT MAX(idMovimientoCuenta) FROM MovimientoCuenta");
    // A general rate and an exempt part, with the tax's rounding.
    sql(QStringLiteral("INSERT INTO MovimientoCuenta_Impuestos (idMovimientoCuenta, idImpuesto, Alicuota, "
                       "BaseImponible, Exento, Impuesto, RedImpuesto) VALUES (%1, 'G', 0.16, %2, 0, %3, %4)")
            .arg(id)
            .arg(200 * c.antes)
            .arg(32 * c.antes)
            .arg(QStringLiteral("0.0040").prepend(c.antes < 0 ? QStringLiteral("-") : QString())));
    sql(QStringLiteral("INSERT INTO MovimientoCuenta_Impuestos (idMovimientoCuenta, idImpuesto, Alicuota, "
                       "BaseImponible, Exento, Impuesto) VALUES (%1, 'E', 0, 0, %2, 0)")
            .arg(id)
            .arg(10 * c.antes));
  }
  const QString consulta = QStringLiteral(
      "SELECT M.idOrigenMovimientoCuenta, I.BaseImponible, I.Exento, I.Impuesto, I.RedImpuesto FROM "
      "MovimientoCuenta_Impuestos I JOIN MovimientoCuenta M ON M.idMovimientoCuenta = I.idMovimientoCuenta "
      "ORDER BY I.idMovimientoCuenta_Impuesto");
  const auto esperadas = [&] {
    QStringList r;
    for (const auto& c : casos) {
      const QString o = QLatin1String(c.origen) + u'|';
      const QString m = c.despues < 0 ? QStringLiteral("-") : QString();
      r << o + m + QStringLiteral("200|0|") + m + QStringLiteral("32|") + m + QStringLiteral("0.004")
        << o + QStringLiteral("0|") + m + QStringLiteral("10|0|0");
    }
    return r;
  };
  const auto normal = [](QStringList f) {
    // The engines write a decimal as they please: 200, 200.0000.
    static const QRegularExpression ceros(QStringLiteral("(\\.\\d*?)0+(?=\\||$)"));
    static const QRegularExpression punto(QStringLiteral("\\.(?=\\||$)"));
    for (QString& x : f) x.replace(ceros, QStringLiteral("\\1")).replace(punto, QString());
    return f;
  };
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    sql("UPDATE Valores SET ValorLargo = 99 WHERE idVariable = 'DBVERSION'");
    actualizar();
    if (HasFatalFailure()) return;
    EXPECT_EQ(normal(filas(consulta)), esperadas());
  }
}

TEST_P(EsquemaCuentas, UnaBaseNuevaRechazaLoQueLasLlavesYLaReglaRechazan) {
  crearNueva();
  compruebaReglas();
}

TEST_P(EsquemaCuentas, UnaBaseActualizadaRechazaLoQueLasLlavesYLaReglaRechazan) {
  crearAnterior();
  if (HasFatalFailure() || HasFailure()) return;
  actualizar();
  if (HasFatalFailure()) return;
  compruebaReglas();
}

}  // namespace

VELMORA_EN_CADA_MOTOR(EsquemaCuentas);
