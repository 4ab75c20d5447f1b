// The cost readers on each engine: the lot read when none is given, the
// lot the user picks, the import figures of imported and local items, the
// composite summed from its components and stored as its own cost, and the
// composites that contain themselves, which fail instead of looping.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "PruebaPrecios.h"
#include "ServiciosInventario.h"
#include "UnidadesDePrueba.h"
#include "precios/CostosItem.h"
#include "stock/CapasInventario.h"

namespace {

// Takes the place of the question to the user: it answers with a lot fixed beforehand and counts
// the calls, so a test can tell whether the user would have been asked at all.
class InventarioConLote : public ServiciosInventario {
 public:
  QString lote;  // the user's pick; empty: cancelled
  int pedidos = 0;
  QString SolicitarCapa(const QString&, const QString&, const QString&, clsDB&, const clsSQLSyntaxEngine&) override {
    ++pedidos;
    return lote;
  }
};

// Builds items, composites and lots by SQL, reads costs through leer, and checks what was stored
// through costoLote. The outcome of the latest leer stays in ok_, apart from the record it
// returns.
class CostosItemPrueba : public PruebaPrecios {
 protected:
  void SetUp() override {
    PruebaPrecios::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The registry is given the address of a fixture member, so the loan must not last longer than
    // the fixture.
    PrestarServicio<ServiciosInventario>(&inventario_);
    ASSERT_TRUE(asegurarUnidadDePrueba(db(), QStringLiteral("UND")));
  }
  void TearDown() override {
    // Withdrawn before the base is torn down and while inventario_ still exists; otherwise the
    // registry would keep a pointer to a destroyed object.
    RegistroServicios::Retirar<ServiciosInventario>();
    PruebaPrecios::TearDown();
  }

  // An item with unit UND, its last and average cost in DEF, lot DEF.
  void simple(const QString& id, const char* ultimo, const char* promedio, bool importado = false) {
    articulo(id, {{QStringLiteral("DEF"), ultimo}});
    // The item is created with its last cost only, so the average is written over the finished row
    // afterwards.
    sql(QStringLiteral("UPDATE ItemsUnidadesInv SET CostoPromedio = %1 WHERE idItem = '%2'")
            .arg(QString::fromLatin1(promedio), id));
    // OrigenItem 1 marks the item as imported, which decides whether its import figures are read.
    if (importado) sql(QStringLiteral("UPDATE Items SET OrigenItem = 1 WHERE idItem = '%1'").arg(id));
  }
  // A composite is an ordinary item turned into type 1 with detail rows added. It keeps a lot row
  // of its own, where its computed cost is stored. The component list may be empty.
  void compuesto(const QString& id, const QList<std::pair<QString, const char*>>& componentes) {
    articulo(id);
    sql(QStringLiteral("UPDATE Items SET TipoItem = 1 WHERE idItem = '%1'").arg(id));
    for (const auto& [c, cant] : componentes) componente(id, c, cant);
  }
  // Kept apart from compuesto so that a test can add a component later and close a loop between
  // items that already exist.
  void componente(const QString& id, const QString& c, const char* cant) {
    sql(QStringLiteral("INSERT INTO ItemCompuestoDetalle (idItem, idRenglon, Cant) VALUES ('%1', '%2', %3)")
            .arg(id, c, QString::fromLatin1(cant)));
  }
  void fechaLote(const QString& id, const QString& lote, const char* fecha) {
    sql(QStringLiteral("UPDATE ItemsUnidadesInvCapas SET CapaFecha = '%1' WHERE idItem = '%2' AND ItemCapaCodigo = '%3'")
            .arg(QString::fromLatin1(fecha), id, lote));
  }
  // Reads the table directly. Going through CostosItem would recompute a composite and store the
  // new sum, hiding what was there before. The row must exist, as the value is dereferenced
  // unchecked.
  Monto costoLote(const QString& id, const QString& lote = QStringLiteral("DEF")) {
    return *Monto::desdeVariant(valor(
        QStringLiteral("SELECT CostoActual FROM ItemsUnidadesInvCapas WHERE idItem = '%1' AND ItemCapaCodigo = '%2'")
            .arg(id, lote)));
  }
  // Tests have to check ok_ before trusting the record, because it is returned after a failed read
  // too.
  RegistroCosto leer(const QString& id, const QString& lote = {}, bool pedirLote = false) {
    RegistroCosto r;
    r.idItem = id;
    r.Capa = lote;
    r.SolicitarCapa = pedirLote;
    ok_ = CostosItem(db_).CostoItem(r);
    return r;
  }

