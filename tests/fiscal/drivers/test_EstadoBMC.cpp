// The two status bytes of the BMC / HKA printers, read into messages and
// the severity the driver acts on.
#include <gtest/gtest.h>

#include "drivers/bmc/EstadoBMC.h"

namespace {

// Checks how EstadoBMC::Leer turns the pair S1 and S2 into flags, message texts and one severity
// level. This test varies S2 under a quiet S1, and the next one varies S1 under an error-free S2,
// so a wrong result points at one byte. The last checks combine the two: an S2 error outranks the
// busy bit of S1.
TEST(EstadoBMC, CadaErrorDeS2DaSuTextoYSuNivel) {
  struct Caso {
    quint8 s2;
    int nivel;
    QStringList contiene;
    QStringList noContiene;
  };
  // Each row carries the 0x40 bit, which means no error by itself; the lower bits select texts
  // that add up. 0x6C is 0x40 + 0x20 + 0x08 + 0x04 and must give the general fiscal error, the
  // fiscal memory error and the exhausted memory together, while 0x60 stops at the general one.
  const Caso casos[] = {
      {0x40, EstadoBMC::kSinError, {}, {}},
      {0x41, EstadoBMC::kAviso,
       {QStringLiteral("Error de suministro de papel"), QStringLiteral("Favor coloque un nuevo rollo de papel")},
       {QStringLiteral("ERROR GRAVE")}},
      {0x42, EstadoBMC::kAviso,
       {QStringLiteral("Error del mecanismo de la impresora"), QStringLiteral("Favor apague la impresora")},
       {QStringLiteral("rollo de papel")}},
      {0x60, EstadoBMC::kFalla, {QStringLiteral("Error fiscal general")}, {QStringLiteral("Error de memoria fiscal")}},
      {0x6C, EstadoBMC::kFalla,
       {QStringLiteral("Error fiscal general"), QStringLiteral("Error de memoria fiscal"),
        QStringLiteral("Memoria fiscal agotada"), QStringLiteral("ERROR GRAVE: Favor llevar la impresora")},
       {}},
      {0x54, EstadoBMC::kFalla,
       {QStringLiteral("Error o Desbordamiento en los campos de datos"), QStringLiteral("Tasa o alícuota inválida")},
       {QStringLiteral("rollo de papel")}},
      {0x70, EstadoBMC::kFalla, {QStringLiteral("La fecha de esta impresora no ha sido programada")}, {}},
      {0x58, EstadoBMC::kFalla, {QStringLiteral("El cajero no ha sido asignado")}, {}},
  };
  for (const Caso& c : casos) {
    const EstadoBMC e = EstadoBMC::Leer(0x20, c.s2);
    EXPECT_EQ(e.Nivel, c.nivel) << std::hex << int(c.s2);
    for (const QString& t : c.contiene) EXPECT_TRUE(e.Errores.contains(t)) << std::hex << int(c.s2) << " " << t.toStdString();
    for (const QString& t : c.noContiene) EXPECT_FALSE(e.Errores.contains(t)) << std::hex << int(c.s2);
    // An S2 other than 0x40 must leave some text, so a raised level does not arrive without its
    // explanation.
    EXPECT_EQ(e.Errores.isEmpty(), c.s2 == 0x40);
  }
}

// S1 bytes that share their value with ACK, ENQ, NAK or a blank are plain
// status bits at their place in the frame.
TEST(EstadoBMC, LosBitsDeS1) {
  struct Caso {
    quint8 s1;
    bool fiscal, noFiscal, ocupada, llena, casiLlena, modoFiscal;
    int nivel;
  };
  // Each flag has its own bit, from 0x01 up to 0x20: fiscal document, non-fiscal document, busy,
  // memory full, memory nearly full, fiscal mode. 0x15 is 0x10 + 0x04 + 0x01, hence nearly full,
  // busy and inside a fiscal document, with fiscal mode off.
  const Caso casos[] = {
      {0x20, false, false, false, false, false, true, EstadoBMC::kSinError},
      {0x05, true, false, true, false, false, false, EstadoBMC::kOcupada},
      {0x06, false, true, true, false, false, false, EstadoBMC::kOcupada},
      {0x15, true, false, true, false, true, false, EstadoBMC::kOcupada},
      {0x21, true, false, false, false, false, true, EstadoBMC::kSinError},
      {0x38, false, false, false, true, true, true, EstadoBMC::kSinError},
  };
  for (const Caso& c : casos) {
    const EstadoBMC e = EstadoBMC::Leer(c.s1, 0x40);
    EXPECT_EQ(e.EnTransaccionFiscal, c.fiscal) << std::hex << int(c.s1);
    EXPECT_EQ(e.EnTransaccionNoFiscal, c.noFiscal) << std::hex << int(c.s1);
    EXPECT_EQ(e.OcupadoBufferFull, c.ocupada) << std::hex << int(c.s1);
    EXPECT_EQ(e.MemoriaFiscalLlena, c.llena) << std::hex << int(c.s1);
    EXPECT_EQ(e.MemoriaFiscalCasiLlena, c.casiLlena) << std::hex << int(c.s1);
    EXPECT_EQ(e.ModoFiscal, c.modoFiscal) << std::hex << int(c.s1);
    EXPECT_EQ(e.Nivel, c.nivel) << std::hex << int(c.s1);
  }
  // A busy printer with an error is a failure, not a repetition.
  EXPECT_EQ(EstadoBMC::Leer(0x04, 0x60).Nivel, EstadoBMC::kFalla);
  // 0x30 is fiscal mode plus nearly full. The warning goes to Traza only; as the 0x38 row shows,
  // these bits do not raise the level.
  EXPECT_TRUE(EstadoBMC::Leer(0x30, 0x40).Traza.contains(QStringLiteral("Advertencia: Memoria Fiscal Casi Llena")));
}
}  // namespace
