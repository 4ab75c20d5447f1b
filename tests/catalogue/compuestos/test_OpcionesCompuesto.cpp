// The option groups on each engine: the name proper-cased on write and on
// look-up whatever the case typed (accented letters too), an item's second
// add replacing its caption, the delete and insert of a replacement kept
// together when the insert fails, the refusals, and the sale-time sharing
// of a quantity among a group's items.
#include <gtest/gtest.h>

#include "PruebaCompuestos.h"
#include "compuestos/AlmacenOpcionesCompuesto.h"
#include "compuestos/SeleccionMultiple.h"

namespace {

using Rz = AlmacenOpcionesCompuesto::Rechazo;

class Opciones : public PruebaCompuestos {
 protected:
  // The stored option rows as "group|item|caption", read straight from the table so that the
  // checks do not depend on the store's own queries. The ORDER BY keeps the list comparable on
  // both engines.
  QStringList filas() {
    QStringList r;
    QSqlQuery q(db());
    q.exec("SELECT idOpcion, idItem, TextoBoton FROM ItemCompuestoDetalleOpciones ORDER BY idOpcion, idItem");
    while (q.next()) r << q.value(0).toString() + "|" + q.value(1).toString() + "|" + q.value(2).toString();
    return r;
  }
};

TEST_P(Opciones, ElNombreSeGuardaYSeBuscaEnMayusculaInicial) {
  AlmacenOpcionesCompuesto o(db_);
  // The caption is stored trimmed, as the rows below show, but its case is kept; only the group
  // name is recased.
  ASSERT_EQ(o.Agregar(QString::fromUtf8("bebidas frías"), "A", "  Jugo  "), Rz::Ninguno);
  // Typed again in other cases, the accented capital included, it is the
  // same group.
  ASSERT_EQ(o.Agregar(QString::fromUtf8("BEBIDAS FRÍAS "), "B", "Malta"), Rz::Ninguno);
  EXPECT_EQ(filas(), QStringList({QString::fromUtf8("Bebidas Frías|A|Jugo"), QString::fromUtf8("Bebidas Frías|B|Malta")}));
  QStringList grupos;
  ASSERT_TRUE(o.Grupos(grupos));
  EXPECT_EQ(grupos, QStringList({QString::fromUtf8("Bebidas Frías")}));
  QList<OpcionGrupo> items;
  // Reading goes through the same recasing as writing, so a caller may pass the name in whatever
  // case it was typed.
  ASSERT_TRUE(o.ItemsGrupo(QString::fromUtf8("bEBIDAS fRÍAS"), items));
  ASSERT_EQ(items.size(), 2);
  EXPECT_TRUE(o.GrupoTieneItems(QString::fromUtf8("bebidas frías")));
  // A second add of an item replaces its caption.
  ASSERT_EQ(o.Agregar(QString::fromUtf8("Bebidas Frías"), "a", "Jugo de naranja"), Rz::Ninguno);
  EXPECT_EQ(filas(), QStringList({QString::fromUtf8("Bebidas Frías|A|Jugo de naranja"),
                                  QString::fromUtf8("Bebidas Frías|B|Malta")}));
  // The last item gone, the group is gone.
  ASSERT_TRUE(o.Quitar(QString::fromUtf8("bebidas frías"), "A"));
  // A group exists only through its rows, so nothing separate has to be deleted once B is removed.
  ASSERT_TRUE(o.Quitar(QString::fromUtf8("Bebidas Frías"), "B"));
  ASSERT_TRUE(o.Grupos(grupos));
  EXPECT_TRUE(grupos.isEmpty());
  EXPECT_FALSE(o.GrupoTieneItems(QString::fromUtf8("Bebidas Frías")));
}

TEST_P(Opciones, LosRechazosNoEscribenNada) {
  // Type 1 marks KIT as a composite, which an option group refuses even though the item exists.
  articulo("KIT", 1);
  struct Caso {
    const char* nombre;
    QString grupo, item, texto;
    Rz esperado;
  };
  // Each row breaks a single rule and keeps the other arguments valid, so the expected reason
  // cannot come from another check. Blank texts made of spaces count as empty.
  const std::vector<Caso> casos{
      {"no item", "Bebidas", " ", "Jugo", Rz::SinItem},
      {"blank group", "   ", "A", "Jugo", Rz::SinGrupo},
      {"blank caption", "Bebidas", "A", "   ", Rz::SinTexto},
      {"unknown item", "Bebidas", "NOHAY", "Jugo", Rz::ItemNoExiste},
      {"composite item", "Bebidas", "KIT", "Kit", Rz::ItemNoArticulo},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // The table starts empty and no case may write, so one check for no rows after each call is
    // enough.
    EXPECT_EQ(AlmacenOpcionesCompuesto(db_).Agregar(k.grupo, k.item, k.texto), k.esperado);
    EXPECT_TRUE(filas().isEmpty());
  }
}

TEST_P(Opciones, UnReemplazoQueFallaConservaLaFilaAnterior) {
  AlmacenOpcionesCompuesto o(db_);
  // This row has to be stored before the trigger exists, because the trigger refuses every insert,
  // the first one included.
  ASSERT_EQ(o.Agregar("Sabores", "A", "Queso"), Rz::Ninguno);
  // The database refuses every new row: the replacement's delete is undone.
  if (motor() == MotorPrueba::SQLite)
    sql("CREATE TRIGGER NoMas BEFORE INSERT ON ItemCompuestoDetalleOpciones BEGIN SELECT RAISE(ABORT, 'no'); END");
  else
    sql("CREATE TRIGGER NoMas BEFORE INSERT ON ItemCompuestoDetalleOpciones FOR EACH ROW SIGNAL SQLSTATE '45000'");
  mensajes_.responder(vb::OK);
  EXPECT_EQ(o.Agregar("Sabores", "A", "Jamón"), Rz::FalloBD);
  // A replacement deletes the old row and then inserts the new one. Without a transaction around
  // both, the failed insert would leave the group with no row for A.
  EXPECT_EQ(filas(), QStringList({"Sabores|A|Queso"}));
  // The failed call must also close its transaction; a level left above zero would carry over into
  // later work on this connection.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(Opciones, DescripcionDelItemYBusqueda) {
  sql("UPDATE Items SET Descripcion = 'REFRESCO DE UVA 100%' WHERE idItem = 'A'");
  articulo("KIT", 1);
  AlmacenOpcionesCompuesto o(db_);
  QString d;
  ASSERT_TRUE(o.DescripcionItem("a", d));
  EXPECT_EQ(d, "Refresco De Uva 100%");
  EXPECT_FALSE(o.DescripcionItem("NOHAY", d));
  // The failed look-up empties d, which still held the text of item A, so a caller cannot show the
  // previous item's description.
  EXPECT_TRUE(d.isEmpty());
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(o.SQLBusquedaItems("100%")));
  QStringList r;
  while (q.next()) r << q.value(0).toString();
  EXPECT_EQ(r, QStringList({"A"}));
  // KIT exists, so the empty result comes from its type: the search offers no composites, in line
  // with the refusal when adding one.
  ASSERT_TRUE(q.exec(o.SQLBusquedaItems("KIT")));
  EXPECT_FALSE(q.next());
}

