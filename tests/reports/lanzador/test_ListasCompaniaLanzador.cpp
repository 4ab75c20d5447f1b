// The launcher's company and branch lists on each engine: which companies
// are offered, when the lines for all companies and all branches appear,
// which line starts chosen, and the user's branch whenever the user's
// company is chosen again.
#include <gtest/gtest.h>

#include "FixtureLanzador.h"
#include "engine/ListasCompaniaLanzador.h"

namespace {

// Both texts come from the class under test, so these tests check where the lines appear and not
// how they are worded.
const QString kTodas = ListasCompaniaLanzador::TextoTodasCompanias();
const QString kTodasSedes = ListasCompaniaLanzador::TextoTodasSedes();

class Listas : public PruebaLanzador {
 protected:
  // A negative row means that no line is chosen. It is turned into a marker text because at() must
  // not be called with it, and so that an expected value can name that state.
  QString elegida(const ListasCompaniaLanzador& l) const {
    return l.FilaCompania() < 0 ? QStringLiteral("<ninguna>") : l.LineasCompanias().at(l.FilaCompania());
  }
  QString sedeElegida(const ListasCompaniaLanzador& l) const {
    return l.FilaSede() < 0 ? QStringLiteral("<ninguna>") : l.LineasSedes().at(l.FilaSede());
  }
};

// The line for all companies comes first and appears when two or more companies are offered. An
// inactive company is left out unless it is the user's, whose code matches in any letter case, as
// c1 for C1. When the user's company is missing, the line for all starts chosen if it exists, and
// otherwise none does.
TEST_P(Listas, CompaniasOfrecidas) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<const char*, bool>> companias;  // code, active
    const char* actual;
    QStringList lineas;
    QString elegida;
  } casos[] = {
      {"one active company, the user's", {{"C1", true}}, "C1", {"EMPRESA C1"}, "EMPRESA C1"},
      {"an inactive one that is not the user's", {{"C1", true}, {"C2", false}}, "C1", {"EMPRESA C1"}, "EMPRESA C1"},
      {"the user's even when inactive", {{"C1", false}, {"C2", true}}, "c1",
       {kTodas, "EMPRESA C1", "EMPRESA C2"}, "EMPRESA C1"},
      {"the user's company not found", {{"C1", true}, {"C2", true}}, "C9", {kTodas, "EMPRESA C1", "EMPRESA C2"},
       kTodas},
      {"a lone company that is not the user's", {{"C2", true}}, "C9", {"EMPRESA C2"}, "<ninguna>"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Clears the previous case, branches before the companies they belong to. The seeded DEF stays
    // in the tables, and the expected lines show that it is not offered to these users.
    sql("DELETE FROM CompaniasSede WHERE idCompania <> 'DEF'");
    sql("DELETE FROM Companias WHERE idCompania <> 'DEF'");
    for (const auto& [codigo, activa] : caso.companias) {
      compania(QString::fromLatin1(codigo), QStringLiteral("EMPRESA ") + QString::fromLatin1(codigo), activa);
      sede(QString::fromLatin1(codigo), QStringLiteral("S1"), QStringLiteral("SEDE UNO"), true);
    }
    ListasCompaniaLanzador l(db_);
    ASSERT_TRUE(l.Llenar(QString::fromLatin1(caso.actual), QStringLiteral("S1")));
    EXPECT_EQ(l.LineasCompanias(), caso.lineas);
    EXPECT_EQ(elegida(l), caso.elegida);
    // With all companies chosen there is no single company to take branches from, so the line for
    // all branches stands alone and both selected codes are empty.
    if (caso.elegida == kTodas) {
      EXPECT_EQ(l.LineasSedes(), QStringList{kTodasSedes});
      EXPECT_EQ(l.FilaSede(), 0);
      EXPECT_EQ(l.CompaniaSeleccionada(), QString());
      EXPECT_EQ(l.SedeSeleccionada(), QString());
    }
  }
}

// The order of preference for the first branch: the user's own, in any letter case, then the first
// fiscal one, then a lone branch, and otherwise the line for all. In the fourth case S1 is fiscal
// and comes first, yet s2 still selects S2.
TEST_P(Listas, SedeQueEmpiezaElegida) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<const char*, bool>> sedes;  // code, fiscal address
    const char* preseleccion;
    QString elegida;
    QString codigo;
  } casos[] = {
      {"a lone branch, neither the user's nor fiscal", {{"S1", false}}, "S9", "SEDE S1", "S1"},
      {"several, none the user's nor fiscal", {{"S1", false}, {"S2", false}}, "S9", kTodasSedes, ""},
      {"the first fiscal one", {{"S1", false}, {"S2", true}, {"S3", true}}, "S9", "SEDE S2", "S2"},
      {"the user's over a fiscal one found earlier", {{"S1", true}, {"S2", false}}, "s2", "SEDE S2", "S2"},
      {"the user's without any fiscal", {{"S1", false}, {"S2", false}}, "S1", "SEDE S1", "S1"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    sql("DELETE FROM CompaniasSede WHERE idCompania <> 'DEF'");
    sql("DELETE FROM Companias WHERE idCompania <> 'DEF'");
    compania(QStringLiteral("C1"), QStringLiteral("EMPRESA C1"));
    for (const auto& [codigo, fiscal] : caso.sedes)
      sede(QStringLiteral("C1"), QString::fromLatin1(codigo), QStringLiteral("SEDE ") + QString::fromLatin1(codigo),
           fiscal);
    ListasCompaniaLanzador l(db_);
    ASSERT_TRUE(l.Llenar(QStringLiteral("C1"), QString::fromLatin1(caso.preseleccion)));
    EXPECT_EQ(sedeElegida(l), caso.elegida);
    EXPECT_EQ(l.SedeSeleccionada(), caso.codigo);
    EXPECT_EQ(l.CompaniaSeleccionada(), QStringLiteral("C1"));
    // Compares two conditions: the line for all branches exists exactly when there are two or more
    // lines. One branch gives one line, and two branches give three.
    EXPECT_EQ(l.LineasSedes().size() >= 2, l.TieneTodasSedes());
  }
}

