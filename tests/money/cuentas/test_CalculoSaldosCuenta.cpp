// The cached balances on each engine: the ageing bands around the cut-off
// day, what never counts (not valid, settled, another company, branch or
// account), a first recomputation that inserts and a second that updates,
// sums that doubles get wrong, two stations recomputing the same party at
// once, the refresh of every party in batches, and the marks.
#include <gtest/gtest.h>

#include <atomic>

#include "EstacionEnHilo.h"
#include "PruebaLibro.h"
#include "cuentas/CalculoSaldosCuenta.h"
#include "cuentas/IAvanceSaldos.h"
#include "cuentas/SaldosCuentasLibro.h"
#include "cuentas/RefrescoSaldosCuentas.h"
#include "clsSentenciaPreparada.h"

namespace {

class Saldos : public PruebaLibro {
 protected:
  // The cut-off of every case: 10 May at 15:30.
  const QDateTime corte_{QDate(2026, 5, 10), QTime(15, 30)};

  qint32 deuda(const char* cliente, const char* monto, const QString& vencimiento, const char* extra = nullptr,
               const char* valoresExtra = nullptr) {
    QString columnas = QStringLiteral("idCuenta, idCliente, Monto, Valido, Vencimiento");
    QString valores = QStringLiteral("'CXCOBRAR', '%1', %2, 1, %3")
                          .arg(QLatin1String(cliente), QLatin1String(monto),
                               vencimiento.isEmpty() ? QStringLiteral("NULL") : u'\'' + vencimiento + u'\'');
    if (extra) {
      columnas += QStringLiteral(", ") + QLatin1String(extra);
      valores += QStringLiteral(", ") + QLatin1String(valoresExtra);
    }
    return movimiento(columnas, valores);
  }
  // A cached row as "pending|overdue|30|60|90|last payment|HayQueActualizar".
  QString fila(const char* tabla, const char* id) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT SaldoPendiente, SaldoVencido, SaldoVencido30, SaldoVencido60, "
                                      "SaldoVencido90, FechaUltimoPago, HayQueActualizar FROM %1 WHERE id = '%2'")
                           .arg(QLatin1String(tabla), QLatin1String(id))))
        << q.lastError().text().toStdString();
    if (!q.next()) return QStringLiteral("none");
    QStringList r;
    for (int i = 0; i < 5; ++i) r << Monto::desdeVariant(q.value(i)).value_or(Monto::minimo()).toStringFijo();
    r << (q.value(5).isNull() ? QStringLiteral("NULL") : q.value(5).toDateTime().toString(QStringLiteral("yyyy-MM-dd")));
    r << QString::number(q.value(6).toInt());
    return r.join(u'|');
  }
};

// With the cut-off on 10 May: due on 10 May at any hour is pending, 9 May
// overdue in the 30-day band, 10 April (30 days before) still in it, 9
// April in the 60-day band, 11 March (60 days before) still in it, 10
// March in the band named 90; no due date is pending.
TEST_P(Saldos, LasBandasDeAntiguedadAlrededorDelDiaDeCorte) {
  struct Caso {
    const char* vence;
    const char* monto;  // a power of two each, to tell them apart
    const char* banda;  // P pending, 30, 60, 90
  } casos[] = {
      {"2026-05-10 23:59:59", "-1", "P"}, {"2026-05-10 00:00:00", "-2", "P"},  {"2026-05-09 23:59:59", "-4", "30"},
      {"2026-04-10 00:00:00", "-8", "30"}, {"2026-04-09 23:59:59", "-16", "60"}, {"2026-03-11 00:00:00", "-32", "60"},
      {"2026-03-10 23:59:59", "-64", "90"}, {"", "-128", "P"},                   {"2025-01-01 00:00:00", "-256", "90"},
  };
  for (const Caso& c : casos) deuda("C1", c.monto, QString::fromLatin1(c.vence));
  CalculoSaldosCuenta calculo(db_, sesion());
  const auto s = calculo.Calcular(ClaseCuenta::Cobrar, corte_, QStringLiteral("C1"));
  ASSERT_TRUE(s);
  Monto p, b30, b60, b90;
  for (const Caso& c : casos) {
    const Monto m = -*Monto::leerInvariante(QString::fromLatin1(c.monto));
    const QString banda = QLatin1String(c.banda);
    (banda == u"P" ? p : banda == u"30" ? b30 : banda == u"60" ? b60 : b90) += m;
  }
  EXPECT_EQ(s->Pendiente, p);
  EXPECT_EQ(s->Vencido30, b30);
  EXPECT_EQ(s->Vencido60, b60);
  EXPECT_EQ(s->Vencido90, b90);
  EXPECT_EQ(s->Vencido, b30 + b60 + b90);
  EXPECT_EQ(s->Total(), Monto(511));
}

