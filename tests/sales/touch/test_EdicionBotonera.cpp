#include <QSet>

#include <barrier>

#include "EstacionEnHilo.h"
#include "MensajesGuionados.h"
#include "PruebaBotonera.h"
#include "touch/EdicionBotonera.h"

class EdicionBotoneraPrueba : public PruebaBotonera {
 protected:
  void SetUp() override {
    PruebaBotonera::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO AreasComanda (idAreaComanda) VALUES ('COCINA')"));
    sql(QStringLiteral("INSERT INTO VariantesVenta (idVariante) VALUES ('PUNTO')"));
  }
  DatosBotonEditor boton(const char* amb, int padre, const char* item, const char* nombre) {
    DatosBotonEditor d;
    d.idAmbiente = QString::fromLatin1(amb);
    d.Padre = padre;
    d.idItem = QString::fromLatin1(item);
    d.Carpeta = d.idItem.isEmpty();
    d.Nombre = QString::fromLatin1(nombre);
    d.Descripcion = d.Nombre;
    return d;
  }
  EdicionBotonera e{db_};
};

TEST_P(EdicionBotoneraPrueba, NuevoConCompanerosYCargarloDeNuevo) {
  DatosBotonEditor d = boton("bar", 0, "CAFE", "Café");
  d.Comanderas = {QStringLiteral("COCINA"), QStringLiteral("COCINA")};
  d.Variantes = {QStringLiteral("PUNTO")};
  d.idUnidad = QString();
  const auto id = e.GuardarNuevo(d);
  ASSERT_TRUE(id.has_value());
  // The ambient is kept in upper case; no unit is stored as NULL.
  DatosBotonEditor l;
  ASSERT_TRUE(e.Cargar(*id, QStringLiteral("BAR"), l));
  EXPECT_EQ(l.idItem, QStringLiteral("CAFE"));
  EXPECT_EQ(l.Comanderas, QStringList{QStringLiteral("COCINA")});
  EXPECT_EQ(l.Variantes, QStringList{QStringLiteral("PUNTO")});
  EXPECT_TRUE(valor(QStringLiteral("SELECT idUnidad FROM Pos03Botones WHERE idCategoria = ?"), {*id}).isNull());
  EXPECT_FALSE(e.Cargar(*id, QStringLiteral("SALON"), l));

  // A folder stores NULL in every item column.
  const auto carpeta = e.GuardarNuevo(boton("BAR", 0, "", "Bebidas"));
  ASSERT_TRUE(carpeta.has_value());
  EXPECT_TRUE(valor(QStringLiteral("SELECT idItem FROM Pos03Botones WHERE idCategoria = ?"), {*carpeta}).isNull());
  EXPECT_TRUE(valor(QStringLiteral("SELECT Cant FROM Pos03Botones WHERE idCategoria = ?"), {*carpeta}).isNull());
}

// A companion row that cannot be written makes the whole save fail: neither
// the row nor any companion stays, and the engine's refusal is shown once.
TEST_P(EdicionBotoneraPrueba, UnGuardadoQueFallaNoDejaNada) {
  MensajesGuionados mensajes;
  fallarAlInsertar("Pos03Botones_Variantes", "idVariante", "MAL");
  DatosBotonEditor d = boton("BAR", 0, "CAFE", "Café");
  d.Comanderas = {QStringLiteral("COCINA")};
  d.Variantes = {QStringLiteral("PUNTO"), QStringLiteral("MAL")};
  EXPECT_FALSE(e.GuardarNuevo(d).has_value());
  EXPECT_EQ(cuantos(QStringLiteral("Pos03Botones")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("Pos03BotonesComanderas")), 0);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("falla"))) << mensajes.ultima().texto.toStdString();
}

