// The raw materials of an article: lines added, replaced and removed with
// their costs, a quarter kept as a quarter, the refused items and raw
// materials (the item itself, its components, composites among them) with
// nothing written, and a failing write that leaves everything as it was.
#include <gtest/gtest.h>

#include "PruebaMateriaPrima.h"
#include "RestriccionesSQL.h"

namespace {

using R = MateriaPrima::Resultado;
using C = MateriaPrima::Carga;

class MateriaPrimaPrueba : public PruebaMateriaPrima {};

// Follows one article through its whole life: two raw materials added, one replaced, one removed,
// and at the end the article renamed and deleted. The costs come from the fixture: 0.5 of HARINA
// at 2.50 is 1.25 and 3 of AGUA at 0.10 is 0.30, which makes 1.55.
TEST_P(MateriaPrimaPrueba, AgregarReemplazarYQuitarLineasConSusCostos) {
  ItemConMateriaPrima item;
  // The code is asked for in lower case and must come back as the table spells it.
  ASSERT_EQ(mp().CargarItem(QStringLiteral("pan"), item), C::Cargado);
  EXPECT_EQ(item.idItem, QStringLiteral("PAN"));
  EXPECT_EQ(item.idUnidad, QStringLiteral("DEF"));
  EXPECT_EQ(item.CostoActual, Monto(10));

  ASSERT_EQ(mp().Agregar(QStringLiteral("PAN"), QStringLiteral("HARINA"), 1, m("0.25")), R::Agregado);
  // The quantity is stored with its decimals, not rounded to a whole one.
  EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT Cantidad FROM ItemMateriaPrima WHERE idItemMP = "
                                                     "'HARINA'"))),
            m("0.25"));
  // Adding a raw material also marks the article as inventoried; the fixture had left the mark at
  // 0.
  EXPECT_EQ(entero(QStringLiteral("SELECT Inventariar FROM Items WHERE idItem = 'PAN'")), 1);

  // The same raw material again replaces its quantity and kind.
  ASSERT_EQ(mp().Agregar(QStringLiteral("PAN"), QStringLiteral("harina"), 2, m("0.5")), R::Agregado);
  // A second raw material, added after HARINA, so that the order of the lines below cannot be the
  // order of insertion.
  ASSERT_EQ(mp().Agregar(QStringLiteral("PAN"), QStringLiteral("AGUA"), 1, m("3")), R::Agregado);
  QList<LineaMateriaPrima> l;
  Monto suma;
  ASSERT_TRUE(mp().CargarLineas(QStringLiteral("PAN"), l, suma));
  // Three additions were accepted but HARINA counts once, since its second addition replaced the
  // first. The lines are expected by code, AGUA before HARINA.
  ASSERT_EQ(l.size(), 2);
  EXPECT_EQ(l[0].idItemMP, QStringLiteral("AGUA"));
  EXPECT_EQ(l[0].CostoTotal, m("0.3"));
  EXPECT_EQ(l[1].idItemMP, QStringLiteral("HARINA"));
  EXPECT_EQ(l[1].idUnidadMP, QStringLiteral("KG"));
  EXPECT_EQ(l[1].idUnidad, QStringLiteral("DEF"));
  // INSUMO is the description of kind 2, so the replacement changed the kind as well as the
  // quantity.
  EXPECT_EQ(l[1].Tipo, QStringLiteral("INSUMO"));
  EXPECT_EQ(l[1].Cantidad, m("0.5"));
  EXPECT_EQ(l[1].CostoUnitario, m("2.5"));
  EXPECT_EQ(l[1].CostoTotal, m("1.25"));
  EXPECT_EQ(suma, m("1.55"));

  // A line is named by four values: the article and its unit, the raw material and its unit.
  // HARINA is kept in KG while PAN is in DEF, so swapping the units would name another line.
  ASSERT_TRUE(mp().Quitar(QStringLiteral("PAN"), QStringLiteral("DEF"), QStringLiteral("HARINA"), QStringLiteral("KG")));
  // The same list and sum are passed again while they still hold the earlier two lines and 1.55;
  // the load has to replace them and not add to them.
  ASSERT_TRUE(mp().CargarLineas(QStringLiteral("PAN"), l, suma));
  ASSERT_EQ(l.size(), 1);
  EXPECT_EQ(suma, m("0.3"));
  // Having raw materials does not turn the article into a composite: its type is still the 0 it
  // was created with.
  EXPECT_EQ(entero(QStringLiteral("SELECT TipoItem FROM Items WHERE idItem = 'PAN'")), 0);

  // A raw material in use stays; the item's own lines go with it.
  QSqlQuery q(db());
  // AGUA is still used by PAN's remaining line, so the delete must fail. It runs on a plain query
  // because failure is the expected result here.
  EXPECT_FALSE(q.exec(QStringLiteral("DELETE FROM Items WHERE idItem = 'AGUA'")));
  // The new code has to reach the line by itself, as no statement here touches ItemMateriaPrima;
  // the count under PAN2 shows that it did.
  sql(QStringLiteral("UPDATE Items SET idItem = 'PAN2' WHERE idItem = 'PAN'"));
  EXPECT_EQ(lineas(QStringLiteral("PAN2")), 1);
  sql(QStringLiteral("DELETE FROM Items WHERE idItem = 'PAN2'"));
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM ItemMateriaPrima")), 0);
}

