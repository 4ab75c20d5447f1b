// A serial's life through the real documents, on each engine: the goods
// entry that brings it, the sale that takes it, the return that brings it
// back, the transfer that moves it, the goods exit that takes it out and
// the void of a sale that gives it back. After each document: where the
// serial is in stock, its rows with their cycles and the cycles made. A
// document that does not fit (a second sale, a transfer from where it is
// not) is refused and leaves nothing.
#include <gtest/gtest.h>

#include "PruebaDocumentosSeriales.h"

namespace {

class VidaSerialDocumentos : public PruebaDocumentosSeriales {};

TEST_P(VidaSerialDocumentos, CadaDocumentoMueveElSerialComoDice) {
  qint32 ventaS2 = 0;
  const struct {
    const char* caso;
    std::function<bool(QString&)> documento;
    const char* s1;  // where S-1 is afterwards
    const char* filasS1;
    const char* s2;
    const char* filasS2;
    const char* ciclos;
  } pasos[] = {
      {"a goods entry brings both", [&](QString& e) { return mercancia(true, {"S-1", "S-2"}, "PRINCIPAL", e); },
       "PRINCIPAL", "0@PRINCIPAL:-", "PRINCIPAL", "0@PRINCIPAL:-", ""},
      {"a sale takes S-1", [&](QString& e) { return vender(1, {"S-1"}, e); }, "", "0@PRINCIPAL:c1 2@PRINCIPAL:c1",
       "PRINCIPAL", "0@PRINCIPAL:-", "2+"},
      {"its return brings it back", [&](QString& e) { return vender(-1, {"S-1"}, e); }, "PRINCIPAL",
       "0@PRINCIPAL:c1 2@PRINCIPAL:c1 2-@PRINCIPAL:-", "PRINCIPAL", "0@PRINCIPAL:-", "2+"},
      {"a transfer moves it to OTRO", [&](QString& e) { return trasladar({"S-1"}, "PRINCIPAL", "OTRO", e); }, "OTRO",
       "0@PRINCIPAL:c1 2@PRINCIPAL:c1 2-@OTRO:- 4@OTRO:-", "PRINCIPAL", "0@PRINCIPAL:-", "2+"},
      {"a goods exit from OTRO takes it out", [&](QString& e) { return mercancia(false, {"S-1"}, "OTRO", e); }, "",
       "0@PRINCIPAL:c1 2@PRINCIPAL:c1 2-@OTRO:c2 4@OTRO:c2 1@OTRO:c2", "PRINCIPAL", "0@PRINCIPAL:-", "2+ 1+"},
      {"a sale takes S-2", [&](QString& e) { return vender(1, {"S-2"}, e, &ventaS2); }, "",
       "0@PRINCIPAL:c1 2@PRINCIPAL:c1 2-@OTRO:c2 4@OTRO:c2 1@OTRO:c2", "", "0@PRINCIPAL:c3 2@PRINCIPAL:c3",
       "2+ 1+ 2+"},
      {"voiding that sale gives S-2 back", [&](QString& e) { return anularVenta(ventaS2, e); }, "",
       "0@PRINCIPAL:c1 2@PRINCIPAL:c1 2-@OTRO:c2 4@OTRO:c2 1@OTRO:c2", "PRINCIPAL", "0@PRINCIPAL:- 2@PRINCIPAL:-",
       "2+ 1+ 2-"},
  };
  for (const auto& p : pasos) {
    SCOPED_TRACE(p.caso);
    QString error;
    ASSERT_TRUE(p.documento(error)) << error.toStdString();
    EXPECT_EQ(donde("S-1"), QString::fromLatin1(p.s1));
    EXPECT_EQ(filas("S-1"), QString::fromLatin1(p.filasS1));
    EXPECT_EQ(donde("S-2"), QString::fromLatin1(p.s2));
    EXPECT_EQ(filas("S-2"), QString::fromLatin1(p.filasS2));
    EXPECT_EQ(ciclos(), QString::fromLatin1(p.ciclos));
  }
}

TEST_P(VidaSerialDocumentos, LoQueNoCorrespondeSeRechazaSinDejarNada) {
  QString error;
  ASSERT_TRUE(mercancia(true, {"S-1", "S-2"}, "PRINCIPAL", error)) << error.toStdString();
  ASSERT_TRUE(vender(1, {"S-2"}, error)) << error.toStdString();
  const struct {
    const char* caso;
    std::function<bool(QString&)> documento;
    const char* motivo;
  } casos[] = {
      {"an entry of a serial in stock", [&](QString& e) { return mercancia(true, {"s-1"}, "OTRO", e); },
       "ya está en existencia"},
      {"an exit of a serial sold", [&](QString& e) { return mercancia(false, {"S-2"}, "PRINCIPAL", e); },
       "no está en existencia"},
      {"an exit from a warehouse it is not in", [&](QString& e) { return mercancia(false, {"S-1"}, "OTRO", e); },
       "no está en existencia"},
      {"a transfer from a warehouse it is not in",
       [&](QString& e) { return trasladar({"S-1"}, "OTRO", "PRINCIPAL", e); }, "no está en existencia"},
      {"a transfer of a serial sold", [&](QString& e) { return trasladar({"S-2"}, "PRINCIPAL", "OTRO", e); },
       "no está en existencia"},
      {"a transfer one serial short",
       [&](QString& e) { return trasladar({"S-1"}, "PRINCIPAL", "OTRO", e, {}, 2); },
       "requiere un serial distinto por unidad"},
      {"a transfer with one serial twice",
       [&](QString& e) { return trasladar({"S-1", "s-1"}, "PRINCIPAL", "OTRO", e); },
       "requiere un serial distinto por unidad"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    const QString antes = todo() + filas("S-1") + filas("S-2") + ciclos();
    EXPECT_FALSE(c.documento(error));
    EXPECT_TRUE(error.contains(QString::fromUtf8(c.motivo))) << error.toStdString();
    EXPECT_EQ(todo() + filas("S-1") + filas("S-2") + ciclos(), antes);
  }
}

// A sale that takes a serial frees it from every draft sale that held it,
// another station's included; the drafts' other serials stay.
TEST_P(VidaSerialDocumentos, LaVentaLiberaElSerialDeLosBorradores) {
  QString error;
  ASSERT_TRUE(mercancia(true, {"S-1", "S-2"}, "PRINCIPAL", error)) << error.toStdString();
  ASSERT_TRUE(vender(1, {"S-1"}, error, nullptr, true)) << error.toStdString();
  ASSERT_TRUE(vender(2, {"S-1", "S-2"}, error, nullptr, true)) << error.toStdString();
  EXPECT_EQ(filas("S-1"), QStringLiteral("0@PRINCIPAL:- 2@PRINCIPAL:- 2@PRINCIPAL:-"));
  EXPECT_EQ(donde("S-1"), QStringLiteral("PRINCIPAL"));
  ASSERT_TRUE(vender(1, {"S-1"}, error)) << error.toStdString();
  EXPECT_EQ(filas("S-1"), QStringLiteral("0@PRINCIPAL:c1 2@PRINCIPAL:c1"));
  EXPECT_EQ(filas("S-2"), QStringLiteral("0@PRINCIPAL:- 2@PRINCIPAL:-"));
  EXPECT_EQ(donde("S-1"), QString());
  EXPECT_EQ(donde("S-2"), QStringLiteral("PRINCIPAL"));
}

// A transfer into another database takes the serial out of this one: its
// entry row names the other database's warehouse and closes with the
// transfer's cycle.
TEST_P(VidaSerialDocumentos, UnTrasladoAOtraBaseCierraElCiclo) {
  QString error;
  ASSERT_TRUE(mercancia(true, {"S-1"}, "PRINCIPAL", error)) << error.toStdString();
  ASSERT_TRUE(trasladar({"S-1"}, "PRINCIPAL", "DEF", error, QStringLiteral("B1"))) << error.toStdString();
  EXPECT_EQ(donde("S-1"), QString());
  EXPECT_EQ(filas("S-1"), QStringLiteral("0@B1:DEF:c1 4@B1:DEF:c1"));
  EXPECT_EQ(ciclos(), QStringLiteral("4+"));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(VidaSerialDocumentos);
