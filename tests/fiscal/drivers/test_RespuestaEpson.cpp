/*
 * Checks how a raw reply of the Epson printer is split into fields and judged, and how its error
 * text and status word become messages for the operator. Respuesta() builds frames with correct
 * check digits, and the failure cases alter, shorten or hand-write theirs. RespuestaEpson::Leer()
 * takes the bytes, the sequence number expected and a list that collects the trace, and returns
 * the object the tests question. Failures share one parameterized test, since they must all leave
 * the same fallback state. The AnalisisErrorEpson tests work on plain texts and words, with no
 * frame involved.
 */
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>

#include "drivers/epson/AnalisisErrorEpson.h"
#include "drivers/epson/RespuestaEpson.h"
#include "drivers/epson/TramaEpson.h"

namespace {
// A reply frame as the printer builds it: the check digits of its own bytes.
QByteArray Respuesta(quint8 secuencia, quint8 comando, const QByteArray& cuerpo) {
  QByteArray t;
  t += '\x02';
  t += static_cast<char>(secuencia);
  t += static_cast<char>(comando);
  t += cuerpo;
  t += '\x03';
  // The sum runs from STX to ETX, both included, so it has to be taken before the four digits are
  // appended.
  return t + TramaEpson::Hex(TramaEpson::Suma(t), 4);
}

TEST(RespuestaEpson, CamposPorPosicion) {
  QStringList traza;
  // The literals are split after \x1C because a hex escape takes in all the hex digits that follow
  // it; "\x1C0080" would be one oversized escape, not FS and four digits.
  const auto r = RespuestaEpson::Leer(Respuesta(0x20, 0x38, "\x1C" "0080\x1C" "0600\x1C" "12\x1C" "ABC"), 0x20, traza);
  ASSERT_EQ(r.codigo(), RespuestaEpson::Correcta);
  EXPECT_EQ(r.Campo(0), QStringLiteral("56"));  // the command echoed, 0x38
  EXPECT_EQ(r.Campo(1), QStringLiteral("0080"));
  EXPECT_EQ(r.Campo(2), QStringLiteral("0600"));
  EXPECT_EQ(r.Campo(3), QStringLiteral("12"));
  EXPECT_EQ(r.Campo(4), QStringLiteral("ABC"));
  EXPECT_EQ(r.estadoImpresora(), 0x0080u);
  EXPECT_EQ(r.estadoFiscal(), 0x0600u);
  // An index outside the reply, below or above, gives an empty text, so a caller can ask for
  // optional fields without counting them first.
  EXPECT_EQ(r.Campo(-1), QString());
  EXPECT_EQ(r.Campo(5), QString());
  // VOID stands in when the reply brings no error text; MensajeError() turns it into an empty
  // message.
  EXPECT_EQ(r.textoError(), QByteArray("VOID"));
  // The trace holds the frame from the command byte (0x38 is the character 8) through ETX, without
  // STX, sequence or check digits.
  EXPECT_EQ(traza, QStringList{QStringLiteral(" @@ ") + QString::fromLatin1("8\x1C" "0080\x1C" "0600\x1C" "12\x1C" "ABC\x03")});
}

TEST(RespuestaEpson, UnCampoVacioNoCorreALosSiguientes) {
  // The number of the receipt is field 4 whatever field 3 holds: an empty
  // field (two FS in a row, or DEL) stays empty in its own place.
  QStringList traza;
  // Both spellings of an empty field must read the same. If one were skipped, 00001234 would slide
  // down to field 3.
  for (const QByteArray& vacio : {QByteArray(), QByteArray("\x7F")}) {
    const auto r =
        RespuestaEpson::Leer(Respuesta(0x30, 0x2A, "\x1C" "0000\x1C" "0000\x1C" + vacio + "\x1C" "00001234"), 0x30, traza);
    ASSERT_EQ(r.codigo(), RespuestaEpson::Correcta);
    EXPECT_EQ(r.Campo(3), QString());
    EXPECT_EQ(r.Campo(4), QStringLiteral("00001234"));
  }
}

TEST(RespuestaEpson, BasuraAntesDelSTXSeIgnora) {
  QStringList traza;
  // The length 4 is needed: the noise holds a zero byte, and without it the array would end after
  // 0xFF.
  const auto r = RespuestaEpson::Leer(QByteArray("\xFF\x00zz", 4) + Respuesta(0x21, 0x2A, "\x1C" "0000\x1C" "0000"), 0x21, traza);
  EXPECT_EQ(r.codigo(), RespuestaEpson::Correcta);
  EXPECT_EQ(r.Campo(0), QStringLiteral("42"));
}

struct CasoFallo {
  const char* nombre;
  QByteArray recibido;
  RespuestaEpson::Codigo codigo;
  const char* traza;
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const CasoFallo& c, std::ostream* os) { *os << c.nombre; }

class RespuestaEpsonFallos : public ::testing::TestWithParam<CasoFallo> {};

TEST_P(RespuestaEpsonFallos, CodigoTrazaYEstados) {
  const CasoFallo& c = GetParam();
  QStringList traza;
  // The expected sequence is fixed at 0x25, so frames meant to fail for another reason have to
  // carry 0x25 themselves.
  const auto r = RespuestaEpson::Leer(c.recibido, 0x25, traza);
  EXPECT_EQ(r.codigo(), c.codigo);
  ASSERT_EQ(traza.size(), 1);
  // Just the beginning is compared, as the table holds the label of the failure and not what
  // follows it.
  EXPECT_TRUE(traza.first().startsWith(QString::fromLatin1(c.traza))) << traza.first().toStdString();
  // A reply that could not be read reports 0x8000 in both words. That is bit 15, the error bit, so
  // code that looks at the status alone also sees a failure.
  EXPECT_EQ(r.estadoImpresora(), 0x8000u);
  EXPECT_EQ(r.estadoFiscal(), 0x8000u);
  // The count is 1 although field 0 is empty, so it can't be used to tell whether a reply arrived.
  EXPECT_EQ(r.NumeroElementos(), 1);
  EXPECT_EQ(r.Campo(0), QString());
  EXPECT_EQ(r.Campo(1), QString());
}

QByteArray SumaCambiada() {
  QByteArray t = Respuesta(0x25, 0x38, "\x1C" "0000\x1C" "0000");
  // Swapping in a fixed digit would leave the sum valid whenever it already ended in that digit;
  // choosing between 0 and 1 makes it differ in all cases.
  t[t.size() - 1] = t.at(t.size() - 1) == '0' ? '1' : '0';
  return t;
}

// Codes are shared, so the trace label tells the cases apart: a wrong sum and a foreign sequence
// both give Verificacion. The frame with sequence 0x24 has correct check digits, which leaves the
// sequence as its one mismatch. The names become part of the test names, where GoogleTest accepts
// no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Fallos, RespuestaEpsonFallos,
    ::testing::Values(CasoFallo{"SinSTX", "\x25\x38\x1C" "0000\x03" "0000", RespuestaEpson::SinSTX, "Respuesta Invalida: "},
                      CasoFallo{"SumaErronea", SumaCambiada(), RespuestaEpson::Verificacion, "Error BCC: "},
                      CasoFallo{"SumaQueNoEsHex", QByteArray("\x02\x25\x38\x03" "00ZZ"), RespuestaEpson::Verificacion,
                                "Error BCC: "},
                      // The answer to an earlier frame is not this frame's.
                      CasoFallo{"OtraSecuencia", Respuesta(0x24, 0x38, "\x1C" "0000\x1C" "0000"),
                                RespuestaEpson::Verificacion, "Error Secuencia: "},
                      // One check character short.
                      CasoFallo{"Cortada", Respuesta(0x25, 0x38, "\x1C" "0000\x1C" "0000").chopped(1),
                                RespuestaEpson::SinRespuesta, "GetStatus Timeout: "}),
    [](const auto& i) { return std::string(i.param.nombre); });

