// The hub of a till whose station stopped before a sale got its fiscal
// document: the first sale slot opened in this run tells the cashier and
// issues the sale once, on each engine; later openings find nothing left.
#include <gtest/gtest.h>

#include "../../fiscal/PruebaEmisionFiscal.h"
#include "../DispositivosDePrueba.h"
#include "ServicioPrestado.h"
#include "documentos/IRutasEmisionFactura.h"
#include "fiscal/EmisionesPendientesVenta.h"
#include "pos/ui/frmPuntoDeVenta.h"

namespace {

// A workstation whose fiscal printer is enabled.
class RutasConImpresora : public IRutasEmisionFactura {
 public:
  bool ImpresoraFiscalHabilitada() override { return true; }
};

class AperturaCajaPendientes : public PruebaEmisionFiscal {
 protected:
  void SetUp() override {
    PruebaEmisionFiscal::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    seguridad_.concedidos = {174};
    PrestarServicio<IImpresoraFiscalVenta>(impresora_.get());
    PrestarServicio<IRegistroDocumentoFiscal>(registro_.get());
    PrestarServicio<IRutasEmisionFactura>(&rutas_);
  }
  void TearDown() override {
    PrestarServicio<IRutasEmisionFactura>(nullptr);
    PrestarServicio<IRegistroDocumentoFiscal>(nullptr);
    PrestarServicio<IImpresoraFiscalVenta>(nullptr);
    PruebaEmisionFiscal::TearDown();
  }

  SeguridadDePrueba seguridad_;
  RutasConImpresora rutas_;
};

TEST_P(AperturaCajaPendientes, LaPrimeraVentaDeLaCajaEmiteLoQueQuedoSinDocumentoFiscal) {
  // Realised at this till and left owed its invoice; another till's is
  // not this one's to issue.
  const qint32 otra = nuevaVenta("C1");
  sql(QStringLiteral("UPDATE Ventas SET VentaRealizada = 1, Estacion = '{CAJA-1}' WHERE idVenta = %1").arg(idVenta_));
  sql(QStringLiteral("UPDATE Ventas SET VentaRealizada = 1, Estacion = '{CAJA-2}' WHERE idVenta = %1").arg(otra));
  for (qint32 id : {idVenta_, otra}) ASSERT_TRUE(EmisionesPendientesVenta::Anotar(db_, id, 0));

  frmPuntoDeVenta hub([](int, bool, QWidget*) -> IVentanaRanuraPos* { return nullptr; }, &db_);
  hub.EstablecerEstacion(QStringLiteral("{CAJA-1}"));
  hub.EstablecerPitido([] {});
  hub.mMostrarFicha(1);
  ASSERT_FALSE(guion_.preguntas().empty());
  EXPECT_TRUE(guion_.preguntas().front().texto.startsWith(
      QStringLiteral("La venta %1 quedó guardada sin su documento fiscal").arg(idVenta_)))
      << guion_.preguntas().front().texto.toStdString();
  ASSERT_EQ(impresora_->impresos.size(), 1u);
  EXPECT_EQ(impresora_->impresos[0].Encabezado.idVenta, idVenta_);
  EXPECT_EQ(documentos(), 1);
  EXPECT_EQ(pendientes(), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT COUNT(*) FROM DocumentosFiscalesPendientes WHERE idVenta = %1").arg(otra))
                .toInt(),
            1);

  // The next slot of this run does not look again.
  guion_.limpiar();
  hub.mMostrarFicha(2);
  EXPECT_EQ(impresora_->impresos.size(), 1u);
  for (const auto& p : guion_.preguntas())
    EXPECT_FALSE(p.texto.contains(QStringLiteral("documento fiscal"))) << p.texto.toStdString();
}

}  // namespace

VELMORA_EN_CADA_MOTOR(AperturaCajaPendientes);
