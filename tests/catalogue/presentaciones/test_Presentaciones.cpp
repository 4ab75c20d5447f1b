// The presentations of an item on both engines: the list of an inventory,
// add, edit and delete each in one transaction, the checks a presentation
// passes before it is stored (multiplier, break-down unit, chains that come
// back, stock in any inventory) and the name of the principal one.
#include <gtest/gtest.h>

#include "PruebaPresentaciones.h"
#include "presentaciones/Presentaciones.h"

namespace {

using F = Presentaciones::Falla;

// Builds the input that Revisar, Agregar and Editar receive. Edits leave the unit empty here,
// because the unit being edited travels as a separate argument; settings not named keep whatever
// DatosPresentacion starts with.
DatosPresentacion datos(const QString& unidad, const char* multiplicador, const QString& descomponer = QString()) {
  DatosPresentacion d;
  d.idUnidad = unidad;
  // The result is dereferenced at once, so each caller must pass text that parses as an amount,
  // written with a dot as in "12.0001".
  d.Multiplicador = *Monto::leerInvariante(QString::fromLatin1(multiplicador));
  d.Descomponer = descomponer;
  return d;
}

class PresentacionesPrueba : public PruebaPresentaciones {
 protected:
  // Each call gets a new object over the fixture's connection, so nothing kept inside one object
  // reaches the next operation.
  Presentaciones p() { return Presentaciones(db_); }
  // Adds the shared row of the unit and its rows per inventory. A presentation made by the fixture
  // counts 1 + 2 = 3, so 0 means that neither table still holds it.
  int filasDe(const QString& unidad) {
    return cuantos(QStringLiteral("ItemsUnidades WHERE idItem = 'A' AND idUnidad = '%1'").arg(unidad)) +
           cuantos(QStringLiteral("ItemsUnidadesInv WHERE idItem = 'A' AND idUnidad = '%1'").arg(unidad));
  }
  // Reads the flag from the principal row, whichever unit the test has just written.
  int solicitarPrincipal() {
    return valor(QStringLiteral("SELECT SolicitarDescomponer FROM ItemsUnidades WHERE idItem = 'A' AND EsPrincipal = 1"))
        .toInt();
  }
};

// Takes PAR through its whole life: added from DEF, listed in both inventories, edited from INV2
// and deleted. Each step works on the rows the previous one left, so the order matters.
TEST_P(PresentacionesPrueba, AgregarEditarYEliminar) {
  DatosPresentacion d = datos(QStringLiteral("PAR"), "2", QStringLiteral("DEF"));
  d.SolicitarDescomponer = true;
  d.DescomponerSalida = true;
  // With transfers and adjustments off, the letters left of "ESTVA" are "ESV", the text expected
  // from the list further down.
  d.DisponibleTraslado = false;
  d.DisponibleAjuste = false;
  ASSERT_EQ(p().Agregar(QStringLiteral("A"), QStringLiteral("DEF"), d), F::Ninguna);
  EXPECT_EQ(texto("SELECT Descomponer FROM ItemsUnidades WHERE idItem = 'A' AND idUnidad = 'PAR'"), "DEF");
  EXPECT_EQ(valor("SELECT DescomponerSalida FROM ItemsUnidades WHERE idItem = 'A' AND idUnidad = 'PAR'").toInt(), 1);
  EXPECT_EQ(valor("SELECT SolicitarDescomponer FROM ItemsUnidades WHERE idItem = 'A' AND idUnidad = 'PAR'").toInt(), 1);
  // The flag given for PAR is expected on the principal row too, not just on PAR's own row,
  // checked just above.
  EXPECT_EQ(solicitarPrincipal(), 1);
  // Only the inventory at hand has its row; the list of another makes it
  // with every operation offered.
  EXPECT_EQ(cuantos("ItemsUnidadesInv WHERE idItem = 'A' AND idUnidad = 'PAR'"), 1);
  QList<FilaPresentacion> filas;
  ASSERT_TRUE(p().Cargar(QStringLiteral("A"), QStringLiteral("DEF"), filas));
  // Four presentations from the fixture plus PAR.
  ASSERT_EQ(filas.size(), 5);
  // The principal one leads the list; by code alone BULTO would come first.
  EXPECT_EQ(filas.front().idUnidad, "DEF");
  EXPECT_TRUE(filas.front().EsPrincipal);
  const auto par = std::find_if(filas.cbegin(), filas.cend(), [](const auto& f) { return f.idUnidad == "PAR"; });
  ASSERT_NE(par, filas.cend());
  EXPECT_EQ(par->TextoDisponible(), "ESV");
  EXPECT_EQ(par->Multiplicador, Monto(2));
  // Called for what it writes as much as for what it reads: DisponibleAjuste must be 1 in the new
  // INV2 row although DEF's row was added with 0, so the row is not a copy of the other
  // inventory's.
  ASSERT_TRUE(p().Cargar(QStringLiteral("A"), QStringLiteral("INV2"), filas));
  EXPECT_EQ(cuantos("ItemsUnidadesInv WHERE idItem = 'A' AND idUnidad = 'PAR' AND Inv = 'INV2' AND "
                    "DisponibleAjuste = 1"),
            1);

  // The edit writes the shared settings once and the flags of its own
  // inventory only.
  DatosPresentacion e = datos(QString(), "3");
  e.DisponibleVenta = false;
  // Edited from INV2 although it was added from DEF, which lets the checks below tell the shared
  // row from the two rows per inventory.
  ASSERT_EQ(p().Editar(QStringLiteral("A"), QStringLiteral("INV2"), QStringLiteral("PAR"), e), F::Ninguna);
  EXPECT_EQ(multiplicador(QStringLiteral("PAR")), "3");
  // The empty break-down unit of the edit is stored as NULL, not as an empty text, and replaces
  // the DEF given when adding.
  EXPECT_TRUE(valor("SELECT Descomponer FROM ItemsUnidades WHERE idItem = 'A' AND idUnidad = 'PAR'").isNull());
  EXPECT_EQ(valor("SELECT DisponibleVenta FROM ItemsUnidadesInv WHERE Inv = 'INV2' AND idItem = 'A' AND "
                  "idUnidad = 'PAR'")
                .toInt(),
            0);
  EXPECT_EQ(valor("SELECT DisponibleVenta FROM ItemsUnidadesInv WHERE Inv = 'DEF' AND idItem = 'A' AND "
                  "idUnidad = 'PAR'")
                .toInt(),
            1);

  // Takes no inventory: the presentation leaves the item in all of them, so the shared row and the
  // rows of DEF and INV2 must be gone together.
  ASSERT_EQ(p().Eliminar(QStringLiteral("A"), QStringLiteral("PAR")), F::Ninguna);
  EXPECT_EQ(filasDe(QStringLiteral("PAR")), 0);
  // The level must be back at 0 after the last operation; a transaction left open would take in
  // the statements that follow on this connection.
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

// An inventory may lack its row for a presentation the item has. Editing there must insert the
// row, not just update nothing and report success.
TEST_P(PresentacionesPrueba, EditarSinFilaEnElInventarioLaCrea) {
  sql(QStringLiteral("DELETE FROM ItemsUnidadesInv WHERE Inv = 'INV2' AND idUnidad = 'CAJA'"));
  DatosPresentacion d = datos(QString(), "12", QStringLiteral("PAQ"));
  d.DisponibleEntrada = false;
  ASSERT_EQ(p().Editar(QStringLiteral("A"), QStringLiteral("INV2"), QStringLiteral("CAJA"), d), F::Ninguna);
  // The 0 shows that the new row carries the flags of this edit, not the all-offered row that
  // listing an inventory makes.
  EXPECT_EQ(cuantos("ItemsUnidadesInv WHERE Inv = 'INV2' AND idUnidad = 'CAJA' AND DisponibleEntrada = 0"), 1);
}

TEST_P(PresentacionesPrueba, LaMismaUnidadDosVecesNoDejaNadaAMedias) {
  ASSERT_EQ(p().Agregar(QStringLiteral("A"), QStringLiteral("DEF"), datos(QStringLiteral("KG"), "2")), F::Ninguna);
  // A second station that chose the same unit meets the table's key.
  EXPECT_EQ(p().Agregar(QStringLiteral("A"), QStringLiteral("INV2"), datos(QStringLiteral("KG"), "5")), F::BaseDeDatos);
  // The second add differs in both multiplier and inventory, so any part of it that survived would
  // show: a 5 here, or a second row in the count below.
  EXPECT_EQ(multiplicador(QStringLiteral("KG")), "2");
  EXPECT_EQ(cuantos("ItemsUnidadesInv WHERE idUnidad = 'KG'"), 1);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(PresentacionesPrueba, EliminarSeRehusaYNoTocaNada) {
  // BULTO: nobody breaks into it; a zero row in one inventory and stock in
  // the other.
  existencia(QStringLiteral("DEF"), QStringLiteral("D1"), QStringLiteral("A"), QStringLiteral("BULTO"), "0");
  // A negative quantity counts as stock too: what blocks the delete is a quantity other than zero,
  // not one above it.
  existencia(QStringLiteral("INV2"), QStringLiteral("D1"), QStringLiteral("A"), QStringLiteral("BULTO"), "-1");
  EXPECT_EQ(p().Eliminar(QStringLiteral("A"), QStringLiteral("BULTO")), F::ConExistencia);
  // One shared row plus one for each of the two inventories.
  EXPECT_EQ(filasDe(QStringLiteral("BULTO")), 3);
  // The zero row went only inside the undone transaction.
  EXPECT_EQ(cuantos("Cantidades WHERE idUnidad = 'BULTO'"), 2);

  // DEF is refused as the principal although PAQ also breaks into it, so that reason wins over the
  // other. PAQ is held by CAJA and CAJA by BULTO; TRIO is a known unit of measure that this item
  // does not use.
  const struct {
    const char* unidad;
    F esperada;
  } casos[] = {
      {"DEF", F::EsPrincipal},
      {"PAQ", F::OtraLaDescompone},
      {"CAJA", F::OtraLaDescompone},
      {"TRIO", F::NoEncontrada},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.unidad);
    EXPECT_EQ(p().Eliminar(QStringLiteral("A"), QString::fromLatin1(c.unidad)), c.esperada);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  EXPECT_EQ(cuantos("ItemsUnidades WHERE idItem = 'A'"), 4);
}

// A presentation with no stock takes its zero stock rows and its prices along. CAJA gets rows of
// the same kinds in the same inventory as a control.
TEST_P(PresentacionesPrueba, EliminarSeLlevaFilasVaciasYPrecios) {
  // Created only when the database has no such table, with the columns the two inserts below fill.
  if (!db_.ExisteTabla(QStringLiteral("Precios")))
    sql(QStringLiteral("CREATE TABLE Precios (Inv VARCHAR(12) NOT NULL, idLista VARCHAR(12) NOT NULL, idItem "
                       "VARCHAR(20) NOT NULL, idUnidad VARCHAR(12) NOT NULL, ItemCapaCodigo VARCHAR(20) NOT NULL, "
                       "Precio DECIMAL(19,4) NOT NULL DEFAULT 0)"));
  sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) VALUES "
                     "('INV2', 'DEF', 'A', 'BULTO', 'DEF', 100)"));
  sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) VALUES "
                     "('INV2', 'DEF', 'A', 'CAJA', 'DEF', 30)"));
  existencia(QStringLiteral("INV2"), QStringLiteral("D1"), QStringLiteral("A"), QStringLiteral("BULTO"), "0");
  existencia(QStringLiteral("INV2"), QStringLiteral("D1"), QStringLiteral("A"), QStringLiteral("CAJA"), "4");
  // BULTO can go because no other unit breaks into it and its one stock row is zero.
  ASSERT_EQ(p().Eliminar(QStringLiteral("A"), QStringLiteral("BULTO")), F::Ninguna);
  EXPECT_EQ(filasDe(QStringLiteral("BULTO")), 0);
  EXPECT_EQ(cuantos("Cantidades WHERE idUnidad = 'BULTO'"), 0);
  EXPECT_EQ(cuantos("Precios WHERE idUnidad = 'BULTO'"), 0);
  // A delete that filtered by item or inventory without the unit would have taken this price, and
  // the stock row below, as well.
  EXPECT_EQ(cuantos("Precios WHERE idUnidad = 'CAJA'"), 1);
  EXPECT_EQ(cuantos("Cantidades WHERE idUnidad = 'CAJA'"), 1);
}