// Choosing another company and then the user's again gives the user's
// branch back, not the company's fiscal one.
TEST_P(Listas, LaCompaniaDelUsuarioVuelveConSuSede) {
  // Both companies have a fiscal S1 and a plain S2, and the user's branch is S2. The fiscal rule
  // and the user's rule therefore give different answers in each company.
  compania(QStringLiteral("C1"), QStringLiteral("EMPRESA C1"));
  sede(QStringLiteral("C1"), QStringLiteral("S1"), QStringLiteral("FISCAL C1"), true);
  sede(QStringLiteral("C1"), QStringLiteral("S2"), QStringLiteral("TIENDA C1"));
  compania(QStringLiteral("C2"), QStringLiteral("EMPRESA C2"));
  sede(QStringLiteral("C2"), QStringLiteral("S1"), QStringLiteral("FISCAL C2"), true);
  sede(QStringLiteral("C2"), QStringLiteral("S2"), QStringLiteral("TIENDA C2"));

  ListasCompaniaLanzador l(db_);
  ASSERT_TRUE(l.Llenar(QStringLiteral("C1"), QStringLiteral("S2")));
  ASSERT_EQ(l.LineasCompanias(), (QStringList{kTodas, "EMPRESA C1", "EMPRESA C2"}));
  EXPECT_EQ(sedeElegida(l), QStringLiteral("TIENDA C1"));

  // Rows count the line for all companies as 0, so 2 is C2. It has an S2 as well, but the user's
  // branch code applies to the user's own company alone, and the fiscal S1 is chosen.
  l.ElegirCompania(2);
  EXPECT_EQ(l.LineasSedes(), (QStringList{kTodasSedes, "FISCAL C2", "TIENDA C2"}));
  EXPECT_EQ(sedeElegida(l), QStringLiteral("FISCAL C2")) << "another company starts on its fiscal branch";

  l.ElegirCompania(1);
  EXPECT_EQ(sedeElegida(l), QStringLiteral("TIENDA C1"));

  l.ElegirCompania(0);
  EXPECT_EQ(l.LineasSedes(), QStringList{kTodasSedes});
  // Restores the company and the branch together, even from the line for all companies, where the
  // list held no branch of C1.
  l.VolverACompaniaActual();
  EXPECT_EQ(elegida(l), QStringLiteral("EMPRESA C1"));
  EXPECT_EQ(l.SedeSeleccionada(), QStringLiteral("S2"));
}

// A company without a name is shown by its code, so its line is not blank. With no branch
// preselected, the lone branch starts chosen.
TEST_P(Listas, NombresComoSeMuestran) {
  // The seeded company has no name and its branch a plain one.
  ListasCompaniaLanzador l(db_);
  ASSERT_TRUE(l.Llenar(QStringLiteral("DEF"), QString()));
  EXPECT_EQ(l.LineasCompanias(), QStringList{QStringLiteral("DEF")});
  EXPECT_EQ(l.LineasSedes(), QStringList{QStringLiteral("Sede Principal")});
  EXPECT_EQ(l.SedeSeleccionada(), QStringLiteral("DEF"));
}

TEST_P(Listas, SePuedeMostrarCuandoHayQueElegir) {
  compania(QStringLiteral("C1"), QStringLiteral("EMPRESA C1"));
  sede(QStringLiteral("C1"), QStringLiteral("S1"), QStringLiteral("SEDE S1"), true);
  sede(QStringLiteral("C1"), QStringLiteral("S2"), QStringLiteral("SEDE S2"));
  ListasCompaniaLanzador l(db_);
  ASSERT_TRUE(l.Llenar(QStringLiteral("C1"), QStringLiteral("S1")));
  // One company gives a single line, with none for all, while two branches and the line for all
  // make three. So there is a choice of branch but not of company.
  ASSERT_EQ(l.LineasCompanias().size(), 1);
  ASSERT_EQ(l.LineasSedes().size(), 3);
  // The expected value follows the second flag in all four rows. The first makes no difference
  // here, because a lone company leaves nothing to choose.
  struct Caso {
    bool compania, sede, esperado;
  } casos[] = {{false, false, false}, {true, false, false}, {false, true, true}, {true, true, true}};
  for (const Caso& c : casos) EXPECT_EQ(l.SePuedeMostrar(c.compania, c.sede), c.esperado) << c.compania << c.sede;
}

// A default-constructed clsDB has no connection. Llenar has to return false and leave the object
// readable, with no lines and an empty company code.
TEST(ListasSinBase, SinConexionNoSeLlena) {
  MensajesGuionados guion;
  clsDB sinConexion;
  ListasCompaniaLanzador l(sinConexion);
  EXPECT_FALSE(l.Llenar(QStringLiteral("C1"), QStringLiteral("S1")));
  EXPECT_TRUE(l.LineasCompanias().isEmpty());
  EXPECT_EQ(l.CompaniaSeleccionada(), QString());
}

// Creates the Listas tests for the engines. The test without a connection is a plain TEST and
// stays outside.
VELMORA_EN_CADA_MOTOR(Listas);

}  // namespace
