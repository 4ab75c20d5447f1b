// The general movement summary: per warehouse from the snapshot the user
// chose, a later stock adjustment moving a row's start, every kind of
// movement in its column with exact sums, the variation rounded once, the
// two check boxes, cancelling, and the builders' registration.
#include <gtest/gtest.h>

#include "AplicacionReportesDePrueba.h"
#include "MensajesGuionados.h"
#include "PruebaResumen.h"
#include "computed/ConstructorResumenKardex.h"
#include "computed/ConstructoresReporteTemporal.h"

namespace {

// The snapshot search of the program: records the query, answers the
// test's choice.
class AplicacionEleccion : public AplicacionReportesDePrueba {
 public:
  explicit AplicacionEleccion(::clsDB* db) : AplicacionReportesDePrueba(db) {}
  // The choice is handed over even when acepta is false, so a builder that looked only at
  // resultado and not at the returned value would be caught keeping it.
  bool Ficha_VentanaBusqueda(const QString& sql, QString& resultado, const QString&, QObject*, qint32*, const QString&,
                             const QString&) override {
    consultas << sql;
    resultado = eleccion;
    return acepta;
  }
  QStringList consultas;
  QString eleccion;
  bool acepta = true;
};

// Loads one ledger that the tests share. Each item isolates one rule: A the columns, B the
// adjusted start, C the composites and the second unit, E, F and G the three ways of having no
// variation. K is only sold or issued as a composite and has no stock, so it never gets a row.
class ResumenKardex : public PruebaResumen {
 protected:
  void SetUp() override {
    PruebaResumen::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* i : {"A", "B", "E", "F", "G", "K"}) item(i);
    // DEF is the main unit because it comes first; CAJ gives C a second row in D1 that must stay
    // without movements.
    item("C", {"DEF", "CAJ"});
    existencia("DEF", "D1", "A", "DEF", "L1", "6");
    existencia("DEF", "D1", "A", "DEF", "L2", "4");
    existencia("DEF", "D2", "A", "DEF", "DEF", "7");
    existencia("DEF", "D1", "B", "DEF", "DEF", "4");
    existencia("DEF", "D1", "C", "DEF", "DEF", "20");
    existencia("DEF", "D1", "C", "CAJ", "DEF", "2");
    existencia("DEF", "D2", "C", "DEF", "DEF", "5");
    existencia("DEF", "D1", "E", "DEF", "DEF", "3");
    existencia("DEF", "D1", "F", "DEF", "DEF", "1");
    existencia("DEF", "D1", "G", "DEF", "DEF", "2");
    instantanea(1, "DEF", "2026-03-01 00:00:00", "2026-03-01 08:00:00");
    linea(1, "D1", "A", "DEF", "L1", "5");
    linea(1, "D1", "A", "DEF", "L2", "3");
    // This 9 must not show up in the report: B's later adjustment replaces both the quantity and
    // the time of its start.
    linea(1, "D1", "B", "DEF", "DEF", "9");
    linea(1, "D1", "C", "DEF", "DEF", "18");
    linea(1, "D1", "C", "CAJ", "DEF", "2");
    linea(1, "D1", "E", "DEF", "DEF", "3");
    linea(1, "D1", "F", "DEF", "DEF", "1");
    linea(1, "D1", "G", "DEF", "DEF", "2");

