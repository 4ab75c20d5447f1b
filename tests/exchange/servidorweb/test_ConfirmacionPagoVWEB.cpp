// Confirming a reported payment: the advance and the payment's claim are
// stored together; of two stations, or of a station killed midway, one
// credit stands or none.
#include <chrono>
#include <thread>

#include "EstacionMatable.h"
#include "PruebaPedidosVWEB.h"
#include "ServiciosCuentas.h"
#include "servidorweb/ConfirmacionPagoVWEB.h"

namespace {

using Estado = ConfirmacionPagoVWEB::Estado;

// A stand-in of the accounts' advance: its movement is a row of PagosCuenta
// (customer, amount, concept), written with the claim in one transaction
// on the station's connection. `antes` runs before the claim, `despues`
// before the commit.
class AdelantoDePrueba : public ServiciosCuentas {
 public:
  explicit AdelantoDePrueba(clsDB& db) : db_(db) {}
  // Runs insert, id lookup, claim and commit as one transaction body. Each false returned from the
  // body ends it without Confirmada, and the caller then gets an empty AdelantoCuenta.
  AdelantoCuenta AdelantoClienteVinculado(const QString& cliente, const Monto& monto, const QString& concepto,
                                          QWidget*, const DentroAdelanto& dentro) override {
    qint32 id = 0;
    const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
      if (!db_.EjecutarSQLParam(
              QStringLiteral("INSERT INTO PagosCuenta (idCliente, Monto, RealizadoPor) VALUES (?, ?, ?)"), nullptr,
              {cliente, monto.toString(), concepto}))
        return false;
      clsRecordset rs;
      // The new movement's number is read back as the highest id, inside the same transaction as
      // the insert, because the claim needs it before the commit.
      if (!db_.AbrirRs(rs, QStringLiteral("SELECT MAX(idPagoCuenta) FROM PagosCuenta")) || rs.Eof()) return false;
      id = rs.Valor(0).toInt();
      if (antes) antes();
      // The claim runs on the same connection as the insert, so refusing it here also takes back
      // the PagosCuenta row.
      if (!dentro(db_, id)) return false;
      if (despues) despues();
      return true;
    });
    // id is already set when the claim or the commit fails, so the result depends on how the
    // transaction ended and not on id.
    return fin == clsDB::FinTransaccion::Confirmada ? AdelantoCuenta{id, false} : AdelantoCuenta{};
  }
  // Optional hooks, both run with the transaction open: one that blocks keeps the movement written
  // but uncommitted.
  std::function<void()> antes, despues;

 private:
  clsDB& db_;
};

