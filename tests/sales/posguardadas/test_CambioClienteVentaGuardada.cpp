// The customer of a stored, completed sale changes only while no money
// moved for it, only over the row as it was read, with its event, all in
// one transaction; two stations changing it at once leave one change.
#include <barrier>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "MensajesGuionados.h"
#include "PruebaVentasPos.h"
#include "cambios/clsRegTS.h"
#include "clsRecordset.h"
#include "pos/CambioClienteVentaGuardada.h"

namespace {

using Resultado = CambioClienteVentaGuardada::Resultado;

class CambioCliente : public PruebaVentasPos {
 protected:
  void SetUp() override {
    PruebaVentasPos::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    id_ = venta({});
  }
  // The stamp a station reads with the sale.
  clsRegTS leido(qint32 idVenta) {
    clsRegTS s;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT RWVS FROM Ventas WHERE idVenta = %1").arg(idVenta)));
    s.CapturarTS(rs);
    return s;
  }
  int eventos() {
    return cuantos(QStringLiteral("Eventos WHERE NombreCorto = 'CCLV' AND CodigoRegistroNumerico = %1").arg(id_));
  }
  Instalado<ServiciosSeguridad, SeguridadPos> seguridad_;
  MensajesGuionados mensajes_;
  qint32 id_ = 0;
};

TEST_P(CambioCliente, TheCustomerChangesOnlyWhileNoMoneyMovedForTheSale) {
  struct Caso {
    const char* nombre;
    const char* antes;  // what happens to the sale after it was read
    bool conSello;
    bool fallarEvento;
    const char* nuevo;
    Resultado esperado;
  };
  const Caso casos[] = {
      {"nothing paid, nothing owed", "", true, false, "C2", Resultado::Cambiado},
      {"the same customer", "", true, false, "C1", Resultado::SinCambio},
      {"a cash movement of the sale",
       "INSERT INTO MovimientoCaja (idVenta, idCaja, idOperacionCaja, Monto) VALUES (%1, 'DEF', NULL, 5)", true,
       false, "C2", Resultado::TienePagos},
      {"an annulled cash movement still belongs to the old customer",
       "INSERT INTO MovimientoCaja (idVenta, idCaja, idOperacionCaja, Monto, Anulado) VALUES (%1, 'DEF', NULL, 5, 1)",
       true, false, "C2", Resultado::TienePagos},
      {"a receivable of the sale",
       "INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, CodigoOrigen, Monto) VALUES "
       "('CXCOBRAR', 'C1', 'VENTA', %1, -10)",
       true, false, "C2", Resultado::TieneCuentaPorCobrar},
      {"a credit note's receivable",
       "INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, CodigoOrigen, Monto) VALUES "
       "('CXCOBRAR', 'C1', 'NCVENTA', %1, 10)",
       true, false, "C2", Resultado::TieneCuentaPorCobrar},
      {"an account movement naming the sale",
       "INSERT INTO MovimientoCuenta (idCuenta, idCliente, idVenta, Monto) VALUES ('CXCOBRAR', 'C1', %1, -10)", true, false,
       "C2", Resultado::TieneCuentaPorCobrar},
      {"changed at another station since it was read", "UPDATE Ventas SET Notas = 'otra', RWVS = RWVS + 1 WHERE "
                                                       "idVenta = %1",
       true, false, "C2", Resultado::Conflicto},
      {"removed since it was read", "DELETE FROM Ventas WHERE idVenta = %1", true, false, "C2", Resultado::Conflicto},
      {"a stamp never read", "", false, false, "C2", Resultado::Conflicto},
      {"not completed", "", true, false, "C2", Resultado::NoRealizada},
      {"the event cannot be written", "", true, true, "C2", Resultado::Error},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Venta v;
    v.realizada = c.esperado != Resultado::NoRealizada;
    id_ = venta(v);
    const clsRegTS s = c.conSello ? leido(id_) : clsRegTS();
    if (*c.antes) sql(QString::fromUtf8(c.antes).arg(id_));
    const qint64 antes = sello(id_);
    seguridad_->fallarEvento = c.fallarEvento;
    qint64 nuevo = -1;
    QString anterior, motivo;
    const Resultado r =
        CambioClienteVentaGuardada(db_).Cambiar(id_, QString::fromLatin1(c.nuevo), s, nuevo, anterior, motivo);
    EXPECT_EQ(r, c.esperado);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    if (r == Resultado::Cambiado) {
      EXPECT_EQ(cliente(id_), "C2");
      EXPECT_EQ(sello(id_), antes + 1);
      EXPECT_EQ(nuevo, antes + 1);
      EXPECT_EQ(anterior, "C1");
      EXPECT_TRUE(motivo.isEmpty());
      EXPECT_EQ(eventos(), 1);
      EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Eventos WHERE CodigoRegistroNumerico = %1").arg(id_))
                    .toString(),
                QStringLiteral("Cambio de cliente de la venta %1 de C1 a C2").arg(id_));
      EXPECT_EQ(valor(QStringLiteral("SELECT PeligrosidadEvento FROM Eventos WHERE CodigoRegistroNumerico = %1")
                          .arg(id_))
                    .toInt(),
                1)
          << "the event is written inside the change's transaction";
    } else {
      // Nothing half-written: the row, its stamp and the log as they were.
      if (cuantos(QStringLiteral("Ventas WHERE idVenta = %1").arg(id_)) == 1) {
        EXPECT_EQ(cliente(id_), "C1");
        EXPECT_EQ(sello(id_), antes);
      }
      EXPECT_EQ(eventos(), 0);
      EXPECT_EQ(motivo.isEmpty(), r == Resultado::SinCambio);
    }
  }
}

