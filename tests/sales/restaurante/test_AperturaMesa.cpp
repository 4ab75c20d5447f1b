// Opening a table: the account and the table's claim are written together
// or not at all, the waiter who holds the table gets his own account back,
// another waiter is refused, a closed account frees its table, and of two
// stations opening one table at once exactly one gets it, on each engine.
#include <gtest/gtest.h>

#include <barrier>

#include "PruebaRestaurante.h"
#include "clsDB.h"
#include "restaurante/AperturaMesa.h"
#include "IdentificadoresReales.h"

class AperturaMesaPrueba : public PruebaRestaurante {
 protected:
  void SetUp() override {
    PruebaRestaurante::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ambiente("SALON", 2);
    mesa("M1", "SALON");
    mesa("M9", "SALON", false);
  }
  static AperturaMesa::Solicitud solicitud(const char* usuario, const char* m = "M1") {
    AperturaMesa::Solicitud s;
    s.Ambiente = QStringLiteral("SALON");
    s.Mesa = QString::fromLatin1(m);
    s.idUsuario = QString::fromLatin1(usuario);
    s.Estacion = reales::Estacion(1);
    return s;
  }
  int abiertas() {
    return cuantos(QStringLiteral("Ventas WHERE Mesa = 'M1' AND VentaRealizada = 0 AND Anulado = 0 AND Borrador = 1 "
                                  "AND PuntoDeVenta = 1"));
  }
};

TEST_P(AperturaMesaPrueba, AnAccountAndItsClaimAreWrittenTogetherAndTheHolderGetsHisAccountBack) {
  AperturaMesa::Resultado r;
  QString razon;
  ASSERT_TRUE(AperturaMesa::Abrir(db_, solicitud("MESERO1"), r, razon)) << razon.toStdString();
  EXPECT_FALSE(r.Existente);
  EXPECT_EQ(abiertas(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT idVenta FROM MesasOcupadas WHERE idMesa = 'M1'")).toInt(), r.idVenta);
  EXPECT_EQ(valor(QStringLiteral("SELECT idUsuario FROM Ventas WHERE idVenta = %1").arg(r.idVenta)).toString(),
            "MESERO1");
  EXPECT_EQ(db_.NivelTransaccion(), 0);

  AperturaMesa::Resultado otra;
  ASSERT_TRUE(AperturaMesa::Abrir(db_, solicitud("mesero1"), otra, razon)) << razon.toStdString();
  EXPECT_TRUE(otra.Existente);
  EXPECT_EQ(otra.idVenta, r.idVenta);

  AperturaMesa::Resultado ajena{77, true};
  EXPECT_FALSE(AperturaMesa::Abrir(db_, solicitud("MESERO2"), ajena, razon));
  EXPECT_EQ(razon, AperturaMesa::MensajeMesaOcupada(QStringLiteral("M1")));
  // Nothing is adopted from a refused opening.
  EXPECT_EQ(ajena.idVenta, 0);
  EXPECT_EQ(abiertas(), 1);

  // Once the account is completed the table is free again.
  sql(QStringLiteral("UPDATE Ventas SET VentaRealizada = 1 WHERE idVenta = %1").arg(r.idVenta));
  ASSERT_TRUE(AperturaMesa::Abrir(db_, solicitud("MESERO2"), ajena, razon)) << razon.toStdString();
  EXPECT_FALSE(ajena.Existente);
  EXPECT_NE(ajena.idVenta, r.idVenta);
  EXPECT_EQ(cuantos(QStringLiteral("MesasOcupadas")), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT idVenta FROM MesasOcupadas")).toInt(), ajena.idVenta);
}

// An open account stored at the table by another way (without a claim)
// holds the table too.
TEST_P(AperturaMesaPrueba, AnOpenAccountWithoutAClaimStillHoldsTheTable) {
  const int v = cuenta("SALON", "M1", "MESERO2");
  AperturaMesa::Resultado r;
  QString razon;
  EXPECT_FALSE(AperturaMesa::Abrir(db_, solicitud("MESERO1"), r, razon));
  ASSERT_TRUE(AperturaMesa::Abrir(db_, solicitud("MESERO2"), r, razon)) << razon.toStdString();
  EXPECT_TRUE(r.Existente);
  EXPECT_EQ(r.idVenta, v);
}

// A failure at each step leaves neither an account nor a claim.
TEST_P(AperturaMesaPrueba, AFailedOpeningLeavesNothing) {
  struct Caso {
    const char* nombre;
    AperturaMesa::Solicitud s;
  };
  AperturaMesa::Solicitud sinCliente = solicitud("MESERO1");
  sinCliente.idCliente = QStringLiteral("NOEXISTE");
  AperturaMesa::Solicitud sinMesero = solicitud("NADIE");
  AperturaMesa::Solicitud otroAmbiente = solicitud("MESERO1");
  otroAmbiente.Ambiente = QStringLiteral("BAR");
  const Caso casos[] = {
      {"inactive table", solicitud("MESERO1", "M9")},
      {"unknown table", solicitud("MESERO1", "M7")},
      {"table of another ambient", otroAmbiente},
      {"no table", solicitud("MESERO1", "")},
      {"unknown customer: the account is refused", sinCliente},
      {"unknown waiter: the account is refused", sinMesero},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    AperturaMesa::Resultado r;
    QString razon;
    EXPECT_FALSE(AperturaMesa::Abrir(db_, c.s, r, razon));
    EXPECT_FALSE(razon.isEmpty());
    EXPECT_EQ(r.idVenta, 0);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
    EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 0);
    EXPECT_EQ(cuantos(QStringLiteral("MesasOcupadas")), 0);
  }
}

// Two stations open the same free table at the same moment, many times:
// one account, one claim, and the other station told the table is taken.
TEST_P(AperturaMesaPrueba, TwoStationsOpeningOneTableAtOnceGiveOneAccount) {
  for (int vuelta = 0; vuelta < 5; ++vuelta) {
    SCOPED_TRACE(vuelta);
    sql(QStringLiteral("DELETE FROM MesasOcupadas"));
    sql(QStringLiteral("DELETE FROM Ventas"));
    std::barrier juntos(2);
    struct R {
      bool ok = false;
      AperturaMesa::Resultado r;
      QString razon;
    } res[2];
    EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
      const char* usuario = i == 0 ? "MESERO1" : "MESERO2";
      juntos.arrive_and_wait();
      res[i].ok = AperturaMesa::Abrir(otra, solicitud(usuario), res[i].r, res[i].razon);
    });
    EXPECT_EQ(int(res[0].ok) + int(res[1].ok), 1) << res[0].razon.toStdString() << " / " << res[1].razon.toStdString();
    const R& perdio = res[0].ok ? res[1] : res[0];
    EXPECT_EQ(perdio.razon, QStringLiteral("Esta mesa no se encuentra disponible"));
    EXPECT_EQ(abiertas(), 1);
    EXPECT_EQ(cuantos(QStringLiteral("MesasOcupadas")), 1);
    EXPECT_EQ(cuantos(QStringLiteral("Ventas")), 1);
  }
}

VELMORA_EN_CADA_MOTOR(AperturaMesaPrueba);