  InventarioConLote inventario_;
  bool ok_ = false;
};

// A given lot wins, then the user's pick, then the newest by date.
TEST_P(CostosItemPrueba, ElLoteLeidoEsElDadoElElegidoOElMasNuevo) {
  // L0 is inserted last but dated oldest below, so taking the last row inserted would give the
  // wrong lot.
  articulo(QStringLiteral("A"), {{QStringLiteral("L1"), "10"}, {QStringLiteral("L2"), "12"}, {QStringLiteral("L0"), "8"}});
  fechaLote(QStringLiteral("A"), QStringLiteral("L0"), "2023-12-01 00:00:00");
  fechaLote(QStringLiteral("A"), QStringLiteral("L1"), "2024-01-01 00:00:00");
  fechaLote(QStringLiteral("A"), QStringLiteral("L2"), "2024-03-01 00:00:00");
  struct Caso {
    const char* dado;
    bool pedir;
    const char* eleccion;
    const char* leido;
    const char* costo;
  };
  const Caso casos[] = {
      {"", false, "", "L2", "12"},     // none given: the newest, not DEF made on the way
      {"L1", false, "", "L1", "10"},   // given
      {"", true, "L0", "L0", "8"},     // picked by the user
      {"", true, "", "L2", "12"},      // the pick cancelled: as if none asked
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.dado) + "/" + c.eleccion);
    inventario_.lote = QString::fromLatin1(c.eleccion);
    inventario_.pedidos = 0;
    const RegistroCosto r = leer(QStringLiteral("A"), QString::fromLatin1(c.dado), c.pedir);
    ASSERT_TRUE(ok_);
    EXPECT_EQ(r.Capa, QString::fromLatin1(c.leido));
    EXPECT_EQ(r.CostoActual, M(c.costo));
    EXPECT_EQ(r.Unidad, QStringLiteral("UND"));
    EXPECT_EQ(r.Inventario, QStringLiteral("DEF"));
    // The user is asked once when the record requests it, even if the pick is then cancelled, and
    // not at all otherwise.
    EXPECT_EQ(inventario_.pedidos, c.pedir ? 1 : 0);
  }
  // The lot made on the way has no date, so it never passes for the newest.
  EXPECT_TRUE(valor(QStringLiteral("SELECT CapaFecha FROM ItemsUnidadesInvCapas WHERE idItem = 'A' AND "
                                   "ItemCapaCodigo = 'DEF'"))
                  .isNull());
}

TEST_P(CostosItemPrueba, CifderivaDelOrigenYDelValorGuardado) {
  struct Caso {
    const char* nombre;
    const char* ultimo;
    const char* promedio;
    bool importado;
    const char* cif;  // nullptr: Null
    const char* ultimoLeido;
    const char* cifLeido;
    const char* moneda;
    const char* tasa;
  };
  // Only an imported item with a stored CIF yields CIF, currency and rate; the others read 0, an
  // empty currency and a rate of 1. A negative last cost is read without its sign, -7.5 as 7.5,
  // while the average keeps its own, -3.
  const Caso casos[] = {
      {"negativo", "-7.5", "-3", false, nullptr, "7.5", "0", "", "1"},
      {"importadoSinCif", "10", "9", true, nullptr, "10", "0", "", "1"},
      {"importadoConCif", "10", "9", true, "2.5", "10", "2.5", "USD", "36.5"},
      {"localConCif", "10", "9", false, "2.5", "10", "0", "", "1"},
  };
  int i = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A new code per row, C1 to C4, keeps the cases from sharing stored costs.
    const QString id = QStringLiteral("C%1").arg(++i);
    simple(id, c.ultimo, c.promedio, c.importado);
    // Each row stores USD and 36.5 whatever the case, so an empty currency and a rate of 1 must
    // come from the reader's rules and not from missing data.
    sql(QStringLiteral("UPDATE ItemsUnidadesInvCapas SET Ext_CostoUnitarioCIF = %1, CostoMoneda = 'USD', "
                       "CostoTasaDeCambio = 36.5 WHERE idItem = '%2'")
            .arg(c.cif ? QString::fromLatin1(c.cif) : QStringLiteral("NULL"), id));
    const RegistroCosto r = leer(id);
    ASSERT_TRUE(ok_);
    EXPECT_EQ(r.CostoActual, M(c.ultimoLeido));
    EXPECT_EQ(r.CostoPromedio, M(c.promedio));
    EXPECT_EQ(r.Importado, c.importado);
    EXPECT_EQ(r.CostoCIF, M(c.cifLeido));
    EXPECT_EQ(r.Moneda, QString::fromLatin1(c.moneda));
    EXPECT_EQ(r.TasaCambio, M(c.tasa));
  }
}