// Only what is valid, open, of the account and of the session's company
// and branch counts; an open credit lowers the balance; the last payment
// is the latest of the open movements, by date.
TEST_P(Saldos, LoQueNoCuentaNuncaSeSuma) {
  deuda("C1", "-100", "2026-06-01 00:00:00", "Cancelado, FechaUltimoPago", "30, '2026-05-02 09:00:00'");
  deuda("C1", "-40", "2026-06-01 00:00:00", "Cancelado, FechaUltimoPago", "40, '2026-05-09 10:00:00'");  // settled
  deuda("C1", "25", "2026-06-01 00:00:00");                                  // an open credit note
  movimiento(QStringLiteral("idCuenta, idCliente, Monto, Valido, Vencimiento"),
             QStringLiteral("'CXCOBRAR', 'C1', -500, 0, '2026-06-01 00:00:00'"));  // not valid
  sql("INSERT INTO MovimientoCuenta (idCuenta, idCliente, Monto, Valido, Vencimiento, idCompania, idSedeCompania) "
      "VALUES ('CXCOBRAR', 'C1', -700, 1, '2026-06-01 00:00:00', 'OTRA', 'DEF'), "
      "('CXCOBRAR', 'C1', -900, 1, '2026-06-01 00:00:00', 'DEF', 'OTRA')");
  movimiento(QStringLiteral("idCuenta, idCliente, idPersonal, Monto, Valido"), QStringLiteral("'PERSONAL', 'C1', 'E1', -300, 1"));
  CalculoSaldosCuenta calculo(db_, sesion());
  ASSERT_TRUE(calculo.CalcularSaldos(ClaseCuenta::Cobrar, corte_, QStringLiteral("C1")));
  EXPECT_EQ(fila("SaldosClientes", "C1"), "45.0000|0.0000|0.0000|0.0000|0.0000|2026-05-02|0");

  // Everything settled: a row of zeros without a last payment.
  sql("UPDATE MovimientoCuenta SET Cancelado = -Monto WHERE idCliente = 'C1'");
  ASSERT_TRUE(calculo.CalcularSaldos(ClaseCuenta::Cobrar, corte_, QStringLiteral("C1")));
  EXPECT_EQ(fila("SaldosClientes", "C1"), "0.0000|0.0000|0.0000|0.0000|0.0000|NULL|0");
}