// A statement that fails at any step (the read of the sale, the checks
// after the row was written) leaves the row as it was.
TEST_P(CambioCliente, AFailedStatementAtEachStepLeavesTheRowAsItWas) {
  for (const char* tabla : {"Ventas", "MovimientoCaja", "MovimientoCuenta"}) {
    SCOPED_TRACE(tabla);
    id_ = venta({});
    const clsRegTS s = leido(id_);
    const qint64 antes = sello(id_);
    sql(QStringLiteral("ALTER TABLE %1 RENAME TO %1Aparte").arg(QLatin1String(tabla)));
    qint64 nuevo = 0;
    QString anterior, motivo;
    EXPECT_EQ(CambioClienteVentaGuardada(db_).Cambiar(id_, QStringLiteral("C2"), s, nuevo, anterior, motivo),
              Resultado::Error);
    EXPECT_FALSE(motivo.isEmpty());
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    sql(QStringLiteral("ALTER TABLE %1Aparte RENAME TO %1").arg(QLatin1String(tabla)));
    EXPECT_EQ(cliente(id_), "C1");
    EXPECT_EQ(sello(id_), antes);
    EXPECT_EQ(eventos(), 0);
  }
}

// Two stations that read the same sale and give it different customers at
// once: one change is kept whole, the other refused as a conflict.
TEST_P(CambioCliente, TwoStationsAtOnceKeepOneChange) {
  for (int vuelta = 0; vuelta < 5; ++vuelta) {
    SCOPED_TRACE(vuelta);
    id_ = venta({});
    const clsRegTS s = leido(id_);
    const qint64 antes = sello(id_);
    std::barrier juntos(2);
    Resultado r[2] = {Resultado::Error, Resultado::Error};
    EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
      qint64 nuevo = 0;
      QString anterior, motivo;
      juntos.arrive_and_wait();
      r[i] = CambioClienteVentaGuardada(otra).Cambiar(id_, i == 0 ? QStringLiteral("C2") : QStringLiteral("C3"), s,
                                                      nuevo, anterior, motivo);
    });
    ASSERT_EQ(int(r[0] == Resultado::Cambiado) + int(r[1] == Resultado::Cambiado), 1);
    const int ganador = r[0] == Resultado::Cambiado ? 0 : 1;
    EXPECT_EQ(r[1 - ganador], Resultado::Conflicto);
    EXPECT_EQ(cliente(id_), ganador == 0 ? "C2" : "C3");
    EXPECT_EQ(sello(id_), antes + 1);
    EXPECT_EQ(eventos(), 1);
  }
}

// A station killed while it changes the customer, with the row and the
// event written but not committed, leaves the sale as it was; killed right
// after the commit, it leaves the whole change. Either way the sale can be
// changed again.
TEST_P(CambioCliente, AStationKilledMidChangeLeavesAllOrNothing) {
  for (const bool enTransaccion : {true, false}) {
    SCOPED_TRACE(enTransaccion ? "killed inside the transaction" : "killed after the commit");
    id_ = venta({});
    const clsRegTS s = leido(id_);
    const qint64 antes = sello(id_);
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      if (enTransaccion) seguridad_->despuesDelEvento = detenerse;
      qint64 nuevo = 0;
      QString anterior, motivo;
      CambioClienteVentaGuardada(db).Cambiar(id_, QStringLiteral("C2"), s, nuevo, anterior, motivo);
      detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    if (enTransaccion) {
      EXPECT_EQ(cliente(id_), "C1");
      EXPECT_EQ(sello(id_), antes);
      EXPECT_EQ(eventos(), 0);
    } else {
      EXPECT_EQ(cliente(id_), "C2");
      EXPECT_EQ(sello(id_), antes + 1);
      EXPECT_EQ(eventos(), 1);
    }
    // The row is not left locked by the dead station.
    qint64 nuevo = 0;
    QString anterior, motivo;
    EXPECT_EQ(CambioClienteVentaGuardada(db_).Cambiar(id_, QStringLiteral("C3"), leido(id_), nuevo, anterior, motivo),
              Resultado::Cambiado)
        << motivo.toStdString();
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CambioCliente);
