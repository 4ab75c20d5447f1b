// The customer's advance that other windows ask of the accounts reaches
// the accounts' side of an advance with the customer, the amount and the
// concept; the refresh of balances stays with what was installed before.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "RegistroServicios.h"
#include "ServiciosCuentas.h"
#include "anticipos/ICuentasAnticipo.h"
#include "anticipos/ServiciosCuentasAnticipo.h"

namespace {

// Checks that ServiciosCuentasAnticipo sends a customer's advance to the ICuentasAnticipo it was
// given and passes the refresh of balances on to the earlier services. It is installed in
// RegistroServicios and called through Servicio, as a window would reach it. The test keeps its
// own shared pointers to both recorders, so they can still be read once the service is withdrawn.
struct CuentasGrabadas : ICuentasAnticipo {
  std::vector<QString> llamadas;
  AdelantoCuenta AdelantoCliente(const QString& c, const Monto& m, const QString& concepto) override {
    llamadas.push_back(c + QLatin1Char('|') + m.toStringFijo() + QLatin1Char('|') + concepto);
    return {77, true};
  }
  AdelantoCuenta AdelantoPersonal(const QString&, const Monto&, const QString&) override {
    // An employee's advance leaves an empty entry, so a customer's advance sent here by mistake
    // fails the comparison of the text.
    llamadas.push_back({});
    return {};
  }
};

struct Anteriores : ServiciosCuentas {
  int refrescos = 0;
  bool RefrescarSaldosCuentas(bool, QObject*) override {
    ++refrescos;
    return true;
  }
};

TEST(ServiciosCuentasAnticipo, ElAdelantoDelClienteLlegaALasCuentasDelAnticipo) {
  auto cuentas = std::make_shared<CuentasGrabadas>();
  auto anteriores = std::make_shared<Anteriores>();
  RegistroServicios::Instalar<ServiciosCuentas>(std::make_shared<ServiciosCuentasAnticipo>(anteriores, cuentas));
  const AdelantoCuenta a = Servicio<ServiciosCuentas>()->AdelantoCliente(
      QStringLiteral("C1"), Monto(116), QStringLiteral("ABONO A CUENTA POR APARTADO"), nullptr);
  EXPECT_TRUE(Servicio<ServiciosCuentas>()->RefrescarSaldosCuentas(false, nullptr));
  // Withdrawn before the checks: a failed ASSERT leaves the test at once and would otherwise keep
  // this service installed for later tests.
  RegistroServicios::Retirar<ServiciosCuentas>();
  ASSERT_EQ(cuentas->llamadas.size(), 1u);
  EXPECT_EQ(cuentas->llamadas[0], QStringLiteral("C1|") + Monto(116).toStringFijo() +
                                      QStringLiteral("|ABONO A CUENTA POR APARTADO"));
  EXPECT_EQ(anteriores->refrescos, 1);
  EXPECT_EQ(a.idMovimientoCuenta, 77) << "the caller does not learn which movement was stored";
  EXPECT_TRUE(a.conTarjeta);
}

}  // namespace
