// Publishing to the points on each engine: what item and price-list mode
// read, how a publish replaces the item's rows (pending, by the user), how a
// point's lists and preferred list are written, and that a statement failing
// half-way leaves everything as it was.
#include <gtest/gtest.h>

#include "MensajesGuionados.h"
#include "PruebaPublicacion.h"
#include "servidorweb/PublicacionPuntos.h"

namespace {

// Cases run against a price-list table rebuilt as exactly L1, L2 and the virtual V'1, so expected
// lists can be compared whole. The points P1, P2 and P'3 and the items come from the base fixture.
// Keys such as V'1, P'3 and IT'1 carry a quote on purpose: a statement that pasted one in without
// escaping would break.
class Publicacion : public PruebaPublicacion {
 protected:
  void SetUp() override {
    PruebaPublicacion::SetUp();
    // A skip or fatal failure inside the base SetUp only returns from that function, so it has to
    // be checked here before any statement is sent.
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("DELETE FROM ListaDePrecios"));
    for (const char* l : {"L1", "L2"})
      sql(QStringLiteral("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES (?, 'x')"), {l});
    sql(QStringLiteral("INSERT INTO ListaDePrecios (idLista, Descripcion, Virtual) VALUES ('V''1', 'x', 1)"));
  }
  // Gives one "idPunto|Activo|ModificadoPor" text per row, with NULL shown as "<null>". The key is
  // pasted into the SQL, so its quotes are doubled: IT'1 goes in as 'IT''1'.
  QStringList marcasItem(const char* item) {
    return filas(QStringLiteral("SELECT idPunto, Activo, ModificadoPor FROM ItemModificadoPunto WHERE idItem = '") +
                 QString::fromUtf8(item).replace(u'\'', QStringLiteral("''")) + QStringLiteral("' ORDER BY idPunto"));
  }
  // The point's code goes into the SQL as it stands, so callers must pass one without a quote.
  QStringList listasPunto(const char* p) {
    return filas(QStringLiteral("SELECT idLista FROM ListaDePreciosPuntos WHERE idPunto = '%1' ORDER BY idLista")
                     .arg(QString::fromUtf8(p)));
  }
  // An unknown point gives an empty string, because value(0) tolerates an empty list, while a
  // point whose column is NULL gives "<null>".
  QString preferida(const char* p) {
    const QStringList f = filas(
        QStringLiteral("SELECT PtoListaDePreciosPreferida FROM Puntos WHERE idPunto = '%1'").arg(QString::fromUtf8(p)));
    return f.value(0);
  }
};

// The mark on P2 is written with Activo 0 and still has to be read as marked: what counts is that
// the row exists, not whether it is pending.
TEST_P(Publicacion, ElModoItemLeeLosPuntosYLasMarcas) {
  sql(QStringLiteral("INSERT INTO ItemModificadoPunto (idItem, idPunto, Activo) VALUES ('IT''1', 'P2', 0)"));
  const struct {
    const char* item;
    bool listo;
    const char* descripcion;
    QStringList marcados;
  } casos[] = {
      {"IT'1", true, "Uno", {"P2"}}, {"10", true, "Diez", {}},
      // Without a description, missing or blank: the window is not shown.
      {"SINDESC", false, "", {}},    {"NADA", false, "", {}},     {"  ", false, "", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.item);
    PublicacionPuntos::DatosItem d;
    EXPECT_EQ(PublicacionPuntos::PrepararItem(punto_, QString::fromUtf8(c.item), d), c.listo);
    QStringList puntos = d.puntos;
    // The reading order is not part of the contract, so the list is sorted first. QString orders
    // by character code, which puts P'3 before P1.
    puntos.sort();
    // This stands before the continue because the points must be filled in even when the item is
    // refused for lack of a description.
    EXPECT_EQ(puntos, QStringList({"P'3", "P1", "P2"}));
    if (!c.listo) continue;
    EXPECT_EQ(d.descripcion, QString::fromUtf8(c.descripcion));
    EXPECT_EQ(d.marcados, c.marcados);
  }
}

