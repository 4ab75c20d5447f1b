// The lot barcode, the default-lot test and the kinds of ledger rows: pure
// rules, each as a table of cases.
#include <gtest/gtest.h>

#include "fichas/DigitoControl.h"
#include "stock/CapasInventario.h"
#include "stock/ClaseMovimientoInventario.h"
#include "stock/CodigoBarraCapa.h"

namespace {

TEST(CodigoBarraCapa, ValoresDeEtiquetasImpresas) {
  // Values worked out from the fixed-field key with zlib's CRC-32 over the
  // Windows-1252 bytes and the base-16 Luhn digit.
  const struct {
    const char* item;
    const char* unidad;
    const char* capa;
    const char* barcode;
  } casos[] = {
      {"0001", "DEF", "DEF", "CB64145E62"},
      // Codes are hashed as typed: the unit's case counts.
      {"0001", "def", "DEF", "C409E48559"},
      // A longer item code keeps its last 20 characters, a unit its last 12.
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "CAJA12", "L-2026-01", "C44857BBD5"},
      {"X", "UNIDADESGRANDES99", "LOTE\u20AC1", "C510CAD8C1"},
      // Letters outside ASCII are their code page bytes, not UTF-8.
      {"\u00D1AND\u00DA", "UND", "DEF", "CC7894A385"},
      // No leading zeros: CRC 004C7E09.
      {"P77", "DEF", "DEF", "C4C7E093"},
      {"", "", "", "C390B2F4F6"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.item);
    const QString b = CodigoBarraCapa::Calcular(QString::fromUtf8(c.item), QString::fromUtf8(c.unidad),
                                                QString::fromUtf8(c.capa));
    EXPECT_EQ(b, QString::fromLatin1(c.barcode));
    EXPECT_TRUE(DigitoControl::ValidarCaracterControl(b, 16));
  }
  EXPECT_EQ(CodigoBarraCapa::Clave(QStringLiteral("0001"), QStringLiteral("DEF"), QStringLiteral("DEF")),
            QString(16, u' ') + "0001" + QString(9, u' ') + "DEF" + QString(9, u' ') + "DEF");
}

TEST(DigitoControl, CaracterQueCompletaLaComprobacion) {
  const struct {
    const char* texto;
    qint32 base;
    const char* esperado;
  } casos[] = {
      {"CB64145E6", 16, "CB64145E62"},
      {"7992739871", 10, "79927398713"},  // the classic decimal example
      {"", 10, "0"},
      {"1G", 16, ""},  // not a digit of the base
      {"12", 17, ""},
      {"12", 1, ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    EXPECT_EQ(DigitoControl::CalcularCaracterControl(QString::fromLatin1(c.texto), c.base),
              QString::fromLatin1(c.esperado));
  }
}

TEST(CapasInventario, CapaPredeterminada) {
  const struct {
    const char* capa;
    bool esperado;
  } casos[] = {{"", true},     {"   ", true},  {"DEF", true},     {"def", true},
               {" DEF ", true}, {"DEF1", false}, {"L001", false}, {"D EF", false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.capa);
    EXPECT_EQ(CapasInventario::EsCapaPredeterminada(QString::fromLatin1(c.capa)), c.esperado);
  }
}

TEST(ClaseMovimientoInventario, TiposDelLibroDeInventario) {
  enum Clase { Ninguna, Chequeo, Ajuste, Entrada, Salida };
  const struct {
    qint32 tipo;
    Clase clase;
  } casos[] = {{0, Entrada}, {1, Salida},  {2, Salida},  {3, Entrada},  {4, Ninguna}, {5, Ajuste},
               {6, Ajuste},  {7, Chequeo}, {8, Entrada}, {9, Salida},   {10, Ninguna}, {-1, Ninguna},
               {-7, Ninguna}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    const ClaseMovimientoInventario r = ClaseMovimientoInventario::Clasificar(c.tipo);
    EXPECT_EQ(r.EsChequeo, c.clase == Chequeo);
    EXPECT_EQ(r.EsAjuste, c.clase == Ajuste);
    EXPECT_EQ(r.EsEntrada, c.clase == Entrada);
    EXPECT_EQ(r.EsSalida, c.clase == Salida);
  }
}

TEST(ClaseMovimientoInventario, NombresDeLosTipos) {
  const struct {
    qint32 tipo;
    bool negativa;  // the line's quantity is below zero
    const char* largo;
    const char* corto;
  } casos[] = {
      {0, false, "Entrada de Artículos", "Entrada"},
      {1, false, "Salida de Artículos", "Salida"},
      {2, false, "Venta", "Venta"},
      // A sale line that takes goods back is a return.
      {2, true, "Devolución", "Devolución"},
      {3, false, "Devolución", "Devolución"},
      {4, false, "Traslado de Mercancía", "Traslado"},
      {5, false, "Ajuste Usuario", "Ajuste"},
      {6, false, "Ajuste Sistema", "Sistema"},
      // Only sales turn into returns by their sign.
      {1, true, "Salida de Artículos", "Salida"},
      {7, false, "", ""},
      {8, false, "", ""},
      {9, false, "", ""},
      {-1, false, "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    EXPECT_EQ(ClaseMovimientoInventario::Nombre(c.tipo, false, c.negativa), QString::fromUtf8(c.largo));
    EXPECT_EQ(ClaseMovimientoInventario::Nombre(c.tipo, true, c.negativa), QString::fromUtf8(c.corto));
  }
}

}  // namespace
