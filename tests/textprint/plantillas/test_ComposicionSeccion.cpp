/*
 * Feeds small template fragments to ComposicionSeccion and compares the bytes it produces. The
 * fixture sets the regional locale, stores one row and opens a record set over it; `componer` then
 * builds a new composer for each fragment from the fixture's special values and emulation. Tests
 * about what a field may contain build a table of their own, and one passes no record set at all.
 * The last test calls the static AjustarValor directly, with no template or rows.
 */
#include "EmulacionDePrueba.h"
#include "RegistrosDePrueba.h"
#include "entorno/RegionalVelmora.h"
#include "plantillas/ComposicionSeccion.h"

#include <gtest/gtest.h>

namespace {

// One row with every kind of value the elements read.
class ComposicionSeccionTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so the table holds exactly this one row. The
  // locale decides the expected dates and amounts, such as "1.234,50" and "05/03/2026".
  void SetUp() override {
    RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela));
    // Fila joins the column names into the SQL as they are, so the column called 1 has to bring
    // its own quotes. The values are bound, which lets the control bytes in Control and the null
    // in Vacio reach the table unchanged.
    filas_.Fila({"Nombre", "Largo", "Corto", "Monto", "Fecha", "Codigo", "Cero", "Medio", "Nota", "\"1\"",
                 "Peligro", "Control", "Vacio", QString::fromUtf8("Año"), "Dia"},
                {QString::fromUtf8("Azúcar"), "Cuaderno", "Sal", "1234.5", "2026-03-05 14:07:00", 123, 0, "12.5",
                 "primera linea de texto segunda parte", "ab", "<abrirgaveta>", QString::fromUtf8("a\x1Bp\x07z"),
                 QVariant(), "2026", "2026-03-05 14:07:00"});
    rs_ = &filas_.Abrir();
    // Number 5 holds an element instead of plain text: the table below expects `<var5>` to turn
    // bold on, unlike a field value with the same characters.
    especiales_[1] = QStringLiteral("IVA");
    especiales_[12] = QStringLiteral("doce");
    especiales_[5] = QStringLiteral("<b>");
  }
  // The locale was set through a static call and would otherwise carry over to the tests that
  // follow.
  void TearDown() override { RegionalVelmora::restablecer(); }

  // Keeps just the bytes. A test that needs the ranges marked as data must call ProcesarSeccion
  // itself, as LosDatosQuedanMarcados does.
  QByteArray componer(const QByteArray& seccion) {
    return ComposicionSeccion(seccion, QStringLiteral("Sumo"), especiales_, emulacion_).ProcesarSeccion(rs_).Bytes();
  }

  // Fecha and Dia receive the same string but differ in declared type: the date elements read the
  // TEXT column, and a plain `<ct Dia>` relies on DATETIME to come out in the regional format.
  RegistrosDePrueba filas_{QStringLiteral(
      "Nombre TEXT, Largo TEXT, Corto TEXT, Monto DECIMAL(19,4), Fecha TEXT, Codigo INTEGER, Cero INTEGER, "
      "Medio DECIMAL(19,4), Nota TEXT, \"1\" TEXT, Peligro TEXT, Control TEXT, Vacio TEXT, \"Año\" TEXT, "
      "Dia DATETIME")};
  // Points into `filas_`, which owns the record set; calling Abrir again would close and reopen
  // this same object.
  clsRecordset* rs_ = nullptr;
  ComposicionSeccion::Especiales especiales_;
  SecuenciasEmulacion emulacion_ = EmulacionDePrueba();
};

// Byte arrays and not C strings, because some sequences contain a zero byte; those entries give
// their length, since a plain literal would end at the zero.
struct Caso {
  const char* nombre;
  QByteArray seccion;
  QByteArray esperado;
};