TEST_P(PresentacionesPrueba, ElMultiplicadorNoCambiaConExistenciaEnOtroInventario) {
  // The stock of CAJA is in the second inventory only; the user works in
  // the first.
  existencia(QStringLiteral("DEF"), QStringLiteral("D1"), QStringLiteral("A"), QStringLiteral("CAJA"), "0");
  existencia(QStringLiteral("INV2"), QStringLiteral("D2"), QStringLiteral("A"), QStringLiteral("CAJA"), "3");
  // 12.0001 and 11.999 both round to 12, the stored multiplier, and must still count as changes:
  // the comparison with the stored value is exact, unlike the rounded one used against the
  // break-down unit.
  for (const char* nuevo : {"24", "12.0001", "11.999"}) {
    SCOPED_TRACE(nuevo);
    const DatosPresentacion d = datos(QString(), nuevo, QStringLiteral("PAQ"));
    // The last argument names the presentation under edit, whose stored multiplier is the one
    // compared. Revisar returns a list of faults, while Editar reports a single one.
    EXPECT_EQ(p().Revisar(QStringLiteral("A"), d, QStringLiteral("CAJA")), QList<F>{F::ExistenciaImpideCambio});
    EXPECT_EQ(p().Editar(QStringLiteral("A"), QStringLiteral("DEF"), QStringLiteral("CAJA"), d),
              F::ExistenciaImpideCambio);
    EXPECT_EQ(multiplicador(QStringLiteral("CAJA")), "12");
  }
  // The same multiplier with other settings is no change of it.
  DatosPresentacion igual = datos(QString(), "12", QStringLiteral("DEF"));
  // CAJA still has 3 in stock here, so this passes only because 12 equals the stored multiplier;
  // the break-down unit may change regardless of stock.
  EXPECT_EQ(p().Editar(QStringLiteral("A"), QStringLiteral("DEF"), QStringLiteral("CAJA"), igual), F::Ninguna);
  EXPECT_EQ(texto("SELECT Descomponer FROM ItemsUnidades WHERE idItem = 'A' AND idUnidad = 'CAJA'"), "DEF");
  // With the stock gone it changes.
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 0 WHERE idUnidad = 'CAJA'"));
  // No break-down unit is given, so 24 has no smaller unit to be measured against and the stock is
  // the one thing that could have refused it.
  EXPECT_EQ(p().Editar(QStringLiteral("A"), QStringLiteral("DEF"), QStringLiteral("CAJA"), datos(QString(), "24")),
            F::Ninguna);
  EXPECT_EQ(multiplicador(QStringLiteral("CAJA")), "24");
}

