// The main window's rules without a window: captions, the connection pane,
// the function keys, the Control combination kept in the database, and the
// ribbon buttons that follow the dispatcher's rights.
#include <gtest/gtest.h>

#include "EsquemaDePrueba.h"
#include "PruebaConMotor.h"
#include "comandos/ReglasVentanaPrincipal.h"
#include "clsDB.h"
#include "estacion/InstanciaDB.h"
#include "cinta/ReglasCinta.h"

namespace {
using R = ReglasVentanaPrincipal;

// The branch goes in brackets after the company unless it is the default one, and the three
// numbers become "v3.5 RC1204". With "DEF" the brackets disappear together with their leading
// space.
TEST(ReglasVentanaPrincipal, TituloConYSinSucursal) {
  EXPECT_EQ(R::TituloCompleto(QStringLiteral("ACME S.A."), QStringLiteral("SUC2"), QStringLiteral("Velmora"), 3, 5, 1204),
            QStringLiteral("ACME S.A. (SUC2) - Velmora v3.5 RC1204"));
  EXPECT_EQ(R::TituloCompleto(QStringLiteral("ACME S.A."), QStringLiteral("DEF"), QStringLiteral("Velmora"), 3, 5, 1204),
            QStringLiteral("ACME S.A. - Velmora v3.5 RC1204"));
  // Only the exact code "DEF" is the default branch.
  EXPECT_EQ(R::TituloCompleto(QStringLiteral("X"), QStringLiteral("def"), QStringLiteral("Velmora"), 1, 0, 7),
            QStringLiteral("X (def) - Velmora v1.0 RC7"));
}

TEST(ReglasVentanaPrincipal, TextoDeConexion) {
  struct Caso {
    const char* servidor;
    bool local, azure;
    const char* esperado;
  };
  // An empty server name leaves only the user, whatever the two flags say. Otherwise a local
  // server drops "@CAJA1", since naming the computer would add nothing, and Azure adds its suffix.
  // The user is given as "ana" and must come out in capitals.
  const Caso casos[] = {
      {"", false, false, "ANA"},
      {"", true, true, "ANA"},
      {"SRV01", false, false, "ANA@CAJA1 -> SRV01"},
      {"SRV01", true, false, "ANA -> SRV01"},
      {"SRV01", false, true, "ANA@CAJA1 -> SRV01 (SQL Azure)"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(R::TextoConexion(QStringLiteral("ana"), QString::fromLatin1(c.servidor), c.local, QStringLiteral("CAJA1"),
                               c.azure),
              QString::fromLatin1(c.esperado));
  // Without a database there is only the user.
  EXPECT_EQ(R::TextoConexion(nullptr, nullptr, QStringLiteral("ana")), QStringLiteral("ANA"));
}

TEST(ReglasVentanaPrincipal, TeclasDeFuncion) {
  // Keys 1 and 13 give 0, meaning no command. Key 8 gives the constant for a new login, and the
  // rest give numbers that the dispatcher's table knows, such as 20033 for the point of sale on
  // key 10.
  const std::pair<int, qint32> casos[] = {{1, 0},      {2, 20001},  {3, 20019},  {4, 25009}, {5, 20035},
                                          {6, 20061},  {7, 20057},  {8, R::kReiniciarSesion},
                                          {9, 20045},  {10, 20033}, {11, 20069}, {12, 20071}, {13, 0}};
  for (const auto& [tecla, comando] : casos) EXPECT_EQ(R::ComandoTeclaFuncion(tecla), comando) << tecla;
}

// The three flags add 1, 2 and 4 in that order, so (false, true, true) gives 2 + 4 = 6. Without a
// database the combination falls back to 2, Control alone.
TEST(ReglasVentanaPrincipal, MascaraDeModificadores) {
  EXPECT_EQ(R::MascaraModificadores(false, true, false), 2);
  EXPECT_EQ(R::MascaraModificadores(true, true, false), 3);
  EXPECT_EQ(R::MascaraModificadores(false, true, true), 6);
  EXPECT_EQ(R::MascaraModificadores(true, true, true), 7);
  EXPECT_EQ(R::MascaraModificadores(true, false, false), 1);
  EXPECT_EQ(R::LeerCombinacionControl(nullptr), 2);
}

TEST(ReglasVentanaPrincipal, BotonesQueLaCintaOfreceSinDerechoSiguenElDelDespachador) {
  EntornoCinta e;
  e.mexico = true;
  e.permiso = [](qint32) { return true; };
  for (bool concedido : {false, true}) {
    // Built again on each pass because AjustarDisponibilidad changes the ribbon it receives;
    // otherwise the second pass would start from the result of the first.
    CintaCompleta c = ReglasCinta::construir(e);
    std::vector<qint32> preguntados;
    R::AjustarDisponibilidad(c, [&](qint32 comando, const QString&) {
      preguntados.push_back(comando);
      return concedido;
    });
    int vistos = 0;
    for (const auto& p : c.pestanas)
      for (const auto& g : p.grupos)
        for (const auto& b : g.botones) {
          if (b.comando == 26182) {
            ++vistos;
            EXPECT_EQ(b.disponible, concedido);
          } else {
            // The sales-area window and the reports stay for everyone; the
            // rest keep what the ribbon's own check gave them.
            EXPECT_TRUE(b.disponible) << b.comando;
          }
        }
    // Without this count the loop would pass even if the button were missing from the ribbon.
    EXPECT_EQ(vistos, 1);
    // The right is asked once and for this button alone, so the adjustment can't quietly override
    // the others.
    EXPECT_EQ(preguntados, std::vector<qint32>{26182});
  }
}

// Adds nothing to its base; it gives these tests a suite name of their own, which the macro at the
// end needs in order to run them on each engine.
class ReglasConBase : public PruebaConEsquema {};

TEST_P(ReglasConBase, CombinacionDeControlDesdeLasVariables) {
  struct Caso {
    int shift, alt;  // -1: variable missing
    int mascara;
  };
  // A missing variable counts as zero: {-1, 1} gives 2 + 4 = 6, just as {0, 1} does. Control is
  // part of every result, even when neither variable is stored.
  const Caso casos[] = {{-1, -1, 2}, {0, 0, 2}, {1, 0, 3}, {0, 1, 6}, {1, 1, 7}, {-1, 1, 6}};
  for (const Caso& c : casos) {
    // The database outlives each pass, so both variables are deleted first; otherwise a -1 case
    // would read the value that an earlier case had stored.
    db_.EjecutarSQL(QStringLiteral("DELETE FROM Valores WHERE idVariable IN (") +
                    db_.Sintaxis().Strg(R::kVariableControlShift) + QStringLiteral(", ") +
                    db_.Sintaxis().Strg(R::kVariableControlAlt) + QStringLiteral(")"));
    if (c.shift >= 0) {
      ASSERT_TRUE(db_.Set_Variable(R::kVariableControlShift, 1, QString(), c.shift));
    }
    if (c.alt >= 0) {
      ASSERT_TRUE(db_.Set_Variable(R::kVariableControlAlt, 1, QString(), c.alt));
    }
    EXPECT_EQ(R::LeerCombinacionControl(&db_), c.mascara) << c.shift << "," << c.alt;
  }
}

TEST_P(ReglasConBase, PanelDeConexionSegunElMotor) {
  const QString texto = R::TextoConexion(&db_, nullptr, QStringLiteral("ana"));
  if (motor() == MotorPrueba::SQLite) {
    // The embedded engine has no server to name.
    EXPECT_EQ(texto, QStringLiteral("ANA"));
  } else {
    // The test server runs on this computer.
    EXPECT_TRUE(texto.startsWith(QStringLiteral("ANA -> "))) << texto.toStdString();
    // "ANA -> " is 7 characters long, so anything longer means that a server name really follows
    // the arrow. The name itself depends on the machine and isn't compared.
    EXPECT_GT(texto.size(), 7);
  }
}

VELMORA_EN_CADA_MOTOR(ReglasConBase);

}  // namespace
