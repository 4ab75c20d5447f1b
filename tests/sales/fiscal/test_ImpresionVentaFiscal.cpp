/*
 * Checks fiscal printing of a stored sale, the routes that choose a printer and the reading of a
 * cheque's line, with recorded or fake objects in place of devices and windows. The sale cases run
 * on a database: the fixture adds an account row for the sale, each print goes to a recording
 * printer, and the tests then compare what was printed, what was stored and what the user was
 * asked. The route and cheque cases need no database. They install readers, factories or services
 * that outlive the call, so each one removes what it installed before it ends.
 */
#include <gtest/gtest.h>

#include "PruebaEmisionFiscal.h"
#include "RegistroServicios.h"
#include "entradas/IVentanaChequeFiscal.h"
#include "entradas/basImpresoraFiscal.h"
#include "fiscal/ImpresionVentaFiscal.h"
#include "fiscal/LectorChequePagoFiscal.h"
#include "fiscal/RutasEmisionFacturaFiscal.h"
#include "impresora/ControladorImpresoraFiscal.h"

namespace {

class ImpresionVentaFiscalTest : public PruebaEmisionFiscal {
 protected:
  void SetUp() override {
    PruebaEmisionFiscal::SetUp();
    // A return inside the base SetUp does not stop this one, so a skip or fatal failure there has
    // to be checked before the insert uses the database.
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idVenta) VALUES ('CXCOBRAR', 'C1', %1)")
            .arg(idVenta_));
  }
  ImpresionVentaFiscal impresion() {
    ImpresionVentaFiscal i(db_, impresora_, registro_, entorno_);
    // The lambda captures the fixture and not the local object, so the counter stays valid after
    // the object is returned by value. The wait is only counted, so retries cost no real time.
    i.Esperar = [this](int) { ++esperas_; };
    return i;
  }
  QString documentosCuenta() {
    // A NULL column and an empty one both become an empty string here, so isEmpty() in the tests
    // means that no document is listed.
    return valor(QStringLiteral("SELECT Documentos FROM MovimientoCuenta WHERE idVenta = %1").arg(idVenta_)).toString();
  }
};

TEST_P(ImpresionVentaFiscalTest, UnaVentaGuardadaSeImprimeUnaVezYSuCuentaListaElDocumento) {
  sql(QStringLiteral("UPDATE Ventas SET Notas = 'entregar' WHERE idVenta = %1").arg(idVenta_));
  ASSERT_TRUE(impresion().ImprimirVentaFiscal(idVenta_));
  // Fatal on purpose: the lines below index the first print.
  ASSERT_EQ(impresora_->impresos.size(), 1u);
  EXPECT_EQ(impresora_->impresos[0].Encabezado.idVenta, idVenta_);
  EXPECT_EQ(impresora_->impresos[0].Notas, QStringLiteral("entregar"));
  EXPECT_FALSE(impresora_->impresos[0].EsNotaDeCreditoPorAnulacion);
  EXPECT_EQ(documentos(), 1);
  EXPECT_FALSE(documentosCuenta().isEmpty());

  // Issued already: nothing is printed again, and the issue says so.
  guion_.limpiar();
  // impresion() builds a new object on each call, so the refusal to print twice cannot come from
  // memory kept in the first object.
  impresion().ImprimirVentaFiscal(idVenta_);
  EXPECT_EQ(impresora_->impresos.size(), 1u);
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_TRUE(guion_.ultima().texto.contains(QStringLiteral("ya tiene un documento fiscal emitido")));
  EXPECT_EQ(documentos(), 1);
}

TEST_P(ImpresionVentaFiscalTest, UnFalloNoTocaLaCuentaYUnaVentaIlegibleLoDice) {
  impresora_->salidas = {ImpresoraGrabada::Falla, ImpresoraGrabada::Falla, ImpresoraGrabada::Falla};
  guion_.responder(vb::OK).responder(vb::OK).responder(vb::No);  // two retries, then give up
  EXPECT_FALSE(impresion().ImprimirVentaFiscal(idVenta_));
  // Failed attempts are recorded too: the first try plus one for each OK answer makes 3, and the
  // No ends the loop.
  EXPECT_EQ(impresora_->impresos.size(), 3u);
  EXPECT_EQ(documentos(), 0);
  EXPECT_TRUE(documentosCuenta().isEmpty());

  // Cleared so that the single question counted below belongs to the unreadable sale and not to
  // the retries above.
  guion_.limpiar();
  const size_t antes = impresora_->impresos.size();
  EXPECT_FALSE(impresion().ImprimirVentaFiscal(idVenta_ + 1000));
  EXPECT_EQ(impresora_->impresos.size(), antes);
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_EQ(guion_.ultima().texto,
            QStringLiteral("Error al cargar los datos de la venta para imprimir. Intente de nuevo más tarde."));
  EXPECT_EQ(guion_.ultima().estilo, vb::OKOnly | vb::Exclamation);
}