// PAN is a valid article throughout, so every refusal here comes from the raw material or its
// quantity. The table pairs each with the result it must give, and the counts after the loop show
// that none of the attempts left a trace.
TEST_P(MateriaPrimaPrueba, LasMateriasPrimasQueNoProcedenSeRechazanSinEscribirNada) {
  articulo(QStringLiteral("CAMISA"), 0, true);
  articulo(QStringLiteral("FLETE"), 2);
  articulo(QStringLiteral("COMBO"), 1);
  articulo(QStringLiteral("ZAPATO"));
  sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron, Titulo) VALUES ('TALLAS', 'Tallas')"));
  // ZAPATO is of the ordinary type and takes no serials; what sets it apart is that its quantities
  // follow a pattern.
  sql(QStringLiteral("UPDATE Items SET idPatron = 'TALLAS' WHERE idItem = 'ZAPATO'"));
  // SAL is left over in PAN's composite detail from an earlier life.
  componente(QStringLiteral("PAN"), QStringLiteral("SAL"));
  // "pan" must be recognised as PAN itself, so the comparison ignores case. SAL is refused because
  // of its row in the composite detail, even though PAN's type is 0. HARINA is otherwise
  // acceptable, which leaves the quantities 0 and -0.25 as the reason for its two refusals.
  const struct {
    const char* materia;
    const char* cantidad;
    R resultado;
  } casos[] = {
      {"PAN", "1", R::EsElItem},        {"pan", "1", R::EsElItem},         {"SAL", "1", R::EsComponente},
      {"CAMISA", "1", R::NoCumple},     {"FLETE", "1", R::NoCumple},       {"COMBO", "1", R::NoCumple},
      {"ZAPATO", "1", R::NoCumple},     {"NOEXISTE", "1", R::NoCumple},    {"", "1", R::NoCumple},
      {"HARINA", "0", R::CantidadNoValida}, {"HARINA", "-0.25", R::CantidadNoValida},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.materia);
    EXPECT_EQ(mp().Agregar(QStringLiteral("PAN"), QString::fromLatin1(c.materia), 1, m(c.cantidad)), c.resultado);
  }
  EXPECT_EQ(lineas(), 0);
  // Still the 0 set by the fixture: a refused addition must not mark the article as inventoried
  // either.
  EXPECT_EQ(entero(QStringLiteral("SELECT Inventariar FROM Items WHERE idItem = 'PAN'")), 0);
  // The row that links SAL to PAN is the cause of a refusal, not something for the engine to clear
  // away.
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM ItemCompuestoDetalle WHERE idItem = 'PAN'")), 1);
  EXPECT_FALSE(MateriaPrima::MensajeResultado(R::EsComponente, QStringLiteral("PAN"), QStringLiteral("SAL")).isEmpty());
}