TEST_P(Opciones, LaSeleccionCargaLasFilasDelGrupo) {
  AlmacenOpcionesCompuesto o(db_);
  ASSERT_EQ(o.Agregar("Bebidas", "A", "Jugo"), Rz::Ninguno);
  ASSERT_EQ(o.Agregar("Bebidas", "B", "Malta"), Rz::Ninguno);
  SeleccionMultiple s;
  // The 3 is the quantity to share out, not the number of rows; the group has two.
  ASSERT_TRUE(s.Cargar(db_, "bebidas", 3));
  ASSERT_EQ(s.NumeroRenglones(), 2);
  // Loaded rows start with nothing chosen. Row numbers begin at 1.
  EXPECT_EQ(s.renglon(1).Cantidad + s.renglon(2).Cantidad, 0);
  // A group without rows makes the load fail and also drops the two rows loaded before, so no
  // stale choice remains.
  EXPECT_FALSE(s.Cargar(db_, "Nadie", 3));
  EXPECT_EQ(s.NumeroRenglones(), 0);
}

VELMORA_EN_CADA_MOTOR(Opciones);

// Three of four kinds: what each sequence of row buttons leaves.
TEST(SeleccionMultiple, ReparticionDeLaCantidad) {
  struct Paso {
    char boton;  // '1', '0' or 'n' (typed)
    // Row number counted from 1, as the buttons pass it.
    qint32 fila;
    // Used only by 'n'; the other two buttons set fixed quantities.
    qint32 valor = 0;
  };
  struct Caso {
    const char* nombre;
    std::vector<Paso> pasos;
    std::vector<qint32> cantidades;
    SeleccionMultiple::Estado estado;
    const char* texto;
    // What is still to be chosen, never below zero: 1 of 3 leaves 2, while 4 of 3 gives 0 and is
    // told apart by the state.
    qint32 faltante;
  };
  using E = SeleccionMultiple::Estado;
  // All cases share 3 units among four rows. In "two and one" the first row is typed as 2 and the
  // third set to 1, so 2 + 0 + 1 + 0 reaches 3 and the state is Listo. Going over is allowed and
  // reported as Excede; the quantities are not cut back.
  const std::vector<Caso> casos{
      {"nothing yet", {}, {0, 0, 0, 0}, E::Faltan, "Seleccionado 0 de 3", 3},
      {"two and one", {{'n', 1, 2}, {'1', 3}}, {2, 0, 1, 0}, E::Listo, "Listo para continuar!!!", 0},
      {"two and two", {{'n', 1, 2}, {'n', 2, 2}}, {2, 2, 0, 0}, E::Excede, "Seleccionado 4 de 3", 0},
      {"one pressed twice stays one", {{'1', 2}, {'1', 2}}, {0, 1, 0, 0}, E::Faltan, "Seleccionado 1 de 3", 2},
      {"a negative count is none", {{'n', 4, -5}}, {0, 0, 0, 0}, E::Faltan, "Seleccionado 0 de 3", 3},
      {"zero clears", {{'n', 1, 3}, {'0', 1}}, {0, 0, 0, 0}, E::Faltan, "Seleccionado 0 de 3", 3},
      {"a row outside is ignored", {{'1', 5}, {'1', 0}}, {0, 0, 0, 0}, E::Faltan, "Seleccionado 0 de 3", 3},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    SeleccionMultiple s;
    // Set up again for every case with all quantities at zero, so the steps of one case do not add
    // to the next.
    s.Establecer("Bebidas", 3, {{"Jugo", "A", 0}, {"Malta", "B", 0}, {"Agua", "C", 0}, {"Soda", "D", 0}});
    for (const Paso& p : k.pasos) {
      // '1' sets the quantity to one and does not add to it, which is why pressing it twice leaves
      // 1.
      if (p.boton == '1') s.PonerUno(p.fila);
      else if (p.boton == '0') s.PonerCero(p.fila);
      else s.Poner(p.fila, p.valor);
    }
    std::vector<qint32> c;
    for (qint32 n = 1; n <= s.NumeroRenglones(); ++n) c.push_back(s.renglon(n).Cantidad);
    EXPECT_EQ(c, k.cantidades);
    EXPECT_EQ(s.EstadoSeleccion(), k.estado);
    EXPECT_EQ(s.TextoEstado(), QString::fromLatin1(k.texto));
    EXPECT_EQ(s.Faltante(), k.faltante);
  }
  SeleccionMultiple s;
  // No rows are needed here: the message takes only the group name and the required quantity.
  s.Establecer("Bebidas", 3, {});
  EXPECT_EQ(s.TextoIncompleta(), "Favor seleccione los 3 elementos necesarios de Bebidas");
}

}  // namespace
