// The VMAX driver's fields, texts, answers and status bytes, as byte tables.
#include <gtest/gtest.h>

#include <optional>

#include "drivers/vmax/CamposVMAX.h"
#include "drivers/vmax/EnlaceVMAX.h"
#include "drivers/vmax/EstadoVMAX.h"
#include "drivers/vmax/TextoVMAX.h"

namespace {

// Pins down how the VMAX driver turns values into fixed-width fields and reads the printer's bytes
// back. CamposVMAX and TextoVMAX cover the content of a field, EnlaceVMAX the frame around it and
// the reply, and EstadoVMAX the eight status bytes. No port is opened: each test feeds literals to
// static functions. Functions that can refuse their input return an optional, and the tables write
// that refusal as nullptr. M dereferences its parse result, so it must only get valid literals.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

struct CasoMonto {
  const char* valor;
  int ancho;
  int decimales;
  // Chooses between cutting and rounding the surplus decimals: 12.345 with 2 decimals becomes 1234
  // when false and 1235 when true.
  bool redondear;
  const char* esperado;  // nullptr: does not fit
};

// The sign is dropped, so -5 in 12 places gives 000000000500. The width is judged after rounding:
// 99999999.995 fits while cut, but rounds up to 100000000.00, eleven digits for a field of ten,
// and is refused.
TEST(CamposVMAXTest, LosMontosSeEscribenConCerosSinSignoYNuncaRecortados) {
  const CasoMonto casos[] = {
      {"30", 10, 2, false, "0000003000"},
      {"33.6", 10, 2, false, "0000003360"},
      {"12.345", 10, 2, false, "0000001234"},
      {"12.345", 10, 2, true, "0000001235"},
      {"-5", 12, 2, false, "000000000500"},
      {"12.99", 10, 0, false, "0000000012"},
      {"1.5", 10, 3, false, "0000001500"},
      {"99999999.99", 10, 2, false, "9999999999"},
      // One digit more than the field: the printer would keep the last
      // ones and print 0.00.
      {"100000000", 10, 2, false, nullptr},
      {"99999999.995", 10, 2, true, nullptr},
      {"10000000000", 12, 2, false, nullptr},
  };
  for (const CasoMonto& c : casos) {
    const std::optional<QString> r = CamposVMAX::Monto(M(c.valor), c.ancho, c.decimales, c.redondear);
    // value_or keeps a wrongly refused amount a plain mismatch instead of an access to an empty
    // optional. In the other branch r is dereferenced only when the check fails, which means it
    // holds a value.
    if (c.esperado)
      EXPECT_EQ(r.value_or(QStringLiteral("(no cabe)")), QString::fromLatin1(c.esperado)) << c.valor;
    else
      EXPECT_FALSE(r.has_value()) << c.valor << " -> " << r->toStdString();
  }
}

TEST(CamposVMAXTest, LosMontosLeidosTomanLosUltimosDigitosComoFraccion) {
  const struct {
    const char* texto;
    // Tells how many of the last digits are the fraction: 12345 with 3 reads as 12.345. The single
    // digit 5 with 2 is refused, not read as 0.05. Outer spaces are ignored, while a letter or a
    // second minus sign refuses the whole text.
    int decimales;
    const char* esperado;
  } casos[] = {
      {"-1250", 2, "-12.5"}, {"5", 2, nullptr}, {"12345", 3, "12.345"}, {" 000023200 ", 2, "232"},
      {"12a4", 2, nullptr},  {"", 2, nullptr},  {"100", 0, "100"},      {"--5", 0, nullptr},
  };
  for (const auto& c : casos) {
    const std::optional<Monto> r = CamposVMAX::LeerMonto(QString::fromLatin1(c.texto), c.decimales);
    if (c.esperado)
      EXPECT_EQ(r, M(c.esperado)) << c.texto;
    else
      EXPECT_FALSE(r.has_value()) << c.texto;
  }
}

TEST(CamposVMAXTest, NumerosYFechasDeLosCampos) {
  EXPECT_EQ(CamposVMAX::RellenarCeros(12, 4), QStringLiteral("0012"));
  // The width is a minimum: a longer number keeps all its digits, so the caller must make sure
  // that it fits.
  EXPECT_EQ(CamposVMAX::RellenarCeros(123456, 4), QStringLiteral("123456"));
  // Day, month and two-digit year, in that order.
  EXPECT_EQ(CamposVMAX::FechaCorta(QDate(2015, 3, 5)), QStringLiteral("050315"));
  EXPECT_EQ(CamposVMAX::Entero(QStringLiteral("0042")), 42);
  EXPECT_FALSE(CamposVMAX::Entero(QStringLiteral("4x")).has_value());
}

TEST(TextoVMAXTest, LimpiezaDeTextosYBytesDeLaPaginaDeCodigos) {
  const struct {
    QString entrada;
    // When true only the right end is trimmed, so leading spaces used for indentation survive.
    bool soloRTrim;
    // Accented vowels lose their accent, but ñ and Ñ stay and travel as A4 and A5. A character
    // with no equivalent, such as the euro sign, becomes a dot, and so do CR and LF unless trimmed
    // at the end. Capital TOTAL is altered to TOT.. while Total passes unchanged.
    QString limpio;
    QByteArray bytes;
  } casos[] = {
      {QStringLiteral("  Piñata TOTAL\r\n"), false, QStringLiteral("Piñata TOT.."),
       QByteArray("Pi\xA4"
                  "ata TOT..")},
      {QStringLiteral("  Sangría  "), true, QStringLiteral("  Sangria"), QByteArray("  Sangria")},
      {QStringLiteral("ÑANDÚ € Ü"), false, QStringLiteral("ÑANDU . U"),
       QByteArray("\xA5"
                  "ANDU . U")},
      {QStringLiteral("Total"), false, QStringLiteral("Total"), QByteArray("Total")},
  };
  for (const auto& c : casos) {
    const QString l = TextoVMAX::Limpiar(c.entrada, c.soloRTrim);
    EXPECT_EQ(l, c.limpio) << c.entrada.toStdString();
    // Compared as hex so that a failure shows the bytes, which may not be printable.
    EXPECT_EQ(TextoVMAX::Bytes(l).toHex(' '), c.bytes.toHex(' ')) << c.entrada.toStdString();
  }
  // Uncleaned texts (the customer display) still travel in CP850.
  EXPECT_EQ(TextoVMAX::Bytes(QStringLiteral("é¿")), QByteArray("\x82\xA8"));
  // The literal is split because a hex escape takes every hex digit that follows it: the final a
  // would otherwise become part of \xA4.
  EXPECT_EQ(TextoVMAX::DesdeBytes(QByteArray("Pi\xA4"
                                             "a")),
            QStringLiteral("Piña"));
  EXPECT_EQ(TextoVMAX::AjustarAncho(QStringLiteral("abc"), 5), QStringLiteral("abc  "));
  // AjustarAncho gives exactly the width asked for: short texts are padded on the right and long
  // ones are cut.
  EXPECT_EQ(TextoVMAX::AjustarAncho(QString(25, QLatin1Char('x')), 20), QString(20, QLatin1Char('x')));
}

// A bare reply is one control byte, with spaces before it ignored. A framed one starts with STX
// and ends with ETX plus the byte that accepts or rejects, so STX 12 ETX is still incomplete.
// Since the end is told by position, an ETX within the data does not close the frame.
TEST(EnlaceVMAXTest, LasRespuestasSeLeenPorLaPosicionDeSusBytes) {
  using R = EnlaceVMAX::Respuesta;
  const struct {
    QByteArray recibido;
    R::Tipo tipo;
    // Kept apart from tipo because a rejected reply may still bring data, as in STX 123 ETX NAK.
    bool conDatos;
    QByteArray datos;
  } casos[] = {
      {QByteArray("\x06"), R::Aceptada, false, {}},
      {QByteArray("\x15"), R::Rechazada, false, {}},
      {QByteArray("\x05"), R::Ocupada, false, {}},
      {QByteArray("  \x06"), R::Aceptada, false, {}},
      {QByteArray("\x02"
                  "123\x03\x06"),
       R::Aceptada, true, QByteArray("123")},
      {QByteArray("\x02"
                  "123\x03\x15"),
       R::Rechazada, true, QByteArray("123")},
      {QByteArray("\x02"
                  "12"),
       R::Incompleta,
       false,
       {}},
      {QByteArray("\x02"
                  "12\x03"),
       R::Incompleta,
       false,
       {}},
      // Control bytes inside the data are data: a NAK or ACK byte in a
      // status group decides nothing.
      {QByteArray("\x02"
                  "A\x15"
                  "B\x03\x06"),
       R::Aceptada, true,
       QByteArray("A\x15"
                  "B")},
      {QByteArray("\x02"
                  "A\x06"
                  "B\x03\x06"),
       R::Aceptada, true,
       QByteArray("A\x06"
                  "B")},
      {QByteArray("\x02"
                  "A\x03"
                  "B\x03\x06"),
       R::Aceptada, true,
       QByteArray("A\x03"
                  "B")},
      // A status group equal to STX is kept.
      {QByteArray("\x02\x02"
                  "AB\x03\x06"),
       R::Aceptada, true,
       QByteArray("\x02"
                  "AB")},
      {QByteArray("X\x06"), R::Invalida, false, {}},
      {QByteArray(""), R::Incompleta, false, {}},
  };
  for (const auto& c : casos) {
    const R r = EnlaceVMAX::Analizar(c.recibido);
    EXPECT_EQ(r.tipo, c.tipo) << c.recibido.toHex(' ').toStdString();
    EXPECT_EQ(r.conDatos, c.conDatos) << c.recibido.toHex(' ').toStdString();
    EXPECT_EQ(r.datos, c.datos) << c.recibido.toHex(' ').toStdString();
  }
  EXPECT_EQ(EnlaceVMAX::Trama(QStringLiteral("_")), QByteArray("\x02_\x03"));
}

TEST(EstadoVMAXTest, LosOchoBytesDelEstado) {
  // Seven bytes are one short of a status, so nothing is decoded.
  EXPECT_FALSE(EstadoVMAX::Leer(QByteArray(7, '\x80')).has_value());
  const struct {
    char digito;
    int estado;
    const char* texto;
  } casos[] = {{'0', 0, "En espera"}, {'6', 6, "Documento No Fiscal"}, {'A', 10, "Devolucion"}, {'Z', -1, ""}};
  for (const auto& c : casos) {
    QByteArray b(8, '\x80');
    // The seventh byte is the state as one character read as a hex digit: A gives 10. Z is outside
    // that range and gives -1 with an empty text, yet the status as a whole is still accepted.
    b[6] = c.digito;
    const auto e = EstadoVMAX::Leer(b);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->estado(), c.estado) << c.digito;
    EXPECT_EQ(EstadoVMAX::TextoEstado(e->estado()), QString::fromUtf8(c.texto)) << c.digito;
  }
  // PRT bits 4 and 6, STI bit 3: the faults in their fixed order.
  QByteArray b(
      "\x88\x82\x80\x50\x80\x80"
      "0\x98",
      8);
  // PRT is the fourth byte, 0x50 or 01010000, so bits 4 and 6 are set. Its faults come before that
  // of STI, although STI is the first byte.
  const auto e = EstadoVMAX::Leer(b);
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->TextoError(),
            QStringLiteral("Impresora fuera de línea o sin papel\r\nMemoria ROM full\r\nFecha inválida\r\n"));
  const QString bloque = e->Bloque();
  EXPECT_TRUE(bloque.contains(QStringLiteral("PRT: 01010000 PRT_4_ImpresoraFueraDeLinea PRT_6_MemoriaRomFull")))
      << bloque.toStdString();
  EXPECT_TRUE(bloque.contains(QStringLiteral("VAL: 10011000 VAL_3_ReporteMemoriaDia VAL_4_ReporteMemoriaMes")))
      << bloque.toStdString();
  // Bit 7 of PRT is a fault too; bit 0 of STV is not a kept flag.
  const auto sin =
      EstadoVMAX::Leer(QByteArray("\x80\x81\x80\x80\x80\x80"
                                  "0\x80",
                                  8));
  EXPECT_EQ(sin->TextoError(), QStringLiteral("Memoria ROM no conectada\r\n"));
}

}  // namespace
