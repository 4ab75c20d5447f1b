// The stored fiscal printer settings reach a controller made without any:
// every setting printing uses comes through under its own name, and a
// program without stored settings sees a disabled printer.
#include <gtest/gtest.h>

#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "configuracion/AjustesImpresoraFiscalEstacion.h"
#include "impresora/ControladorImpresoraFiscal.h"

namespace {

// Puerto 4, 16 columns and order option 2 differ from the 1, 20 and -1 that a station with nothing
// saved reads, so a setting that fails to come through shows up as a mismatch.
TEST(AjustesImpresoraFiscalEstacion, UnControladorSinAjustesTomaLosGuardados) {
  ConfiguracionImpresoraFiscal a;
  a.Habilitada = true;
  a.Tipo = ConfiguracionImpresoraFiscal::kTipoCFDI;
  a.Puerto = 4;
  a.Compartir = true;
  a.CierreCaja = true;
  a.OperacionCaja = true;
  a.ColumnasDisplay = 16;
  a.IncluirOC = true;
  a.EtiquetaOC = QStringLiteral("O/C:");
  a.ImprimirOrdenCompra = 2;
  a.IncrementarCorrelativoInterno = false;
  a.SolicitarNotaPie = true;
  a.Seriales = false;
  a.Barcode = true;
  a.OptimizarPrecio = true;
  a.ObligarDescripcionCompleta = true;
  // The lambda captures the settings by value, so it must come after the last assignment above.
  AjustesImpresoraFiscalEstacion ajustes([a] { return AjustesImpresoraFiscalEstacion::Lectura{a, false}; });
  // The service is lent just for the controller's construction and withdrawn before the checks.
  // The registry holds the address of a local, so it must be withdrawn before that local is
  // destroyed.
  PrestarServicio<IConfiguracionImpresoraFiscal>(&ajustes);
  ControladorImpresoraFiscal c;
  RegistroServicios::Retirar<IConfiguracionImpresoraFiscal>();

  const ConfiguracionImpresionFiscal& cfg = c.Configuracion();
  EXPECT_TRUE(c.Habilitado());
  EXPECT_EQ(c.tipo(), TipoImpresoraFiscal::kFacturaElectronica);
  EXPECT_EQ(cfg.Puerto, 4);
  EXPECT_TRUE(c.Compartir);
  // Both start false, so a call that leaves its output arguments untouched fails the test.
  bool cierres = false, operaciones = false;
  c.PermiteOperacionesCaja(cierres, operaciones);
  EXPECT_TRUE(cierres);
  EXPECT_TRUE(operaciones);
  EXPECT_EQ(c.ColumnasDisplay(), 16);
  EXPECT_TRUE(cfg.IncluirOC);
  EXPECT_EQ(cfg.IncluirOCEtiqueta, QStringLiteral("O/C:"));
  EXPECT_EQ(cfg.ImprimirOrdenCompra, 2);
  EXPECT_FALSE(c.TocarCorrelativo);
  EXPECT_TRUE(c.SolicitarNota);
  EXPECT_FALSE(cfg.Cache);
  EXPECT_FALSE(cfg.Seriales);
  EXPECT_TRUE(cfg.Barcode);
  EXPECT_TRUE(cfg.OptimizarPrecio);
  EXPECT_TRUE(cfg.ObligarDescripcionCompleta);
}

// An empty optional from the reader means nothing is stored; Leer still returns a configuration,
// with Habilitada off.
TEST(AjustesImpresoraFiscalEstacion, SinAjustesGuardadosLaImpresoraEstaDeshabilitada) {
  AjustesImpresoraFiscalEstacion ajustes([] { return std::optional<AjustesImpresoraFiscalEstacion::Lectura>(); });
  EXPECT_FALSE(ajustes.Leer().Habilitada);
  EXPECT_FALSE(ajustes.MostrarOpciones());
}

}  // namespace