// Both sums use the component quantities: last cost 2 × 10 + 1 × 5 = 25, average 2 × 9 + 1 × 4 =
// 22. The result goes to the lot row and to the row of the unit in the inventory.
TEST_P(CostosItemPrueba, ElCompuestoSumaSusComponentesYGuardaSuCosto) {
  sql(QStringLiteral("UPDATE Departamentos SET PorcentajeCAP = 3.5 WHERE idDepartamento = 'DEF'"));
  simple(QStringLiteral("A"), "10", "9");
  simple(QStringLiteral("B"), "5", "4");
  compuesto(QStringLiteral("K"), {{QStringLiteral("A"), "2"}, {QStringLiteral("B"), "1"}});
  // Starting from 1 makes the change visible: 1 has to move to CostoAnterior when 25 takes its
  // place.
  sql(QStringLiteral("UPDATE ItemsUnidadesInvCapas SET CostoActual = 1 WHERE idItem = 'K'"));

  const RegistroCosto r = leer(QStringLiteral("K"));
  ASSERT_TRUE(ok_);
  EXPECT_EQ(r.CostoActual, M("25"));
  EXPECT_EQ(r.CostoPromedio, M("22"));
  EXPECT_EQ(r.CostoCIF, Monto());
  EXPECT_EQ(r.TasaCambio, Monto(1));
  EXPECT_EQ(r.PorcentajeCAP, M("3.5"));
  EXPECT_EQ(costoLote(QStringLiteral("K")), M("25"));
  EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral(
                "SELECT CostoAnterior FROM ItemsUnidadesInvCapas WHERE idItem = 'K' AND ItemCapaCodigo = 'DEF'"))),
            Monto(1));
  EXPECT_EQ(*Monto::desdeVariant(valor(QStringLiteral("SELECT CostoActual FROM ItemsUnidadesInv WHERE idItem = 'K'"))),
            M("25"));
}

