// The stock rows of an item on both engines: which rows are listed and in
// what order, the total in simple units, the stamps and the shelf of a row,
// and the shelf written back to exactly one row.
#include <gtest/gtest.h>

#include <QStringList>

#include "PruebaCantidades.h"
#include "stock/AlmacenCantidadesItem.h"

namespace {

using A = AlmacenCantidadesItem;

// Flattens each row into one text, Inv/idDeposito/idUnidad/ItemCapaCodigo=Cantidad, in the order
// the rows come, so one comparison covers which rows are listed, their order and their quantities.
QStringList claves(const CantidadesItem& c) {
  QStringList r;
  for (const FilaCantidadItem& f : c.filas)
    r << f.Inv + QLatin1Char('/') + f.idDeposito + QLatin1Char('/') + f.idUnidad + QLatin1Char('/') +
             f.ItemCapaCodigo + QLatin1Char('=') + f.Cantidad.toString();
  return r;
}

class AlmacenCantidadesPrueba : public PruebaCantidades {};

TEST_P(AlmacenCantidadesPrueba, FilasYTotalPorInventarioYCeros) {
  struct Caso {
    const char* inventario;
    bool ceros;
    QStringList filas;
    const char* total;
  };
  // The totals weigh each quantity by its multiplier: DEF gives 10 x 1 + 12 x 6 - 2 x 6 = 70, INV2
  // gives 5 x 1 + 3 x 0.25 = 5.75, and both together 75.75. An inventory with no rows is still a
  // successful reading, with an empty list and a total of 0.
  const QList<Caso> casos = {
      // The principal presentation first; the zero row waits for "Mostrar
      // Ceros"; the negative one is listed and lowers the total; a row of a
      // presentation the item lacks is not listed.
      {"DEF", false, {"DEF/PRINCIPAL/UND/DEF=10", "DEF/PRINCIPAL/CAJA/DEF=12", "DEF/TIENDA/CAJA/L1=-2"}, "70"},
      {"DEF",
       true,
       {"DEF/PRINCIPAL/UND/DEF=10", "DEF/TIENDA/UND/L1=0", "DEF/PRINCIPAL/CAJA/DEF=12", "DEF/TIENDA/CAJA/L1=-2"},
       "70"},
      {"INV2", false, {"INV2/PRINCIPAL/UND/DEF=5", "INV2/TIENDA/KG/DEF=3"}, "5.75"},
      // Every inventory (the web-exchange server), by inventory.
      {"",
       false,
       {"DEF/PRINCIPAL/UND/DEF=10", "DEF/PRINCIPAL/CAJA/DEF=12", "DEF/TIENDA/CAJA/L1=-2", "INV2/PRINCIPAL/UND/DEF=5",
        "INV2/TIENDA/KG/DEF=3"},
       "75.75"},
      {"OTRO", true, {}, "0"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.inventario) + (k.ceros ? " with zeros" : ""));
    CantidadesItem c;
    // The item is asked for in lower case here and as "A" in the tests below; both must reach the
    // same rows.
    ASSERT_TRUE(A(db_).LeerCantidades(QStringLiteral("a"), QString::fromLatin1(k.inventario), k.ceros, c));
    EXPECT_EQ(claves(c), k.filas);
    EXPECT_EQ(c.TotalUnidadesSimples.toString(), QString::fromLatin1(k.total));
  }
}

TEST_P(AlmacenCantidadesPrueba, CadaFilaTraeSusUnidadesSimplesSelloYPuesto) {
  CantidadesItem c;
  ASSERT_TRUE(A(db_).LeerCantidades(QStringLiteral("A"), QStringLiteral("DEF"), false, c));
  ASSERT_EQ(c.filas.size(), 3);
  const FilaCantidadItem& unidad = c.filas[0];
  EXPECT_EQ(unidad.Multiplicador, Monto(1));
  EXPECT_TRUE(unidad.idUsuario.isEmpty());
  EXPECT_FALSE(unidad.FechaAjuste.isValid());
  EXPECT_TRUE(unidad.Puesto.isEmpty());
  const FilaCantidadItem& caja = c.filas[1];
  EXPECT_EQ(caja.Multiplicador, Monto(6));
  EXPECT_EQ(caja.idUsuario, QStringLiteral("ANA"));
  EXPECT_EQ(caja.FechaAjuste.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), QStringLiteral("2024-03-05 10:15:00"));
  EXPECT_EQ(caja.Puesto, QStringLiteral("A-01"));
}