VELMORA_EN_CADA_MOTOR(ImpresionVentaFiscalTest);

// One route object serves all four cases while the option changes under it, so a value cached at
// construction would fail the test. Only 1 enables the printer; a missing option, 0 and 2 do not.
TEST(RutasEmisionFacturaFiscal, LaOpcionLeidaEnVivoDecideYNadaSeCrea) {
  std::optional<qint32> opcion;
  int creadas = 0;
  basImpresoraFiscal::EstablecerLectorOpcion([&opcion] { return opcion; });
  basImpresoraFiscal::EstablecerFabrica([&creadas]() -> basImpresoraFiscal::Instancia {
    ++creadas;
    return nullptr;
  });
  RutasEmisionFacturaFiscal rutas([]() -> clsDB* { return nullptr; });
  for (const auto& [valor, habilitada] :
       std::vector<std::pair<std::optional<qint32>, bool>>{{std::nullopt, false}, {0, false}, {2, false}, {1, true}}) {
    opcion = valor;
    EXPECT_EQ(rutas.ImpresoraFiscalHabilitada(), habilitada);
  }
  EXPECT_EQ(creadas, 0);
  // Both lambdas refer to locals of this test, so they must be removed before those locals go out
  // of scope.
  basImpresoraFiscal::EstablecerLectorOpcion({});
  basImpresoraFiscal::EstablecerFabrica({});
}

struct VentanaCheque : IVentanaChequeFiscal {
  // Refuses zero and negative amounts, which is what makes the M("0") case below come back empty.
  bool Local_PrepararForm(const Monto& m) override { return m > Monto(); }
  void MostrarModal(QObject*) override {}
  bool SeAcepto() const override { return true; }
  QString MICRObtenido() const override { return QStringLiteral("MICR-1"); }
};
struct FabricaCheque : IFabricaVentanaChequeFiscal {
  std::unique_ptr<IVentanaChequeFiscal> Crear() override { return std::make_unique<VentanaCheque>(); }
};

TEST(LectorChequePagoFiscal, ElPagoConChequeLeeLaLineaPorLaVentanaDeLaImpresora) {
  // The same reader is used before and after the factory is installed, so it must look the service
  // up at each reading.
  LectorChequePagoFiscal lector;
  EXPECT_TRUE(lector.LeerMICRCheque(M("50")).isEmpty());  // no cheque window yet
  RegistroServicios::Instalar<IFabricaVentanaChequeFiscal>(std::make_shared<FabricaCheque>());
  EXPECT_EQ(lector.LeerMICRCheque(M("50")), QStringLiteral("MICR-1"));
  EXPECT_TRUE(lector.LeerMICRCheque(M("0")).isEmpty());  // the printer cannot take it
  RegistroServicios::Retirar<IFabricaVentanaChequeFiscal>();
}

// The invoice report is not the fiscal printer's: it stays with the route
// installed before.
struct RutasAnteriores : IRutasEmisionFactura {
  std::vector<std::pair<qint32, qint32>> reportes;
  bool ImprimirFacturaReporte(qint32 idVenta, qint32 tipo) override {
    reportes.push_back({idVenta, tipo});
    return true;
  }
};

TEST(RutasEmisionFacturaFiscal, ElReporteDeFacturaSigueConLaRutaAnterior) {
  // The test keeps its own shared pointer so that it can inspect the recorded calls after handing
  // the route over.
  auto anteriores = std::make_shared<RutasAnteriores>();
  RutasEmisionFacturaFiscal rutas([]() -> clsDB* { return nullptr; }, anteriores);
  EXPECT_TRUE(rutas.ImprimirFacturaReporte(12, 0));
  ASSERT_EQ(anteriores->reportes.size(), 1u);
  EXPECT_EQ(anteriores->reportes[0], std::make_pair(12, 0));
  // Without a database there is nothing to print: the user is told.
  MensajesGuionados m;
  EXPECT_FALSE(rutas.ImprimirVentaFiscal(12));
  EXPECT_EQ(m.preguntas().size(), 1u);
}

}  // namespace
