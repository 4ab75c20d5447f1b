/*
 * Relates articles to a panel button and checks what Agregar, Listar and Quitar make of them. The
 * fixture provides one article with a colour, one without, a button that sells the coloured one
 * and a folder. One test walks through the results in sequence on a single connection; the other
 * has two stations add the same article at the same moment.
 */
#include <barrier>

#include "EstacionEnHilo.h"
#include "PruebaBotonera.h"
#include "touch/RelacionadosBotonera.h"

class RelacionadosPrueba : public PruebaBotonera {
 protected:
  void SetUp() override {
    PruebaBotonera::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Colores (idColor, Descripcion) VALUES ('ROJO', 'Rojo')"));
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, Color) VALUES ('CAM-R', 'Camisa roja', 'ROJO')"));
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('CAM-X', 'Camisa')"));
    fila(1, "BAR", 0, pos(1), "CAM-R");
    // No item is given, which makes this row a folder.
    fila(2, "BAR", 0, pos(2));
  }
  RelacionadosBotonera r{db_};
};

TEST_P(RelacionadosPrueba, SoloArticulosConColorYUnaVezCadaUno) {
  EXPECT_TRUE(r.BotonTieneColor(1));
  EXPECT_FALSE(r.BotonTieneColor(2)) << "a folder";
  struct Caso {
    const char* item;
    RelacionadosBotonera::Resultado esperado;
  } casos[] = {
      {"CAM-X", RelacionadosBotonera::Resultado::SinColor},
      {"CAM-R", RelacionadosBotonera::Resultado::Agregado},
      {"CAM-R", RelacionadosBotonera::Resultado::YaRelacionado},
  };
  // The order counts: the second CAM-R is refused only because the first was just added.
  for (const auto& c : casos) EXPECT_EQ(r.Agregar(1, QString::fromLatin1(c.item), QString()), c.esperado) << c.item;
  const auto l = r.Listar(1);
  ASSERT_EQ(l.size(), 1);
  EXPECT_EQ(l[0].Color, QStringLiteral("Rojo"));
  EXPECT_EQ(l[0].idUnidad, QStringLiteral("DEF")) << "an item without a principal unit";

  // A relation of another kind is neither shown nor removed.
  sql(QStringLiteral(
      "INSERT INTO Pos03Botones_Relacionados (idCategoria, TipoRelacion, idItem) VALUES (1, 2, 'CAM-R')"));
  // The row left at the end is the one of TipoRelacion 2, though it has the same button and
  // article.
  EXPECT_TRUE(r.Quitar(1, QStringLiteral("CAM-R")));
  EXPECT_TRUE(r.Listar(1).isEmpty());
  EXPECT_EQ(cuantos(QStringLiteral("Pos03Botones_Relacionados")), 1);
}

// Two stations relating the same article at once keep one relation.
TEST_P(RelacionadosPrueba, DosEstacionesDejanUnaRelacion) {
  // The count must equal the number of stations started below, or arrive_and_wait would block for
  // good.
  std::barrier juntos(2);
  RelacionadosBotonera::Resultado res[2];
  EstacionesALaVez(base(), 2, [&](int i, clsDB& db) {
    juntos.arrive_and_wait();
    res[i] = RelacionadosBotonera(db).Agregar(1, QStringLiteral("CAM-R"), QStringLiteral("UND"));
  });
  EXPECT_EQ(cuantos(QStringLiteral("Pos03Botones_Relacionados")), 1);
  // Which station wins is not fixed, so any result but a failure is accepted.
  for (auto x : res) EXPECT_NE(x, RelacionadosBotonera::Resultado::Fallo);
}

VELMORA_EN_CADA_MOTOR(RelacionadosPrueba);
