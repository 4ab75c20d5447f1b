// The serial format rules: what each rule accepts, how it rewrites what it
// accepts, what it leaves in the box when it refuses, and its warnings.
#include <gtest/gtest.h>

#include "MensajesGuionados.h"
#include "seriales/ReglasSeriales.h"

namespace {

using R = ReglasSeriales;

// Drives ReglasSeriales through literal cases: TipoRegla sets a rule, then Procesar takes the text
// by reference, so its return value, the text afterwards and the warning are three separate
// results. The first test checks all three for the formats, the second reads back what the object
// reports about a rule number, and the third feeds the output of CompletarSerial into Procesar. A
// MensajesGuionados is in place before Procesar runs, to collect its warnings.
TEST(ReglasSeriales, CadaReglaAceptaYReescribeSuFormato) {
  // An ESN splits into its first byte, written with 3 digits, and the other three bytes, written
  // with 8: 8A is 138 and 1B2C3D is 1780797, so the result is 138 then 01780797. A MEID splits
  // into 8 and 6 hexadecimal digits, written with 10 and 8: A0000000 is 2684354560 and 002329 is
  // 9001, padded to 00009001. Under this rule refused texts of 8, 14 or 15 characters stay in the
  // box in capitals; the other refusals in the table empty it.
  const struct Caso {
    qint32 tipo;
    const char* entrada;
    bool valido;
    const char* salida;   // what Entrada holds afterwards
    QString aviso;        // empty: none
  } casos[] = {
      {R::kNinguna, " lo que sea ", true, " lo que sea ", {}},
      // ESN: hexadecimal to its 11-digit decimal form, in either case.
      {R::kESNCelularesCDMA, "8a1b2c3d", true, "13801780797", {}},
      {R::kESNCelularesCDMA, "8A1B2C3G", false, "8A1B2C3G", R::kErrorESN},
      {R::kESNCelularesCDMA, "0a00000f", true, "01000000015", {}},
      {R::kESNCelularesCDMA, "FFFFFFFF", true, "25516777215", {}},
      {R::kESNCelularesCDMA, "13801780797", true, "13801780797", {}},
      {R::kESNCelularesCDMA, "1380178079X", false, "", R::kErrorESN},
      // MEID: 14 hexadecimal digits, or 15 with a good check digit, to 18 decimal digits.
      {R::kESNCelularesCDMA, "a0000000002329", true, "268435456000009001", {}},
      {R::kESNCelularesCDMA, "A00000000023299", true, "268435456000009001", {}},
      {R::kESNCelularesCDMA, "a00000000023291", false, "A00000000023291", R::kErrorESN},
      {R::kESNCelularesCDMA, "a000000000232g", false, "A000000000232G", R::kErrorESN},
      {R::kESNCelularesCDMA, "268435456000009001", true, "268435456000009001", {}},
      {R::kESNCelularesCDMA, "26843545600000900A", false, "", R::kErrorESN},
      {R::kESNCelularesCDMA, "", false, "", R::kErrorESN},
      {R::kESNCelularesCDMA, "1234567890", false, "", R::kErrorESN},
      // IMEI: 15 digits with a good check digit; the unverifiable rule skips the check.
      {R::kIMEICelularesGSM, "490154203237518", true, "490154203237518", {}},
      {R::kIMEICelularesGSM, "490154203237519", false, "", R::kIMEIVerificacion},
      {R::kIMEICelularesGSM, "49015420323751", false, "", R::kIMEILongitud},
      {R::kIMEICelularesGSM, "49015420323751A", false, "", R::kIMEIDigitos},
      {R::kGSMNoVerificables, "490154203237519", true, "490154203237519", {}},
      {R::kGSMNoVerificables, "4901542032375", false, "", R::kIMEILongitud},
      {R::kTarjetasPrepago, "123456789012", true, "123456789012", {}},
      {R::kTarjetasPrepago, "1234567890123456", true, "1234567890123456", {}},
      {R::kTarjetasPrepago, "123456789012345678", true, "123456789012345678", {}},
      {R::kTarjetasPrepago, "1234567890123", false, "", R::kTarjetaInvalida},
      {R::kTarjetasPrepago, "12345678901A", false, "", R::kTarjetaInvalida},
      {R::kSIMDigitel, "ABCDEFGHIJKLMNOPQR", true, "ABCDEFGHIJKLMNOPQR", {}},
      {R::kSIMDigitel, "12345678901234567890", true, "12345678901234567890", {}},
      {R::kSIMDigitel, "1234567890123456789", false, "", R::kSIMDigitelInvalido},
      {R::kSIMDigitel, "ABC", false, "", R::kSIMDigitelInvalido},
      {R::kSIMMovilnet, "8940000000000000017", true, "8940000000000000017", {}},
      {R::kSIMMovilnet, "8940000000000000018", false, "", R::kSIMMovilnetValidacion},
      {R::kSIMMovilnet, "894000000000000001", false, "", R::kSIMMovilnetInvalido},
      {R::kSIMMovistar, "894000000000000001", true, "894000000000000001", {}},
      {R::kSIMMovistar, "89400000000000000X", false, "", R::kSIMMovistarInvalido},
      {R::kSIMMovistar, "8940000000000000017", false, "", R::kSIMMovistarInvalido},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::to_string(c.tipo) + " " + c.entrada);
    // Built anew for each row, so that the message count below covers this row alone.
    MensajesGuionados mensajes;
    ReglasSeriales r;
    r.TipoRegla(c.tipo);
    QString e = QString::fromLatin1(c.entrada);
    EXPECT_EQ(r.Procesar(e), c.valido);
    EXPECT_EQ(e, QString::fromLatin1(c.salida));
    if (c.aviso.isEmpty()) {
      EXPECT_TRUE(mensajes.preguntas().empty());
    } else {
      // ASSERT rather than EXPECT, because ultima() needs a message to return; it leaves the whole
      // test, so later rows do not run.
      ASSERT_EQ(mensajes.preguntas().size(), 1u);
      EXPECT_EQ(mensajes.ultima().texto, c.aviso);
    }
  }
}

