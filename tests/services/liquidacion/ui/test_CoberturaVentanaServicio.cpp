// The order window covers one instalment of a stored line through the
// clinic's authorisations, naming the line by its stored key; until the
// clinic installs its window the coverage is not available there.
#include "../../ventana/PruebaVentanaServicio.h"
#include "ordenes/ICoberturaCuotaServicio.h"

namespace {

class CoberturaGrabada : public ICoberturaCuotaServicio {
 public:
  struct Llamada {
    QString cliente, paciente;
    QWidget* dueno = nullptr;
    qint32 renglon = 0, cuota = -1;
    Monto monto;
  };
  std::vector<Llamada> llamadas;
  bool AsignarClaveAseguradora(const QString& c, const QString& p, QWidget* d, qint32 r, qint32 k,
                               const Monto& m) override {
    llamadas.push_back({c, p, d, r, k, m});
    return true;
  }
};

class CoberturaVentanaServicio : public PruebaVentanaServicio {};

TEST_P(CoberturaVentanaServicio, LaVentanaNombraLaLineaGuardadaYSuCuota) {
  auto f = ventana();
  ASSERT_TRUE(f->AbrirServicio(-1, idOrden_));
  qint32 indice = 0;
  for (qint32 i = 1; i <= f->Renglones().Renglones(); ++i)
    if (f->Renglones().TipoRenglon(i) == typeLineaServicio::kServicios) indice = i;
  ASSERT_GT(indice, 0);
  const qint32 id = f->Renglones().DevolverLineaServicioT(indice).idOrdenServicioDetalle;
  ASSERT_GT(id, 0);
  typeCuotaServicio c;
  c.MontoCuota = Monto(25);
  EXPECT_FALSE(f->AsignarClaveAseguradora(QStringLiteral("CLI1"), QStringLiteral("PAC1"), indice, 0, c));
  auto grabada = std::make_shared<CoberturaGrabada>();
  RegistroServicios::Instalar<ICoberturaCuotaServicio>(grabada);
  EXPECT_TRUE(f->AsignarClaveAseguradora(QStringLiteral("CLI1"), QStringLiteral("PAC1"), indice, 0, c));
  // A position outside the lines names nothing.
  EXPECT_FALSE(f->AsignarClaveAseguradora(QStringLiteral("CLI1"), QStringLiteral("PAC1"), 99, 0, c));
  RegistroServicios::Retirar<ICoberturaCuotaServicio>();
  ASSERT_EQ(grabada->llamadas.size(), 1u);
  const CoberturaGrabada::Llamada& l = grabada->llamadas.front();
  EXPECT_EQ(l.cliente, QStringLiteral("CLI1"));
  EXPECT_EQ(l.paciente, QStringLiteral("PAC1"));
  EXPECT_EQ(l.dueno, f.get());
  EXPECT_EQ(l.renglon, id);
  EXPECT_EQ(l.cuota, 0);
  EXPECT_EQ(l.monto, Monto(25));
}

VELMORA_EN_CADA_MOTOR(CoberturaVentanaServicio);

}  // namespace