TEST_P(EdicionBotoneraPrueba, RenumerarSoloElAmbienteEditado) {
  fila(10, "BAR", 0, pos(2));
  fila(11, "BAR", 0, pos(1), "CAFE");
  fila(12, "BAR", 10, pos(2) + pos(1), "TE");
  fila(13, "BAR", 0, QString(), "AGUA");  // new, not numbered yet: first
  fila(20, "SALON", 0, QStringLiteral("x"));
  ASSERT_TRUE(e.Renumerar(QStringLiteral("BAR")));
  // Width: the largest key (20) has two digits.
  EXPECT_EQ(orden(13), QStringLiteral("01."));
  EXPECT_EQ(orden(11), QStringLiteral("02."));
  EXPECT_EQ(orden(10), QStringLiteral("03."));
  EXPECT_EQ(orden(12), QStringLiteral("03.01."));
  EXPECT_EQ(valor(QStringLiteral("SELECT idRama FROM Pos03Botones WHERE idCategoria = 12")).toInt(), 2);
  EXPECT_EQ(orden(20), QStringLiteral("x")) << "another ambient is left alone";
}

// A move swaps with the nearest row of the same folder and ambient; at a
// folder's edge nothing changes, even when a row of another folder or
// ambient sorts next to it.
TEST_P(EdicionBotoneraPrueba, MoverEnLosBordesDeLaCarpeta) {
  fila(10, "BAR", 0, pos(1));
  fila(11, "BAR", 10, pos(1) + pos(1), "A");
  fila(12, "BAR", 10, pos(1) + pos(2), "B");
  fila(13, "BAR", 0, pos(2), "C");
  fila(14, "SALON", 10, pos(1) + pos(3), "D");
  struct Caso {
    int id;
    bool arriba;
    bool mueve;
    int otro;
  } casos[] = {
      {11, true, false, 0},   // first of its folder
      {12, false, false, 0},  // last of its folder (another ambient's row follows)
      {13, false, false, 0},  // last of the top level
      {12, true, true, 11},  {10, false, true, 13},
  };
  for (const auto& c : casos) {
    const QString antes = orden(c.id);
    const QString otroAntes = c.otro ? orden(c.otro) : QString();
    EXPECT_EQ(e.Intercambiar(c.id, c.arriba), c.mueve) << c.id;
    if (c.mueve) {
      EXPECT_EQ(orden(c.id), otroAntes);
      EXPECT_EQ(orden(c.otro), antes);
    } else {
      EXPECT_EQ(orden(c.id), antes);
    }
  }
  EXPECT_EQ(orden(14), pos(1) + pos(3));
}

// A folder goes with its whole subtree in its ambient; kitchen areas,
// variants, tags and relations of the rows go with them.
TEST_P(EdicionBotoneraPrueba, EliminarLlevaElSubarbolYSusCompaneros) {
  fila(10, "BAR", 0, pos(1));
  fila(11, "BAR", 10, pos(1) + pos(1));
  fila(12, "BAR", 11, pos(1) + pos(1) + pos(1), "A");
  fila(13, "BAR", 0, pos(2), "B");
  fila(14, "SALON", 10, pos(1), "C");  // a wrong parent in another ambient
  sql(QStringLiteral(
      "INSERT INTO Pos03BotonesComanderas (idCategoria, idAreaComanda, idAmbiente) VALUES (12, 'COCINA', 'BAR')"));
  sql(QStringLiteral(
      "INSERT INTO Pos03Botones_Variantes (idCategoria, idVariante, idAmbiente) VALUES (11, 'PUNTO', 'BAR')"));
  sql(QStringLiteral("INSERT INTO Pos03Botones_Relacionados (idCategoria, TipoRelacion, idItem) VALUES (12, 1, 'X')"));
  ASSERT_TRUE(e.EstablecerTags(12, {QStringLiteral("NORTE")}));
  EXPECT_EQ(valor(QStringLiteral("SELECT idAmbiente FROM Pos03Botones_Tags WHERE idCategoria = 12")).toString(),
            QStringLiteral("BAR"));
  EXPECT_EQ(valor(QStringLiteral("SELECT vCustom FROM Pos03Botones WHERE idCategoria = 12")).toInt(), 1);

  ASSERT_TRUE(e.Eliminar(10));
  EXPECT_EQ(cuantos(QStringLiteral("Pos03Botones WHERE idAmbiente = 'BAR'")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("Pos03Botones WHERE idCategoria = 14")), 1);
  for (const char* t :
       {"Pos03BotonesComanderas", "Pos03Botones_Variantes", "Pos03Botones_Tags", "Pos03Botones_Relacionados"})
    EXPECT_EQ(cuantos(QString::fromLatin1(t)), 0) << t;
  EXPECT_FALSE(e.Eliminar(10)) << "already gone";
}