TEST_F(ComposicionSeccionTest, CadaElementoDaSusBytes) {
  // The designator's no-break spaces ("p. m.") print as plain blanks.
  const QByteArray pm =
      RegionalVelmora::locale().pmText().replace(QChar(0x00A0), u' ').replace(QChar(0x202F), u' ').toLatin1();
  ASSERT_FALSE(pm.isEmpty());
  // Within ASCII the Latin-1 bytes taken here equal those of code page 850, so `pm` can be joined
  // to the expected text without conversion.
  for (char b : pm) ASSERT_LT(static_cast<unsigned char>(b), 0x80) << pm.toHex(' ').toStdString();
  // Lines of a field break between words: with width 20, Nota gives "primera linea de" and then
  // "texto segunda parte", 19 characters plus one blank. Centring "Sal" in 10 puts (10 - 3) / 2 =
  // 3.5, rounded to 4, blanks before it and 3 after. Literals such as "Az\xA3" "car" are split
  // because a hexadecimal escape would also swallow the "ca".
  const Caso casos[] = {
      {"ct: the field's text, in code page 850", "<ct Nombre>", "Az\xA3" "car"},
      {"ct any case", "<CT nombre>", "Az\xA3" "car"},
      {"ct width 5 cuts", "<ct Largo 5>", "Cuade"},
      {"ct width 10 right", "<ct Corto 10 d>", "       Sal"},
      {"ct width 10 centred", "<ct Corto 10 c>", "    Sal   "},
      {"ct alignment word in capitals", "<ct Corto 10 D>", "       Sal"},
      {"ct line 2 of 20", "<ct Nota 20 2>", "texto segunda parte "},
      {"ct line beyond the text", "<ct Nota 20 9>", QByteArray(20, ' ')},
      {"ctm in capitals", "<ctm Nombre>", "AZ\xE9" "CAR"},
      {"missing field width 4", "<ct NoExiste 4>", "    "},
      {"no field name", "<ct>", ""},
      {"null value", "[<ct Vacio>]", "[]"},
      {"field name in the template's code page", "<ct A\xF1o>", "2026"},
      {"ct of a date column: the regional date and time", "<ct Dia>", "05/03/2026 14:07:00"},
      {"ct of a number", "<ct Codigo>", "123"},
      {"ct of an amount", "<ct Monto>", "1234,5"},
      {"cm: grouping and two decimals", "<cm Monto>", "1.234,50"},
      {"cm right in 10", "<cm Monto 10 d>", "  1.234,50"},
      {"cfc", "<cfc Fecha>", "05-03-2026"},
      {"cfma", "<cfma Fecha>", "03/26"},
      {"cfh", "<cfh Fecha>", "05-03-2026 02:07 " + pm},
      {"cz zeros to the width", "<cz Codigo 6>", "000123"},
      {"cz of zero", "<cz Cero 6>", "      "},
      {"cz of a number with decimals", "<cz Medio 6>", "      "},
      {"cz without width", "[<cz Codigo>]", "[]"},
      {"c128 of an empty field", "<c128 Vacio>", "[C128]"},
      {"c128 of a missing field", "<c128 NoExiste>", "[C128]"},
      {"qr of an empty field", "<qr Vacio>", "[QR]"},
      {"c39 of an empty field", "<c39 Vacio>", "[C39]"},
      {"c39 of a number", "<c39 Codigo>", QByteArray("\x1D\x6B\x04" "123\x00", 7)},
      {"company 20 centred", "<compania20c>", "        Sumo        "},
      {"company c alone is width 1", "<companiac>", "S"},
      {"company right 6", "<compania6d>", "  Sumo"},
      {"escape", "<esc>", "\x1B"},
      {"special value 1", "<var1>", "IVA"},
      {"special value 12 right in 10", "<var12 10 d>", "      doce"},
      {"unset special value", "[<var3>]", "[]"},
      {"bold on and off", "<b>Total</b>", "\x1B\x45Total\x1B\x46"},
      {"bold in capitals", "<B>x</B>", "\x1B\x45x\x1B\x46"},
      {"drawer", "<abrirgaveta>", QByteArray("\x1B\x70\x00\x64\x64", 5)},
      {"closing drawer stays: not an on/off pair", "</abrirgaveta>", "</abrirgaveta>"},
      {"function without a sequence in this emulation", "[<i>]", "[]"},
      {"character code decimal", "<x27>", "\x1B"},
      {"character code hexadecimal", "<x&H1B>", "\x1B"},
      {"negative character code", "<x-5>", QByteArray(1, '\0')},
      {"empty character code stays", "<x>", "<x>"},
      {"character code above 255 stays", "<x256>", "<x256>"},
      {"character code that is no number stays", "<xabc>", "<xabc>"},
      {"element never closed stays", "a<compania", "a<compania"},
      {"line tags are left for the pages", "a<br>b<brc>", "a<br>b<brc>"},
      {"fixed text goes as it is", "Ma\xF1" "ana", "Ma\xF1" "ana"},
      {"a special value set by the program is read as elements", "<var5>x</b>", "\x1B\x45x\x1B\x46"},
  };
  // Compared in hexadecimal so that a failure shows the control bytes readably.
  for (const Caso& c : casos) EXPECT_EQ(componer(c.seccion).toHex(' '), c.esperado.toHex(' ')) << c.nombre;
}

