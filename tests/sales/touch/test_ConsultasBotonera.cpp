#include <QVector>

#include "PruebaBotonera.h"
#include "touch/ConsultasBotonera.h"
#include "touch/ListasVistaPrevia.h"

namespace {
QVector<qint32> ids(const QVector<FilaPaginaBotonera>& f) {
  QVector<qint32> r;
  for (const auto& x : f) r << x.idCategoria;
  return r;
}
}  // namespace

class ConsultasBotoneraPrueba : public PruebaBotonera {
 protected:
  void SetUp() override {
    PruebaBotonera::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Top level of BAR: five buttons and a folder holding two rows.
    for (int i = 1; i <= 5; ++i) fila(100 + i, "BAR", 0, pos(i), "CAFE");
    fila(200, "BAR", 0, pos(6));
    fila(201, "BAR", 200, pos(6) + pos(1), "TE");
    fila(202, "BAR", 200, pos(6) + pos(2), "TE");
    // Another ambient's rows between and after, never shown in BAR.
    fila(300, "SALON", 0, pos(3), "CAFE");
  }
  ConsultasBotonera c{db_};
};

// A page asks for its places plus one row: the extra row only tells
// whether there is a next page.
TEST_P(ConsultasBotoneraPrueba, LaPaginaTraeLosLugaresMasUnaFila) {
  c.Preparar(QStringLiteral("BAR"), false, {});
  struct Caso {
    int filas;
    const char* clave;
    bool atras;
    QVector<qint32> esperado;
  } casos[] = {
      {6, "", false, {101, 102, 103, 104, 105, 200}},  // exactly P rows: no next
      {4, "", false, {101, 102, 103, 104}},            // P = 3: P + 1 rows
      {3, "000003.", false, {103, 104, 105}},          // from the key on
      {2, "000004.", true, {103, 102}},                // before the key, nearest first
      {0, "000005.", false, {105, 200}},               // no limit
  };
  for (const auto& k : casos) {
    QVector<FilaPaginaBotonera> f;
    ASSERT_TRUE(c.AbrirPagina(0, k.filas, QString::fromLatin1(k.clave), k.atras, f));
    EXPECT_EQ(ids(f), k.esperado) << k.filas << " " << k.clave;
  }
  EXPECT_TRUE(c.HayAnteriores(0, QStringLiteral("000002.")));
  EXPECT_FALSE(c.HayAnteriores(0, QStringLiteral("000001.")));
}

// A button hidden at this installation disappears from the sale panel;
// one of the output board's list (Salida true) does not.
TEST_P(ConsultasBotoneraPrueba, OcultosSoloSinSalida) {
  sql(QStringLiteral("INSERT INTO Pos03Ocultos (idCategoria, idAmbiente, Salida) VALUES (101, 'BAR', 0)"));
  sql(QStringLiteral("INSERT INTO Pos03Ocultos (idCategoria, idAmbiente, Salida) VALUES (102, 'BAR', 1)"));
  sql(QStringLiteral("INSERT INTO Pos03Ocultos (idCategoria, idAmbiente, Salida) VALUES (103, 'SALON', 0)"));
  c.Preparar(QStringLiteral("BAR"), false, {});
  QVector<FilaPaginaBotonera> f;
  ASSERT_TRUE(c.AbrirPagina(0, 3, {}, false, f));
  EXPECT_EQ(ids(f), (QVector<qint32>{102, 103, 104}));
}

// The preview of a point: untagged rows (in the panel ambient) for all,
// tagged ones only for points sharing a tag.
TEST_P(ConsultasBotoneraPrueba, EtiquetasDeLaVistaPrevia) {
  sql(QStringLiteral("INSERT INTO Pos03Botones_Tags (idCategoria, Tag, idAmbiente) VALUES (101, 'NORTE', 'BAR')"));
  sql(QStringLiteral("INSERT INTO Pos03Botones_Tags (idCategoria, Tag, idAmbiente) VALUES (102, 'SUR', 'BAR')"));
  // Tags of another ambient leave the row untagged here.
  sql(QStringLiteral("INSERT INTO Pos03Botones_Tags (idCategoria, Tag, idAmbiente) VALUES (103, 'SUR', 'SALON')"));
  for (const char* p : {"P1", "P2", "SIN"})
    sql(QStringLiteral("INSERT INTO Puntos (idPunto) VALUES ('%1')").arg(QLatin1String(p)));
  sql(QStringLiteral("INSERT INTO Puntos_Tags (idPunto, Tag) VALUES ('P1', 'NORTE')"));
  sql(QStringLiteral("INSERT INTO Puntos_Tags (idPunto, Tag) VALUES ('P2', 'OESTE')"));
  struct Caso {
    const char* punto;
    QVector<qint32> esperado;
  } casos[] = {
      {"P1", {101, 103, 104}},
      {"P2", {103, 104, 105}},
      {"SIN", {103, 104, 105}},
  };
  for (const auto& k : casos) {
    c.Preparar(QStringLiteral("BAR"), true, QString::fromLatin1(k.punto));
    QVector<FilaPaginaBotonera> f;
    ASSERT_TRUE(c.AbrirPagina(0, 3, {}, false, f));
    EXPECT_EQ(ids(f), k.esperado) << k.punto;
  }
}

