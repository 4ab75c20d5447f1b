// The card reader's reading of a swipe: tracks 1 and 2 decoded into the
// account, names and expiry, tracks 3 and 4 kept as read, and every reading
// that is not a whole card refused with nothing left in the record.
#include <gtest/gtest.h>

#include "DatosMSR.h"
#include "msr/PistasISO7813.h"

namespace {

// A table of raw swipes drives one parameterised test, and a separate test covers the length
// limits. Each row pairs the text a reader would send with the verdict and the record expected
// from PistasISO7813::Leer. The table test decodes into a record that already holds old values, so
// it checks what Leer clears as well as what it fills. The length test builds its tracks from the
// kLargoPista constants and reuses one record across an accepted swipe and three refused ones. No
// state passes between tests.
struct Esperado {
  // Becomes the suffix of the generated test's name, so GoogleTest needs it to be unique in the
  // table and made only of letters, digits and underscores.
  const char* nombre;
  const char* lectura;
  bool valida;
  // From here on an omitted value means the field must come back empty. The defaults are empty
  // strings and not null because each is compared with a std::string, which cannot be compared
  // with a null pointer.
  const char* cuenta = "";
  const char* expiracion = "";
  const char* primer = "";
  const char* segundo = "";
  const char* apellido = "";
  const char* completo = "";
  const char* track1 = "";
  const char* track2 = "";
  const char* track3 = "";
  const char* track4 = "";
};

// Rows are filled by position and nearly all fields share one type, so two swapped values still
// compile and only show up as a failing test. PEREZ/JUAN A splits into PEREZ, JUAN and A, and is
// joined again as JUAN A PEREZ; in GOMEZ/MARIA.SRA the part after the dot leaves the names but
// stays in Track1. The tracks are expected without their sentinels. A lone 25-digit number is
// accepted with an empty account, while 20 digits before an equals sign refuse the card.
const Esperado kCasos[] = {
    {"ambas_pistas", "%B4111111111111111^PEREZ/JUAN A^2812101000000?;4111111111111111=28121010000?", true,
     "4111111111111111", "2812", "JUAN", "A", "PEREZ", "JUAN A PEREZ",
     "B4111111111111111^PEREZ/JUAN A^2812101000000", "4111111111111111=28121010000"},
    {"solo_pista1_con_titulo", "%B5500000000000004^GOMEZ/MARIA.SRA^2501?", true, "5500000000000004", "2501",
     "MARIA", "", "GOMEZ", "MARIA GOMEZ", "B5500000000000004^GOMEZ/MARIA.SRA^2501"},
    {"nombre_relleno_de_blancos", "%B1234^ROJAS /ANA   ^3001?", true, "1234", "3001", "ANA", "", "ROJAS",
     "ANA ROJAS", "B1234^ROJAS /ANA   ^3001"},
    {"nombre_sin_barra", "%B1234^EMPRESA SA^3001?", true, "1234", "3001", "", "", "EMPRESA SA", "EMPRESA SA",
     "B1234^EMPRESA SA^3001"},
    {"solo_pista2", ";6011000990139424=30011010000?", true, "6011000990139424", "3001", "", "", "", "", "",
     "6011000990139424=30011010000"},
    {"pista2_sin_expiracion", ";6011000990139424==101?", true, "6011000990139424", "", "", "", "", "", "",
     "6011000990139424==101"},
    {"pista1_sin_expiracion", "%B1234^ROJAS/ANA^^101?", true, "1234", "", "ANA", "", "ROJAS", "ANA ROJAS",
     "B1234^ROJAS/ANA^^101"},
    {"tres_pistas_con_fines_de_linea", "%B42^LEE/KIM^2612?\r\n;42=2612?\r\n;0112345678901234567890?\r\n", true, "42",
     "2612", "KIM", "", "LEE", "KIM LEE", "B42^LEE/KIM^2612", "42=2612", "0112345678901234567890"},
    {"cuatro_pistas", ";42=2612?;333?;4444?", true, "42", "2612", "", "", "", "", "", "42=2612", "333", "4444"},
    {"segundo_nombre_largo", "%B42^DIAZ/LUIS MIGUEL^2612?", true, "42", "2612", "LUIS", "MIGUEL", "DIAZ",
     "LUIS MIGUEL DIAZ", "B42^DIAZ/LUIS MIGUEL^2612"},

    // Staff and loyalty cards: the number alone on track 2, no names.
    {"pista2_solo_numero", ";123456789?", true, "123456789", "", "", "", "", "", "", "123456789"},
    {"pista2_solo_numero_con_fin_de_linea", ";4242424242?\r\n", true, "4242424242", "", "", "", "", "", "",
     "4242424242"},
    {"pista2_solo_numero_y_pista3", ";0042?;777?", true, "0042", "", "", "", "", "", "", "0042", "777"},
    {"pista2_solo_numero_de_19", ";1234567890123456789?", true, "1234567890123456789", "", "", "", "", "", "",
     "1234567890123456789"},
    {"pista2_solo_numero_de_25_queda_la_pista", ";1234567890123456789012345?", true, "", "", "", "", "", "", "",
     "1234567890123456789012345"},
    {"pista2_solo_numero_con_letras", ";12345A?", false},
    {"pista2_solo_numero_con_blanco", ";123 456?", false},
    {"pista2_solo_numero_y_pista1_sin_expiracion_comun", "%B42^LEE/KIM^2612?;42?", false},

    // Sentinels missing or out of place.
    {"sin_fin_pista1", "%B4111111111111111^PEREZ/JUAN^2812", false},
    {"sin_fin_pista2", "%B42^LEE/KIM^2612?;42=2612", false},
    {"sin_inicio", "B42^LEE/KIM^2612?", false},
    {"pistas_pegadas", "%B42^LEE/KIM^2612;42=2612?", false},
    {"pista1_despues_de_pista2", ";42=2612?%B42^LEE/KIM^2612?", false},
    {"dos_pistas1", "%B42^LEE/KIM^2612?%B42^LEE/KIM^2612?", false},
    {"cinco_pistas", ";42=2612?;3?;4?;5?", false},
    {"pista_vacia", "%?", false},

    // Fields too short, too long or of the wrong kind.
    {"codigo_de_formato_no_B", "%A42^LEE/KIM^2612?", false},
    {"cuenta_vacia", "%B^LEE/KIM^2612?", false},
    {"cuenta_con_letras", "%B42X^LEE/KIM^2612?", false},
    {"cuenta_de_20_digitos", ";12345678901234567890=2612?", false},
    {"nombre_de_un_caracter", "%B42^L^2612?", false},
    {"nombre_de_27_caracteres", "%B42^ABCDEFGHIJKLMNOPQRSTUVWXYZA^2612?", false},
    {"sin_segundo_separador", "%B42^LEE/KIM2612?", false},
    {"expiracion_corta", "%B42^LEE/KIM^261?", false},
    {"expiracion_con_letras", ";42=26A2?", false},
    {"pistas_en_desacuerdo", "%B42^LEE/KIM^2612?;43=2612?", false},
    {"expiraciones_en_desacuerdo", "%B42^LEE/KIM^2612?;42=2701?", false},
    {"pista2_demasiado_larga", ";42=26120000000000000000000000000000000000?", false},

    // Garbage and typing.
    {"vacia", "", false},
    {"solo_blancos", " \r\n", false},
    {"texto_tecleado", "hola", false},
    {"texto_antes_de_la_tarjeta", "x;42=2612?", false},
    {"texto_despues_de_la_tarjeta", ";42=2612?x", false},
    {"error_de_lectura_del_lector", "%E?;E?", false},
};

class PistasISO7813Caso : public ::testing::TestWithParam<Esperado> {};

TEST_P(PistasISO7813Caso, LeeLaTarjetaOLaRehusaEntera) {
  const Esperado& e = GetParam();
  DatosMSR d;
  // Leftovers from an earlier swipe: rows that expect an empty name or track 3, refused ones
  // included, pass only if Leer clears these fields itself.
  d.NombreCompleto = QStringLiteral("de una lectura anterior");
  d.Track3 = QStringLiteral("999");
  d.LecturaAceptada = false;
  EXPECT_EQ(PistasISO7813::Leer(QString::fromUtf8(e.lectura), d), e.valida);
  EXPECT_EQ(d.NumeroCuenta.toStdString(), e.cuenta);
  EXPECT_EQ(d.Expiracion.toStdString(), e.expiracion);
  EXPECT_EQ(d.PrimerNombre.toStdString(), e.primer);
  EXPECT_EQ(d.SegundoNombre.toStdString(), e.segundo);
  EXPECT_EQ(d.Apellido.toStdString(), e.apellido);
  EXPECT_EQ(d.NombreCompleto.toStdString(), e.completo);
  EXPECT_EQ(d.Track1.toStdString(), e.track1);
  EXPECT_EQ(d.Track2.toStdString(), e.track2);
  EXPECT_EQ(d.Track3.toStdString(), e.track3);
  EXPECT_EQ(d.Track4.toStdString(), e.track4);
  // The client's own flag is left alone.
  EXPECT_FALSE(d.LecturaAceptada);
}

// ValuesIn copies the rows but not their text, which is fine because the pointers refer to string
// literals that live as long as the program.
INSTANTIATE_TEST_SUITE_P(Lecturas, PistasISO7813Caso, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Esperado>& i) { return std::string(i.param.nombre); });

