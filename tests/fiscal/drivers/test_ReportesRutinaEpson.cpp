// The report routines of the fiscal floor over the Epson driver and the
// simulated printer.
#include "PruebaDriverEpson.h"
#include "impresora/TiposImpresoraFiscal.h"
#include "reportes/RutinasReportesFiscales.h"

namespace {

class ReportesRutinaEpsonTest : public PruebaDriverEpson {};

TEST_F(ReportesRutinaEpsonTest, UnZCuyaRespuestaSePierdeSaleUnaSolaVez) {
  CrearEnCOM4();
  sim.Guionar(SimuladorEpson::Falla::PerderRespuesta);
  // The link's retry box is declined, the routine's question answered Retry.
  operador.respuestas = {vb::Cancel, vb::Retry};
  RutinasReportesFiscales r(*d, operador, TipoImpresoraFiscal::kEpson, 4);
  EXPECT_TRUE(r.Cierre(QStringLiteral("Z"), 0));
  ASSERT_EQ(sim.Ejecutados().size(), 1);
  EXPECT_EQ(sim.Ejecutados().at(0).comando, 0x39);
  ASSERT_EQ(sim.Tramas().size(), 2);
  EXPECT_EQ(sim.Tramas().at(1), sim.Tramas().at(0));
  EXPECT_EQ(operador.preguntas.size(), 2u);
}

TEST_F(ReportesRutinaEpsonTest, ElRangoDeZEnMemoriaDevuelveLosCamposDeLaRespuesta) {
  sim.Contestar(0x3B, {"0003", "0005", "123456", "7890"});
  CrearEnCOM4();
  RutinasReportesFiscales r(*d, operador, TipoImpresoraFiscal::kEpson, 4);
  QStringList campos;
  ASSERT_TRUE(r.RangoZ(3, 5, true, &campos));
  EXPECT_EQ(Formas(), QList<QByteArray>{";|0003|0005|C"});
  ASSERT_GE(campos.size(), 6);
  // 1 and 2 are the status words; the data follow.
  EXPECT_EQ(campos.at(2), QStringLiteral("0003"));
  EXPECT_EQ(campos.at(4), QStringLiteral("123456"));
  EXPECT_EQ(campos.at(5), QStringLiteral("7890"));
}

TEST_F(ReportesRutinaEpsonTest, UnDocumentoNoFiscalDaElSerialDeLaImpresora) {
  CrearEnCOM4();
  RutinasReportesFiscales r(*d, operador, TipoImpresoraFiscal::kEpson, 4);
  QString serial;
  ASSERT_TRUE(r.DocumentoNoFiscal(QStringLiteral("Cierre de caja\rTotal 100"), &serial));
  EXPECT_EQ(serial, QStringLiteral("EPS0012345"));
  EXPECT_EQ(Formas(3), (QList<QByteArray>{"H", "I|Cierre de caja", "I|Total 100", "J|~"})) << Unidas(Formas());
}

}  // namespace
