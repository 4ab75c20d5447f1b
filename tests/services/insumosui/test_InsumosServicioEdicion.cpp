// The working copy of a line's supplies: saving an item, unit and
// warehouse already there replaces it, an entry that left the stock stays
// as it is, quantities keep their decimals, costs are never negative, the
// totals split by stock mark; and on each engine the item questions: which
// items may be supplies, which unit they are counted in, and their cost in
// the inventory.
#include <gtest/gtest.h>

#include <QStringList>

#include "PruebaInsumosServicio.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "entorno/RegionalVelmora.h"
#include "renglones/InsumosServicioEdicion.h"

namespace {

using E = InsumosServicioEdicion;

// Comparisons go through std::string so that a failure prints readable text; the list version
// joins its entries into one line.
std::string S(const QString& t) { return t.toStdString(); }
std::string S(const QStringList& l) { return l.join(QStringLiteral(" ; ")).toStdString(); }

// A number as a user types it here: the locale's decimal separator.
QString tecleado(const char* t) {
  // The tables are written with a point, and under a locale with a decimal comma "2.5" becomes
  // "2,5" before it is read.
  return QString::fromLatin1(t).replace(QLatin1Char('.'), RegionalVelmora::locale().decimalPoint());
}

// Takes the entry by value and returns the marked copy, so the shared entries of a table stay
// unmarked. The exit's number and the flag are set apart because either state has its own case.
typeInsumoServicio conSalida(typeInsumoServicio s, qint32 idSalida, bool tieneSalida) {
  s.idSalida = idSalida;
  s.TieneSalida = tieneSalida;
  return s;
}

using Base = PruebaInsumosServicio;

// Item, unit and warehouse together are the key of an entry. A match is overwritten in its place,
// anything else is appended, and a refused entry leaves the copy exactly as it was.
TEST(InsumosServicioCopia, GuardarReemplazaYLoQueSalioNoCambia) {
  // An entry that already has a database row and a payment. The replacement comes without either,
  // so 41 and 7 in the result must have been kept from the old entry.
  typeInsumoServicio guardado = Base::entrada("GRASA", "UND", "2", "15");
  guardado.id = 41;
  guardado.idPagoInsumo = 7;
  struct Caso {
    const char* nombre;
    std::vector<typeInsumoServicio> antes;
    typeInsumoServicio nuevo;
    // Position of the saved entry counted from 1; 0 means that it was refused and that mensaje
    // says why.
    qint32 indice;
    QString mensaje;
    QStringList despues;
  };
  // The marks tell the cases apart: a replaced entry keeps its own id and payment, a new one loses
  // any exit it brings, and an existing exit number blocks the change even when the flag is false.
  // In the last case 100000000 x 100000000 is 10^16, which is refused although both factors can be
  // read as amounts.
  const Caso casos[] = {
      {"a new entry goes last",
       {Base::entrada("PULIDO", "UND", "1", "20", false)},
       Base::entrada("GRASA", "UND", "2.5", "15"),
       2,
       {},
       {"PULIDO|UND|DEF|1|20|Si", "GRASA|UND|DEF|2.5|15|Si"}},
      {"the same item, unit and warehouse: quantity replaced, not added",
       {Base::entrada("GRASA", "UND", "2", "15"), Base::entrada("PULIDO", "UND", "1", "20", false)},
       Base::entrada("GRASA", "UND", "5", "12", true, false),
       1,
       {},
       {"GRASA|UND|DEF|5|12|No", "PULIDO|UND|DEF|1|20|Si"}},
      {"a stored entry keeps its row and payment when replaced",
       {guardado},
       Base::entrada("GRASA", "UND", "3", "15"),
       1,
       {},
       {"GRASA|UND|DEF|3|15|Si|id41|salida0|pago7"}},
      {"another unit is another entry",
       {Base::entrada("CABLE", "UND", "2", "3")},
       Base::entrada("CABLE", "CJ", "1", "30"),
       2,
       {},
       {"CABLE|UND|DEF|2|3|Si", "CABLE|CJ|DEF|1|30|Si"}},
      {"another warehouse is another entry",
       {Base::entrada("CABLE", "UND", "2", "3", true, true, "TIENDA")},
       Base::entrada("CABLE", "UND", "1", "3"),
       2,
       {},
       {"CABLE|UND|TIENDA|2|3|Si", "CABLE|UND|DEF|1|3|Si"}},
      {"codes compare exactly",
       {Base::entrada("CABLE", "UND", "2", "3")},
       Base::entrada("cable", "UND", "1", "3"),
       2,
       {},
       {"CABLE|UND|DEF|2|3|Si", "cable|UND|DEF|1|3|Si"}},
      {"a new entry never brings marks of its own",
       {},
       conSalida(Base::entrada("GRASA", "UND", "1", "15"), 9, true),
       1,
       {},
       {"GRASA|UND|DEF|1|15|Si"}},
      {"loaded with its goods exit: refused",
       {conSalida(Base::entrada("GRASA", "UND", "2", "15"), 9, true)},
       Base::entrada("GRASA", "UND", "5", "15"),
       0,
       E::TextoNoModificable(),
       {"GRASA|UND|DEF|2|15|Si|id0|salida9!|pago0"}},
      {"issued while loaded: refused as well",
       {conSalida(Base::entrada("GRASA", "UND", "2", "15"), 9, false)},
       Base::entrada("GRASA", "UND", "5", "15"),
       0,
       E::TextoNoModificable(),
       {"GRASA|UND|DEF|2|15|Si|id0|salida9|pago0"}},
      {"negative cost refused",
       {},
       Base::entrada("GRASA", "UND", "1", "-0.01"),
       0,
       E::TextoCostoNegativo(),
       {}},
      {"zero quantity refused",
       {Base::entrada("GRASA", "UND", "2", "15")},
       Base::entrada("GRASA", "UND", "0", "15"),
       0,
       E::TextoCantidadNegativa(),
       {"GRASA|UND|DEF|2|15|Si"}},
      {"negative quantity refused",
       {},
       Base::entrada("GRASA", "UND", "-1", "15"),
       0,
       E::TextoCantidadNegativa(),
       {}},
      {"a total that is no longer an amount is refused",
       {Base::entrada("GRASA", "UND", "1", "1")},
       Base::entrada("PULIDO", "UND", "100000000", "100000000"),
       0,
       E::TextoCostoExcesivo(),
       {"GRASA|UND|DEF|1|1|Si"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Never connected: the working copy lives in memory, and these cases need no query.
    clsDB db;
    E e(db, QStringLiteral("DEF"));
    // Loads the copy as it stands, marks included; the rules under test apply to GuardarInsumo and
    // not to this step.
    e.Establecer(c.antes);
    const E::Resultado r = e.GuardarInsumo(c.nuevo);
    EXPECT_EQ(r.indice, c.indice);
    EXPECT_EQ(S(r.mensaje), S(c.mensaje));
    // Compares the whole copy, so a change to a neighbouring entry or to the order fails too.
    EXPECT_EQ(S(Base::copia(e.Insumos())), S(c.despues));
  }
}

// Removal uses the same key as saving. The order of the remaining entries is kept, and an entry
// with an exit number cannot be taken out.
TEST(InsumosServicioCopia, QuitarMueveLosSiguientesYLoQueSalioSeQueda) {
  const std::vector<typeInsumoServicio> tres = {Base::entrada("GRASA", "UND", "2", "15"),
                                                Base::entrada("PULIDO", "UND", "1", "20", false),
                                                Base::entrada("CABLE", "UND", "4", "3")};
  struct Caso {
    const char* nombre;
    std::vector<typeInsumoServicio> antes;
    const char *item, *unidad, *deposito;
    // The position the entry had before it was removed, counted from 1: taking PULIDO out of the
    // middle gives 2. Zero covers both an absent entry and a refused one, and the message tells
    // them apart, being empty when nothing was found.
    qint32 indice;
    QString mensaje;
    QStringList despues;
  };
  // PULIDO in TIENDA is not found although it exists in DEF, because the warehouse is part of the
  // key.
  const Caso casos[] = {
      {"the middle one: the next moves down",
       tres, "PULIDO", "UND", "DEF", 2, {},
       {"GRASA|UND|DEF|2|15|Si", "CABLE|UND|DEF|4|3|Si"}},
      {"the last one", tres, "CABLE", "UND", "DEF", 3, {}, {"GRASA|UND|DEF|2|15|Si", "PULIDO|UND|DEF|1|20|Si"}},
      {"not there: nothing happens, nothing said",
       tres, "PULIDO", "UND", "TIENDA", 0, {},
       {"GRASA|UND|DEF|2|15|Si", "PULIDO|UND|DEF|1|20|Si", "CABLE|UND|DEF|4|3|Si"}},
      {"the only one: the copy is empty", {tres[0]}, "GRASA", "UND", "DEF", 1, {}, {}},
      {"loaded with its goods exit: refused",
       {conSalida(tres[0], 3, true)}, "GRASA", "UND", "DEF", 0, E::TextoNoQuitable(),
       {"GRASA|UND|DEF|2|15|Si|id0|salida3!|pago0"}},
      {"issued while loaded: refused",
       {conSalida(tres[0], 3, false)}, "GRASA", "UND", "DEF", 0, E::TextoNoQuitable(),
       {"GRASA|UND|DEF|2|15|Si|id0|salida3|pago0"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    clsDB db;
    E e(db, QStringLiteral("DEF"));
    e.Establecer(c.antes);
    const E::Resultado r =
        e.QuitarInsumo(QString::fromLatin1(c.item), QString::fromLatin1(c.unidad), QString::fromLatin1(c.deposito));
    EXPECT_EQ(r.indice, c.indice);
    EXPECT_EQ(S(r.mensaje), S(c.mensaje));
    EXPECT_EQ(S(Base::copia(e.Insumos())), S(c.despues));
    // Must agree with the copy itself, also after the single entry was removed and nothing is
    // left.
    EXPECT_EQ(e.TieneInsumos(), !c.despues.isEmpty());
  }
}

// Each entry adds quantity x cost to one of two totals, chosen by its EsInsumo mark, while the
// pieces add up the quantities of both kinds.
TEST(InsumosServicioCopia, LosTotalesSeSeparanPorInventariado) {
  struct Caso {
    const char* nombre;
    std::vector<typeInsumoServicio> insumos;
    const char *insumosTotal, *lab, *piezas;
  };
  // In the last case the stock side is 2 x 15 + 3 x 0.3333 = 30.9999, the labour side 1.5 x 20 =
  // 30 and the pieces 2 + 1.5 + 3 = 6.5. Four decimals must survive the sum, and a cost not yet
  // final is counted like the others.
  const Caso casos[] = {
      {"none", {}, "0", "0", "0"},
      {"stock only", {Base::entrada("GRASA", "UND", "2.5", "15")}, "37.5", "0", "2.5"},
      {"labour only", {Base::entrada("PULIDO", "UND", "1", "20", false)}, "0", "20", "1"},
      {"both, a cost still to be defined counts as well",
       {Base::entrada("GRASA", "UND", "2", "15"), Base::entrada("PULIDO", "UND", "1.5", "20", false, false),
        Base::entrada("CABLE", "UND", "3", "0.3333")},
       "30.9999", "30", "6.5"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    clsDB db;
    // No inventory is given, because the totals come from the costs already in the entries.
    E e(db);
    e.Establecer(c.insumos);
    EXPECT_EQ(e.TotalInsumos(), Base::m(c.insumosTotal));
    EXPECT_EQ(e.TotalLab(), Base::m(c.lab));
    EXPECT_EQ(e.Piezas(), Base::m(c.piezas));
    // The grand total has to be the sum of the two parts, whatever the split.
    EXPECT_EQ(e.CostoTotal(), e.TotalInsumos() + e.TotalLab());
  }
}

// Reading has three outcomes: a value, a value put in by default with a beep, or no value with a
// message.
TEST(InsumosServicioCopia, CantidadesYCostosTecleados) {
  struct Caso {
    const char* texto;
    // Empty when the text must be rejected, which is not the same as reading zero.
    std::optional<const char*> valor;
    bool pitar;
    QString mensaje;
  };
  // An empty, blank or zero quantity becomes 1 and beeps without a message. A negative number and
  // a word are both rejected, each with its own text.
  const Caso cantidades[] = {
      {"3", "3", false, {}},
      {"2.5", "2.5", false, {}},
      {"0.125", "0.125", false, {}},
      {"", "1", true, {}},
      {"  ", "1", true, {}},
      {"0", "1", true, {}},
      {"-2", std::nullopt, false, E::TextoCantidadNegativa()},
      {"dos", std::nullopt, false, E::TextoCantidadInvalida()},
  };
  for (const Caso& c : cantidades) {
    SCOPED_TRACE(c.texto);
    const E::Cantidad r = E::LeerCantidad(tecleado(c.texto));
    // Fatal on purpose: the next lines dereference the value, which is valid just when both sides
    // agree that there is one.
    ASSERT_EQ(r.valor.has_value(), c.valor.has_value());
    if (c.valor) {
      EXPECT_EQ(*r.valor, Base::m(*c.valor));
    }
    EXPECT_EQ(r.pitar, c.pitar);
    EXPECT_EQ(S(r.mensaje), S(c.mensaje));
  }
  // Here an empty box means a cost of zero and zero is accepted, where a quantity would have been
  // turned into 1.
  const Caso costos[] = {
      {"12.5", "12.5", false, {}},
      {"", "0", false, {}},
      {"0", "0", false, {}},
      {"-5", std::nullopt, false, E::TextoCostoNegativo()},
      {"mucho", std::nullopt, false, E::TextoCostoInvalido()},
  };
  for (const Caso& c : costos) {
    SCOPED_TRACE(c.texto);
    QString mensaje;
    // The reason comes back through mensaje, which must stay empty when the cost is accepted.
    const std::optional<Monto> r = E::LeerCosto(tecleado(c.texto), mensaje);
    ASSERT_EQ(r.has_value(), c.valor.has_value());
    if (c.valor) {
      EXPECT_EQ(*r, Base::m(*c.valor));
    }
    EXPECT_EQ(S(mensaje), S(c.mensaje));
  }
}

// ---------------------------------------------------------------- on each engine

class InsumosServicioConsultas : public PruebaInsumosServicio {};

// Which message comes back depends on how far the check got: the wrong kind of item, no unit for
// exits to choose from, or an item and unit with no costs in this inventory.
TEST_P(InsumosServicioConsultas, SoloArticulosSimplesConUnaUnidadDeSalidaSonInsumos) {
  struct Caso {
    const char* item;
    const char* unidad;  // given, or chosen when empty
    bool ok;
    QString mensaje;
    const char* unidadFinal;
    const char* descripcion;
  };
  // KIT, REPARA and SERIAL are refused for their kind and return no unit, even when UND was given.
  // VIDRIO and NOEXISTE have nothing to choose from when the unit is left empty. MARCO with UND
  // and GRASA with CJ get as far as the lookup, so the given unit comes back with the refusal. An
  // empty code fails without a message, and a code containing quotes is looked up as plain text
  // and not found.
  const Caso casos[] = {
      {"GRASA", "", true, {}, "UND", "GRASA TERMICA"},
      {"PULIDO", "UND", true, {}, "UND", "MANO DE OBRA PULIDO"},
      // A supply is never sold: a unit for exits is enough.
      {"TORNILLO", "", true, {}, "UND", "TORNILLO 3MM"},
      {"KIT", "", false, E::TextoNoPermitido(), "", ""},
      {"REPARA", "", false, E::TextoNoPermitido(), "", ""},
      {"SERIAL", "UND", false, E::TextoNoPermitido(), "", ""},
      {"VIDRIO", "", false, E::TextoSinPresentacion(QStringLiteral("VIDRIO")), "", ""},
      {"NOEXISTE", "", false, E::TextoSinPresentacion(QStringLiteral("NOEXISTE")), "", ""},
      // Its unit has no costs in this inventory.
      {"MARCO", "UND", false, E::TextoNoEncontrado(QStringLiteral("MARCO")), "UND", ""},
      {"GRASA", "CJ", false, E::TextoNoEncontrado(QStringLiteral("GRASA")), "CJ", ""},
      {"", "", false, {}, "", ""},
      {"X' OR '1'='1", "UND", false, E::TextoNoEncontrado(QStringLiteral("X' OR '1'='1")), "UND", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.item);
    // The inventory is fixed when the object is built; MARCO has costs in INV2 and is therefore
    // unknown here.
    E e(db_, QStringLiteral("DEF"));
    const E::Verificacion v = e.VerificarInsumo(QString::fromLatin1(c.item), QString::fromLatin1(c.unidad));
    EXPECT_EQ(v.ok, c.ok);
    EXPECT_EQ(S(v.mensaje), S(c.mensaje));
    // Checked on refusals too, since the unit is filled in or left empty according to the step
    // that refused.
    EXPECT_EQ(S(v.idUnidad), c.unidadFinal);
    EXPECT_EQ(S(v.Descripcion), c.descripcion);
  }
  EXPECT_EQ(mensajes_.preguntas().size(), 0u) << "the engine asks nothing";
}

// The cost belongs to the combination of inventory, item and unit, so the same item can cost
// differently or be missing altogether.
TEST_P(InsumosServicioConsultas, ElArticuloSeLeeEnSuUnidadEInventario) {
  struct Caso {
    const char *inv, *item, *unidad;
    bool encontrado;
    bool inventariar;
    const char *costo, *descripcion;
  };
  // GRASA costs 15 in DEF and 18 in INV2, and CABLE costs 30 by the CJ. An empty unit is not
  // replaced by the main one here: it finds nothing, unlike in VerificarInsumo.
  const Caso casos[] = {
      {"DEF", "GRASA", "UND", true, true, "15", "GRASA TERMICA"},
      {"INV2", "GRASA", "UND", true, true, "18", "GRASA TERMICA"},
      {"DEF", "PULIDO", "UND", true, false, "20", "MANO DE OBRA PULIDO"},
      {"DEF", "CABLE", "CJ", true, true, "30", "CABLE HDMI"},
      {"DEF", "MARCO", "UND", false, false, "0", ""},
      {"INV2", "MARCO", "UND", true, true, "11", "MARCO ALUMINIO"},
      {"DEF", "GRASA", "", false, false, "0", ""},
      {"DEF", "GRASA", "CJ", false, false, "0", ""},
      {"DEF", "NOEXISTE", "UND", false, false, "0", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.inv) + "/" + c.item + "/" + c.unidad);
    E e(db_, QString::fromLatin1(c.inv));
    const E::DatosItem d = e.LeerItem(QString::fromLatin1(c.item), QString::fromLatin1(c.unidad));
    EXPECT_EQ(d.encontrado, c.encontrado);
    // When nothing is found the other fields must be at their empty values too: not stocked, zero
    // cost and no description.
    EXPECT_EQ(d.Inventariar, c.inventariar);
    EXPECT_EQ(d.CostoActual, m(c.costo));
    EXPECT_EQ(S(d.Descripcion), c.descripcion);
  }
}

// The picker is asked when there is a real choice. It gets the units for exits with the main one
// first, and its answer is an index into that list.
TEST_P(InsumosServicioConsultas, LaUnidadSeEligeEntreLasDeSalidaLaPrincipalPrimero) {
  E e(db_, QStringLiteral("DEF"));
  QStringList ofrecidas;
  int pedidas = 0;
  // Counted from 0, so 1 picks the second unit offered; it stays at 1 for the whole test.
  int elegir = 1;
  // Captures by reference, so the test can read after each call what was offered and how often it
  // was asked.
  const auto picker = [&](const QList<PresentacionDisponible>& l, const QString&) {
    ++pedidas;
    // Cleared first so that the list holds the latest offer and not all of them one after another.
    ofrecidas.clear();
    for (const PresentacionDisponible& p : l) ofrecidas << p.idUnidad;
    return elegir;
  };
  // With UND and CJ offered, index 1 gives CJ, which shows that the answer is used and not simply
  // the main unit.
  EXPECT_EQ(S(e.UnidadInsumo(QStringLiteral("CABLE"), {}, picker)), "CJ");
  EXPECT_EQ(S(ofrecidas), S(QStringList{QStringLiteral("UND"), QStringLiteral("CJ")}));
  // A unit the code fixed (a barcode's) is the only one offered.
  EXPECT_EQ(S(e.UnidadInsumo(QStringLiteral("CABLE"), QStringLiteral("UND"), picker)), "UND");
  // Once the box is no longer for exits only the other is left.
  sql(QStringLiteral("UPDATE ItemsUnidadesInv SET DisponibleSalida = 0 WHERE idItem = 'CABLE' AND idUnidad = 'CJ'"));
  // Reset so that the count covers the next call alone.
  pedidas = 0;
  EXPECT_EQ(S(e.UnidadInsumo(QStringLiteral("CABLE"), {}, picker)), "UND");
  EXPECT_EQ(pedidas, 0) << "a single unit is taken without asking";
  // VIDRIO has a unit, but none for exits, so the result is empty and not the unit for sale.
  EXPECT_EQ(S(e.UnidadInsumo(QStringLiteral("VIDRIO"), {}, picker)), "");
}

// Two conditions for two places: the code box leaves hidden items out, and the search window has
// its own filter; both require internal use.
TEST_P(InsumosServicioConsultas, LaCajaDeCodigosOfreceLosDeUsoInternoVisibles) {
  // The fixture marks each item for internal use, so one has to lose the mark for its exclusion to
  // be seen.
  sql(QStringLiteral("UPDATE Items SET UsoInterno = 0 WHERE idItem = 'REPARA'"));
  QSqlQuery q(db());
  // The condition is a bare WHERE fragment written in the engine's own syntax, so running it on
  // real rows tests both its grammar and its result.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idItem FROM Items WHERE ") +
                     E::CondicionCodigos(db_.Sintaxis()) + QStringLiteral(" ORDER BY idItem")));
  QStringList codigos;
  while (q.next()) codigos << q.value(0).toString();
  EXPECT_TRUE(codigos.contains(QStringLiteral("GRASA")));
  EXPECT_TRUE(codigos.contains(QStringLiteral("PULIDO")));
  // OCULTO is for internal use but hidden, while REPARA is visible but no longer for internal use;
  // each fails one half of the condition.
  EXPECT_FALSE(codigos.contains(QStringLiteral("OCULTO")));
  EXPECT_FALSE(codigos.contains(QStringLiteral("REPARA")));
  // The search window's condition keeps the internal-use items, hidden or not.
  bool valido = false;
  // valido starts false and is an output: it has to be true before the text may go into a query.
  const QString filtro = FiltroBusqueda::Condiciones(E::FiltrosBusquedaInsumos(), db_.Sintaxis(), valido);
  ASSERT_TRUE(valido);
  // This filter is run with Items under the alias I, unlike the code box's condition above.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT I.idItem FROM Items I WHERE ") + filtro));
  QStringList buscados;
  while (q.next()) buscados << q.value(0).toString();
  EXPECT_TRUE(buscados.contains(QStringLiteral("GRASA")));
  EXPECT_FALSE(buscados.contains(QStringLiteral("REPARA")));
}

// Covers the TEST_P cases; the plain TEST ones above need no database and run once.
VELMORA_EN_CADA_MOTOR(InsumosServicioConsultas);

}  // namespace