class ConfirmacionPago : public PruebaPedidosVWEB {
 protected:
  void SetUp() override {
    PruebaPedidosVWEB::SetUp();
    // A return inside the base SetUp leaves only that function, so a skipped or failed set-up has
    // to be noticed here before the tables are touched.
    if (IsSkipped() || HasFatalFailure()) return;
    puntoDe("P1", 10, "CA", "SA");
    pedido(1, 10);
    // Web user 77 has no point, unlike user 10 of order 1, so payment 5 below has no customer to
    // credit.
    pedido(2, 77);
    pago(1, 1, "TRF-9", "120.5");
    pago(2, 1, QVariant(), "3", true, -1);
    pago(3, 1, "X", "1", true, 1);
    pago(4, 1, "Y", "1", false, 0);
    pago(5, 2, "Z", "8");
  }
  // Prepares and records payment `id` of order 1 on a station.
  static Estado confirmar(clsDB& db, qint32 idPago, QString& motivo, AdelantoDePrueba* cuentas = nullptr,
                          qint32 idPedido = 1) {
    ConfirmacionPagoVWEB::Preparado p;
    const Estado e = ConfirmacionPagoVWEB::Preparar(db, idPedido, idPago, p);
    if (e != Estado::Listo) return e;
    // Built on the caller's connection, so that the movement and the claim fall in one
    // transaction.
    AdelantoDePrueba propias(db);
    const AdelantoCuenta r = ConfirmacionPagoVWEB::Registrar(cuentas ? *cuentas : propias, p, nullptr, motivo);
    // An advance that was not saved is reported as YaConfirmado whatever stopped it; the text left
    // in motivo tells more.
    return r.Guardado() ? Estado::Listo : Estado::YaConfirmado;
  }
  // Each credit as "movement|customer|amount|concept".
  QStringList creditos() {
    QStringList r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(QStringLiteral("SELECT idPagoCuenta, idCliente, Monto, RealizadoPor FROM PagosCuenta ORDER BY 1")));
    // Amounts pass through Monto so that they compare in one written form. An unreadable amount
    // shows as -1 and fails the comparison.
    while (q.next())
      r << q.value(0).toString() + u'|' + q.value(1).toString() + u'|' +
               Monto::desdeVariant(q.value(2)).value_or(Monto(-1)).toString() + u'|' + q.value(3).toString();
    return r;
  }
  // Gives "confirmed|movement|dated" for one payment, with a Null flag as -1 and a Null movement
  // as 0. The date is reduced to 0 or 1 because its value changes with each run: "1|2|1" is
  // confirmed, by movement 2, with a date.
  QStringList marca(int idPago) {
    return filas(QStringLiteral("SELECT COALESCE(Confirmado, -1), COALESCE(idMovimientoCuenta, 0), CASE WHEN "
                                "FechaConfirmacion IS NULL THEN 0 ELSE 1 END FROM vwebCarritoPedidosPago WHERE "
                                "idPago = %1")
                     .arg(idPago));
  }
};

TEST_P(ConfirmacionPago, CadaPagoSeConfirmaOSeRechazaPorSuMotivo) {
  struct Caso {
    int pedido, pago;
    Estado estado;
  };
  // Pending (Null counts as unconfirmed), confirmed, inactive, missing,
  // and an order without point.
  const Caso casos[] = {{1, 1, Estado::Listo},        {1, 2, Estado::Listo},        {1, 3, Estado::YaConfirmado},
                        {1, 4, Estado::YaConfirmado}, {1, 99, Estado::YaConfirmado}, {2, 5, Estado::SinCliente}};
  // The cases share one database and run in order, so payment 1 takes movement 1 and payment 2
  // takes movement 2.
  for (const Caso& c : casos) {
    QString motivo;
    EXPECT_EQ(confirmar(punto_, c.pago, motivo, nullptr, c.pedido), c.estado) << c.pago;
  }
  // Two credits for six cases: the refused ones leave no row. Payment 2 has no reference, hence
  // the gap after PAGO.
  EXPECT_EQ(creditos(), QStringList({"1|CA|120.5|PAGO TRF-9, PEDIDO: 1 FECHA: 05/03/2026",
                                     "2|CA|3|PAGO , PEDIDO: 1 FECHA: 05/03/2026"}));
  EXPECT_EQ(marca(1), QStringList({"1|1|1"}));
  EXPECT_EQ(marca(2), QStringList({"1|2|1"}));
  EXPECT_EQ(marca(5), QStringList({"0|0|0"}));
  EXPECT_EQ(ConfirmacionPagoVWEB::MotivoSinDatos(7).toStdString(),
            "No se pudo recuperar los datos del pago 7. Favor verifique e intente nuevamente");
}