    // A in D1: one movement of each kind after the start; A in D2 only
    // sends a transfer to D1.
    mov({.tipo = 0, .fecha = "2026-02-28 10:00:00", .cant = "100", .costo = "1000"});             // before the start
    // Has exactly the snapshot's time, and only later movements count. Were the limit inclusive,
    // A's sales would be 52.6 instead of 2.6.
    mov({.tipo = 2, .fecha = "2026-03-01 08:00:00", .cant = "50", .costo = "500", .venta = 90});  // at the start
    mov({.tipo = 0, .fecha = "2026-03-02 10:00:00", .cant = "5", .costo = "50.5"});
    // Exits carry a negative cost in the ledger and the report shows it positive: this 2/-20 and
    // the 0.5/-5 of type 9 below make 2.5/25.
    mov({.tipo = 1, .fecha = "2026-03-03 10:00:00", .cant = "2", .costo = "-20"});
    mov({.tipo = 2, .fecha = "2026-03-04 10:00:00", .cant = "2.6", .costo = "26", .venta = 1});
    // A sale with negative quantity goes to the returns column as 1.4/14; it is not subtracted
    // from the 2.6 sold.
    mov({.tipo = 2, .fecha = "2026-03-05 10:00:00", .cant = "-1.4", .costo = "-14", .venta = 2});
    // One ledger row feeds two report rows: transfers in for D1, its idDeposito, and transfers out
    // for D2, its idDepositoAnterior.
    mov({.tipo = 4, .fecha = "2026-03-06 10:00:00", .cant = "3", .costo = "30", .diferencia = "3", .anterior = "D2"});
    // Type 8 adds to the entries: 5/50.5 and 1/10 make the expected 6/60.5.
    mov({.tipo = 8, .fecha = "2026-03-07 10:00:00", .cant = "1", .costo = "10"});
    mov({.tipo = 9, .fecha = "2026-03-07 11:00:00", .cant = "0.5", .costo = "-5"});
    // Types 7 and 3 belong to no column, so neither the 99 nor the 4 may appear in A's row.
    mov({.tipo = 7, .fecha = "2026-03-08 10:00:00", .cant = "99", .costo = "990"});
    mov({.tipo = 3, .fecha = "2026-03-08 11:00:00", .cant = "4", .costo = "40"});
    // From here, five entries of 1000 that each break one condition: annulled, not valid, removed,
    // another inventory, another unit. The size makes a single one that slips through obvious in
    // the total.
    mov({.tipo = 0, .fecha = "2026-03-09 10:00:00", .cant = "1000", .costo = "1", .anulado = 1});
    mov({.tipo = 0, .fecha = "2026-03-09 10:00:00", .cant = "1000", .costo = "1", .valido = 0});
    mov({.tipo = 0, .fecha = "2026-03-09 10:00:00", .cant = "1000", .costo = "1", .quitado = 1});
    mov({.tipo = 0, .fecha = "2026-03-09 10:00:00", .cant = "1000", .costo = "1", .inv = "OTRO"});
    mov({.tipo = 0, .fecha = "2026-03-09 10:00:00", .cant = "1000", .costo = "1", .unidad = "CAJ"});
    // An adjustment older than the snapshot does not become the start, so A in D2 keeps origin Def
    // and quantity 0.
    mov({.tipo = 5, .fecha = "2026-02-27 10:00:00", .deposito = "D2", .cant = "9"});  // before the start

    // B: two adjustments after the start, the later one the start; what
    // came before it does not count.
    mov({.tipo = 6, .fecha = "2026-03-02 10:00:00", .item = "B", .cant = "7"});
    // This is B's start, 4.25 at noon on the 4th. Sales, transfers and components dated the 3rd
    // are already contained in it and must not be counted again.
    mov({.tipo = 5, .fecha = "2026-03-04 12:00:00", .item = "B", .cant = "4.25"});
    // Later than the valid adjustment but annulled, so it must not take over as the start.
    mov({.tipo = 5, .fecha = "2026-03-07 10:00:00", .item = "B", .cant = "1", .anulado = 1});
    // Also later, but in D2: an adjustment moves the start of its own warehouse only. B has no
    // stock in D2, so no row appears there either.
    mov({.tipo = 5, .fecha = "2026-03-06 10:00:00", .item = "B", .deposito = "D2", .cant = "8"});
    mov({.tipo = 2, .fecha = "2026-03-03 10:00:00", .item = "B", .cant = "1", .costo = "10", .venta = 3});
    mov({.tipo = 2, .fecha = "2026-03-05 10:00:00", .item = "B", .cant = "1", .costo = "10", .venta = 4});
    mov({.tipo = 4,
         .fecha = "2026-03-03 10:00:00",
         .item = "B",
         .deposito = "D2",
         .costo = "20",
         .diferencia = "2",
         .anterior = "D1"});
    // Cant stays at its default 0 here, so the 0.75 sent out can only come from DiferenciaAjuste.
    mov({.tipo = 4,
         .fecha = "2026-03-06 10:00:00",
         .item = "B",
         .deposito = "D2",
         .costo = "7.5",
         .diferencia = "0.75",
         .anterior = "D1"});
    componente(mov({.tipo = 2, .fecha = "2026-03-03 10:00:00", .item = "K", .cant = "1", .venta = 5}), "B", "2", "3");
    // Adds 1 x 2 = 2 units at 3 each, cost 6, to the direct sale of 1/10 on the 5th, which gives
    // B's 3/16.
    componente(mov({.tipo = 2, .fecha = "2026-03-06 10:00:00", .item = "K", .cant = "1", .venta = 6}), "B", "2", "3");