TEST_P(PresentacionesPrueba, CadenasDeDescomposicionQueVuelvenSeRehusan) {
  // The multipliers exceed those of the units broken into, 24 over CAJA's 12 and 100 over BULTO's
  // 48, so size cannot be the reason for refusing. The one case that is stored comes last, so the
  // refused ones all meet the fixture's chain as it was built.
  const struct {
    const char* unidad;
    const char* multiplicador;
    const char* descomponer;
    F esperada;
  } casos[] = {
      // Into itself, even with a smaller stored multiplier.
      {"CAJA", "100", "CAJA", F::DescomponerEnSiMisma},
      // PAQ into CAJA, which breaks into PAQ.
      {"PAQ", "24", "CAJA", F::DescomponerCiclo},
      // PAQ into BULTO, which breaks into CAJA, which breaks into PAQ.
      {"PAQ", "100", "BULTO", F::DescomponerCiclo},
      // A chain that ends: BULTO straight into PAQ.
      {"BULTO", "48", "PAQ", F::Ninguna},
  };
  for (const auto& c : casos) {
    // The std::string in the middle is needed: two plain char pointers cannot be added.
    SCOPED_TRACE(c.unidad + std::string(" -> ") + c.descomponer);
    const DatosPresentacion d = datos(QString(), c.multiplicador, QString::fromLatin1(c.descomponer));
    const QString u = QString::fromLatin1(c.unidad);
    const QList<F> revisadas = p().Revisar(QStringLiteral("A"), d, u);
    // An empty list stands for Ninguna, which lets the review be compared with the same expected
    // value as the edit.
    EXPECT_EQ(revisadas.isEmpty() ? F::Ninguna : revisadas.front(), c.esperada);
    EXPECT_EQ(p().Editar(QStringLiteral("A"), QStringLiteral("DEF"), u, d), c.esperada);
  }
  // Nothing refused was written.
  EXPECT_EQ(texto("SELECT Descomponer FROM ItemsUnidades WHERE idItem = 'A' AND idUnidad = 'PAQ'"), "DEF");
  // Neither the 24 nor the 100 of the two refused edits reached the row.
  EXPECT_EQ(multiplicador(QStringLiteral("PAQ")), "6");
  // A new presentation cannot break into a chain that has none of it.
  EXPECT_EQ(p().Agregar(QStringLiteral("A"), QStringLiteral("DEF"),
                        datos(QStringLiteral("TRIO"), "100", QStringLiteral("TRIO"))),
            F::DescomponerEnSiMisma);
  EXPECT_EQ(filasDe(QStringLiteral("TRIO")), 0);
}

