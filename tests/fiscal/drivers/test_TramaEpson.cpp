#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>

#include "drivers/epson/TramaEpson.h"

namespace {
QByteArray H(const char* hex) { return QByteArray::fromHex(QByteArray(hex).replace(' ', "")); }

struct CasoTrama {
  const char* nombre;
  quint8 secuencia;
  quint8 comando;
  QList<QByteArray> campos;
  const char* bytes;  // hexadecimal, blanks for reading
};

void PrintTo(const CasoTrama& c, std::ostream* os) { *os << c.nombre; }

class TramaEpsonTabla : public ::testing::TestWithParam<CasoTrama> {};

TEST_P(TramaEpsonTabla, BytesExactos) {
  const CasoTrama& c = GetParam();
  EXPECT_EQ(TramaEpson::Armar(c.secuencia, c.comando, c.campos).toHex(' '), H(c.bytes).toHex(' '));
}

INSTANTIATE_TEST_SUITE_P(
    Tramas, TramaEpsonTabla,
    ::testing::Values(
        // The status question every exchange of a document starts with.
        CasoTrama{"Estado", 0x20, 0x38, {"N"}, "02 20 38 1C 4E 03 30 30 43 37"},
        CasoTrama{"SinCampos", 0x21, 0x39, {}, "02 21 39 03 30 30 35 46"},
        // An empty field travels as DEL between its FS and the next one.
        CasoTrama{"CampoVacio", 0x20, 0x42, {"A", "", "B"}, "02 20 42 1C 41 1C 7F 1C 42 03 30 31 42 44"},
        // A command byte above 127 is one byte and counts as such in the sum.
        CasoTrama{"ComandoAlto", 0x7F, 0x80, {}, "02 7F 80 03 30 31 30 34"}),
    [](const auto& i) { return std::string(i.param.nombre); });

TEST(TramaEpson, SumaEnMayusculasConCerosALaIzquierda) {
  // 0x0ABC: four digits, upper case, the leading zero kept.
  QByteArray t(1, '\x02');
  quint32 falta = 0x0ABC - 0x02 - 0x03;
  while (falta > 0) {
    const quint32 b = falta > 0x7E ? 0x7E : falta;
    t += static_cast<char>(b);
    falta -= b;
  }
  t += '\x03';
  EXPECT_EQ(TramaEpson::Suma(t), 0x0ABC);
  EXPECT_EQ(TramaEpson::Hex(TramaEpson::Suma(t), 4), QByteArray("0ABC"));
}

TEST(TramaEpson, SumaDeUnaTramaLargaSeQuedaEnCuatroDigitos) {
  // 600 bytes of 0x7E add up past 0xFFFF: the check value is that sum modulo
  // 0x10000, never five digits.
  const QByteArray campo(600, '\x7E');
  const QByteArray trama = TramaEpson::Armar(0x20, 0x41, {campo});
  quint32 suma = 0x02 + 0x20 + 0x41 + 0x1C + 600u * 0x7E + 0x03;
  ASSERT_GT(suma, 0xFFFFu);
  const QByteArray digitos = trama.right(4);
  EXPECT_EQ(trama.at(trama.size() - 5), '\x03');
  EXPECT_EQ(digitos, TramaEpson::Hex(suma & 0xFFFF, 4));
}

TEST(TramaEpson, SecuenciaDe0x20a0x7FYVuelta) {
  struct {
    quint8 antes, despues;
  } casos[] = {{31, 0x20}, {0x20, 0x21}, {0x7E, 0x7F}, {0x7F, 0x20}, {0x00, 0x20}, {0xFF, 0x20}};
  for (const auto& c : casos) EXPECT_EQ(TramaEpson::SiguienteSecuencia(c.antes), c.despues) << int(c.antes);
}
}  // namespace