TEST_P(ConsultasBotoneraPrueba, RutaYCarpetaDeArriba) {
  fila(203, "BAR", 200, pos(6) + pos(3));
  fila(204, "BAR", 203, pos(6) + pos(3) + pos(1), "", true, "Fríos");
  c.Preparar(QStringLiteral("BAR"), false, {});
  EXPECT_EQ(c.RutaCarpeta(0), QStringLiteral("Menú Principal"));
  EXPECT_EQ(c.RutaCarpeta(204), QStringLiteral("B200 \\ B203 \\ Fríos"));
  EXPECT_EQ(c.PadreDe(204), 203);
  EXPECT_EQ(c.PadreDe(200), 0);
  EXPECT_FALSE(c.PadreDe(999).has_value());
  EXPECT_FALSE(c.PadreDe(300).has_value()) << "a row of another ambient";
}

// A damaged panel whose parents come back round ends its path instead of
// hanging the window.
TEST_P(ConsultasBotoneraPrueba, UnCicloDePadresSeDetiene) {
  fila(401, "BAR", 402, pos(9), "", true, "A");
  fila(402, "BAR", 401, pos(9) + pos(1), "", true, "B");
  c.Preparar(QStringLiteral("BAR"), false, {});
  EXPECT_EQ(c.RutaCarpeta(401), QStringLiteral("B \\ A"));
}

TEST_P(ConsultasBotoneraPrueba, CargarBotonConSusComanderas) {
  sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda) VALUES ('COCINA')"));
  sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda) VALUES ('BARRA')"));
  sql(
      QStringLiteral("UPDATE Pos03Botones SET Cant = 3, idUnidad = 'TAZA', idLista = 'L2', Descuento = 1.5 WHERE "
                     "idCategoria = 101"));
  sql(
      QStringLiteral("INSERT INTO Pos03BotonesComanderas (idCategoria, idAreaComanda, idAmbiente) VALUES (101, "
                     "'COCINA', 'BAR')"));
  sql(
      QStringLiteral("INSERT INTO Pos03BotonesComanderas (idCategoria, idAreaComanda, idAmbiente) VALUES (101, "
                     "'BARRA', 'BAR')"));
  c.Preparar(QStringLiteral("BAR"), false, {});
  const auto b = c.CargarBoton(101);
  ASSERT_TRUE(b.has_value());
  EXPECT_TRUE(b->VendeItem());
  EXPECT_EQ(b->Cant, 3);
  EXPECT_EQ(b->idUnidad, QStringLiteral("TAZA"));
  EXPECT_EQ(b->idLista, QStringLiteral("L2"));
  EXPECT_EQ(b->Descuento, Monto::desdeDiezmilesimas(15000));
  EXPECT_EQ(b->Comanderas.Cantidad, 2);
  EXPECT_TRUE(b->Comanderas.Lista.contains(QStringLiteral("COCINA")));

  const auto carpeta = c.CargarBoton(200);
  ASSERT_TRUE(carpeta.has_value());
  EXPECT_FALSE(carpeta->VendeItem());
  EXPECT_EQ(carpeta->Comanderas.Cantidad, 0);
  EXPECT_FALSE(c.CargarBoton(300).has_value()) << "another ambient's row";
  EXPECT_FALSE(c.CargarBoton(999).has_value()) << "a row deleted meanwhile";
}

// An empty item code is a folder, exactly as NULL.
TEST_P(ConsultasBotoneraPrueba, ItemVacioEsCarpeta) {
  sql(QStringLiteral("UPDATE Pos03Botones SET idItem = '' WHERE idCategoria = 101"));
  c.Preparar(QStringLiteral("BAR"), false, {});
  const auto b = c.CargarBoton(101);
  ASSERT_TRUE(b.has_value());
  EXPECT_FALSE(b->VendeItem());
}

// The lists a press looks in while a point is previewed: codes, none when
// no price may be found.
TEST_P(ConsultasBotoneraPrueba, ListasDeLaVistaPrevia) {
  sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('CAFE', 'CAFE')"));
  sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal) VALUES ('CAFE', 'DEF', 1)"));
  sql(QStringLiteral("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('PREF', 'P')"));
  sql(QStringLiteral(
      "INSERT INTO Precios (Inv, idLista, idItem, idUnidad, Precio) VALUES ('DEF', 'PREF', 'CAFE', 'DEF', 1)"));
  struct Caso {
    const char* preferida;
    QStringList punto;
    const char* boton;
    QStringList esperado;
  } casos[] = {
      {"PREF", {"A"}, "B", {"PREF"}},    // the preferred list has the price
      {"OTRA", {"A", "b"}, "B", {"B"}},  // the button's list, offered by the point
      {"", {"A"}, "B", {}},              // not offered: no price
      {"", {"A", "C"}, "", {"A", "C"}},  // no list of its own: every list of the point
      {"", {}, "", {}},
  };
  for (const auto& k : casos) {
    ListasVistaPrevia l{QString::fromLatin1(k.preferida), k.punto, QStringLiteral("DEF")};
    EXPECT_EQ(l.Elegir(db_, QStringLiteral("CAFE"), QString::fromLatin1(k.boton)), k.esperado)
        << k.preferida << " " << k.boton;
  }
}

VELMORA_EN_CADA_MOTOR(ConsultasBotoneraPrueba);