// The longest tracks a card may carry are read; one character more is not.
TEST(PistasISO7813, LargosDeLasPistas) {
  // Nineteen digits is the edge for the account: the table refuses one of 20 before the separator.
  const QString cuenta(19, u'4');
  // Two characters plus 24 make 26, the longest name accepted; the table's name of 27 is refused.
  const QString nombre = QStringLiteral("A/") + QString(24, u'B');
  QString pista1 = u'B' + cuenta + u'^' + nombre + QStringLiteral("^2612");
  // Before padding the track has 1 + 19 + 1 + 26 + 5 = 52 characters, and zeros after the expiry
  // fill the rest. The limit therefore counts the format letter and separators but not the
  // sentinels, which are added only in the call to Leer.
  pista1 += QString(PistasISO7813::kLargoPista1 - pista1.size(), u'0');
  QString pista2 = cuenta + QStringLiteral("=2612");
  pista2 += QString(PistasISO7813::kLargoPista2 - pista2.size(), u'0');
  const QString pista3(PistasISO7813::kLargoPista3, u'7');
  DatosMSR d;
  ASSERT_TRUE(PistasISO7813::Leer(u'%' + pista1 + QStringLiteral("?;") + pista2 + QStringLiteral("?;") + pista3 + u'?', d));
  EXPECT_EQ(d.Track1, pista1);
  EXPECT_EQ(d.Track2, pista2);
  EXPECT_EQ(d.Track3, pista3);
  EXPECT_EQ(d.NumeroCuenta, cuenta);
  // The extra zero goes before the end sentinel, so the track is one character over its limit and
  // otherwise well formed; length is the only reason left to refuse it.
  EXPECT_FALSE(PistasISO7813::Leer(u'%' + pista1 + QStringLiteral("0?"), d));
  EXPECT_FALSE(PistasISO7813::Leer(u';' + pista2 + QStringLiteral("0?"), d));
  // A short valid track 2 comes first because a track starting with a semicolon is told apart by
  // its position, and the long one has to land in the third place.
  EXPECT_FALSE(PistasISO7813::Leer(QStringLiteral(";42=2612?;") + pista3 + QStringLiteral("7?"), d));
  // The accepted swipe above left 19 digits here, so an empty account shows that refusals wiped
  // it.
  EXPECT_TRUE(d.NumeroCuenta.isEmpty());
}

}  // namespace