    // C: a composite K sold twice from D1 with three C each, issued once,
    // sold from D2; none of it reaches C's second unit.
    componente(mov({.tipo = 2, .fecha = "2026-03-02 10:00:00", .item = "K", .cant = "1", .venta = 7}), "C", "3", "2.5");
    componente(mov({.tipo = 2, .fecha = "2026-03-03 10:00:00", .item = "K", .cant = "1", .venta = 8}), "C", "3", "2.5");
    // The component's cost is worked out from its own unit cost, 1 x 3 x 2.5 = 7.5, and lands in
    // the exits column as the composite's does.
    componente(mov({.tipo = 1, .fecha = "2026-03-04 10:00:00", .item = "K", .cant = "1", .costo = "-7.5"}), "C", "3",
               "2.5");
    // The component follows the warehouse of the composite: 5 x 0.5 = 2.5 units at 2 each give C
    // in D2 its 2.5/5.
    componente(mov({.tipo = 2, .fecha = "2026-03-04 10:00:00", .item = "K", .deposito = "D2", .cant = "5", .venta = 9}),
               "C", "0.5", "2");
    // Type 7 is ignored for components as well, otherwise C would show 3 units more.
    componente(mov({.tipo = 7, .fecha = "2026-03-04 10:00:00", .item = "K", .cant = "1"}), "C", "3", "2.5");
    componente(mov({.tipo = 2, .fecha = "2026-02-28 10:00:00", .item = "K", .cant = "1", .venta = 11}), "C", "100",
               "1");

    // E: only an adjustment; G: movements that cancel out; F: nothing.
    mov({.tipo = 5, .fecha = "2026-03-05 09:00:00", .item = "E", .cant = "3"});
    mov({.tipo = 0, .fecha = "2026-03-02 10:00:00", .item = "G", .cant = "2", .costo = "20"});
    mov({.tipo = 2, .fecha = "2026-03-03 10:00:00", .item = "G", .cant = "2", .costo = "20", .venta = 10});
  }
  // The first three words of each row: item, unit and warehouse.
  QStringList claves(const QString& id) {
    QStringList r;
    for (const QString& f : filas(id)) r << f.section(u' ', 0, 2);
    return r;
  }
};

// Runs the builder with the choice already made, as the worker does after Preparar, and compares
// whole rows, so a movement placed in the wrong column fails even if the variation still agrees.
TEST_P(ResumenKardex, EveryMovementInItsColumnFromTheRowsStart) {
  ConstructorResumenKardex b(false);
  Corrida r(estacion_);
  r.c.Eleccion = QStringLiteral("1");
  const QString id = correr(b, r);
  ASSERT_EQ(id, r.c.IdInstancia) << r.c.Errores.join(u'\n').toStdString();
  // Variation is entries, transfers in and returns minus exits, sales and transfers out, rounded
  // to a whole number at the end. A in D1: 6 + 3 + 1.4 - 2.5 - 2.6 = 5.3, shown as 5. B: -3 - 0.75
  // = -3.75, shown as -4. C in D2 has -2.5 and shows -2.
  EXPECT_EQ(filas(id), QStringList({
                           "A DEF D1 Inst 2026-03-01 08:00:00 10 8 | 6/60.5 3/30 1.4/14 2.5/25 2.6/26 0/0 | 5 1",
                           "B DEF D1 Ajust 2026-03-04 12:00:00 4 4.25 | 0/0 0/0 0/0 0/0 3/16 0.75/7.5 | -4 1",
                           "C CAJ D1 Inst 2026-03-01 08:00:00 2 2 | 0/0 0/0 0/0 0/0 0/0 0/0 | 0 0",
                           "C DEF D1 Inst 2026-03-01 08:00:00 20 18 | 0/0 0/0 0/0 3/7.5 6/15 0/0 | -9 1",
                           "E DEF D1 Ajust 2026-03-05 09:00:00 3 3 | 0/0 0/0 0/0 0/0 0/0 0/0 | 0 1",
                           "F DEF D1 Inst 2026-03-01 08:00:00 1 1 | 0/0 0/0 0/0 0/0 0/0 0/0 | 0 0",
                           "G DEF D1 Inst 2026-03-01 08:00:00 2 2 | 2/20 0/0 0/0 0/0 2/20 0/0 | 0 1",
                           "A DEF D2 Def 2026-03-01 08:00:00 7 0 | 0/0 0/0 0/0 0/0 0/0 3/30 | -3 1",
                           "C DEF D2 Def 2026-03-01 08:00:00 5 0 | 0/0 0/0 0/0 0/0 2.5/5 0/0 | -2 1",
                       }));
  EXPECT_EQ(r.c.Descriptor, QStringLiteral("Movimientos desde: 01/03/2026 08:00"));
  EXPECT_TRUE(r.c.Errores.isEmpty()) << r.c.Errores.join(u'\n').toStdString();
  EXPECT_EQ(r.progreso.titulos,
            QStringList({"Reuniendo información, favor esperar...", "Preparando información:", "Generando reporte:"}));
  // The maximum is the number of starting rows, and each one advances the progress by one,
  // including those without movements.
  EXPECT_EQ(r.progreso.ultimoMaximo, 9);
  EXPECT_EQ(r.progreso.filas, 9);
  EXPECT_FALSE(r.progreso.visible);
}

