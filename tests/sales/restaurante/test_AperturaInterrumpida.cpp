// A station killed (kill -9) while opening a table, at every step of the
// transaction and right after its commit, on each engine: after each kill
// the table has either a whole open account with its claim or neither, and
// the next waiter can still open it.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "EstacionMatable.h"
#include "PruebaRestaurante.h"
#include "clsDB.h"
#include "restaurante/AperturaMesa.h"

namespace {

using Paso = AperturaMesa::Paso;

class AperturaInterrumpida : public PruebaRestaurante {
 protected:
  void SetUp() override {
    PruebaRestaurante::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ambiente("SALON", 2);
    mesa("M1", "SALON");
  }
  static AperturaMesa::Solicitud solicitud() {
    AperturaMesa::Solicitud s;
    s.Ambiente = QStringLiteral("SALON");
    s.Mesa = QStringLiteral("M1");
    s.idUsuario = QStringLiteral("MESERO1");
    return s;
  }
  // A child opens the table on its own connection and stops for good at
  // step `donde` (telling the parent it is there), where it is killed.
  void matarEn(Paso donde) {
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      AperturaMesa::Resultado r;
      QString razon;
      AperturaMesa::Abrir(db, solicitud(), r, razon, [&](Paso x) {
        if (x == donde) detenerse();
      });
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
  }
};

TEST_P(AperturaInterrumpida, TheTableHasAWholeAccountOrNothing) {
  const Paso pasos[] = {Paso::Inicio, Paso::Mesa, Paso::Reclamos, Paso::Cuenta, Paso::Reclamo, Paso::Confirmado};
  const auto fin = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  int abiertas = 0;
  for (int i = 0; std::chrono::steady_clock::now() < fin; ++i) {
    const Paso donde = pasos[i % 6];
    SCOPED_TRACE(QStringLiteral("kill %1 at step %2").arg(i).arg(int(donde)).toStdString());
    matarEn(donde);
    if (HasFatalFailure()) return;
    if (donde == Paso::Confirmado) ++abiertas;
    EXPECT_EQ(cuantos(QStringLiteral("Ventas")), abiertas);
    EXPECT_EQ(cuantos(QStringLiteral("Ventas WHERE VentaRealizada = 0")), donde == Paso::Confirmado ? 1 : 0);
    EXPECT_EQ(cuantos(QStringLiteral("MesasOcupadas O INNER JOIN Ventas V ON V.idVenta = O.idVenta AND "
                                     "V.VentaRealizada = 0")),
              donde == Paso::Confirmado ? 1 : 0);
    // The account is closed, so the table is free for the next turn.
    sql(QStringLiteral("UPDATE Ventas SET VentaRealizada = 1"));
    if (HasFailure()) return;
  }
  AperturaMesa::Resultado r;
  QString razon;
  ASSERT_TRUE(AperturaMesa::Abrir(db_, solicitud(), r, razon)) << razon.toStdString();
  EXPECT_FALSE(r.Existente);
  EXPECT_EQ(cuantos(QStringLiteral("MesasOcupadas")), 1);
}

}  // namespace

VELMORA_EN_CADA_MOTOR(AperturaInterrumpida);
