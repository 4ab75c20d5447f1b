// A count sheet's rows loaded on each engine: every quantity is stored as
// the sheet has it (0, negative, fractional), added to what is stored, and
// the refused row is told by its position so the sheet row can be named;
// the hand entry still refuses what is not above zero.
#include <gtest/gtest.h>

#include "PruebaTomas.h"
#include "clsDB.h"

namespace {

// Lets gtest print readable text when a comparison fails.
std::string S(const QString& t) { return t.toStdString(); }

using R = TomasInventario::Resultado;

// Adds a builder for sheet rows to the stock and items of the base fixture.
class CargaHojaTomas : public PruebaTomas {
 protected:
  // The unit is UND and the lot DEF unless given. The quantity must be valid invariant text,
  // because m dereferences the parsed result without checking it.
  static ConteoCargado fila(const char* area, const char* deposito, const char* item, const char* cant,
                            const char* capa = "DEF") {
    return {{QString::fromLatin1(area), QString::fromLatin1(deposito), QString::fromLatin1(item),
             QStringLiteral("UND"), QString::fromLatin1(capa)},
            m(cant)};
  }
};

// A sheet quantity is added to the stored one and may take it below zero: 3 and -3.5 leave -0.5.
// With nothing stored, even a 0 creates a row.
TEST_P(CargaHojaTomas, GuardaCadaCantidadComoEsta) {
  const struct {
    const char* antes;  // already counted in the area, or nullptr
    const char* hoja;
    const char* guardado;
  } casos[] = {
      {nullptr, "0", "0"},       {nullptr, "-2", "-2"},     {nullptr, "2.5", "2.5"},
      {nullptr, "0.0001", "0.0001"}, {nullptr, "123456.789", "123456.789"},
      {"3", "0", "3"},           {"3", "-2", "1"},          {"3", "-3.5", "-0.5"},
      {"1", "0.5", "1.5"},
  };
  for (const auto& c : casos) {
    // Each case needs an empty table, or the quantities of earlier cases would add to its own.
    sql(QStringLiteral("DELETE FROM AjusteInventarioTomas"));
    TomasInventario t(db_, QStringLiteral("DEF"));
    QString motivo;
    if (c.antes) {
      ASSERT_EQ(t.Agregar(clave("HOJA", "DEF", "A"), m(c.antes), motivo), R::Guardado) << S(motivo);
    }
    // The 7 shows that a successful load really writes -1, meaning no refused row.
    qsizetype rechazada = 7;
    ASSERT_EQ(t.CargarHoja({fila("HOJA", "DEF", "A", c.hoja)}, motivo, &rechazada), R::Guardado)
        << c.hoja << " " << S(motivo);
    EXPECT_EQ(rechazada, -1);
    // The snapshot covers the whole table, so this also proves that no other row was written.
    EXPECT_EQ(S(foto()), std::string("DEF/HOJA/DEF/A/UND/DEF=") + c.guardado) << c.hoja;
  }
}

// Item A comes twice, the second time as hoja and a in lower case, and both land on one row: 0.5 +
// 0.5 = 1. Lot L1 gets its own row of 0. The rows of TIENDA, FONDO and inventory INV2, absent from
// the sheet, keep their 4, 1 and 9.
TEST_P(CargaHojaTomas, UnCodigoDosVecesSumaYNadaSeBorra) {
  TomasInventario t(db_, QStringLiteral("DEF"));
  TomasInventario otro(db_, QStringLiteral("INV2"));
  QString motivo;
  ASSERT_EQ(t.Agregar(clave("HOJA", "TIENDA", "A"), m("4"), motivo), R::Guardado) << S(motivo);
  ASSERT_EQ(t.Agregar(clave("FONDO", "DEF", "A"), m("1"), motivo), R::Guardado) << S(motivo);
  ASSERT_EQ(otro.Agregar(clave("HOJA", "DEF", "A"), m("9"), motivo), R::Guardado) << S(motivo);
  ASSERT_EQ(t.CargarHoja({fila("HOJA", "DEF", "A", "0.5"), fila("HOJA", "DEF", "B", "-1"),
                          fila("hoja", "DEF", "a", "0.5"), fila("HOJA", "DEF", "A", "0", "L1")},
                         motivo),
            R::Guardado)
      << S(motivo);
  EXPECT_EQ(S(foto()),
            "DEF/FONDO/DEF/A/UND/DEF=1 DEF/HOJA/DEF/A/UND/DEF=1 DEF/HOJA/DEF/A/UND/L1=0 DEF/HOJA/DEF/B/UND/DEF=-1 "
            "DEF/HOJA/TIENDA/A/UND/DEF=4 INV2/HOJA/DEF/A/UND/DEF=9");
}

// A load is all or nothing. The two good rows before the bad one must leave no trace: A stays at 1
// and not at 1 - 5 = -4, and B gets no row.
TEST_P(CargaHojaTomas, UnRenglonRechazadoNoEscribeNadaYSeDicePorSuPosicion) {
  TomasInventario t(db_, QStringLiteral("DEF"));
  QString motivo;
  ASSERT_EQ(t.Agregar(clave("HOJA", "DEF", "A"), m("1"), motivo), R::Guardado) << S(motivo);
  const QString antes = foto();
  // Serialised, hidden and composite items pass no more than by hand.
  const struct {
    ConteoCargado malo;
    const char* motivo;
  } casos[] = {
      {fila("HOJA", "DEF", "S", "1"), "Renglón 3 (S): El Item a agregar debe cumplir las siguientes condiciones:"},
      {fila("HOJA", "DEF", "H", "0"), "Renglón 3 (H): El Item a agregar debe cumplir"},
      {fila("HOJA", "DEF", "K", "-1"), "Renglón 3 (K): El Item a agregar debe cumplir"},
      {fila("HOJA", "DEF", "NADA", "2"), "Renglón 3 (NADA): El Item a agregar debe cumplir"},
      {fila("HOJA", "CERRADO", "A", "2"), "Renglón 3 (A): El depósito CERRADO no está disponible para ajustes"},
      {fila("", "DEF", "A", "2"), "Renglón 3 (A): Debe colocar primero un valor en el campo módulo"},
  };
  for (const auto& c : casos) {
    // Starts at the value that means no refusal, so the 2 expected below has to come from the
    // call.
    qsizetype rechazada = -1;
    EXPECT_EQ(t.CargarHoja({fila("HOJA", "DEF", "B", "1"), fila("HOJA", "DEF", "A", "-5"), c.malo,
                            fila("HOJA", "TIENDA", "A", "1")},
                           motivo, &rechazada),
              R::Rechazado)
        << c.motivo;
    // The position counts from 0 while the text shown to the user counts from 1, so index 2 reads
    // as Renglón 3.
    EXPECT_EQ(rechazada, 2) << c.motivo;
    // Only the start of the message is compared; some of the expected texts are cut short.
    EXPECT_TRUE(motivo.startsWith(QString::fromUtf8(c.motivo))) << S(motivo);
    EXPECT_EQ(S(foto()), S(antes)) << c.motivo;
  }
}

// Agregar and Cargar keep the limit that CargarHoja drops, down to the smallest step below zero
// tried here, -0.0001.
TEST_P(CargaHojaTomas, LaEntradaAManoSigueRechazandoLoQueNoPasaDeCero) {
  TomasInventario t(db_, QStringLiteral("DEF"));
  QString motivo;
  for (const char* c : {"0", "-1", "-0.0001"}) {
    EXPECT_EQ(t.Agregar(clave("HOJA", "DEF", "A"), m(c), motivo), R::Rechazado) << c;
    EXPECT_EQ(t.Cargar({fila("HOJA", "DEF", "A", c)}, motivo), R::Rechazado) << c;
  }
  EXPECT_EQ(S(foto()), "");
}

// CargarHoja must join a transaction the caller has open and not commit it; otherwise the row of
// 2.5 would outlive the rollback.
TEST_P(CargaHojaTomas, DentroDeLaTransaccionDelLlamadorSeDeshaceConElla) {
  TomasInventario t(db_, QStringLiteral("DEF"));
  QString motivo;
  ASSERT_TRUE(db_.vBeginTrans());
  ASSERT_EQ(t.CargarHoja({fila("HOJA", "DEF", "A", "2.5")}, motivo), R::Guardado) << S(motivo);
  db_.vRollBackTrans();
  EXPECT_EQ(S(foto()), "");
}

// Gives the TEST_P bodies the engines they run on.
VELMORA_EN_CADA_MOTOR(CargaHojaTomas);

}  // namespace