TEST_P(ResumenKardex, TheCheckBoxesKeepOrDropQuietRows) {
  // Without quiet movements C CAJ and F go, whose flag is 0. Without variation E and G go too, and
  // as C CAJ and F also have variation 0, the last two cases give the same list.
  const struct {
    bool sinMovimiento, sinVariacion;
    QStringList claves;
  } casos[] = {
      {true,
       true,
       {"A DEF D1", "B DEF D1", "C CAJ D1", "C DEF D1", "E DEF D1", "F DEF D1", "G DEF D1", "A DEF D2", "C DEF D2"}},
      {false, true, {"A DEF D1", "B DEF D1", "C DEF D1", "E DEF D1", "G DEF D1", "A DEF D2", "C DEF D2"}},
      {true, false, {"A DEF D1", "B DEF D1", "C DEF D1", "A DEF D2", "C DEF D2"}},
      {false, false, {"A DEF D1", "B DEF D1", "C DEF D1", "A DEF D2", "C DEF D2"}},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(::testing::Message() << caso.sinMovimiento << caso.sinVariacion);
    ConstructorResumenKardex b(false);
    Corrida r(estacion_);
    r.c.Eleccion = QStringLiteral("1");
    r.c.opciones.IncluirSinMovimiento = caso.sinMovimiento;
    r.c.opciones.IncluirSinVariacion = caso.sinVariacion;
    // Each run is committed and its rows stay in the table; the new IdInstancia of each Corrida
    // keeps the lists apart.
    ASSERT_EQ(correr(b, r), r.c.IdInstancia);
    EXPECT_EQ(claves(r.c.IdInstancia), caso.claves);
  }
}

// No starting point, or Cancelar pressed: no id, and the worker's rollback
// leaves no row.
TEST_P(ResumenKardex, NoStartOrCancelledGivesNothing) {
  // The code is text from the search window, so an empty, unknown or non-numeric one must end the
  // run without reaching the data.
  const struct {
    const char* nombre;
    const char* eleccion;
    int cancelarTras;
  } casos[] = {
      {"nothing chosen", "", -1},    {"no such snapshot", "99", -1},       {"not a code", "1 OR 1=1", -1},
      {"cancelled at once", "1", 0}, {"cancelled after two rows", "1", 2},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    ConstructorResumenKardex b(false);
    Corrida r(estacion_);
    r.c.Eleccion = QString::fromLatin1(caso.eleccion);
    r.progreso.cancelarTras = caso.cancelarTras;
    EXPECT_TRUE(correr(b, r).isEmpty());
    EXPECT_EQ(filasDeLaTabla(), 0);
    // Stopping for lack of a start or by the user is not a failure, so nothing is kept for the
    // window to show.
    EXPECT_TRUE(r.c.Errores.isEmpty()) << r.c.Errores.join(u'\n').toStdString();
    EXPECT_FALSE(r.progreso.visible);
    // Exactly two rows are counted, which shows that Cancelado is asked again before each further
    // row.
    if (caso.cancelarTras > 0) {
      EXPECT_EQ(r.progreso.filas, caso.cancelarTras);
    }
  }
}

TEST_P(ResumenKardex, TheGeneralVariantAsksForTheStartAndTheFiscalOneNothing) {
  AplicacionEleccion app(&estacion_);
  // The third case accepts a code that has no snapshot: the answer is checked against the database
  // and not merely stored.
  const struct {
    bool fiscal;
    const char* eleccion;
    bool acepta;
    bool resultado;
    const char* guardada;
    int preguntas;
  } casos[] = {
      {false, "1", true, true, "1", 1},
      {false, "1", false, false, "", 1},
      {false, "99", true, false, "", 1},
      {true, "1", true, true, "", 0},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.eleccion);
    // The same app serves the four cases, so earlier queries would otherwise add to the count of
    // questions.
    app.consultas.clear();
    app.eleccion = QString::fromLatin1(caso.eleccion);
    app.acepta = caso.acepta;
    ConstructorResumenKardex b(caso.fiscal);
    Corrida r(estacion_);
    // A leftover value that Preparar must overwrite: with the chosen code on success, with nothing
    // on a refusal or in the fiscal variant.
    r.c.Eleccion = QStringLiteral("x");
    EXPECT_EQ(b.Preparar(app, r.c), caso.resultado);
    EXPECT_EQ(r.c.Eleccion, QString::fromLatin1(caso.guardada));
    ASSERT_EQ(app.consultas.size(), caso.preguntas);
    // The current inventory's snapshots are offered.
    if (caso.preguntas) {
      EXPECT_TRUE(app.consultas[0].contains(QStringLiteral("Inv = 'DEF'")));
    }
  }
}

