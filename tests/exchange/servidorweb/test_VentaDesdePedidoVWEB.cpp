// An order yields one sale: the claim and the link run in the sale's
// transaction, and of two stations, or of a station killed midway, one
// sale stands or none.
#include <chrono>
#include <thread>

#include "EstacionMatable.h"
#include "MensajesGuionados.h"
#include "PruebaPedidosVWEB.h"
#include "encabezado/EncabezadoVenta.h"
#include "servidorweb/VentaDesdePedidoVWEB.h"

namespace {

using Paso = VentaDesdePedidoVWEB::Paso;

class VentaDesdePedido : public PruebaPedidosVWEB {
 protected:
  void SetUp() override {
    PruebaPedidosVWEB::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    pedido(1, 10, "25");
  }
  // A stand-in of the sale's posting: the sale row, then the order's
  // companion, in one transaction; `despues` runs before the commit.
  static bool generar(clsDB& db, qint32 idVenta, QString& motivo, const std::function<bool(Paso)>& alPaso = {},
                      const std::function<void()>& despues = {}) {
    const auto companero = VentaDesdePedidoVWEB::CompaneroPosteo(1, QStringLiteral("ana"), alPaso);
    const clsDB::FinTransaccion fin = db.EjecutarTransaccion([&] {
      if (!db.EjecutarSQLParam(QStringLiteral("INSERT INTO Ventas (idVenta, GranTotal) VALUES (?, 25)"), nullptr,
                               {idVenta}))
        return false;
      EncabezadoVenta e;
      e.idVenta = idVenta;
      if (!companero(db, e, motivo)) return false;
      if (despues) despues();
      return true;
    });
    return fin == clsDB::FinTransaccion::Confirmada;
  }
  QStringList estado() {
    return filas(QStringLiteral("SELECT Procesado, COALESCE(ProcesadoPor, '-'), CASE WHEN ProcesadoFecha IS NULL THEN "
                                "0 ELSE 1 END FROM vwebCarritoPedidos WHERE idPedido = 1")) +
           filas(QStringLiteral("SELECT idPedido, idVenta FROM vwebCarritoPedidosVenta ORDER BY idVenta")) +
           filas(QStringLiteral("SELECT idVenta FROM Ventas ORDER BY idVenta"));
  }
  const QStringList libre{"0|-|0"};
};

TEST_P(VentaDesdePedido, LaVentaReclamaElPedidoYLoEnlaza) {
  bool procesado = true;
  ASSERT_TRUE(VentaDesdePedidoVWEB::PedidoProcesado(punto_, 1, procesado));
  EXPECT_FALSE(procesado);
  QString motivo;
  ASSERT_TRUE(generar(punto_, 700, motivo)) << motivo.toStdString();
  EXPECT_EQ(estado(), QStringList({"1|ana|1", "1|700", "700"}));
  EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM vwebCarritoPedidosVenta WHERE FechaCreacion IS NOT NULL")),
            QStringList({"1"}));
  ASSERT_TRUE(VentaDesdePedidoVWEB::PedidoProcesado(punto_, 1, procesado));
  EXPECT_TRUE(procesado);
}

TEST_P(VentaDesdePedido, UnPedidoProcesadoOAusenteSeRechazaSinEscribirNada) {
  QString motivo;
  ASSERT_TRUE(generar(punto_, 700, motivo));
  const QStringList antes = estado();
  EXPECT_FALSE(generar(punto_, 701, motivo));
  EXPECT_EQ(motivo, VentaDesdePedidoVWEB::MotivoProcesado(1));
  EXPECT_EQ(estado(), antes);
  // An order that is not there reads as processed, and its claim refuses.
  bool procesado = false;
  ASSERT_TRUE(VentaDesdePedidoVWEB::PedidoProcesado(punto_, 42, procesado));
  EXPECT_TRUE(procesado);
  EXPECT_FALSE(VentaDesdePedidoVWEB::RegistrarVentaDelPedido(punto_, 42, 702, QStringLiteral("ana"), motivo));
  EXPECT_EQ(motivo, VentaDesdePedidoVWEB::MotivoProcesado(42));
}

TEST_P(VentaDesdePedido, UnFalloEnCadaPasoDeshaceLaVentaEntera) {
  struct Caso {
    Paso paso;
    const char* motivo;
  };
  const Caso casos[] = {{Paso::Reclamo, "No se pudo marcar el pedido como procesado."},
                        {Paso::Enlace, "No se pudo enlazar la venta con el pedido."}};
  for (const Caso& c : casos) {
    QString motivo;
    EXPECT_FALSE(generar(punto_, 700, motivo, [&](Paso p) { return p != c.paso; }));
    EXPECT_EQ(motivo.toStdString(), c.motivo);
    EXPECT_EQ(estado(), libre) << c.motivo;
    EXPECT_EQ(punto_.NivelTransaccion(), 0);
  }
  // A link already there (the same sale twice) also rolls the claim back;
  // the database tells its refusal once the transaction has ended.
  sql(QStringLiteral("INSERT INTO vwebCarritoPedidosVenta (idPedido, idVenta) VALUES (1, 700)"));
  MensajesGuionados mensajes;
  QString motivo;
  EXPECT_FALSE(generar(punto_, 700, motivo));
  EXPECT_EQ(motivo.toStdString(), "No se pudo enlazar la venta con el pedido.");
  EXPECT_EQ(filas(QStringLiteral("SELECT Procesado FROM vwebCarritoPedidos")), QStringList({"0"}));
  EXPECT_EQ(filas(QStringLiteral("SELECT COUNT(*) FROM Ventas")), QStringList({"0"}));
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
}

TEST_P(VentaDesdePedido, DeDosEstacionesALaVezSoloUnaGeneraLaVenta) {
  std::atomic<int> ganadas{0};
  QString motivos[2];
  auto estacion = [&](int i) {
    enOtraConexion([&](clsDB& db) {
      // The first holds its claim a moment, so the other meets it.
      if (generar(db, 800 + i, motivos[i], {}, [&] {
            if (i == 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));
          }))
        ++ganadas;
    });
  };
  std::thread a(estacion, 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::thread b(estacion, 1);
  a.join();
  b.join();
  ASSERT_EQ(ganadas.load(), 1) << motivos[0].toStdString() << " / " << motivos[1].toStdString();
  const QStringList e = estado();
  ASSERT_EQ(e.size(), 3);
  EXPECT_EQ(e[0], QStringLiteral("1|ana|1"));
  // The loser's sale went with its claim.
  EXPECT_EQ(e[1], QStringLiteral("1|") + e[2]);
}

TEST_P(VentaDesdePedido, UnaEstacionMuertaEnCadaPasoNoDejaNadaYElPedidoSigueLibre) {
  // The station stands before the claim, before the link, and with both
  // written just before its commit.
  for (int donde = 0; donde < 3; ++donde) {
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB&, const std::function<void()>& detenerse) {
      enOtraConexion([&](clsDB& db) {
        QString motivo;
        generar(
            db, 900, motivo,
            [&](Paso p) {
              if (static_cast<int>(p) == donde) detenerse();
              return true;
            },
            [&] {
              if (donde == 2) detenerse();
            });
      });
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse()) << donde;
    EXPECT_EQ(estado(), libre) << donde;
  }
  QString motivo;
  ASSERT_TRUE(generar(punto_, 901, motivo)) << motivo.toStdString();
  EXPECT_EQ(estado(), QStringList({"1|ana|1", "1|901", "901"}));
}

VELMORA_EN_CADA_MOTOR(VentaDesdePedido);

}  // namespace
