// The text, values and auxiliary value a filled descriptor form gives back:
// captions and values in field order, check boxes as "Si"/"No", empty
// fields named only when always shown, and fields without a control
// skipped.
#include <gtest/gtest.h>

#include "catalogo/DescriptorServicio.h"

namespace {

using VC = DescriptorServicio::ValorControl;

// Sets only the members these cases depend on; the rest keep their defaults.
CampoMascaraServicio campo(qint32 id, const char* caption, qint32 tipo, bool siempre) {
  CampoMascaraServicio c;
  c.idCampo = id;
  c.Caption = QString::fromUtf8(caption);
  c.TipoCampo = tipo;
  c.MostrarSiempre = siempre;
  return c;
}
// In a ValorControl the first flag says whether it is a check box, the second whether it is
// ticked, and the text is for the other kinds.
VC texto(const char* t) { return VC{false, false, QString::fromUtf8(t)}; }
VC casilla(bool marcada) { return VC{true, marcada, {}}; }

struct Caso {
  const char* nombre;
  QList<CampoMascaraServicio> campos;
  // Keyed by field number. A field without a control, such as "Oculto", has no entry.
  QHash<qint32, VC> controles;
  const char* cadena;
  QStringList valores;  // from element 1
  const char* aux;
};

TEST(DescriptorServicio, CadenaValoresYAuxiliarDeUnaMascara) {
  const QList<CampoMascaraServicio> equipo{campo(10, "Marca", 2, false), campo(20, "Modelo", 1, false),
                                           campo(30, "Cargador", 0, true), campo(40, "Falla", 1, true)};
  // In the first case Modelo is empty and not always shown, so the text leaves it out, yet its
  // empty value keeps its place in the list. Falla is empty but always shown, giving "N/A". An
  // unticked box reads "NO" in the text and "No" among the values.
  const Caso casos[] = {
      {"equipo sin modelo ni falla",
       equipo,
       {{10, texto("MARCA1")}, {20, texto("")}, {30, casilla(false)}, {40, texto("")}},
       "Marca: MARCA1, Cargador: NO, Falla: N/A",
       {"MARCA1", "", "No", ""},
       "MARCA1"},
      {"equipo lleno",
       equipo,
       {{10, texto("ACME")}, {20, texto("X1")}, {30, casilla(true)}, {40, texto("No enciende")}},
       "Marca: ACME, Modelo: X1, Cargador: Si, Falla: No enciende",
       {"ACME", "X1", "Si", "No enciende"},
       "ACME"},
      {"casilla marcada sin mostrar siempre da su rótulo",
       {campo(1, "Cargador", 0, false), campo(2, "Funda", 0, false)},
       {{1, casilla(true)}, {2, casilla(false)}},
       "Cargador",
       {"Si", "No"},
       ""},
      {"el primer texto da el auxiliar aunque esté vacío",
       {campo(1, "Serie", 1, false), campo(2, "Color", 1, false)},
       {{1, texto("")}, {2, texto("ROJO")}},
       "Color: ROJO",
       {"", "ROJO"},
       ""},
      {"un campo sin control no cuenta",
       {campo(1, "Oculto", 5, true), campo(2, "IMEI", 3, false)},
       {{2, texto("356938035643809")}},
       "IMEI: 356938035643809",
       {"356938035643809"},
       "356938035643809"},
      {"máscara sin campos", {}, {}, "", {}, ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // All three outputs start with leftovers, so the checks also prove that old contents are
    // replaced, even for a mask without fields.
    QStringList valores{QStringLiteral("previo")};
    qint32 n = -1;
    QString aux = QStringLiteral("previo");
    const QString cadena = DescriptorServicio::CadenaResultanteValor(c.campos, c.controles, valores, n, aux);
    EXPECT_EQ(cadena, QString::fromUtf8(c.cadena));
    // Element 0 is an empty filler and the values follow it: four fields give five elements and a
    // count of 4.
    EXPECT_EQ(valores, QStringList{QString()} + c.valores);
    EXPECT_EQ(n, c.valores.size());
    EXPECT_EQ(aux, QString::fromUtf8(c.aux));
  }
}

// Colons are removed wherever they stand, so "Hora: inicio:" becomes "Hora inicio". A caption of
// only a colon leaves no name to quote, and the general sentence is used.
TEST(DescriptorServicio, AvisoDelCampoRequerido) {
  EXPECT_EQ(DescriptorServicio::TextoRequerido(QStringLiteral("Modelo:")),
            QStringLiteral("Se requiere un valor en el campo \"Modelo\""));
  EXPECT_EQ(DescriptorServicio::TextoRequerido(QStringLiteral("Hora: inicio:")),
            QStringLiteral("Se requiere un valor en el campo \"Hora inicio\""));
  EXPECT_EQ(DescriptorServicio::TextoRequerido(QStringLiteral(":")),
            QStringLiteral("Se requiere un valor en este cuadro de texto"));
}

}  // namespace
