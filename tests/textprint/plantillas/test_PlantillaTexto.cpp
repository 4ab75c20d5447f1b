/*
 * Checks how a text template is split into its five sections, how the attributes of the detail tag
 * are read, and how numbers written in templates are interpreted. Analizar works on bytes already
 * in memory, Leer takes them from a file and applies the size limits, and CargarPlantilla also
 * reports failures to the user. The file tests share a fixture that writes templates to a
 * temporary folder and collects the messages. A failed parse must leave the template loaded before
 * it untouched.
 */
#include "CadenasImpTexto.h"
#include "MensajesGuionados.h"
#include "plantillas/NumerosPlantilla.h"
#include "plantillas/PlantillaTexto.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each section has its own text, so mixing up two of them would show.
const QByteArray kCompleta =
    "<enc_i>EI</enc_i><enc_p>EP</enc_p><detalle>D</detalle><pie_p>PP</pie_p><pie_i>PI</pie_i>";

// Leaves the other four sections empty but present, since a template lacking one is refused; what
// varies between cases is the opening tag.
QByteArray conDetalle(const QByteArray& apertura) {
  return "<enc_i></enc_i><enc_p></enc_p>" + apertura + "D</detalle><pie_p></pie_p><pie_i></pie_i>";
}

// Tags match in any case and order, text between sections is dropped, and an empty section counts
// as present.
TEST(PlantillaTexto, LeeLasCincoSeccionesEnCualquierOrden) {
  PlantillaTexto p;
  ASSERT_TRUE(p.Analizar("fuera<PIE_I>pi</pie_i><detalle>d</DETALLE><enc_p></enc_p>"
                         "<Enc_I>ei</Enc_I>ignorado<pie_p>pp</pie_p>"));
  EXPECT_EQ(p.Secciones.EncabezadoInforme, "ei");
  EXPECT_EQ(p.Secciones.EncabezadoPagina, "");
  EXPECT_EQ(p.Secciones.Detalle, "d");
  EXPECT_EQ(p.Secciones.PiePagina, "pp");
  EXPECT_EQ(p.Secciones.PieInforme, "pi");
}

TEST(PlantillaTexto, UnaPlantillaIncompletaDejaLaAnterior) {
  PlantillaTexto p;
  // Loads 3 columns and the detail "D" as the state to preserve. The bad templates carry an empty
  // detail or `columnas=2`, so storing anything before the whole template is known to be valid
  // would change one of the values checked below.
  ASSERT_TRUE(p.Analizar(conDetalle("<detalle columnas=3>")));
  const QByteArray malas[] = {
      "<enc_i></enc_i><enc_p></enc_p><detalle></detalle><pie_p></pie_p>",
      // The closing tag before the opening one.
      "</enc_i><enc_i><enc_p></enc_p><detalle></detalle><pie_p></pie_p><pie_i></pie_i>",
      "<enc_i></enc_i><enc_p></enc_p><detalle columnas=2</detalle><pie_p></pie_p><pie_i></pie_i>",
      "<enc_i></enc_i><enc_p></enc_p></detalle><detalle><pie_p></pie_p><pie_i></pie_i>",
  };
  for (const QByteArray& m : malas) {
    EXPECT_FALSE(p.Analizar(m)) << m.constData();
    EXPECT_EQ(p.Columnas, 3);
    EXPECT_EQ(p.Secciones.Detalle, "D");
  }
}

TEST(PlantillaTexto, LosSaltosDeLineaDelArchivoNoCuentan) {
  PlantillaTexto p;
  // Line breaks vanish even in the middle of a section, and blanks next to the angle brackets go
  // too, so `< b  >` becomes `<b>`. The blank inside `<cm Monto>` stays, as it separates the field
  // name.
  ASSERT_TRUE(p.Analizar("  <enc_i>Total:\r\n<cm Monto></enc_i>\n<enc_p></enc_p><detalle></detalle>"
                         "<pie_p></pie_p><pie_i>< b  >x</ b ></pie_i>  "));
  EXPECT_EQ(p.Secciones.EncabezadoInforme, "Total:<cm Monto>");
  EXPECT_EQ(p.Secciones.PieInforme, "<b>x</b>");
}

struct CasoAtributos {
  const char* apertura;
  int columnas;
  bool extendido;
};

TEST(PlantillaTexto, AtributosDelDetalle) {
  // Blanks around the equals sign leave the default of 1 column. Zero and text also give 1, while
  // -2.5 gives 2: the sign is lost and the half goes to the even number, as 3.5 goes to 4. The
  // vertical extension is on when its value is absent, empty or 1, and off for 2.
  const CasoAtributos casos[] = {
      {"<detalle>", 1, false},
      {"<DETALLE columnas=2>", 2, false},
      {"<detalle columnas = 2>", 1, false},
      {"<detalle extendidovertical>", 1, true},
      {"<detalle extendidovertical=1 columnas=4>", 4, true},
      {"<detalle extendidovertical=2>", 1, false},
      {"<detalle extendidovertical=>", 1, true},
      {"<detalle columnas=abc>", 1, false},
      {"<detalle columnas=0>", 1, false},
      {"<detalle columnas=-2.5>", 2, false},
      {"<detalle columnas=3.5>", 4, false},
      {"<detalle COLUMNAS=&H3>", 3, false},
      {"<detalle columnas=99999999>", NumerosPlantilla::kMaximoColumnas, false},
  };
  for (const CasoAtributos& c : casos) {
    // A new template per case, so that no attribute is left over from the previous one.
    PlantillaTexto p;
    ASSERT_TRUE(p.Analizar(conDetalle(c.apertura))) << c.apertura;
    EXPECT_EQ(p.Columnas, c.columnas) << c.apertura;
    EXPECT_EQ(p.ExtendidoVertical, c.extendido) << c.apertura;
    EXPECT_EQ(p.Secciones.Detalle, "D") << c.apertura;
  }
}

