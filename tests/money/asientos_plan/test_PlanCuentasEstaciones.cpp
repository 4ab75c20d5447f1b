// Two stations on each engine: while one records an account on a purchase
// in its open transaction, the other's removal of that account waits for
// it and then refuses, so no purchase is left naming an account that is
// gone; an account removed first cannot be recorded after. The same holds
// for a sub-account added under an account another station removes: no
// account is left hanging from one that is gone.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>

#include <atomic>
#include <thread>

#include "PruebaPlanCuentas.h"
#include "asientos/CuentaAnfitrion.h"
#include "asientos/PlanCuentas.h"

namespace {

class Estaciones : public PruebaPlanCuentas {};

TEST_P(Estaciones, LaEliminacionEsperaALaCompraQueRegistraLaCuenta) {
  const qint64 id = compra();
  std::atomic<int> paso{0};
  std::atomic<bool> registrada{false};
  // The other station works on a connection of its own thread.
  std::thread otra([&] {
    {
      clsDB b;
      b.Conexion(base().abrirOtraConexion());
      if (b.vBeginTrans()) {
        registrada = CuentaAnfitrion::Actualizar(b, CuentaAnfitrion::Tabla::Compras, id, QStringLiteral("DEF"),
                                                 QStringLiteral("1.01.002."), false);
        paso = 1;
        QThread::msleep(400);
        if (!b.vCommitTrans(false)) registrada = false;
      } else {
        paso = 1;
      }
      b.Conexion(QSqlDatabase());
    }
    paso = 2;
  });
  while (paso.load() == 0) QThread::msleep(5);
  PlanCuentas p(db_);
  const PlanCuentas::Resultado r = p.Eliminar(QStringLiteral("DEF"), QStringLiteral("1.01.002."));
  otra.join();
  ASSERT_TRUE(registrada.load());
  EXPECT_EQ(r, PlanCuentas::Resultado::EnUso) << p.UltimoError().toStdString();
  EXPECT_TRUE(cuentas().contains(QStringLiteral("1.01.002.=BANCOS")));
  EXPECT_EQ(valor(QStringLiteral("SELECT tcIdCuenta FROM Compras WHERE idCompra = %1").arg(id)).toString(),
            QStringLiteral("1.01.002."));
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(Estaciones, UnaCuentaEliminadaYaNoSeRegistra) {
  const qint64 id = compra();
  clsDB otra;
  otra.Conexion(base().abrirOtraConexion());
  ASSERT_EQ(PlanCuentas(db_).Eliminar(QStringLiteral("DEF"), QStringLiteral("1.01.002.")), PlanCuentas::Resultado::Hecho);
  EXPECT_FALSE(CuentaAnfitrion::Actualizar(otra, CuentaAnfitrion::Tabla::Compras, id, QStringLiteral("DEF"),
                                           QStringLiteral("1.01.002."), false));
  EXPECT_TRUE(valor(QStringLiteral("SELECT tcIdCuenta FROM Compras WHERE idCompra = %1").arg(id)).isNull());
  otra.Conexion(QSqlDatabase());
}

TEST_P(Estaciones, LaEliminacionEsperaALaSubcuentaQueSeAgregaDebajo) {
  std::atomic<int> paso{0};
  std::atomic<int> agregada{-1};
  std::thread otra([&] {
    {
      clsDB b;
      b.Conexion(base().abrirOtraConexion());
      if (b.vBeginTrans()) {
        agregada = static_cast<int>(
            PlanCuentas(b).Agregar(QStringLiteral("DEF"), QStringLiteral("1.02.001"), QStringLiteral("TERRENOS")));
        paso = 1;
        QThread::msleep(400);
        if (!b.vCommitTrans(false)) agregada = -2;
      } else {
        paso = 1;
      }
      b.Conexion(QSqlDatabase());
    }
    paso = 2;
  });
  while (paso.load() == 0) QThread::msleep(5);
  PlanCuentas p(db_);
  const PlanCuentas::Resultado r = p.Eliminar(QStringLiteral("DEF"), QStringLiteral("1.02."));
  otra.join();
  ASSERT_EQ(agregada.load(), static_cast<int>(PlanCuentas::Resultado::Hecho));
  EXPECT_EQ(r, PlanCuentas::Resultado::TieneSubcuentas) << p.UltimoError().toStdString();
  EXPECT_TRUE(cuentas().contains(QStringLiteral("1.02.=FIJO")));
  EXPECT_TRUE(cuentas().contains(QStringLiteral("1.02.001.=TERRENOS")));
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(Estaciones, BajoUnaCuentaEliminadaNoSeAgrega) {
  clsDB otra;
  otra.Conexion(base().abrirOtraConexion());
  ASSERT_EQ(PlanCuentas(db_).Eliminar(QStringLiteral("DEF"), QStringLiteral("1.02.")), PlanCuentas::Resultado::Hecho);
  PlanCuentas p(otra);
  EXPECT_EQ(p.Agregar(QStringLiteral("DEF"), QStringLiteral("1.02.001"), QStringLiteral("TERRENOS")),
            PlanCuentas::Resultado::SinCuentaPadre);
  EXPECT_FALSE(cuentas().contains(QStringLiteral("1.02.001.=TERRENOS")));
  otra.Conexion(QSqlDatabase());
}

VELMORA_EN_CADA_MOTOR(Estaciones);

}  // namespace