// Having no components counts as a failure and not as a cost of zero. A failed sum must leave the
// stored costs of all the composites on the way untouched.
TEST_P(CostosItemPrueba, UnCompuestoQueNoSePuedeSumarNoGuardaNada) {
  simple(QStringLiteral("A"), "10", "9");
  struct Caso {
    const char* nombre;
    QList<std::pair<QString, QString>> filas;  // composite, component
  };
  // In the looping cases A can be priced at 10 before or beside the loop, so a partial sum is at
  // hand that must not be stored. In the last case the way back to X is two levels down, through Y
  // and Z.
  const Caso casos[] = {
      {"sinComponentes", {}},
      // A row naming the composite as its own component is refused by the
      // database itself; loops need at least two composites.
      {"atravesDeOtro", {{"X", "A"}, {"X", "Y"}, {"Y", "X"}}},
      {"tresNiveles", {{"X", "Y"}, {"Y", "Z"}, {"Z", "A"}, {"Z", "X"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Removes the loop of the previous case; the items themselves stay and are created only the
    // first time.
    sql(QStringLiteral("DELETE FROM ItemCompuestoDetalle"));
    for (const char* id : {"X", "Y", "Z"}) {
      if (entero(QStringLiteral("SELECT COUNT(*) FROM Items WHERE idItem = '%1'").arg(QLatin1String(id))) == 0)
        compuesto(QLatin1String(id), {});
      // The starting cost of 3 matches no sum here, so any write would be noticed.
      sql(QStringLiteral("UPDATE ItemsUnidadesInvCapas SET CostoActual = 3 WHERE idItem = '%1'").arg(QLatin1String(id)));
    }
    for (const auto& [k, comp] : c.filas) componente(k, comp, "1");

    leer(QStringLiteral("X"));
    EXPECT_FALSE(ok_);
    Monto u, p, cif;
    QString inv;
    EXPECT_FALSE(CostosItem(db_).CostoCompuesto(QStringLiteral("X"), u, p, cif, inv, true));
    // The inventory is filled in even though the sum fails.
    EXPECT_EQ(inv, QStringLiteral("DEF"));
    for (const char* id : {"X", "Y", "Z"}) EXPECT_EQ(costoLote(QLatin1String(id)), Monto(3)) << id;
  }
}

// A appears under both Y and Z without any item containing itself. Loop detection therefore has to
// follow the path from the top and not refuse an item just because it was seen before. X is Y's 1
// × 10 plus Z's 2 × 10, or 30.
TEST_P(CostosItemPrueba, ElMismoComponentePorDosRamasNoEsUnBucle) {
  simple(QStringLiteral("A"), "10", "9");
  compuesto(QStringLiteral("Y"), {{QStringLiteral("A"), "1"}});
  compuesto(QStringLiteral("Z"), {{QStringLiteral("A"), "2"}});
  compuesto(QStringLiteral("X"), {{QStringLiteral("Y"), "1"}, {QStringLiteral("Z"), "1"}});
  const RegistroCosto r = leer(QStringLiteral("X"));
  ASSERT_TRUE(ok_);
  EXPECT_EQ(r.CostoActual, M("30"));
  // Each composite read on the way stores its own sum.
  EXPECT_EQ(costoLote(QStringLiteral("Y")), M("10"));
  EXPECT_EQ(costoLote(QStringLiteral("Z")), M("20"));
  EXPECT_EQ(costoLote(QStringLiteral("X")), M("30"));
}

TEST_P(CostosItemPrueba, SinFilaDeLoteOSinUnidadNoHayCosto) {
  // An item without any unit has "DEF" as principal unit, which it does not
  // have: no row can be made for it.
  item(QStringLiteral("N"));
  leer(QStringLiteral("N"));
  EXPECT_FALSE(ok_);
  simple(QStringLiteral("A"), "10", "9");
  // Filled by hand because leer does not set a unit. A has only UND, so asking for CAJA finds no
  // row.
  RegistroCosto r;
  r.idItem = QStringLiteral("A");
  r.Unidad = QStringLiteral("CAJA");
  EXPECT_FALSE(CostosItem(db_).CostoItem(r));
}

TEST_P(CostosItemPrueba, UnaConsultaFallidaSoloSeAvisaCuandoSePide) {
  simple(QStringLiteral("A"), "10", "9");
  // Without the view the query itself fails, which is a different case from finding no row.
  sql(QStringLiteral("DROP VIEW VistaItemsUnidadesCapas"));
  for (bool avisar : {false, true}) {
    // Messages are cleared on each round so that one left from before is not counted.
    mensajes_.limpiar();
    RegistroCosto r;
    r.idItem = QStringLiteral("A");
    r.AvisarError = avisar;
    EXPECT_FALSE(CostosItem(db_).CostoItem(r));
    bool visto = false;
    // Looks through all the messages, since others may have been recorded as well.
    for (const auto& p : mensajes_.preguntas()) visto = visto || p.texto == QStringLiteral("No se puede abrir tabla de precios");
    EXPECT_EQ(visto, avisar);
  }
}

// A zero-delay timer fires only when the event loop runs, so it shows whether the reader processes
// events. If it did, other code could run in the middle of a cost read.
TEST_P(CostosItemPrueba, LeerNoDejaCorrerLosEventosPendientes) {
  simple(QStringLiteral("A"), "10", "9");
  bool corrio = false;
  QTimer::singleShot(0, [&corrio] { corrio = true; });
  leer(QStringLiteral("A"));
  ASSERT_TRUE(ok_);
  EXPECT_FALSE(corrio);
  // Proves that the timer was really waiting; without this the check above could pass for a timer
  // that would not fire at all.
  QCoreApplication::processEvents();
  EXPECT_TRUE(corrio);
}

// The update has to go from the bottom up: Y becomes 2 × 12 = 24 first, and X then uses that new
// cost, 24 + 12 = 36.
TEST_P(CostosItemPrueba, UnCambioDeCostoSubePorLosCompuestosQueLoContienen) {
  simple(QStringLiteral("A"), "10", "9");
  simple(QStringLiteral("B"), "5", "4");
  compuesto(QStringLiteral("Y"), {{QStringLiteral("A"), "2"}});
  compuesto(QStringLiteral("Z"), {{QStringLiteral("B"), "1"}});
  compuesto(QStringLiteral("X"), {{QStringLiteral("Y"), "1"}, {QStringLiteral("A"), "1"}});
  // Changed directly in the table, so the composites keep their old costs until the call below.
  sql(QStringLiteral("UPDATE ItemsUnidadesInvCapas SET CostoActual = 12 WHERE idItem = 'A'"));

  EXPECT_TRUE(CostosItem(db_).ActualizarCostoCompuestos(QStringLiteral("A"), QString()));
  EXPECT_EQ(costoLote(QStringLiteral("Y")), M("24"));
  EXPECT_EQ(costoLote(QStringLiteral("X")), M("36"));
  EXPECT_EQ(costoLote(QStringLiteral("Z")), Monto()) << "does not contain A";

  // A loop above the item is not followed without end.
  componente(QStringLiteral("Y"), QStringLiteral("X"), "1");
  // Y now contains X and X contains Y, so climbing from A runs into the loop and reports failure.
  EXPECT_FALSE(CostosItem(db_).ActualizarCostoCompuestos(QStringLiteral("A"), QString()));
  // The loop is not above B, so its branch still works, and Z gets its first stored cost, 1 × 5.
  EXPECT_TRUE(CostosItem(db_).ActualizarCostoCompuestos(QStringLiteral("B"), QString()));
  EXPECT_EQ(costoLote(QStringLiteral("Z")), M("5"));
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CostosItemPrueba);
