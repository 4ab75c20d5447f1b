// A new state of the dental chart: the name in proper case, the colours the
// chart cannot use refused (also "(No Aplica)", which would store a state the
// chart never draws), and the insert, which loses nothing on a name already
// there.
#include <gtest/gtest.h>

#include "PruebaCitasEsp.h"
#include "clinica/NuevoEstadoOdontograma.h"

namespace {

using R = NuevoEstadoOdontograma::Resultado;

// NombreEstado cuts the blanks at both ends and leaves the inner ones as typed: the three spaces
// in "caries   profunda" stay, and so does the tab in "pieza\tausente", which still starts a new
// word. The rest of a word is lowered ("éXITO" gives "Éxito"), and a letter after a digit gets no
// capital ("2da"). A text of blanks becomes empty.
TEST(NombreEstado, TrimmedAndInProperCaseWithAccentsAndEnye) {
  const struct {
    const char* tecleado;
    const char* guardado;
  } casos[] = {
      {"ñandú cariado", "Ñandú Cariado"},
      {"  ÑANDÚ CARIADO  ", "Ñandú Cariado"},
      {"área erosionada", "Área Erosionada"},
      {"caries   profunda", "Caries   Profunda"},
      {"\tpieza\tausente ", "Pieza\tAusente"},
      {"éXITO", "Éxito"},
      {"corona 2da", "Corona 2da"},
      {"   ", ""},
      {"", ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(NuevoEstadoOdontograma::NombreEstado(QString::fromUtf8(c.tecleado)), QString::fromUtf8(c.guardado))
        << c.tecleado;
}

// The colour is judged before the name, so an empty name with ff0000 reports ColorVedado and not
// NombreVacio. Letter case makes no difference to a refused colour. Four digits or a
// non-hexadecimal letter count as no colour, while ff0001, one step from red, is accepted because
// the match is exact.
TEST(ValidarEstado, TheChartsColoursAndNoColourAreRefusedColourFirst) {
  const struct {
    const char* nombre;
    const char* color;
    R resultado;
  } casos[] = {
      {"Cariado", "ff0000", R::ColorVedado},  {"Cariado", "FF0000", R::ColorVedado},
      {"Cariado", "0000FF", R::ColorVedado},  {"Cariado", "0000ff", R::ColorVedado},
      {"Cariado", "ffffff", R::ColorVedado},  {"Cariado", "FFFFFF", R::ColorVedado},
      {"Cariado", "", R::SinColor},           {"Cariado", "12AB", R::SinColor},
      {"Cariado", "GG0000", R::SinColor},     {"", "ff0000", R::ColorVedado},
      {"  ", "00FF00", R::NombreVacio},       {"Cariado", "00FF00", R::Agregado},
      {"Cariado", "ff0001", R::Agregado},     {"Cariado", "C0C0C0", R::Agregado},
  };
  for (const auto& c : casos)
    EXPECT_EQ(NuevoEstadoOdontograma::Validar(QString::fromUtf8(c.nombre), QString::fromUtf8(c.color)), c.resultado)
        << c.nombre << " / " << c.color;
  // The limit of the name lies between these two lengths: 51 characters are refused and 50 are
  // taken.
  EXPECT_EQ(NuevoEstadoOdontograma::Validar(QString(51, u'a'), QStringLiteral("00FF00")), R::NombreLargo);
  EXPECT_EQ(NuevoEstadoOdontograma::Validar(QString(50, u'a'), QStringLiteral("00FF00")), R::Agregado);
  EXPECT_EQ(NuevoEstadoOdontograma::Mensaje(R::ColorVedado),
            QStringLiteral("Favor elija un color personalizado diferente del rojo, azul o blanco"));
  EXPECT_EQ(NuevoEstadoOdontograma::Mensaje(R::NombreVacio), QStringLiteral("Favor tipee un nuevo estado en esta casilla"));
  // Just a fragment is compared here, so the rest of this message may be reworded without breaking
  // the test.
  EXPECT_TRUE(NuevoEstadoOdontograma::Mensaje(R::SinColor).contains(QStringLiteral("sin color")));
}

class AgregarEstado : public PruebaCitasEsp {};

TEST_P(AgregarEstado, StoresNameAndColourWithTheDefaultsOfTheRest) {
  NuevoEstadoOdontograma e(db_);
  EXPECT_EQ(e.Agregar(QStringLiteral("  ñandú cariado "), QStringLiteral("00FF00")), R::Agregado);
  // The expected row holds the name as NombreEstado leaves it. The trailing NULL and zeros are the
  // columns the insert does not fill.
  EXPECT_EQ(estados(), QStringList{QStringLiteral("Ñandú Cariado|00FF00|NULL|0|0")});
}

TEST_P(AgregarEstado, RefusedStatesWriteNothing) {
  NuevoEstadoOdontograma e(db_);
  EXPECT_EQ(e.Agregar(QStringLiteral("Cariado"), QStringLiteral("FF0000")), R::ColorVedado);
  EXPECT_EQ(e.Agregar(QStringLiteral("Cariado"), QString()), R::SinColor);
  EXPECT_EQ(e.Agregar(QStringLiteral("   "), QStringLiteral("00FF00")), R::NombreVacio);
  // The three refusals above share this check, so a row left by one of them fails the test here.
  EXPECT_TRUE(estados().isEmpty());
}

// The clash is found whatever the letter case, also on accented letters: "ÑANDÚ" meets the stored
// "Ñandú", which a comparison folding plain ASCII alone would miss.
TEST_P(AgregarEstado, ANameAlreadyThereIsToldAndTheStoredStateKept) {
  // The columns get values other than the defaults, so that an overwrite by the refused insert
  // would show in the rows compared below.
  sql("INSERT INTO tlvOdontogramaEstado (idEstado, Color, PiezaCompleta, Sistema) VALUES ('CARIADO', 'C0C0C0', 1, 1)");
  sql("INSERT INTO tlvOdontogramaEstado (idEstado, Color) VALUES ('Ñandú', '00FF00')");
  NuevoEstadoOdontograma e(db_);
  EXPECT_EQ(e.Agregar(QStringLiteral("cariado"), QStringLiteral("00FF00")), R::Duplicado);
  EXPECT_EQ(e.Agregar(QStringLiteral("ÑANDÚ"), QStringLiteral("C0C0C0")), R::Duplicado);
  // The message names the state in proper case, as it would have been stored, and not as typed.
  EXPECT_EQ(NuevoEstadoOdontograma::Mensaje(R::Duplicado, QStringLiteral("cariado")),
            QStringLiteral("El estado \"Cariado\" ya existe; favor tipee un nombre diferente"));
  EXPECT_EQ(estados(), (QStringList{QStringLiteral("CARIADO|C0C0C0|NULL|1|1"), QStringLiteral("Ñandú|00FF00|NULL|0|0")}));
  EXPECT_EQ(e.Agregar(QStringLiteral("erosionado"), QStringLiteral("C0C0C0")), R::Agregado);
  // The same object still inserts after two refusals: two rows from the set-up and one new.
  EXPECT_EQ(estados().size(), 3);
}

// A proposed colour the catalogue lacks joins it with the state; one it
// holds keeps its own name; a refused state adds no colour.
TEST_P(AgregarEstado, AProposedColourJoinsTheCatalogueWithTheStateOrNeither) {
  // Reads the catalogue's row for one colour code. An empty list means that the catalogue lacks
  // it.
  const auto color = [this](const char* clave) {
    return filas(QStringLiteral("SELECT Descripcion, R, G, B, Web FROM Colores WHERE idColor = '%1'")
                     .arg(QString::fromLatin1(clave)));
  };
  NuevoEstadoOdontograma e(db_);
  EXPECT_EQ(e.Agregar(QStringLiteral("cariado"), QStringLiteral("FF8000"), QStringLiteral("Naranja")), R::Agregado);
  // The code is split in pairs: FF is 255, 80 is 128 and 00 is 0. Web is the same number in
  // decimal: 255 * 65536 + 128 * 256 + 0 = 16744448.
  EXPECT_EQ(color("FF8000"), QStringList{QStringLiteral("Naranja|255|128|0|16744448")});
  EXPECT_EQ(e.Agregar(QStringLiteral("erosionado"), QStringLiteral("FF8000"), QStringLiteral("Otro")), R::Agregado);
  EXPECT_EQ(color("FF8000"), QStringList{QStringLiteral("Naranja|255|128|0|16744448")});

  // One refusal comes from a name already stored and the other from validation. 008000 is not in
  // the catalogue yet, so its absence afterwards shows that neither path leaves a colour without
  // its state.
  EXPECT_EQ(e.Agregar(QStringLiteral("CARIADO"), QStringLiteral("008000"), QStringLiteral("Verde")), R::Duplicado);
  EXPECT_EQ(e.Agregar(QStringLiteral("   "), QStringLiteral("008000"), QStringLiteral("Verde")), R::NombreVacio);
  EXPECT_TRUE(color("008000").isEmpty());
  EXPECT_EQ(estados(), (QStringList{QStringLiteral("Cariado|FF8000|NULL|0|0"), QStringLiteral("Erosionado|FF8000|NULL|0|0")}));
  // Every proposed colour is one a state may take.
  for (const auto& [clave, nombre] : NuevoEstadoOdontograma::ColoresPropuestos()) {
    // The one-letter name is valid, so a result other than Agregado can come from the proposed
    // colour alone.
    EXPECT_EQ(NuevoEstadoOdontograma::Validar(QStringLiteral("X"), clave), R::Agregado) << clave.toStdString();
    EXPECT_FALSE(nombre.isEmpty());
  }
}

VELMORA_EN_CADA_MOTOR(AgregarEstado);

}  // namespace
