// The sale's display calls reach the workstation's device services with
// their event type, and the idle screen waits for the caller's refresh.
#include <gtest/gtest.h>

#include <vector>

#include "ServicioPrestado.h"
#include "ServiciosPerifericos.h"
#include "servicios/VisorClientePerifericos.h"

namespace {

class PerifericosGrabados : public ServiciosPerifericos {
 public:
  struct Entrada {
    int tipo;
    QString texto;
    Monto monto, total, cantidad;
  };
  // Calls are kept in arrival order, so the test can match each index to the call that made it.
  std::vector<Entrada> entradas;
  std::vector<bool> reposos;
  int actualizaciones = 0;
  void EntradaPOS(int tipo, const QString& t, const Monto& m, const Monto& total, const Monto& c) override {
    entradas.push_back({tipo, t, m, total, c});
  }
  void VisorIdle(bool r) override { reposos.push_back(r); }
  void Actualizar() override { ++actualizaciones; }
};

}  // namespace

TEST(VisorClientePerifericos, CadaLlamadaConSuTipo) {
  PerifericosGrabados p;
  // The registry is handed the address of a local, so it has to be withdrawn before p leaves
  // scope.
  PrestarServicio<ServiciosPerifericos>(&p);
  VisorClientePerifericos v;
  v.EntradaItem(QStringLiteral("ARROZ"), Monto(7), Monto(14), Monto(2));
  v.EntradaPOS(3, QString(), Monto(5), Monto(), Monto(1));
  v.VisorIdle(true);
  // Withdrawn before the checks because a failing ASSERT_EQ returns at once and would leave the
  // registry pointing at a destroyed p.
  RegistroServicios::Retirar<ServiciosPerifericos>();

  ASSERT_EQ(p.entradas.size(), 2u);
  // EntradaItem takes no type from its caller and arrives as type 1, with 2 units at 7 making 14;
  // EntradaPOS passes on the 3 it was given.
  EXPECT_EQ(p.entradas[0].tipo, 1);
  EXPECT_EQ(p.entradas[0].texto, QStringLiteral("ARROZ"));
  EXPECT_EQ(p.entradas[0].monto, Monto(7));
  EXPECT_EQ(p.entradas[0].total, Monto(14));
  EXPECT_EQ(p.entradas[0].cantidad, Monto(2));
  EXPECT_EQ(p.entradas[1].tipo, 3);
  EXPECT_EQ(p.reposos, std::vector<bool>{true});
  EXPECT_EQ(p.actualizaciones, 0) << "the callers refresh the display themselves";
}