TEST_P(ConfirmacionPago, UnPagoConfirmadoOApagadoEntreTantoDeshaceElCredito) {
  struct Caso {
    const char* cambio;
  };
  // Another station, or the portal, changes the payment between the checks
  // and the claim.
  const Caso casos[] = {{"UPDATE vwebCarritoPedidosPago SET Confirmado = 1 WHERE idPago = 1"},
                        {"UPDATE vwebCarritoPedidosPago SET Activo = 0 WHERE idPago = 1"},
                        {"DELETE FROM vwebCarritoPedidosPago WHERE idPago = 1"}};
  for (const Caso& c : casos) {
    ConfirmacionPagoVWEB::Preparado p;
    // The checks pass on the unchanged payment, so only the claim inside Registrar can notice the
    // change made next.
    ASSERT_EQ(ConfirmacionPagoVWEB::Preparar(punto_, 1, 1, p), Estado::Listo);
    sql(QString::fromUtf8(c.cambio));
    AdelantoDePrueba cuentas(punto_);
    QString motivo;
    EXPECT_FALSE(ConfirmacionPagoVWEB::Registrar(cuentas, p, nullptr, motivo).Guardado()) << c.cambio;
    EXPECT_EQ(motivo, ConfirmacionPagoVWEB::MotivoYaConfirmado());
    EXPECT_TRUE(creditos().isEmpty()) << c.cambio;
    // The rollback must also close the transaction, as the next case uses the same connection.
    EXPECT_EQ(punto_.NivelTransaccion(), 0);
    // Each change spoils the row in its own way, so it is replaced by a fresh pending one; after
    // the DELETE case there is nothing left to remove.
    sql(QStringLiteral("DELETE FROM vwebCarritoPedidosPago WHERE idPago = 1"));
    pago(1, 1, "TRF-9", "120.5");
  }
}

TEST_P(ConfirmacionPago, DeDosEstacionesALaVezSoloUnaAcreditaElPago) {
  std::atomic<int> acreditadas{0};
  auto estacion = [&](int i) {
    enOtraConexion([&](clsDB& db) {
      AdelantoDePrueba cuentas(db);
      // Station 0 holds its movement and claim uncommitted for 300 ms. Station 1 starts about 50
      // ms later, so it is meant to reach its own claim while that transaction is still open.
      if (i == 0) cuentas.despues = [] { std::this_thread::sleep_for(std::chrono::milliseconds(300)); };
      ConfirmacionPagoVWEB::Preparado p;
      ASSERT_EQ(ConfirmacionPagoVWEB::Preparar(db, 1, 1, p), Estado::Listo);
      QString motivo;
      if (ConfirmacionPagoVWEB::Registrar(cuentas, p, nullptr, motivo).Guardado()) ++acreditadas;
    });
  };
  // Both stations pass their checks before either claims.
  std::thread a(estacion, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::thread b(estacion, 1);
  a.join();
  b.join();
  EXPECT_EQ(acreditadas.load(), 1);
  const QStringList c = creditos();
  ASSERT_EQ(c.size(), 1);
  // The movement number is taken from the surviving credit instead of being fixed at 1, since the
  // insert rolled back may have used up a number.
  EXPECT_EQ(marca(1), QStringList({QStringLiteral("1|") + c[0].section(u'|', 0, 0) + QStringLiteral("|1")}));
}

TEST_P(ConfirmacionPago, UnaEstacionMuertaEnCadaPasoNoDejaCreditoYElPagoSiguePendiente) {
  // The station stands with its movement written and the claim to come,
  // then with both written before the commit.
  for (int donde = 0; donde < 2; ++donde) {
    // A new station for each stop, since the previous one was killed.
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB&, const std::function<void()>& detenerse) {
      enOtraConexion([&](clsDB& db) {
        AdelantoDePrueba cuentas(db);
        (donde == 0 ? cuentas.antes : cuentas.despues) = detenerse;
        QString motivo;
        confirmar(db, 1, motivo, &cuentas);
      });
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse()) << donde;
    EXPECT_TRUE(creditos().isEmpty()) << donde;
    EXPECT_EQ(marca(1), QStringList({"0|0|0"})) << donde;
  }
  // After both deaths the same payment goes through on a live station, so neither a lock nor a
  // half-written mark was left behind.
  QString motivo;
  EXPECT_EQ(confirmar(punto_, 1, motivo), Estado::Listo) << motivo.toStdString();
  EXPECT_EQ(creditos().size(), 1);
}

VELMORA_EN_CADA_MOTOR(ConfirmacionPago);

}  // namespace