// Publishing is a full replacement. In "reemplazo" the old rows are P1 and P2 and the marks are P2
// and P'3, so P1 disappears, P2 is written anew and P'3 is added.
TEST_P(Publicacion, PublicarReemplazaLasFilasDelItem) {
  const struct {
    const char* caso;
    QStringList antes;  // points with an old delivered row
    QStringList marcados;
    QStringList despues;
  } casos[] = {
      // No point marked: the item leaves every point.
      {"ninguno", {"P1", "P2"}, {}, {}},
      // Re-published: the rows come back pending, by the user.
      {"reemplazo", {"P1", "P2"}, {"P2", "P'3"}, {"P'3|1|ANA", "P2|1|ANA"}},
      {"nuevo", {}, {"P1"}, {"P1|1|ANA"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The cases share one database within the test, so each starts by removing the rows the
    // previous one left.
    sql(QStringLiteral("DELETE FROM ItemModificadoPunto"));
    // Old rows carry Activo 0 and the user VIEJO, so a row merely left in place cannot pass for a
    // new one, which reads 1 and ANA.
    for (const QString& p : c.antes)
      sql(QStringLiteral("INSERT INTO ItemModificadoPunto (idItem, idPunto, Activo, ModificadoPor) VALUES "
                         "('IT''1', ?, 0, 'VIEJO')"),
          {p});
    // Another item's rows are left alone.
    sql(QStringLiteral("INSERT INTO ItemModificadoPunto (idItem, idPunto, Activo) VALUES ('10', 'P1', 0)"));
    EXPECT_TRUE(PublicacionPuntos::AplicarPuntosItem(punto_, QStringLiteral("IT'1"), c.marcados, QStringLiteral("ANA")));
    EXPECT_EQ(marcasItem("IT'1"), c.despues);
    EXPECT_EQ(marcasItem("10"), QStringList({"P1|0|<null>"}));
  }
}

// Checks that the delete and the inserts of a publish stand or fall together.
TEST_P(Publicacion, UnaInsercionFallidaDeshaceLaPublicacion) {
  // The old row belongs to P'3, which is not among the new marks. If the delete survived the
  // failure, this row would be missing at the end.
  sql(QStringLiteral("INSERT INTO ItemModificadoPunto (idItem, idPunto, Activo, ModificadoPor) VALUES ('IT''1', 'P''3', "
                     "0, 'VIEJO')"));
  // Only the insert for P2 is made to fail. P1 comes before it in the list, so there is already
  // work to undo when the error arrives.
  fallarEn("INSERT", "ItemModificadoPunto", "idPunto", "P2");
  MensajesGuionados mensajes;
  // The delete and the first insert ran; the second fails.
  EXPECT_FALSE(PublicacionPuntos::AplicarPuntosItem(punto_, QStringLiteral("IT'1"), {"P1", "P2"}, QStringLiteral("ANA")));
  EXPECT_EQ(marcasItem("IT'1"), QStringList({"P'3|0|VIEJO"}));
  // The failure must also reach the user as a message, which the scripted messages catch here
  // instead of a dialog.
  EXPECT_FALSE(mensajes.preguntas().empty());
  // A transaction left open would swallow whatever the connection did next.
  EXPECT_EQ(punto_.NivelTransaccion(), 0);
}

// P2, which has no lists, and NADA, which does not exist, both read as no marks and an empty
// preference, and the call still succeeds.
TEST_P(Publicacion, ElModoListaLeeListasYPreferida) {
  sql(QStringLiteral("INSERT INTO ListaDePreciosPuntos (idPunto, idLista) VALUES ('P1', 'L2')"));
  sql(QStringLiteral("UPDATE Puntos SET PtoListaDePreciosPreferida = 'L2' WHERE idPunto = 'P1'"));
  const struct {
    const char* punto;
    QStringList marcadas;
    const char* preferida;
  } casos[] = {{"P1", {"L2"}, "L2"}, {"P2", {}, ""}, {"NADA", {}, ""}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.punto);
    PublicacionPuntos::DatosPunto d;
    ASSERT_TRUE(PublicacionPuntos::PrepararPuntoListadePrecios(punto_, QString::fromUtf8(c.punto), d));
    QStringList listas = d.listas, preferibles = d.preferibles;
    listas.sort();
    preferibles.sort();
    EXPECT_EQ(listas, QStringList({"L1", "L2", "V'1"}));
    // A virtual list is never a preferred one.
    EXPECT_EQ(preferibles, QStringList({"L1", "L2"}));
    EXPECT_EQ(d.marcadas, c.marcadas);
    EXPECT_EQ(d.preferida, QString::fromUtf8(c.preferida));
  }
}

// Needs no database, so it is a plain TEST. At least one list must be marked, even when a
// preferred one is given; after that, a preferred list missing from the marks is added to them.
TEST(PublicacionListas, LaPreferidaSiempreQuedaAsignada) {
  const QStringList todas{"L1", "L2", "V'1"};
  const struct {
    QStringList marcadas;
    const char* preferida;
    bool pasa;
    QStringList resultado;
  } casos[] = {
      {{}, "", false, {}},
      {{}, "L1", false, {}},
      {{"V'1"}, "", true, {"V'1"}},
      {{"L2"}, "L2", true, {"L2"}},
      // Added in the order of the list.
      {{"V'1"}, "L1", true, {"L1", "V'1"}},
  };
  for (const auto& c : casos) {
    // ValidarListas changes the marks in place, so it works on a copy. With V'1 marked and L1
    // preferred, the copy ends as L1, V'1, because L1 comes first in todas.
    QStringList m = c.marcadas;
    EXPECT_EQ(PublicacionPuntos::ValidarListas(todas, m, QString::fromUtf8(c.preferida)), c.pasa) << c.preferida;
    // After a refusal the contents of the marks are left unchecked; only the returned false
    // matters.
    if (c.pasa) EXPECT_EQ(m, c.resultado) << c.preferida;
  }
}

// The cases build on each other: the second starts from the lists L1 and V'1 and the preferred L1
// written by the first, so it also shows that an earlier preference is cleared. P2's row is a
// control that must never change.
TEST_P(Publicacion, AsignarListasReemplazaYFijaLaPreferida) {
  sql(QStringLiteral("INSERT INTO ListaDePreciosPuntos (idPunto, idLista) VALUES ('P1', 'L2')"));
  sql(QStringLiteral("INSERT INTO ListaDePreciosPuntos (idPunto, idLista) VALUES ('P2', 'L2')"));
  const struct {
    QStringList listas;
    const char* preferida;
    QStringList despues;
    const char* guardada;
  } casos[] = {
      {{"L1", "V'1"}, "L1", {"L1", "V'1"}, "L1"},
      // "(Ninguna)" writes NULL.
      {{"L2"}, "", {"L2"}, "<null>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.guardada);
    EXPECT_TRUE(
        PublicacionPuntos::AplicarListasPunto(punto_, QStringLiteral("P1"), c.listas, QString::fromUtf8(c.preferida)));
    EXPECT_EQ(listasPunto("P1"), c.despues);
    EXPECT_EQ(preferida("P1"), QString::fromUtf8(c.guardada));
    EXPECT_EQ(listasPunto("P2"), QStringList({"L2"}));
  }
}

// Each round breaks a different statement of the same call, and both times P1 must keep its single
// list L2 and its preference L2.
TEST_P(Publicacion, UnaFallaDeshaceListasYPreferida) {
  sql(QStringLiteral("INSERT INTO ListaDePreciosPuntos (idPunto, idLista) VALUES ('P1', 'L2')"));
  sql(QStringLiteral("UPDATE Puntos SET PtoListaDePreciosPreferida = 'L2' WHERE idPunto = 'P1'"));
  const struct {
    const char* operacion;
    const char* tabla;
    const char* columna;
    const char* valor;
  } fallas[] = {
      // The second insert.
      {"INSERT", "ListaDePreciosPuntos", "idLista", "V'1"},
      // The preferred list's update, after every insert.
      {"UPDATE", "Puntos", "idPunto", "P1"},
  };
  for (const auto& f : fallas) {
    SCOPED_TRACE(f.tabla);
    fallarEn(f.operacion, f.tabla, f.columna, f.valor);
    MensajesGuionados mensajes;
    // The lists are inserted in the order given, so L1 is already in when V'1 fails in the first
    // round.
    EXPECT_FALSE(PublicacionPuntos::AplicarListasPunto(punto_, QStringLiteral("P1"), {"L1", "V'1"}, QStringLiteral("L1")));
    EXPECT_EQ(listasPunto("P1"), QStringList({"L2"}));
    EXPECT_EQ(preferida("P1"), QStringLiteral("L2"));
    // Without dropping the trigger, the second round would fail again on the insert and never
    // reach the update it is meant to test.
    sql(QStringLiteral("DROP TRIGGER falla_%1_%2").arg(QString::fromLatin1(f.tabla), QString::fromLatin1(f.operacion)));
  }
}

// Runs the TEST_P cases above on each engine. PublicacionListas is a plain TEST and needs no line
// here.
VELMORA_EN_CADA_MOTOR(Publicacion);

}  // namespace