// Only the top bit decides: 9804 has it and fails, while 7FFF in both words has the other fifteen
// bits set and still counts as correct.
TEST(RespuestaEpson, Bit15DeCualquierEstadoEsError) {
  struct {
    const char* impresora;
    const char* fiscal;
    RespuestaEpson::Codigo codigo;
  } casos[] = {{"0000", "0000", RespuestaEpson::Correcta},
               {"8000", "0000", RespuestaEpson::ErrorEstado},
               {"0000", "9804", RespuestaEpson::ErrorEstado},
               {"7FFF", "7FFF", RespuestaEpson::Correcta},
               {"XYZ", "0000", RespuestaEpson::Correcta}};  // not hexadecimal reads as 0
  for (const auto& c : casos) {
    QStringList traza;
    const auto r = RespuestaEpson::Leer(
        Respuesta(0x20, 0x38, QByteArray("\x1C") + c.impresora + "\x1C" + c.fiscal), 0x20, traza);
    EXPECT_EQ(r.codigo(), c.codigo) << c.impresora << " " << c.fiscal;
  }
}

TEST(RespuestaEpson, TextoDeErrorHastaElSiguienteSeparador) {
  QStringList traza;
  auto r = RespuestaEpson::Leer(Respuesta(0x20, 0x42, "\x1C" "0000\x1C" "0000\x1C" "ERROR 79\x1C" "X"), 0x20, traza);
  EXPECT_EQ(r.textoError(), QByteArray("ERROR 79"));
  // An ERROR reply with clear status words is still a success.
  EXPECT_EQ(r.codigo(), RespuestaEpson::Correcta);
  // With no further FS the text runs up to ETX, and neither that byte nor the check digits may end
  // up in it.
  r = RespuestaEpson::Leer(Respuesta(0x20, 0x42, "\x1C" "0000\x1C" "0000\x1C" "ERROR 0A"), 0x20, traza);
  EXPECT_EQ(r.textoError(), QByteArray("ERROR 0A"));
}