// With no snapshot that holds stock (none, or only the empty one a new
// shop's first start takes, or another inventory's) the general variant
// tells what it needs and opens no search; a snapshot the program took
// holds its stock in its lines, with no total of pieces, and is offered.
TEST_P(ResumenKardex, WithoutAStartTheGeneralVariantSaysWhatItNeeds) {
  // Each case changes the one valid snapshot set up in the loop, and ofrecida tells whether the
  // search should still open.
  const struct {
    const char* nombre;
    std::vector<const char*> preparar;  // run on the fixture's snapshot first
    bool ofrecida;
  } casos[] = {
      {"no snapshot at all", {"DELETE FROM InstantaneasInventario_Detalle", "DELETE FROM InstantaneasInventario"}, false},
      {"an empty snapshot", {"DELETE FROM InstantaneasInventario_Detalle", "UPDATE InstantaneasInventario SET TotalPiezas = 0"},
       false},
      {"another inventory's",
       {"INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('INV2', 'Segundo')",
        "UPDATE InstantaneasInventario SET Inv = 'INV2'"},
       false},
      {"lines with stock and no total", {"UPDATE InstantaneasInventario SET TotalPiezas = 0"}, true},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // The cases alter or delete these rows, so each starts from a rebuilt snapshot. Lines are
    // deleted before their snapshot, and the snapshot before the inventory it may name.
    sql("DELETE FROM InstantaneasInventario_Detalle");
    sql("DELETE FROM InstantaneasInventario");
    sql("DELETE FROM Inventarios WHERE idInventario = 'INV2'");
    instantanea(1, "DEF", "2026-03-01 00:00:00", "2026-03-01 08:00:00");
    linea(1, "D1", "A", "DEF", "L1", "5");
    for (const char* p : caso.preparar) sql(p);
    MensajesGuionados mensajes;
    AplicacionEleccion app(&estacion_);
    app.eleccion = QStringLiteral("1");
    ConstructorResumenKardex b(false);
    Corrida r(estacion_);
    EXPECT_EQ(b.Preparar(app, r.c), caso.ofrecida);
    EXPECT_EQ(app.consultas.size(), caso.ofrecida ? 1 : 0);
    if (caso.ofrecida) {
      EXPECT_EQ(r.c.Eleccion, QStringLiteral("1"));
      EXPECT_TRUE(mensajes.preguntas().empty());
    } else {
      // Must stop here when no message was recorded, because ultima() is read next.
      ASSERT_EQ(mensajes.preguntas().size(), 1u);
      EXPECT_EQ(mensajes.ultima().texto, ConstructorResumenKardex::TextoSinPuntoDePartida());
      EXPECT_EQ(mensajes.ultima().estilo, vb::OKOnly | vb::Exclamation);
    }
  }
}

// A plain TEST, since registering and creating builders needs no database. RegistrarTodos has to
// come before Crear, and the cast checks that both actions give the same class, told apart only by
// Fiscal().
TEST(ConstructoresResumenKardex, BothActionsAreRegistered) {
  ConstructoresReporteTemporal::RegistrarTodos();
  for (const auto& [accion, fiscal] : {std::pair{"resumenkardex", false}, std::pair{"resumenkardexfiscal", true}}) {
    SCOPED_TRACE(accion);
    const auto b = ConstructoresReporteTemporal::Crear(QString::fromLatin1(accion));
    ASSERT_TRUE(b);
    const auto* r = dynamic_cast<const ConstructorResumenKardex*>(b.get());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Fiscal(), fiscal);
    // The builder leaves the transaction to its caller, which is what lets the worker, and correr
    // here, roll back a run that gives no id.
    EXPECT_FALSE(b->TransaccionPropia());
  }
}

// TEST_P bodies run only for a suite that is instantiated, so a new parameterized fixture needs
// its own line like this one.
VELMORA_EN_CADA_MOTOR(ResumenKardex);

}  // namespace