// The items here are refused as owners of raw materials, each for a reason of its own. CAMISA,
// FLETE and COMBO have a principal presentation, so serials, type 2 and type 1 are what stops
// them; REFRESCO has a presentation too many.
TEST_P(MateriaPrimaPrueba, LosItemsQueNoAdmitenMateriaPrimaNoSeCarganYUnCompuestoConservaSusComponentes) {
  articulo(QStringLiteral("CAMISA"), 0, true);
  presentacion(QStringLiteral("CAMISA"), QStringLiteral("DEF"), true);
  articulo(QStringLiteral("FLETE"), 2);
  presentacion(QStringLiteral("FLETE"), QStringLiteral("DEF"), true);
  articulo(QStringLiteral("COMBO"), 1);
  presentacion(QStringLiteral("COMBO"), QStringLiteral("DEF"), true);
  componente(QStringLiteral("COMBO"), QStringLiteral("AGUA"));
  articulo(QStringLiteral("REFRESCO"));
  presentacion(QStringLiteral("REFRESCO"), QStringLiteral("DEF"), true);
  presentacion(QStringLiteral("REFRESCO"), QStringLiteral("CAJA"), false);
  articulo(QStringLiteral("SUELTO"));
  // SUELTO has a unit but no principal one, and is expected to answer like a code that is not in
  // the table.
  presentacion(QStringLiteral("SUELTO"), QStringLiteral("DEF"), false);
  const struct {
    const char* item;
    C carga;
  } casos[] = {{"CAMISA", C::RequiereSeriales}, {"FLETE", C::Servicio},         {"COMBO", C::Compuesto},
               {"REFRESCO", C::VariasPresentaciones}, {"SUELTO", C::NoExiste}, {"NADA", C::NoExiste}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.item);
    const QString item = QString::fromLatin1(c.item);
    ItemConMateriaPrima d;
    EXPECT_EQ(mp().CargarItem(item, d), c.carga);
    // NoExiste is the one result in this table without a text of its own, so a caller has to
    // handle an empty message.
    EXPECT_EQ(MateriaPrima::MensajeCarga(c.carga).isEmpty(), c.carga == C::NoExiste);
    // Asked to add anyway, the item is checked again and nothing changes.
    EXPECT_EQ(mp().Agregar(item, QStringLiteral("HARINA"), 1, Monto(1)), R::ItemNoValido);
    EXPECT_EQ(lineas(item), 0);
  }
  // Neither loading nor trying to add may turn a composite into a plain article or drop its
  // components.
  EXPECT_EQ(entero(QStringLiteral("SELECT TipoItem FROM Items WHERE idItem = 'COMBO'")), 1);
  EXPECT_EQ(entero(QStringLiteral("SELECT COUNT(*) FROM ItemCompuestoDetalle WHERE idItem = 'COMBO'")), 1);
}

// Replacing a line is a delete followed by an insert, so a failing insert would lose the old line
// if the two were not undone together. The test forces that failure and looks for the old line,
// quantity and kind.
TEST_P(MateriaPrimaPrueba, UnaEscrituraQueFallaDejaLaLineaAnteriorYAvisaTrasDeshacer) {
  ASSERT_EQ(mp().Agregar(QStringLiteral("PAN"), QStringLiteral("HARINA"), 1, m("0.5")), R::Agregado);
  // Cleared so that the count of one below belongs to the failing call alone.
  mensajes_.limpiar();
  // A kind that does not exist: the old line was already deleted inside the
  // transaction when the insert fails.
  EXPECT_EQ(mp().Agregar(QStringLiteral("PAN"), QStringLiteral("HARINA"), 99, m("2")), R::Error);
  // Level 0 means that the failed call left no transaction open for the next one to fall into.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  const QString aviso = mensajes_.ultima().texto;
  // Either sentence is accepted, so the test does not depend on which of the two the engine's
  // error is turned into.
  EXPECT_TRUE(aviso == RestriccionesSQL::kTextoReferenciaInexistente || aviso == RestriccionesSQL::kTextoRelacionado)
      << aviso.toStdString();
  EXPECT_EQ(lineas(), 1);
  // The table holds a single line, so the queries need no condition. They must give 0.5 and kind
  // 1, not the 2 and 99 that were tried.
  EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT Cantidad FROM ItemMateriaPrima"))), m("0.5"));
  EXPECT_EQ(entero(QStringLiteral("SELECT idTipoMateriaPrima FROM ItemMateriaPrima")), 1);
}