// Covers the two size rules: a multiplier is at least 1, and a presentation breaks only into a
// strictly smaller unit after its multiplier is rounded.
TEST_P(PresentacionesPrueba, MultiplicadorYUnidadMenor) {
  presentacion(QStringLiteral("PAR"), false, QStringLiteral("2"), QStringLiteral("DEF"));
  presentacion(QStringLiteral("TRIO"), false, QStringLiteral("3"), QStringLiteral("DEF"));
  // 1.5 and 2.5 both become 2, which is not above PAR's 2; rounding half up would make 3 of the
  // second and let it pass. 3.5 becomes 4, above TRIO's 3. Equality is refused, as 1 into DEF
  // shows. With 0.5 the unknown unit NADA is not reported: a multiplier below 1 ends the review.
  const struct {
    const char* multiplicador;
    const char* descomponer;
    QList<F> esperadas;
  } casos[] = {
      {"0.5", "", {F::MultiplicadorMenorQueUno}},
      {"0.5", "NADA", {F::MultiplicadorMenorQueUno}},
      {"1", "", {}},
      // Rounded half to even before comparing: 1.5 and 2.5 make 2.
      {"1.5", "PAR", {F::DescomponerMayor}},
      {"2.5", "PAR", {F::DescomponerMayor}},
      {"3.5", "TRIO", {}},
      {"1", "DEF", {F::DescomponerMayor}},
      {"5", "NADA", {F::DescomponerNoEncontrada}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.multiplicador) + " -> " + c.descomponer);
    // The empty last argument means that no presentation is under edit, so KG is reviewed as a new
    // one.
    EXPECT_EQ(p().Revisar(QStringLiteral("A"), datos(QStringLiteral("KG"), c.multiplicador,
                                                     QString::fromLatin1(c.descomponer)),
                          QString()),
              c.esperadas);
  }
  // Both faults of an edit are told: its break-down unit and its stock.
  existencia(QStringLiteral("INV2"), QStringLiteral("D1"), QStringLiteral("A"), QStringLiteral("TRIO"), "1");
  // TRIO goes from 3 to 2: that is not above PAR's 2, and it is a change while INV2 holds 1. The
  // lists are compared in order, so the break-down fault must come first. The extra parentheses
  // keep the macro from splitting the list at its comma.
  EXPECT_EQ(p().Revisar(QStringLiteral("A"), datos(QString(), "2", QStringLiteral("PAR")), QStringLiteral("TRIO")),
            (QList<F>{F::DescomponerMayor, F::ExistenciaImpideCambio}));
}

