/*
 * Builds a touch panel from departments and items in a test database, then reads the rows back
 * from Pos03Botones. The fixture fills the source tables, and the tests run Generar for the
 * ambient BAR and check its result code together with the stored rows. A second run on the same
 * ambient, and a run whose insert fails, show that a panel is built whole or not at all. The
 * capitalisation of captions is also tested alone, without a database.
 */
#include "MensajesGuionados.h"
#include "PruebaBotonera.h"
#include "touch/GeneradorBotonera.h"

TEST(NombrePropioBotonera, CadaPalabraConMayusculaInicial) {
  struct Caso {
    const char* entrada;
    const char* salida;
  } casos[] = {
      {"CAFE CON LECHE", "Cafe Con Leche"},
      {"café con leche", "Café Con Leche"},
      {"jugo-de NARANJA", "Jugo-De Naranja"},
      {"", ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(GeneradorBotonera::NombrePropio(QString::fromUtf8(c.entrada)), QString::fromUtf8(c.salida)) << c.entrada;
}

class GeneradorBotoneraPrueba : public PruebaBotonera {
 protected:
  void SetUp() override {
    PruebaBotonera::SetUp();
    // A skip or fatal failure in the base only leaves the base's SetUp, so it has to be checked
    // again before any SQL runs.
    if (IsSkipped() || HasFatalFailure()) return;
    // Must come before the inserts below: it hides the items already there, so that the exact
    // counts depend on this fixture's items alone.
    sql(QStringLiteral("UPDATE Items SET Oculto = 1"));
    // Descriptions sort B, C, A... by description: "ALFA" (2 items),
    // "BETA" (none visible), "GAMA" (5 items).
    departamento("D3", "GAMA");
    // GAMA went in first, so folders numbered by insertion would put it before ALFA; the test
    // expects Alfa at 00000001.
    departamento("D1", "ALFA");
    departamento("D2", "BETA");
    item("I1", "D1", "CAFE CON LECHE");
    // 120 characters exceed both columns checked later: Nombre keeps 100 and Descripcion 50.
    item("I2", "D1", QString(120, QLatin1Char('x')));
    item("I3", "D2", "OCULTO", true);
    for (int i = 4; i <= 8; ++i) item(QStringLiteral("I%1").arg(i), "D3", QStringLiteral("item %1").arg(i));
  }
  void departamento(const char* id, const char* d) {
    sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion) VALUES ('%1', '%2')")
            .arg(QLatin1String(id), QLatin1String(d)));
  }
  void item(const QString& id, const char* dep, const QString& d, bool oculto = false) {
    // The three strings are replaced in one call; the number needs its own, which fills the %4
    // left over.
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento, Oculto) VALUES ('%1', '%2', '%3', %4)")
            .arg(id, d, QLatin1String(dep))
            .arg(oculto ? 1 : 0));
  }
  // toString turns NULL into an empty string, so a check for NULL has to use valor directly.
  QString columna(const char* c, const char* donde) {
    return valor(QStringLiteral("SELECT %1 FROM Pos03Botones WHERE %2").arg(QLatin1String(c), QLatin1String(donde)))
        .toString();
  }
};

TEST_P(GeneradorBotoneraPrueba, CarpetasPorDepartamentoYBotonesPorItem) {
  ASSERT_EQ(GeneradorBotonera::Generar(db_, QStringLiteral("BAR")), GeneradorBotonera::Resultado::Generada);
  // Two folders for three departments: BETA's one item is hidden, so it gets none.
  EXPECT_EQ(cuantos(QStringLiteral("Pos03Botones WHERE idItem IS NULL")), 2);
  EXPECT_EQ(cuantos(QStringLiteral("Pos03Botones WHERE idItem IS NOT NULL")), 7);
  EXPECT_EQ(columna("Nombre", "Orden = '00000001.'"), QStringLiteral("Alfa"));
  EXPECT_EQ(columna("Nombre", "Orden = '00000002.'"), QStringLiteral("Gama"));
  // Gama holds I4 to I8, so its third button is I6.
  EXPECT_EQ(columna("idItem", "Orden = '00000002.00000003.'"), QStringLiteral("I6"));
  EXPECT_EQ(columna("Nombre", "idItem = 'I1'"), QStringLiteral("Cafe Con Leche"));
  EXPECT_EQ(columna("idDeposito", "idItem = 'I1'"), QStringLiteral("DEF"));
  EXPECT_EQ(columna("Nombre", "idItem = 'I2'").size(), 100);
  EXPECT_EQ(columna("Descripcion", "idItem = 'I2'").size(), 50);
  EXPECT_TRUE(valor(QStringLiteral("SELECT idUnidad FROM Pos03Botones WHERE idItem = 'I1'")).isNull());
  // Each button hangs from its department's folder.
  EXPECT_EQ(cuantos(QStringLiteral("Pos03Botones B INNER JOIN Pos03Botones F ON B.Padre = F.idCategoria WHERE "
                                   "F.Nombre = 'Gama' AND B.idRama = 2")),
            5);

  // An ambient that has a panel is left as it is.
  EXPECT_EQ(GeneradorBotonera::Generar(db_, QStringLiteral("BAR")), GeneradorBotonera::Resultado::YaTieneBotones);
  // Still 2 folders plus 7 items: the second call added nothing.
  EXPECT_EQ(cuantos(QStringLiteral("Pos03Botones")), 9);
}

// A build that fails half-way leaves the ambient empty, ready to build
// again, and the engine's refusal is shown once.
TEST_P(GeneradorBotoneraPrueba, UnFalloAMitadNoDejaNada) {
  MensajesGuionados mensajes;
  // The name is matched as the button stores it, "Item 7", not as the item's "item 7". It belongs
  // to I7, in the middle of Gama's five items.
  fallarAlInsertar("Pos03Botones", "Nombre", "Item 7");
  EXPECT_EQ(GeneradorBotonera::Generar(db_, QStringLiteral("BAR")), GeneradorBotonera::Resultado::Fallo);
  EXPECT_EQ(cuantos(QStringLiteral("Pos03Botones")), 0);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("falla"))) << mensajes.ultima().texto.toStdString();
}

VELMORA_EN_CADA_MOTOR(GeneradorBotoneraPrueba);