// The first recomputation inserts the row, the second updates it: both
// stamp the cut-off and leave HayQueActualizar False; never a second row.
TEST_P(Saldos, PrimeroInsertaLuegoActualizaYSiempreSellaElCorte) {
  movimiento(QStringLiteral("idCuenta, idProveedor, Monto, Valido, Vencimiento"),
             QStringLiteral("'CXPAGAR', 'P1', -10, 1, '2026-05-01 00:00:00'"));
  CalculoSaldosCuenta calculo(db_, sesion());
  ASSERT_TRUE(calculo.CalcularSaldos(ClaseCuenta::Pagar, corte_, QStringLiteral("P1")));
  EXPECT_EQ(fila("SaldosProveedores", "P1"), "0.0000|10.0000|10.0000|0.0000|0.0000|NULL|0");
  EXPECT_EQ(texto("SELECT COUNT(*) FROM SaldosProveedores WHERE Actualizado = '2026-05-10 15:30:00'"), "1");
  sql("UPDATE SaldosProveedores SET HayQueActualizar = 1");
  movimiento(QStringLiteral("idCuenta, idProveedor, Monto, Valido, Vencimiento"),
             QStringLiteral("'CXPAGAR', 'P1', -5, 1, '2026-05-30 00:00:00'"));
  ASSERT_TRUE(calculo.CalcularSaldos(ClaseCuenta::Pagar, corte_.addDays(1), QStringLiteral("P1")));
  EXPECT_EQ(fila("SaldosProveedores", "P1"), "5.0000|10.0000|10.0000|0.0000|0.0000|NULL|0");
  EXPECT_EQ(texto("SELECT COUNT(*) FROM SaldosProveedores"), "1");
  EXPECT_EQ(texto("SELECT COUNT(*) FROM SaldosProveedores WHERE Actualizado = '2026-05-11 15:30:00'"), "1");
  // A query that cannot run writes nothing and says so.
  sql("ALTER TABLE MovimientoCuenta RENAME TO MovimientoCuentaFuera");
  EXPECT_FALSE(calculo.CalcularSaldos(ClaseCuenta::Pagar, corte_.addDays(2), QStringLiteral("P1")));
  sql("ALTER TABLE MovimientoCuentaFuera RENAME TO MovimientoCuenta");
  EXPECT_EQ(texto("SELECT COUNT(*) FROM SaldosProveedores WHERE Actualizado = '2026-05-11 15:30:00'"), "1");
}

// A thousand debts of 12,345,678,901.2345: summed as doubles the total is
// off by more than a ten-thousandth; the balance is exact.
TEST_P(Saldos, UnaSumaQueLosDoblesErranSaleExacta) {
  ASSERT_TRUE(db_.vBeginTrans());
  auto insertar = db_.Preparar(QStringLiteral(
      "INSERT INTO MovimientoCuenta (idCuenta, idCliente, Monto, Valido, Vencimiento, idCompania, idSedeCompania) "
      "VALUES ('CXCOBRAR', 'C2', ?, 1, ?, 'DEF', 'DEF')"));
  ASSERT_TRUE(insertar);
  for (int i = 0; i < 1000; ++i)
    ASSERT_TRUE(insertar->Ejecutar({QStringLiteral("-12345678901.2345"),
                                    i % 2 ? QStringLiteral("2026-06-01 00:00:00") : QStringLiteral("2026-04-20 00:00:00")}));
  ASSERT_TRUE(db_.vCommitTrans());
  if (motor() == MotorPrueba::SQLite) {
    // The fault is real here: the engine's own sum, rounded, is wrong.
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCuenta WHERE idCliente = 'C2'")) && q.next());
    EXPECT_NE(QString::number(q.value(0).toDouble(), 'f', 4), QStringLiteral("-12345678901234.5000"));
  }
  CalculoSaldosCuenta calculo(db_, sesion());
  ASSERT_TRUE(calculo.CalcularSaldos(ClaseCuenta::Cobrar, corte_, QStringLiteral("C2")));
  EXPECT_EQ(fila("SaldosClientes", "C2"),
            "6172839450617.2500|6172839450617.2500|6172839450617.2500|0.0000|0.0000|NULL|0");
}

// Two stations recompute the same party at the same moment, many times:
// both succeed, there is one row, and its sums are right.
TEST_P(Saldos, DosEstacionesRecalculanElMismoClienteALaVez) {
  deuda("C1", "-70.25", "2026-05-01 00:00:00");
  deuda("C1", "-29.75", "2026-06-01 00:00:00");
  for (int vuelta = 0; vuelta < 10; ++vuelta) {
    sql("DELETE FROM SaldosClientes");
    std::atomic<int> bien{0};
    std::atomic<int> listas{0};
    EstacionesALaVez(base(), 2, [&](int, clsDB& estacion) {
      CalculoSaldosCuenta calculo(estacion, sesion());
      ++listas;
      while (listas.load() < 2) std::this_thread::yield();
      if (calculo.CalcularSaldos(ClaseCuenta::Cobrar, corte_, QStringLiteral("C1"))) ++bien;
    });
    EXPECT_EQ(bien.load(), 2);
    EXPECT_EQ(texto("SELECT COUNT(*) FROM SaldosClientes"), "1");
    EXPECT_EQ(fila("SaldosClientes", "C1"), "29.7500|70.2500|70.2500|0.0000|0.0000|NULL|0");
  }
}