// Five items, each unfit for a different reason, are refused for adding and editing, while listing
// and deleting stay open to them.
TEST_P(PresentacionesPrueba, SoloUnArticuloSimpleAdmitePresentaciones) {
  // Inserted before the items so that the pattern given to PAT exists.
  sql(QStringLiteral("INSERT INTO CantidadesPatrones (idPatron) VALUES ('TALLAS')"));
  item(QStringLiteral("SER"), 0, true);
  item(QStringLiteral("SRV"), 2);
  item(QStringLiteral("CMP"), 1);
  item(QStringLiteral("NOINV"));
  item(QStringLiteral("PAT"));
  sql(QStringLiteral("UPDATE Items SET Inventariar = 0 WHERE idItem = 'NOINV'"));
  sql(QStringLiteral("UPDATE Items SET idPatron = 'TALLAS' WHERE idItem = 'PAT'"));
  for (const char* i : {"SER", "SRV", "CMP", "NOINV", "PAT"}) {
    SCOPED_TRACE(i);
    const QString item = QString::fromLatin1(i);
    // Written straight to the tables because Agregar would refuse these items; they play the
    // presentations an item had before it stopped qualifying.
    presentacion(QStringLiteral("DEF"), true, QStringLiteral("1"), QString(), item);
    presentacion(QStringLiteral("PAQ"), false, QStringLiteral("6"), QString(), item);
    EXPECT_FALSE(p().ItemAdmitePresentaciones(item));
    // The same unit and multiplier would be sound for a plain item, so the refusal comes from the
    // item itself.
    EXPECT_EQ(p().Agregar(item, QStringLiteral("DEF"), datos(QStringLiteral("CAJA"), "12")), F::NoCalifica);
    EXPECT_EQ(p().Editar(item, QStringLiteral("DEF"), QStringLiteral("PAQ"), datos(QString(), "5")), F::NoCalifica);
    // What it already has is still listed and may go.
    QList<FilaPresentacion> filas;
    EXPECT_TRUE(p().Cargar(item, QStringLiteral("DEF"), filas));
    EXPECT_EQ(filas.size(), 2);
    EXPECT_EQ(p().Eliminar(item, QStringLiteral("PAQ")), F::Ninguna);
  }
  // The plain item of the fixture is the control for the five refusals.
  EXPECT_TRUE(p().ItemAdmitePresentaciones(QStringLiteral("A")));
}