TEST_P(MateriaPrimaPrueba, LaBusquedaDeCandidatosOfreceArticulosYTomaElTextoLiteral) {
  articulo(QStringLiteral("H50"), 0, false, QStringLiteral("HARINA 50% INTEGRAL"));
  articulo(QStringLiteral("H500"), 0, false, QStringLiteral("HARINA 500 G"));
  // Its description also contains "50%", but its type is 1, so it must be missing from both lists
  // below.
  articulo(QStringLiteral("COMBO"), 1, false, QStringLiteral("COMBO 50% OFF"));
  componente(QStringLiteral("PAN"), QStringLiteral("SAL"));
  // Runs the candidate query and returns the codes found. The order is appended here, so
  // SQLCandidatos has to return a statement that can still take an ORDER BY. The check inside is
  // an EXPECT because an ASSERT cannot be used in a function that returns a value.
  auto codigos = [&](const QString& texto) {
    QStringList r;
    clsRecordset rs;
    EXPECT_TRUE(db_.AbrirRs(rs, mp().SQLCandidatos(QStringLiteral("PAN"), texto) + QStringLiteral(" ORDER BY idItem")));
    for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idItem"));
    return r;
  };
  // An empty text does not filter. PAN is missing as the item itself, SAL as its component and
  // COMBO as a composite.
  EXPECT_EQ(codigos(QString()), (QStringList{QStringLiteral("AGUA"), QStringLiteral("DEF"), QStringLiteral("H50"),
                                             QStringLiteral("H500"), QStringLiteral("HARINA")}));
  // As a wildcard the percent sign would also let "HARINA 500 G" through; taken literally it
  // leaves H50.
  EXPECT_EQ(codigos(QStringLiteral("50%")), QStringList{QStringLiteral("H50")});
  // The quote and the rest are searched for as plain text, which no description contains, so the
  // list is empty instead of complete.
  EXPECT_EQ(codigos(QStringLiteral("') OR 1=1 --")), QStringList{});
}

// The table refuses an item as its own raw material as the engine does,
// with the same sentence and rule on both engines, on insert and update;
// a rename of either item still follows into its lines.
TEST_P(MateriaPrimaPrueba, LaTablaRechazaUnItemComoSuPropiaMateriaPrimaIgualEnAmbosMotores) {
  const bool mariadb = motor() == MotorPrueba::MariaDB;
  ASSERT_EQ(mp().Agregar(QStringLiteral("PAN"), QStringLiteral("HARINA"), 1, m("0.5")), R::Agregado);
  // Joins both codes of the line, as in "PAN<HARINA", so one comparison shows whether either
  // changed. It relies on the table holding a single line.
  const auto linea = [&] {
    return valor(QStringLiteral("SELECT idItem FROM ItemMateriaPrima")).toString() + QLatin1Char('<') +
           valor(QStringLiteral("SELECT idItemMP FROM ItemMateriaPrima")).toString();
  };
  // These statements go straight to the table, past the checks in Agregar, so the constraint alone
  // has to refuse them. The units are ones that PAN really has, which keeps a missing reference
  // from being the cause, and 'pan' shows that the rule ignores case.
  const struct {
    const char* sentencia;
    const char* regla;
  } casos[] = {
      {"INSERT INTO ItemMateriaPrima (idItem, idUnidad, idItemMP, idUnidadMP, idTipoMateriaPrima, Cantidad) "
       "VALUES ('PAN', 'DEF', 'pan', 'DEF', 1, 1)",
       "CK_ItemMateriaPrima_Item"},
      {"UPDATE ItemMateriaPrima SET idItemMP = 'PAN', idUnidadMP = 'DEF'", "CK_ItemMateriaPrima_Item"},
      {"UPDATE ItemMateriaPrima SET Cantidad = -1", "CK_ItemMateriaPrima_Cantidad"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.sentencia);
    mensajes_.limpiar();
    EXPECT_FALSE(db_.EjecutarSQL(QString::fromLatin1(c.sentencia)));
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, RestriccionesSQL::kTextoValorNoPermitido);
    // The user reads the same sentence for every rule; the name of the broken rule comes from the
    // error text, which is read according to the engine in use.
    EXPECT_EQ(RestriccionesSQL::ReglaIncumplida(db_.UltimoError(), mariadb), QString::fromLatin1(c.regla));
    EXPECT_EQ(lineas(), 1);
    EXPECT_EQ(linea(), QStringLiteral("PAN<HARINA"));
  }
  // Both ends of the line are renamed in turn, since the rule against equal codes must not stop a
  // new code from reaching the line.
  sql(QStringLiteral("UPDATE Items SET idItem = 'HARINA2' WHERE idItem = 'HARINA'"));
  sql(QStringLiteral("UPDATE Items SET idItem = 'PAN2' WHERE idItem = 'PAN'"));
  EXPECT_EQ(linea(), QStringLiteral("PAN2<HARINA2"));
}

VELMORA_EN_CADA_MOTOR(MateriaPrimaPrueba);

}  // namespace