// The numbers 8 and -1 are not kept: they read back as 0, with an empty description and no
// verification.
TEST(ReglasSeriales, TipoDescripcionYVerificacion) {
  const struct {
    qint32 escrito;
    qint32 tipo;
    const char* descripcion;
    // 0 for the ESN rule, although it does check the last digit of a 15-character MEID.
    qint32 verificacion;
  } casos[] = {{R::kESNCelularesCDMA, 1, "ESN Celulares CDMA", 0}, {R::kIMEICelularesGSM, 2, "IMEI Celulares GSM", 1},
               {R::kSIMMovilnet, 5, "SIM Card Movilnet", 1},       {R::kGSMNoVerificables, 6, "GSM No verificables", 0},
               {8, 0, "", 0},                                      {-1, 0, "", 0}};
  for (const auto& c : casos) {
    ReglasSeriales r;
    r.TipoRegla(c.escrito);
    EXPECT_EQ(r.TipoRegla(), c.tipo) << c.escrito;
    EXPECT_EQ(r.DescTipoRegla(), QString::fromLatin1(c.descripcion)) << c.escrito;
    EXPECT_EQ(r.TieneVerificacion(), c.verificacion) << c.escrito;
  }
  // No rule accepts anything.
  MensajesGuionados mensajes;
  ReglasSeriales r;
  r.TipoRegla(8);
  QString e = QStringLiteral("x");
  EXPECT_TRUE(r.Procesar(e));
}

// The added digit is a Luhn check: in 894000000000000001, doubling every second digit from the
// right gives 2 + 4 + 9 + 8 = 23, and 7 brings it to 30.
TEST(ReglasSeriales, CompletarSerialSoloBajoMovilnet) {
  MensajesGuionados mensajes;
  ReglasSeriales r;
  r.TipoRegla(R::kSIMMovilnet);
  QString completo = r.CompletarSerial(QStringLiteral("894000000000000001"));
  EXPECT_EQ(completo, QStringLiteral("8940000000000000017"));
  EXPECT_TRUE(r.Procesar(completo));
  // No digit completes a text that is not all digits.
  EXPECT_EQ(r.CompletarSerial(QStringLiteral("89X")), QString());
  // The IMEI rule reports a verification too, yet its text comes back unchanged.
  r.TipoRegla(R::kIMEICelularesGSM);
  EXPECT_EQ(r.CompletarSerial(QStringLiteral("12345")), QStringLiteral("12345"));
}

}  // namespace