struct Bitacora : IAvanceSaldos {
  QStringList lineas;
  int ultimo = -1, total = -1;
  void Titulo(const QString& t) override { lineas << QStringLiteral("titulo ") + t; }
  void Paso(const QString& t) override { lineas << QStringLiteral("paso ") + t; }
  void Progreso(int h, int t) override {
    ultimo = h;
    total = t;
  }
  void Registro(const QString& t) override {
    lineas << QStringLiteral("log ") + t + QStringLiteral(" %1/%2").arg(ultimo).arg(total);
  }
};

// Every party with a movement, in batches: customers, suppliers, staff,
// each step logged; a party without movements keeps its old row.
TEST_P(Saldos, ElRefrescoDeTodosLosSaldosPorLotes) {
  ASSERT_TRUE(db_.vBeginTrans());
  auto cliente = db_.Preparar(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES (?, ?)"));
  auto mov = db_.Preparar(QStringLiteral(
      "INSERT INTO MovimientoCuenta (idCuenta, idCliente, Monto, Valido, Vencimiento, idCompania, idSedeCompania) "
      "VALUES ('CXCOBRAR', ?, ?, 1, '2026-06-01 00:00:00', 'DEF', 'DEF')"));
  const int n = CalculoSaldosCuenta::kLote * 2 + 17;
  for (int i = 0; i < n; ++i) {
    const QString c = QStringLiteral("K%1").arg(i, 4, 10, QLatin1Char('0'));
    ASSERT_TRUE(cliente->Ejecutar({c, c}));
    ASSERT_TRUE(mov->Ejecutar({c, QStringLiteral("-%1.5").arg(i)}));
  }
  ASSERT_TRUE(db_.vCommitTrans());
  movimiento(QStringLiteral("idCuenta, idProveedor, Monto, Valido, Vencimiento"),
             QStringLiteral("'CXPAGAR', 'P1', -3, 1, '2026-01-01 00:00:00'"));
  // A seller named on a sale: a row of zeros among the staff.
  movimiento(QStringLiteral("idCuenta, idCliente, idPersonal, Monto, Valido, Vencimiento"),
             QStringLiteral("'CXCOBRAR', 'C1', 'E1', -1, 1, '2026-06-01 00:00:00'"));
  sql("INSERT INTO SaldosClientes (id, idCompania, idSedeCompania, SaldoPendiente) VALUES ('C2', 'DEF', 'DEF', 9)");

  Bitacora r;
  RefrescoSaldosCuentas refresco(db_, sesion());
  EXPECT_TRUE(refresco.Ejecutar(&r));
  EXPECT_EQ(r.lineas, (QStringList{"titulo Actualizando Saldos", "paso Actualizar Saldos Clientes...",
                                   QStringLiteral("log OK %1/%1").arg(n + 1), "paso Actualizar Saldos Proveedores...",
                                   "log OK 1/1", "paso Actualizar Saldos Personal...", "log OK 1/1"}));
  EXPECT_EQ(texto("SELECT COUNT(*) FROM SaldosClientes"), QString::number(n + 2));
  EXPECT_EQ(fila("SaldosClientes", "K0413"), "413.5000|0.0000|0.0000|0.0000|0.0000|NULL|0");
  EXPECT_EQ(fila("SaldosClientes", "C2"), "9.0000|0.0000|0.0000|0.0000|0.0000|NULL|0");
  EXPECT_EQ(fila("SaldosProveedores", "P1"), "0.0000|3.0000|0.0000|0.0000|3.0000|NULL|0");
  EXPECT_EQ(fila("SaldosPersonal", "E1"), "0.0000|0.0000|0.0000|0.0000|0.0000|NULL|0");
  EXPECT_EQ(texto("SELECT COUNT(*) FROM SaldosClientes WHERE Actualizado = '2026-05-10 15:30:00'"),
            QString::number(n + 1));

  // A step whose rows cannot be written says so, and the refresh fails.
  sql("ALTER TABLE SaldosPersonal RENAME TO SaldosPersonalFuera");
  Bitacora r2;
  EXPECT_FALSE(refresco.Ejecutar(&r2));
  EXPECT_TRUE(r2.lineas.last().startsWith(QStringLiteral("log ERROR"))) << r2.lineas.last().toStdString();
  sql("ALTER TABLE SaldosPersonalFuera RENAME TO SaldosPersonal");
}

// The mark of a party whose movements changed: set once, and a second mark
// leaves the party's row (and its stamp) as it is.
TEST_P(Saldos, LaMarcaDeUnaParteSePoneUnaVez) {
  SaldosCuentasLibro marcas([this] { return &db_; }, [this] { return sesion(); });
  struct Caso {
    ClaseCuenta clase;
    const char* tabla;
    const char* columna;
    const char* codigo;
  } casos[] = {{ClaseCuenta::Cobrar, "Clientes", "idCliente", "C1"},
               {ClaseCuenta::Pagar, "Proveedores", "idProveedor", "P1"},
               {ClaseCuenta::Personal, "Personal", "idPersonal", "E1"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tabla);
    const QString donde = QStringLiteral(" FROM %1 WHERE %2 = '%3'").arg(QLatin1String(c.tabla), QLatin1String(c.columna),
                                                                        QLatin1String(c.codigo));
    EXPECT_EQ(texto(QStringLiteral("SELECT HayQueActualizarSaldo") + donde).toInt(), 0);
    EXPECT_TRUE(marcas.Marcar(c.clase, QLatin1String(c.codigo)));
    EXPECT_EQ(texto(QStringLiteral("SELECT HayQueActualizarSaldo") + donde).toInt(), 1);
    if (QString::fromLatin1(c.tabla) == u"Clientes") {
      const QString sello = texto(QStringLiteral("SELECT RWVS") + donde);
      EXPECT_TRUE(marcas.Marcar(c.clase, QLatin1String(c.codigo)));
      EXPECT_EQ(texto(QStringLiteral("SELECT RWVS") + donde), sello);
    }
  }
  EXPECT_FALSE(SaldosCuentasLibro([] { return nullptr; }, {}).Marcar(ClaseCuenta::Cobrar, QStringLiteral("C1")));
}

// The per-party recomputation that the postings reach through the seam:
// as of the session's clock, for the party of each account.
TEST_P(Saldos, LaActualizacionDeUnaParteUsaElRelojDelServidor) {
  deuda("C1", "-12.5", "2026-05-01 00:00:00");
  movimiento(QStringLiteral("idCuenta, idPersonal, Monto, Valido, Vencimiento"),
             QStringLiteral("'PERSONAL', 'E1', 7, 1, '2026-05-01 00:00:00'"));
  std::shared_ptr<SaldosCuentas> saldos =
      std::make_shared<SaldosCuentasLibro>([this] { return &db_; }, [this] { return sesion(corte_.addDays(30)); });
  EXPECT_TRUE(saldos->ActualizarSaldoCliente(QStringLiteral("C1")));
  EXPECT_TRUE(saldos->ActualizarSaldoPersonal(QStringLiteral("E1")));
  EXPECT_TRUE(saldos->ActualizarSaldoProveedor(QStringLiteral("P1")));
  EXPECT_EQ(fila("SaldosClientes", "C1"), "0.0000|12.5000|0.0000|12.5000|0.0000|NULL|0");
  EXPECT_EQ(fila("SaldosPersonal", "E1"), "0.0000|-7.0000|0.0000|-7.0000|0.0000|NULL|0");
  EXPECT_EQ(fila("SaldosProveedores", "P1"), "0.0000|0.0000|0.0000|0.0000|0.0000|NULL|0");
  EXPECT_EQ(texto("SELECT COUNT(*) FROM SaldosClientes WHERE Actualizado = '2026-06-09 15:30:00'"), "1");
  // Unattended, the refresh of every balance tells nobody and succeeds.
  EXPECT_TRUE(RefrescoSaldosCuentas(db_, sesion()).Ejecutar(nullptr));
}

VELMORA_EN_CADA_MOTOR(Saldos);

}  // namespace