TEST_P(AlmacenCantidadesPrueba, SinLecturaNoHayFilasNiTotal) {
  // A total that no amount holds is no total at all.
  fila(QStringLiteral("INV2"), QStringLiteral("GRANDE"), QStringLiteral("A"), QStringLiteral("CAJA"),
       QStringLiteral("DEF"), QStringLiteral("900000000000000"), false);
  CantidadesItem c;
  // The quantity alone is 900000000000000; at 6 simple units per CAJA it comes to
  // 5400000000000000, and the reading must then fail as a whole, handing back no rows either.
  EXPECT_FALSE(A(db_).LeerCantidades(QStringLiteral("A"), QStringLiteral("INV2"), false, c));
  EXPECT_TRUE(c.filas.isEmpty());
  EXPECT_EQ(c.TotalUnidadesSimples, Monto());

  sql(QStringLiteral("ALTER TABLE Cantidades RENAME TO CantidadesAparte"));
  mensajes_.limpiar();
  // A leftover total, so that the check for zero after the failed query shows that the call
  // cleared it; the reading above had already left a zero.
  c.TotalUnidadesSimples = Monto(3);
  EXPECT_FALSE(A(db_).LeerCantidades(QStringLiteral("A"), QStringLiteral("DEF"), true, c));
  EXPECT_TRUE(c.filas.isEmpty());
  EXPECT_EQ(c.TotalUnidadesSimples, Monto());
  EXPECT_FALSE(mensajes_.preguntas().empty());
}

TEST_P(AlmacenCantidadesPrueba, LeerItem) {
  QString descripcion;
  EXPECT_EQ(A(db_).LeerItem(QStringLiteral("a"), false, descripcion), LecturaFicha::Leido);
  EXPECT_EQ(descripcion, QStringLiteral("ITEM A"));
  // The variable still holds "ITEM A" from the reading above, so the empty text checked next has
  // to be written by this call.
  EXPECT_EQ(A(db_).LeerItem(QStringLiteral("NADA"), false, descripcion), LecturaFicha::NoExiste);
  EXPECT_TRUE(descripcion.isEmpty());
  // With the flag set, a code that does not exist counts as read, with an empty description,
  // instead of NoExiste.
  EXPECT_EQ(A(db_).LeerItem(QStringLiteral("NADA"), true, descripcion), LecturaFicha::Leido);
  EXPECT_TRUE(descripcion.isEmpty());
}

TEST_P(AlmacenCantidadesPrueba, ElPuestoSeGuardaEnSuFilaYSoloEnElla) {
  struct Caso {
    const char* escrito;
    const char* guardado;
  };
  // The shelf is trimmed, put in upper case and cut to 12 characters: the 14 letters of the second
  // case keep A to L. The quote and the backslash must come back unchanged, and blank text is
  // stored as null, which puesto() gives as "NULL".
  const QList<Caso> casos = {
      {"  a-12 ", "A-12"},
      {"abcdefghijklmn", "ABCDEFGHIJKL"},
      {"o'brien\\", "O'BRIEN\\"},
      {"   ", "NULL"},
      {"", "NULL"},
  };
  FilaCantidadItem f;
  f.Inv = QStringLiteral("INV2");
  f.idDeposito = QStringLiteral("PRINCIPAL");
  f.idUnidad = QStringLiteral("UND");
  f.ItemCapaCodigo = QStringLiteral("DEF");
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.escrito);
    // Starts at the opposite of the expected value, so the check below fails if the call leaves it
    // unset.
    bool noEncontrada = true;
    ASSERT_TRUE(A(db_).EstablecerPuesto(QStringLiteral("A"), f, QString::fromLatin1(k.escrito), &noEncontrada));
    EXPECT_FALSE(noEncontrada);
    EXPECT_EQ(puesto(QStringLiteral("INV2"), QStringLiteral("PRINCIPAL"), QStringLiteral("UND"),
                     QStringLiteral("DEF")),
              QString::fromLatin1(k.guardado));
    // The same warehouse, presentation and lot of the other inventory keep
    // theirs.
    EXPECT_EQ(puesto(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("UND"),
                     QStringLiteral("DEF")),
              QStringLiteral("NULL"));
  }
  EXPECT_EQ(puesto(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("CAJA"), QStringLiteral("DEF")),
            QStringLiteral("A-01"));
}

TEST_P(AlmacenCantidadesPrueba, UnaFilaQueYaNoEstaOQueNoSePuedeEscribirNoCuentaComoGuardada) {
  FilaCantidadItem f;
  f.Inv = QStringLiteral("DEF");
  f.idDeposito = QStringLiteral("PRINCIPAL");
  f.idUnidad = QStringLiteral("UND");
  f.ItemCapaCodigo = QStringLiteral("L9");
  bool noEncontrada = false;
  // No row has lot L9, so nothing is written: the call returns false and says why through
  // noEncontrada.
  EXPECT_FALSE(A(db_).EstablecerPuesto(QStringLiteral("A"), f, QStringLiteral("X"), &noEncontrada));
  EXPECT_TRUE(noEncontrada);

  // Back to a row that exists, so the missing table is the only cause of failure. The flag is
  // still true from the call above and must be turned to false: a failed write is not a missing
  // row.
  f.ItemCapaCodigo = QStringLiteral("DEF");
  sql(QStringLiteral("ALTER TABLE Cantidades RENAME TO CantidadesAparte"));
  mensajes_.limpiar();
  EXPECT_FALSE(A(db_).EstablecerPuesto(QStringLiteral("A"), f, QStringLiteral("X"), &noEncontrada));
  EXPECT_FALSE(noEncontrada);
  EXPECT_FALSE(mensajes_.preguntas().empty());
}

}  // namespace

VELMORA_EN_CADA_MOTOR(AlmacenCantidadesPrueba);