TEST_P(PresentacionesPrueba, LecturaParaEditar) {
  DatosPresentacion d;
  // DEF is the principal presentation, which is not offered for editing. KG, on the next line, is
  // a unit the item does not have. Note the order of arguments: the unit comes before the
  // inventory here, the reverse of Editar.
  EXPECT_FALSE(p().LeerPresentacion(QStringLiteral("A"), QStringLiteral("DEF"), QStringLiteral("DEF"), d));
  EXPECT_FALSE(p().LeerPresentacion(QStringLiteral("A"), QStringLiteral("KG"), QStringLiteral("DEF"), d));
  // Typed in lower case, the code still finds CAJA on each engine; the fixture gives the SQLite
  // column a NOCASE collation for this.
  ASSERT_TRUE(p().LeerPresentacion(QStringLiteral("A"), QStringLiteral("caja"), QStringLiteral("DEF"), d));
  EXPECT_EQ(d.Multiplicador, Monto(12));
  EXPECT_EQ(d.Descomponer, "PAQ");
  // The seven units of measure less the four that A already uses, in alphabetical order. The exact
  // list holds only while the scripts seed no other unit.
  EXPECT_EQ(p().UnidadesParaAgregar(QStringLiteral("A")), (QStringList{"KG", "PAR", "TRIO"}));
  // Plain alphabetical order here, without the principal first as in Cargar.
  EXPECT_EQ(p().UnidadesItem(QStringLiteral("A")), (QStringList{"BULTO", "CAJA", "DEF", "PAQ"}));
}