class PlantillaArchivo : public ::testing::Test {
 protected:
  // The counter gives each call a new file name. The file is closed when `f` goes out of scope on
  // return, so the caller finds the content fully written.
  QString escribir(const QByteArray& contenido) {
    const QString ruta = dir_.filePath(QStringLiteral("p%1.txt").arg(n_++));
    QFile f(ruta);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
    return ruta;
  }
  QTemporaryDir dir_;
  int n_ = 0;
  MensajesGuionados mensajes_;
};

TEST_F(PlantillaArchivo, TamanosAdmitidos) {
  const QByteArray relleno = "<enc_i></enc_i><enc_p></enc_p><detalle></detalle><pie_p></pie_p><pie_i>";
  const QByteArray cierre = "</pie_i>";
  // Fills the report foot until the whole file measures exactly the maximum.
  const QByteArray justa = relleno + QByteArray(PlantillaTexto::kMaximoBytes - relleno.size() - cierre.size(), 'x') + cierre;
  ASSERT_EQ(justa.size(), 65535);
  PlantillaTexto p;
  EXPECT_EQ(p.Leer(escribir(justa)), PlantillaTexto::Resultado::Cargada);
  // The extra blank lies outside every section and still counts, because the limit applies to the
  // file and not to its parsed content.
  EXPECT_EQ(p.Leer(escribir(justa + " ")), PlantillaTexto::Resultado::NoLeida);
  EXPECT_EQ(p.Leer(escribir("")), PlantillaTexto::Resultado::NoLeida);
  EXPECT_EQ(p.Leer(dir_.filePath(QStringLiteral("no-existe.txt"))), PlantillaTexto::Resultado::NoLeida);
  // Trying to read a missing file must not create it.
  EXPECT_FALSE(QFile::exists(dir_.filePath(QStringLiteral("no-existe.txt"))));
}

TEST_F(PlantillaArchivo, MensajesAlCargar) {
  PlantillaTexto p;
  const QString falta = dir_.filePath(QStringLiteral("falta.txt"));
  EXPECT_FALSE(p.CargarPlantilla(falta, false));
  EXPECT_TRUE(mensajes_.preguntas().empty());

  EXPECT_FALSE(p.CargarPlantilla(falta, true));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  // Named by its file, without the folders of this computer.
  EXPECT_EQ(mensajes_.ultima().texto, CadenasImpTexto::texto(501) + QStringLiteral("\n\nfalta.txt"));
  EXPECT_FALSE(mensajes_.ultima().texto.contains(dir_.path()));
  // In a Visual Basic message style the icon occupies the bits of 0xF0; the mask leaves out the
  // choice of buttons.
  EXPECT_EQ(mensajes_.ultima().estilo & 0xF0, vb::Critical);

  // A template that does not parse is told whatever AvisarError says.
  mensajes_.limpiar();
  EXPECT_FALSE(p.CargarPlantilla(escribir("<enc_i></enc_i>"), false));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, CadenasImpTexto::texto(526));
  EXPECT_EQ(mensajes_.ultima().estilo & 0xF0, vb::Exclamation);

  mensajes_.limpiar();
  EXPECT_TRUE(p.CargarPlantilla(escribir(kCompleta)));
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(p.Secciones.PiePagina, "PP");
}

struct CasoNumero {
  const char* texto;
  double val;
};

// Val skips leading blanks and stops at the first character that does not fit, so "  7abc" is 7
// and "abc" is 0.
TEST(NumerosPlantilla, LecturaDeNumeros) {
  const CasoNumero casos[] = {{"10", 10}, {"  7abc", 7}, {"2.5", 2.5}, {"-3", -3}, {"&H1B", 27},
                              {"abc", 0}, {"", 0},       {"1e2", 100}, {".5", 0.5}};
  for (const CasoNumero& c : casos) EXPECT_DOUBLE_EQ(NumerosPlantilla::Val(c.texto), c.val) << c.texto;
  EXPECT_EQ(NumerosPlantilla::Redondear(2.5), 2);
  EXPECT_EQ(NumerosPlantilla::Redondear(3.5), 4);
  // Widths are clamped at both ends instead of refused.
  EXPECT_EQ(NumerosPlantilla::LeerAncho("1e12"), NumerosPlantilla::kMaximoAncho);
  EXPECT_EQ(NumerosPlantilla::LeerAncho("-4"), 0);
  EXPECT_EQ(NumerosPlantilla::CodigoCaracter("255"), 255);
  EXPECT_EQ(NumerosPlantilla::CodigoCaracter("&HFF"), 255);
  // 0x100 is 256, one above the largest byte. CodigoCaracter gives no value in that case, nor for
  // trailing text, so the caller can tell a bad code from the valid code 0.
  EXPECT_EQ(NumerosPlantilla::CodigoCaracter("&H100"), std::nullopt);
  EXPECT_EQ(NumerosPlantilla::CodigoCaracter("99999999999999"), std::nullopt);
  EXPECT_EQ(NumerosPlantilla::CodigoCaracter("2 7"), std::nullopt);
}

}  // namespace