TEST(RespuestaEpson, Completa) {
  const QByteArray t = Respuesta(0x20, 0x38, "\x1C" "0000\x1C" "0000");
  EXPECT_TRUE(RespuestaEpson::Completa(t));
  // ETX is present here but only three of the four check digits are, so the reader has to go on
  // waiting. The next line cuts the frame before ETX.
  EXPECT_FALSE(RespuestaEpson::Completa(t.chopped(1)));
  EXPECT_FALSE(RespuestaEpson::Completa(t.left(5)));
}

// The two characters after the blank are a hexadecimal code. Codes without a text of their own may
// name a data field, shown in decimal: 13 gives field 19. A valid code with no known meaning (50)
// gets a general message, and one that is not hexadecimal (XX) a different one.
TEST(AnalisisErrorEpson, MensajesDeError) {
  struct {
    const char* texto;
    const char* mensaje;
  } casos[] = {
      {"ERROR 79", "#79h: Tasa impositiva no válida al agregar renglón"},
      {"ERROR 0A", "#0Ah: Error en el campo de datos 10"},
      {"ERROR 00", "#00h: Error en el campo de datos 0"},
      {"ERROR 13", "#13h: Error en el campo de datos 19"},
      {"ERROR 29", "#29h: Error al imprimir"},
      {"ERROR AB", "#ABh: Error al escribir dirección "},
      {"ERROR 7C", "#7Ch: Desbordamiento Cant x Precio Unit.  al agregar renglón"},
      {"ERROR 50", "#50h: Error no especificado, consultar mapa de errores"},
      {"ERROR XX", "Respuesta error desconocida"},
      {"ERROR", ""},  // no blank: no analysis
      {"VOID", ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(AnalisisErrorEpson::MensajeError(c.texto), QString::fromUtf8(c.mensaje)) << c.texto;
}

TEST(AnalisisErrorEpson, TextosDelEstadoFiscal) {
  // Bit 2 adds nothing; 11 and 12 in that order.
  EXPECT_EQ(AnalisisErrorEpson::TextoEstadoFiscal(0x1804),
            QStringLiteral("Error de Impresora Fiscal:\r\nDemasiados renglones, debe cerrar documento\r\n"
                           "Comprobante Fiscal abierto\r\n"));
  // Lines come out in ascending bit order: bit 0 gives the memory check and bit 13 the open
  // non-fiscal document. Bit 15 adds no line, as it only marks that there is an error.
  EXPECT_EQ(AnalisisErrorEpson::TextoEstadoFiscal(0x0001 | 0x2000 | 0x8000),
            QStringLiteral("Error de Impresora Fiscal:\r\nError de Comprobación de Memoria Fiscal\r\n"
                           "Documento no fiscal abierto\r\n"));
}
}  // namespace