// What a field brings is data: whatever it holds prints as those
// characters and never as a printer command.
TEST_F(ComposicionSeccionTest, ElValorDeUnCampoNuncaEsUnaOrden) {
  const QByteArray valores[] = {"<abrirgaveta>", "<cortarpapel>", "<x27>", "<var1>", "<b>", "<esc>",
                                "<compania>", "<ct Nombre>", "</b>"};
  for (const QByteArray& v : valores) {
    RegistrosDePrueba f(QStringLiteral("Texto TEXT"));
    f.Fila({"Texto"}, {QString::fromLatin1(v)});
    clsRecordset& rs = f.Abrir();
    // Uses the fixture's special values and emulation, so `<var1>`, `<b>` or `<abrirgaveta>` would
    // turn into something else if the value were read as template text.
    const QByteArray r =
        ComposicionSeccion("<ct Texto>", QStringLiteral("Sumo"), especiales_, emulacion_).ProcesarSeccion(&rs).Bytes();
    // The values are plain ASCII, so the conversion to the printer's code page leaves them equal
    // to the input.
    EXPECT_EQ(r, v) << v.constData();
  }
}

TEST_F(ComposicionSeccionTest, ElValorNoCompletaUnElementoDeLaPlantilla) {
  // The template opens an element and the value would close it.
  RegistrosDePrueba f(QStringLiteral("Texto TEXT"));
  f.Fila({"Texto"}, {"27"});
  clsRecordset& rs = f.Abrir();
  // The output spells `<x27>` as five characters. Scanning the composed text a second time would
  // turn it into the single byte 0x1B.
  EXPECT_EQ(ComposicionSeccion("<x<ct Texto>>", {}, especiales_, emulacion_).ProcesarSeccion(&rs).Bytes(), "<x27>");
}

TEST_F(ComposicionSeccionTest, LosCaracteresDeControlDeUnValorSalenEnBlanco) {
  // The bytes 0x1B and 0x07 each become one blank, so the value keeps its five characters and its
  // alignment.
  EXPECT_EQ(componer("<ct Control>"), "a p z");
  EXPECT_EQ(componer("<ct Peligro>"), "<abrirgaveta>");
}

TEST_F(ComposicionSeccionTest, SoloLaPrimeraPalabraNombraElCampo) {
  // The field is called "1"; its width 10 keeps its 1.
  EXPECT_EQ(componer("[<ct 1 10>]"), "[ab        ]");
}

// A null record set is accepted: each field behaves like a missing one, giving three blanks for
// its width of 3 and the bare placeholder for the bar code.
TEST_F(ComposicionSeccionTest, SinRegistrosLosCamposSalenVacios) {
  const QByteArray r =
      ComposicionSeccion("<ct Nombre 3>|<c128 Nombre>", {}, especiales_, emulacion_).ProcesarSeccion(nullptr).Bytes();
  EXPECT_EQ(r, "   |[C128]");
}

TEST_F(ComposicionSeccionTest, LosDatosQuedanMarcados) {
  const TextoCompuesto t =
      ComposicionSeccion("a<ct Largo>b", {}, especiales_, emulacion_).ProcesarSeccion(rs_);
  ASSERT_EQ(t.Datos().size(), 1);
  // The range is half open: "a" takes position 0, the eight letters of "Cuaderno" take 1 to 8, and
  // `fin` is 9, where "b" stands.
  EXPECT_EQ(t.Datos().front().inicio, 1);
  EXPECT_EQ(t.Datos().front().fin, 9);
}

struct CasoAjuste {
  ComposicionSeccion::Alineacion a;
  const char* valor;
  int ancho;
  int linea;
  const char* esperado;
};

// A value that is too long loses its end when aligned left ("abcd") but its beginning when aligned
// right ("cdef"). Width 0 means neither padding nor cutting. Halves in the centring round to the
// even number.
TEST(AjustarValor, RellenaYCortaSegunLaAlineacion) {
  using A = ComposicionSeccion::Alineacion;
  const CasoAjuste casos[] = {
      {A::Izquierda, "abc", 5, 0, "abc  "}, {A::Derecha, "abc", 5, 0, "  abc"}, {A::Derecha, "abcdef", 4, 0, "cdef"},
      {A::Izquierda, "abcdef", 4, 0, "abcd"}, {A::Centro, "abc", 10, 0, "    abc   "},
      // (6 - 3) / 2 = 1.5 rounds to 2: cut to 6.
      {A::Centro, "abc", 6, 0, "  abc "},
      // (4 - 3) / 2 = 0.5 rounds to 0: the value alone, one short.
      {A::Centro, "abc", 4, 0, "abc"}, {A::Izquierda, "abc", 0, 0, "abc"},
  };
  for (const CasoAjuste& c : casos)
    EXPECT_EQ(ComposicionSeccion::AjustarValor(c.a, QString::fromLatin1(c.valor), c.ancho, c.linea),
              QString::fromLatin1(c.esperado))
        << c.valor << " " << c.ancho;
}

}  // namespace
