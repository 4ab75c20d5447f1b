// The banks' place among the register's bank windows: the deposit slips
// and the list of repeated references are theirs, a sale's payments go on
// to the windows installed before, and installing twice stacks nothing.
#include <gtest/gtest.h>

#include "RegistroServicios.h"
#include "bancos/ui/VentanasCajaBancos.h"

namespace {

class VentanasAnteriores : public IVentanasCaja {
 public:
  std::vector<QString> llamadas;
  bool ConfirmarReferenciaDuplicada(QWidget*, const QString& referencia,
                                    const std::vector<MovimientoBanco>& encontrados) override {
    llamadas.push_back(QStringLiteral("duplicada ") + referencia + QLatin1Char(' ') +
                       QString::number(encontrados.size()));
    return true;
  }
  void MostrarPlanillaDeposito(QWidget*) override { llamadas.push_back(QStringLiteral("planilla")); }
  void MostrarPagosVenta(qint32 idVenta, const Monto&) override {
    llamadas.push_back(QStringLiteral("pagos ") + QString::number(idVenta));
  }
};

TEST(VentanasCajaBancos, LoQueNoEsDeLosBancosSigueALasVentanasAnteriores) {
  auto anteriores = std::make_shared<VentanasAnteriores>();
  RegistroServicios::Instalar<IVentanasCaja>(anteriores);
  VentanasCajaBancos::Instalar();
  VentanasCajaBancos::Instalar();
  auto ventanas = RegistroServicios::obtener<IVentanasCaja>();
  ASSERT_TRUE(std::dynamic_pointer_cast<VentanasCajaBancos>(ventanas));
  ventanas->MostrarPagosVenta(17, Monto());
  // Without the program's database the slip window has nothing to open;
  // it never falls back to the windows before.
  ventanas->MostrarPlanillaDeposito(nullptr);
  EXPECT_EQ(anteriores->llamadas, (std::vector<QString>{"pagos 17"}));
  RegistroServicios::Retirar<IVentanasCaja>();

  // With nothing installed before, the others say they are not available.
  VentanasCajaBancos::Instalar();
  EXPECT_TRUE(std::dynamic_pointer_cast<VentanasCajaBancos>(RegistroServicios::obtener<IVentanasCaja>()));
  RegistroServicios::Retirar<IVentanasCaja>();
}

}  // namespace