TEST_P(EdicionBotoneraPrueba, CambiosNoTocanPadreNiOrden) {
  fila(10, "BAR", 0, pos(1));
  fila(11, "BAR", 10, pos(1) + pos(1), "A");
  DatosBotonEditor d;
  ASSERT_TRUE(e.Cargar(11, QStringLiteral("BAR"), d));
  d.Nombre = QStringLiteral("Nuevo");
  d.idLista = QString();
  d.Comanderas = {QStringLiteral("COCINA")};
  ASSERT_TRUE(e.GuardarCambios(d));
  EXPECT_EQ(orden(11), pos(1) + pos(1));
  EXPECT_EQ(valor(QStringLiteral("SELECT Padre FROM Pos03Botones WHERE idCategoria = 11")).toInt(), 10);
  EXPECT_EQ(valor(QStringLiteral("SELECT Nombre FROM Pos03Botones WHERE idCategoria = 11")).toString(),
            QStringLiteral("Nuevo"));
  EXPECT_EQ(cuantos(QStringLiteral("Pos03BotonesComanderas WHERE idCategoria = 11")), 1);
}

// The " (C)" mark follows the tag rows, however they were written.
TEST_P(EdicionBotoneraPrueba, LaMarcaDeTagsSigueALasFilas) {
  fila(10, "BAR", 0, pos(1), "A");
  auto marca = [this] {
    return valor(QStringLiteral("SELECT vCustom FROM Pos03Botones WHERE idCategoria = 10")).toInt();
  };
  sql(QStringLiteral("INSERT INTO Pos03Botones_Tags (idCategoria, Tag, idAmbiente) VALUES (10, 'NORTE', 'BAR')"));
  ASSERT_TRUE(e.ActualizarMarcaTags(10));
  EXPECT_EQ(marca(), 1);
  ASSERT_TRUE(e.EstablecerTags(10, {}));
  EXPECT_EQ(marca(), 0);
  EXPECT_EQ(cuantos(QStringLiteral("Pos03Botones_Tags")), 0);
}

// Two stations adding a hundred buttons each at once: every button gets a
// key of its own and every companion row stays with its button.
TEST_P(EdicionBotoneraPrueba, DosEstacionesAgreganCienBotonesCadaUna) {
  std::barrier juntos(2);
  QVector<qint32> claves[2];
  EstacionesALaVez(base(), 2, [&](int i, clsDB& db) {
    EdicionBotonera ed(db);
    juntos.arrive_and_wait();
    for (int n = 0; n < 100; ++n) {
      DatosBotonEditor d = boton("BAR", 0, "CAFE", "x");
      d.Comanderas = {QStringLiteral("COCINA")};
      if (const auto id = ed.GuardarNuevo(d)) claves[i] << *id;
    }
  });
  EXPECT_EQ(claves[0].size(), 100);
  EXPECT_EQ(claves[1].size(), 100);
  QSet<qint32> todas;
  for (const auto& c : claves)
    for (qint32 id : c) todas.insert(id);
  EXPECT_EQ(todas.size(), 200);
  EXPECT_EQ(cuantos(QStringLiteral("Pos03Botones")), 200);
  EXPECT_EQ(cuantos(QStringLiteral("Pos03BotonesComanderas C INNER JOIN Pos03Botones B ON B.idCategoria = "
                                   "C.idCategoria")),
            200);
}

VELMORA_EN_CADA_MOTOR(EdicionBotoneraPrueba);