TEST_P(PresentacionesPrueba, NombreDeLaPrincipal) {
  // KG is the one unit to which the fixture gives a full name and an abbreviation, "Kilogramo" and
  // "Kg".
  ASSERT_EQ(p().EstablecerNombrePrincipal(QStringLiteral("A"), QStringLiteral("KG")), F::Ninguna);
  QList<FilaPresentacion> filas;
  ASSERT_TRUE(p().Cargar(QStringLiteral("A"), QStringLiteral("DEF"), filas));
  // The description is read from the table because the scripts may have seeded DEF with a text of
  // their own; the chosen name follows it in brackets.
  EXPECT_EQ(filas.front().TextoDescripcion(),
            texto("SELECT Descripcion FROM Unidades WHERE idUnidad = 'DEF'") + " (Kilogramo)");
  EXPECT_EQ(texto("SELECT AbreviaturaPrincipal FROM ItemsUnidades WHERE idItem = 'A' AND EsPrincipal = 1"), "Kg");
  EXPECT_EQ(p().EstablecerNombrePrincipal(QStringLiteral("A"), QStringLiteral("NADA")), F::NoEncontrada);
  EXPECT_EQ(texto("SELECT AbreviaturaPrincipal FROM ItemsUnidades WHERE idItem = 'A' AND EsPrincipal = 1"), "Kg");
  // Naming the principal after its own unit, in whatever case, takes the borrowed name away: the
  // column goes back to NULL.
  ASSERT_EQ(p().EstablecerNombrePrincipal(QStringLiteral("A"), QStringLiteral("def")), F::Ninguna);
  EXPECT_TRUE(valor("SELECT NombreCompletoPrincipal FROM ItemsUnidades WHERE idItem = 'A' AND EsPrincipal = 1")
                  .isNull());
}

// Needs no database, so it is a plain TEST and runs once. The letters keep a fixed order, E, S, T,
// V, A, and a flag that is off leaves no gap: without S and V the text is "ETA".
TEST(TextosPresentacion, DisponibleYDescripcion) {
  FilaPresentacion f;
  EXPECT_EQ(f.TextoDisponible(), "");
  f.DisponibleEntrada = f.DisponibleSalida = f.DisponibleTraslado = f.DisponibleVenta = f.DisponibleAjuste = true;
  EXPECT_EQ(f.TextoDisponible(), "ESTVA");
  f.DisponibleSalida = f.DisponibleVenta = false;
  EXPECT_EQ(f.TextoDisponible(), "ETA");
  f.Descripcion = QStringLiteral("Caja");
  // Without a borrowed principal name there are no brackets.
  EXPECT_EQ(f.TextoDescripcion(), "Caja");
}

// TEST_P bodies run only for the parameters their fixture is instantiated with, so this line must
// stay for the tests above to run.
VELMORA_EN_CADA_MOTOR(PresentacionesPrueba);

}  // namespace
