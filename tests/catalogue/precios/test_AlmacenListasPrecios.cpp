// Price lists stored and deleted on each engine: what a save writes and
// mends, the conditions of a virtual list checked where it is stored, the
// web points' one default list, and deletions that stand or fall whole with
// their log, refused while a virtual list rests on the list.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "PruebaPrecios.h"
#include "UnidadesDePrueba.h"
#include "precios/AlmacenListasPrecios.h"

namespace {

// The event log of the test, which can be made to refuse.
class SeguridadQueFalla : public SeguridadDePrecios {
 public:
  bool fallarEventos = false;
  bool RegistrarEvento(qint32 tipo, const QString& corto, const QString& descripcion, qint32 n, const QString& c,
                       qint32 p, clsDB* db, const QString& autorizadoPor) override {
    // Returns before the base class is reached, so a refused event is not added to eventos and the
    // tests can count only the accepted ones.
    if (fallarEventos) return false;
    return SeguridadDePrecios::RegistrarEvento(tipo, corto, descripcion, n, c, p, db, autorizadoPor);
  }
};

class AlmacenListasPreciosPrueba : public PruebaPrecios {
 protected:
  void SetUp() override {
    PruebaPrecios::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Lends the test's log as the security service, so that the events of a deletion land in
    // eventos_, where a test can read or refuse them.
    PrestarServicio<ServiciosSeguridad>(&eventos_);
    // The price rows below are all in UND, and a price is refused when its item lacks the unit.
    ASSERT_TRUE(asegurarUnidadDePrueba(db(), QStringLiteral("UND")));
  }
  // Both dates are the same day, so Normalizar has nothing to swap and a saved list can be
  // compared with the one given.
  DatosListaPrecios nueva(const QString& id) {
    DatosListaPrecios d;
    d.idLista = id;
    d.Descripcion = QStringLiteral("LISTA ") + id;
    d.FechaDesde = d.FechaHasta = QDate(2024, 5, 1);
    return d;
  }
  // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failed
  // read the test goes on with whatever d holds, so the failure reported here is the one to look
  // at first.
  DatosListaPrecios leer(const QString& id) {
    DatosListaPrecios d;
    EXPECT_EQ(AlmacenListasPrecios(db_).Leer(id, false, d), LecturaFicha::Leido) << id.toStdString();
    return d;
  }
  // Counts the whole table when no condition is given. The condition is pasted into the SQL as it
  // is, so text values need their own quotes.
  int filas(const QString& tabla, const QString& condicion = QStringLiteral("1 = 1")) {
    return entero(QStringLiteral("SELECT COUNT(*) FROM ") + tabla + QStringLiteral(" WHERE ") + condicion);
  }
  // Gives X a second price in MAYOR, under another inventory. Call it after lista() has made MAYOR
  // and articulo() has made X, and keep the order of the inserts: the inventory, the item's unit
  // in it, then the price.
  void segundoInventario() {
    sql("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('SUC2', 'SUCURSAL')");
    sql("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('SUC2', 'X', 'UND')");
    sql("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, Precio) VALUES ('SUC2', 'MAYOR', 'X', 'UND', 5)");
  }

  SeguridadQueFalla eventos_;
};

// Sets fields to values that Normalizar leaves alone, a weekday list with days marked and a
// rounding step other than 0, so any difference after reading is a fault of storing or reading.
// The two changes expected on the way are the trimmed description and the dropped base.
TEST_P(AlmacenListasPreciosPrueba, LoGuardadoSeLeeIgual) {
  DatosListaPrecios d = nueva(QStringLiteral("MAYOR"));
  d.Descripcion = QStringLiteral("  AL MAYOR ");
  d.TipoLista = DatosListaPrecios::Automatica;
  d.PrecisionDec = 2;
  d.NivelComercializacion = 1;
  d.MostrarEnHablador = 10;
  d.Autorizacion = true;
  d.VigenciaLista = DatosListaPrecios::PorDiaSemana;
  d.Dias[DatosListaPrecios::Domingo] = d.Dias[DatosListaPrecios::Sabado] = true;
  d.PorcentajeUtilidad = M("0.3333");
  d.ModoCalculo = 1;
  d.Redondear = true;
  d.RedondearA = M("0.5");
  d.SugerirDescuento = M("0.05");
  d.CalcularHuerfano = false;
  d.vTipo = 1;
  d.vFactor = M("-0.1");
  d.valorCero = M("2.5");
  d.ComoDescuento = false;
  d.vBasadoEn = QStringLiteral("DEF");  // not virtual: no base is stored
  AlmacenListasPrecios almacen(db_);
  ASSERT_TRUE(almacen.Guardar(d, true)) << almacen.Error().toStdString();
  EXPECT_EQ(texto("SELECT FechaDesde FROM ListaDePrecios WHERE idLista = 'MAYOR'").left(10), "2024-05-01");
  EXPECT_TRUE(valor("SELECT vBasadoEn FROM ListaDePrecios WHERE idLista = 'MAYOR'").isNull());
  // Sunday and Saturday add 1 each and Monday 0. A total of 2 shows that the marked days were
  // stored and that Monday was not marked with them.
  EXPECT_EQ(entero("SELECT DiaSemanaDomingo + DiaSemanaSabado + DiaSemanaLunes FROM ListaDePrecios WHERE idLista = "
                   "'MAYOR'"),
            2);
  // The insert leaves one change row with Operacion 3; the update further down leaves one with
  // Operacion 0. Counting exactly 1 also catches a change written twice.
  EXPECT_EQ(filas("CambiosDB", "Tabla = 'ListaDePrecios' AND Clave1String = 'MAYOR' AND Operacion = 3"), 1);

  DatosListaPrecios esperado = d;
  esperado.Descripcion = QStringLiteral("AL MAYOR");
  esperado.vBasadoEn.clear();
  EXPECT_EQ(leer("MAYOR"), esperado);

  // A change keeps the order the list has among the others.
  sql("UPDATE ListaDePrecios SET Orden = 7 WHERE idLista = 'MAYOR'");
  d.NombreCorto = QStringLiteral("MAY");
  d.TipoLista = DatosListaPrecios::Fisica;
  // The second argument tells an insert (true) from an update (false). It is the caller's word,
  // and the store does not turn one into the other when the row is missing, as the end of this
  // test shows.
  ASSERT_TRUE(almacen.Guardar(d, false)) << almacen.Error().toStdString();
  EXPECT_EQ(entero("SELECT Orden FROM ListaDePrecios WHERE idLista = 'MAYOR'"), 7);
  EXPECT_EQ(leer("MAYOR").NombreCorto, "MAY");
  EXPECT_EQ(leer("MAYOR").TipoLista, DatosListaPrecios::Fisica);
  EXPECT_EQ(filas("CambiosDB", "Tabla = 'ListaDePrecios' AND Clave1String = 'MAYOR' AND Operacion = 0"), 1);

  // An update of a list another station deleted stores nothing.
  d.idLista = QStringLiteral("NADA");
  EXPECT_FALSE(almacen.Guardar(d, false));
  EXPECT_EQ(filas("ListaDePrecios", "idLista = 'NADA'"), 0);
}

TEST_P(AlmacenListasPreciosPrueba, ValoresFueraDeLoQueLaFichaOfreceSeLeenComoSusValoresPredeterminados) {
  // Goes in by SQL because the values are ones the card does not offer. MostrarEnHablador 11 lies
  // just past the 10 that the test above stores and reads back unchanged.
  sql("INSERT INTO ListaDePrecios (idLista, Descripcion, PrecisionDec, ModoCalculo, vTipo, NivelComercializacion, "
      "MostrarEnHablador, Autorizacion, CalcularHuerfano, Virtual, Automatico) VALUES ('RARA', 'RARA', 3, 7, 9, 5, "
      "11, NULL, NULL, 1, 1)");
  const DatosListaPrecios d = leer(QStringLiteral("RARA"));
  const DatosListaPrecios porDefecto;
  // A precision of 3 reads as 4, though 2 is kept as stored in the test above.
  EXPECT_EQ(d.PrecisionDec, 4);
  EXPECT_EQ(d.ModoCalculo, porDefecto.ModoCalculo);
  EXPECT_EQ(d.vTipo, porDefecto.vTipo);
  EXPECT_EQ(d.NivelComercializacion, porDefecto.NivelComercializacion);
  EXPECT_EQ(d.MostrarEnHablador, porDefecto.MostrarEnHablador);
  // NULL in either of these two columns reads as false.
  EXPECT_FALSE(d.Autorizacion);
  EXPECT_FALSE(d.CalcularHuerfano);
  EXPECT_EQ(d.TipoLista, DatosListaPrecios::Virtual) << "virtual goes before automatic";
  DatosListaPrecios nada;
  // A missing list has its own result, so a caller can tell it from one that was read.
  EXPECT_EQ(AlmacenListasPrecios(db_).Leer(QStringLiteral("NO"), false, nada), LecturaFicha::NoExiste);
}

// Normalizar works on the struct alone, so this needs no engine. Each case gives the validity,
// days, dates and step as typed, then the validity, dates and rounding flag expected after
// mending.
TEST(NormalizarListaPrecios, MendaLoQueNoPuedeGuardarseComoEsta) {
  struct Caso {
    const char* nombre;
    qint32 vigencia;
    std::array<bool, 7> dias;
    QDate desde, hasta;
    const char* redondearA;
    qint32 vigenciaGuardada;
    QDate desdeGuardado, hastaGuardado;
    bool redondear;
  };
  const QDate a(2024, 1, 1), b(2024, 2, 1);
  // Weekday validity with no day marked becomes NoVigente, dates from 1 February to 1 January are
  // swapped, and a step of 0 turns rounding off. The Saturday and one-day cases are the neighbours
  // that must stay as they are.
  const Caso casos[] = {
      {"weekdays without a day", DatosListaPrecios::PorDiaSemana, {}, a, b, "1", DatosListaPrecios::NoVigente, a, b,
       true},
      {"weekdays with Saturday", DatosListaPrecios::PorDiaSemana, {false, false, false, false, false, false, true}, a,
       b, "1", DatosListaPrecios::PorDiaSemana, a, b, true},
      {"dates the wrong way round", DatosListaPrecios::PorFecha, {}, b, a, "1", DatosListaPrecios::PorFecha, a, b,
       true},
      {"one day", DatosListaPrecios::PorFecha, {}, a, a, "1", DatosListaPrecios::PorFecha, a, a, true},
      {"rounding to 0", DatosListaPrecios::Siempre, {}, a, b, "0", DatosListaPrecios::Siempre, a, b, false},
  };
  for (const Caso& c : casos) {
    DatosListaPrecios d;
    d.VigenciaLista = c.vigencia;
    d.Dias = c.dias;
    d.FechaDesde = c.desde;
    d.FechaHasta = c.hasta;
    // Rounding starts on in each case, so where it ends off, Normalizar did it.
    d.Redondear = true;
    d.RedondearA = M(c.redondearA);
    AlmacenListasPrecios::Normalizar(d);
    EXPECT_EQ(d.VigenciaLista, c.vigenciaGuardada) << c.nombre;
    EXPECT_EQ(d.FechaDesde, c.desdeGuardado) << c.nombre;
    EXPECT_EQ(d.FechaHasta, c.hastaGuardado) << c.nombre;
    EXPECT_EQ(d.Redondear, c.redondear) << c.nombre;
  }
}

// With vTipo 0 the factor is an amount typed with tax and stored without it: 116 at 0.16 is 116 /
// 1.16 = 100, and a negative -11.6 gives -10. With vTipo 1 it is a percentage, 10 stored as 0.1,
// and the tax rate plays no part.
TEST(PantallaListaPrecios, ImportesConImpuestoYPorcentajes) {
  struct Caso {
    const char* tecleado;
    qint32 vTipo;
    const char* alicuota;
    const char* guardado;
  };
  const Caso casos[] = {
      {"116", 0, "0.16", "100"}, {"-11.6", 0, "0.16", "-10"}, {"100", 0, "0", "100"},
      {"10", 1, "0.16", "0.1"},  {"-2.5", 1, "0.16", "-0.025"},
  };
  for (const Caso& c : casos) {
    EXPECT_EQ(AlmacenListasPrecios::FactorDesdePantalla(M(c.tecleado), c.vTipo, M(c.alicuota)), M(c.guardado))
        << c.tecleado;
    // The way back must give exactly what was typed, or a list opened and saved without a change
    // would drift.
    EXPECT_EQ(AlmacenListasPrecios::FactorEnPantalla(M(c.guardado), c.vTipo, M(c.alicuota)), M(c.tecleado))
        << c.tecleado;
  }
  // A new rate shows the same stored amount differently.
  EXPECT_EQ(AlmacenListasPrecios::ConImpuesto(M("100"), M("0.12")), M("112"));
  // The largest amount cannot be turned into a percentage, and the result is empty instead of a
  // wrong number.
  EXPECT_FALSE(AlmacenListasPrecios::APorcentaje(Monto::maximo()));
}

TEST_P(AlmacenListasPreciosPrueba, UnaListaVirtualCumpleSusCondicionesDondeSeGuarda) {
  lista({.id = "BASE"});
  lista({.id = "VBASE", .virtual_ = true, .basadoEn = "BASE"});
  lista({.id = "OTRA"});
  lista({.id = "VOTRA", .virtual_ = true, .basadoEn = "OTRA"});
  struct Caso {
    const char* id;
    const char* base;
    QList<qint32> fallidas;
  };
  // VBASE rests on BASE, so BASE may not become virtual itself, and a virtual list cannot serve as
  // a base. BASE on VOTRA breaks both rules and must report both, in this order, rather than stop
  // at the first.
  const Caso casos[] = {
      {"NUEVA", "BASE", {}},
      {"NUEVA", "NUEVA", {AlmacenListasPrecios::kBaseDistinta}},
      {"NUEVA", "VBASE", {AlmacenListasPrecios::kBaseNoVirtual}},
      {"BASE", "OTRA", {AlmacenListasPrecios::kNoEsBase}},
      {"BASE", "VOTRA", {AlmacenListasPrecios::kBaseNoVirtual, AlmacenListasPrecios::kNoEsBase}},
      {"BASE", "BASE", {AlmacenListasPrecios::kBaseDistinta, AlmacenListasPrecios::kNoEsBase}},
  };
  for (const Caso& c : casos) {
    DatosListaPrecios d = nueva(QString::fromLatin1(c.id));
    d.TipoLista = DatosListaPrecios::Virtual;
    d.vBasadoEn = QString::fromLatin1(c.base);
    AlmacenListasPrecios almacen(db_);
    EXPECT_EQ(almacen.CondicionesVirtual(d), c.fallidas) << c.id << " on " << c.base;
    // The valid case is only asked about here. Saving it now would store NUEVA, and the later
    // cases that insert NUEVA and the count of 0 after the loop would no longer hold.
    if (c.fallidas.isEmpty()) continue;
    // NUEVA is not stored yet and goes in as an insert; BASE exists and goes in as an update, so
    // the conditions are tried on both paths.
    const bool nuevo = QLatin1String(c.id) == QLatin1String("NUEVA");
    EXPECT_FALSE(almacen.Guardar(d, nuevo)) << c.id << " on " << c.base;
    EXPECT_EQ(almacen.CondicionesFallidas(), c.fallidas);
    // One failed condition makes 2 line breaks and two make 3.
    EXPECT_EQ(almacen.Error().count(u'\n'), c.fallidas.size() + 1) << "one line for each condition";
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  EXPECT_EQ(filas("ListaDePrecios", "idLista = 'NUEVA'"), 0);
  // The refused updates must leave BASE an ordinary list.
  EXPECT_EQ(entero("SELECT Virtual FROM ListaDePrecios WHERE idLista = 'BASE'"), 0);
  // A refused save must leave no change row either.
  EXPECT_EQ(filas("CambiosDB", "Tabla = 'ListaDePrecios'"), 0);

  DatosListaPrecios d = nueva(QStringLiteral("NUEVA"));
  d.TipoLista = DatosListaPrecios::Virtual;
  d.vBasadoEn = QStringLiteral("BASE");
  ASSERT_TRUE(AlmacenListasPrecios(db_).Guardar(d, true));
  EXPECT_EQ(texto("SELECT vBasadoEn FROM ListaDePrecios WHERE idLista = 'NUEVA'"), "BASE");
}

TEST_P(AlmacenListasPreciosPrueba, UnaSolaListaPredeterminadaDeLosPuntosWeb) {
  lista({.id = "A"});
  lista({.id = "B"});
  sql("UPDATE ListaDePrecios SET VWEBListaBase = 1 WHERE idLista = 'A'");
  // Reads the whole list first, because a save writes the other fields too; only the mark differs
  // from what is stored.
  DatosListaPrecios b = leer(QStringLiteral("B"));
  b.VWEBListaBase = true;
  // Saving B with the mark has to take it from A in the same call, leaving one marked list.
  ASSERT_TRUE(AlmacenListasPrecios(db_).Guardar(b, false));
  EXPECT_EQ(texto("SELECT idLista FROM ListaDePrecios WHERE VWEBListaBase = 1"), "B");
  EXPECT_EQ(filas("ListaDePrecios", "VWEBListaBase = 1"), 1);
  // A is read after it lost the mark, so this saves an unmarked list. That must not clear the mark
  // B now holds.
  DatosListaPrecios a = leer(QStringLiteral("A"));
  ASSERT_TRUE(AlmacenListasPrecios(db_).Guardar(a, false));
  EXPECT_EQ(texto("SELECT idLista FROM ListaDePrecios WHERE VWEBListaBase = 1"), "B") << "unmarked touches only itself";
}

TEST_P(AlmacenListasPreciosPrueba, EliminarUnaListaSeLlevaSusPreciosYQuedaEnElRegistro) {
  lista({.id = "MAYOR"});
  articulo("X");
  precio("MAYOR", "X", "10");
  precio("DEF", "X", "12");
  // Adds MAYOR's second price, in SUC2, so the deletion has rows to take outside the inventory
  // DEF.
  segundoInventario();
  sql("INSERT INTO ListaDePreciosDepartamentos (idLista, idDepartamento) VALUES ('MAYOR', 'DEF')");
  AlmacenListasPrecios almacen(db_);
  ASSERT_TRUE(almacen.Eliminar(QStringLiteral("MAYOR"))) << almacen.Error().toStdString();
  EXPECT_EQ(filas("ListaDePrecios", "idLista = 'MAYOR'"), 0);
  EXPECT_EQ(filas("Precios", "idLista = 'MAYOR'"), 0) << "in every inventory";
  EXPECT_EQ(filas("Precios", "idLista = 'DEF'"), 1);
  EXPECT_EQ(filas("ListaDePreciosDepartamentos"), 0);
  // Stops the test if the count is wrong, since the lines below index the first event.
  ASSERT_EQ(eventos_.eventos.size(), 1u);
  EXPECT_EQ(eventos_.eventos[0].nombreCorto, AlmacenListasPrecios::kEventoLista);
  EXPECT_TRUE(eventos_.eventos[0].descripcion.contains(QStringLiteral("MAYOR")));
  // MAYOR had two prices, one in DEF and one in SUC2, and the event's text must hold that number.
  EXPECT_TRUE(eventos_.eventos[0].descripcion.contains(QStringLiteral("2")));

  // The list DEF is refused, written in lower case too.
  EXPECT_FALSE(almacen.Eliminar(QStringLiteral("def")));
  EXPECT_FALSE(almacen.Eliminar(QStringLiteral("MAYOR"))) << "gone already";
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

TEST_P(AlmacenListasPreciosPrueba, NoSeEliminaLaBaseDeUnaListaVirtual) {
  lista({.id = "BASE"});
  lista({.id = "VIR", .virtual_ = true, .basadoEn = "BASE"});
  articulo("X");
  precio("BASE", "X", "10");
  AlmacenListasPrecios almacen(db_);
  EXPECT_FALSE(almacen.Eliminar(QStringLiteral("BASE")));
  // The message has to name the virtual list that stands in the way, so the user knows which one
  // to delete first.
  EXPECT_TRUE(almacen.Error().contains(QStringLiteral("VIR"))) << almacen.Error().toStdString();
  EXPECT_EQ(filas("ListaDePrecios", "idLista = 'BASE'"), 1);
  EXPECT_EQ(filas("Precios"), 1);
  // A refused deletion leaves no event, as nothing was deleted.
  EXPECT_TRUE(eventos_.eventos.empty());
  EXPECT_EQ(db_.NivelTransaccion(), 0);
  // Once the virtual list has gone, its base may go.
  ASSERT_TRUE(almacen.Eliminar(QStringLiteral("VIR")));
  // The same store object is used after a refusal, so an earlier failure must not block a later
  // deletion.
  EXPECT_TRUE(almacen.Eliminar(QStringLiteral("BASE")));
}

TEST_P(AlmacenListasPreciosPrueba, UnPasoQueFallaDeshaceTodaLaEliminacion) {
  lista({.id = "MAYOR"});
  articulo("X");
  precio("MAYOR", "X", "10");
  // Each case lays out the commission rows' table its own way.
  sql("DROP TABLE IF EXISTS TablaComisiones_Precios");
  struct Caso {
    const char* paso;
    bool eventoFalla;
    const char* comisiones;  // the commission table as this case has it
  };
  // The first case's table has no idLista column, so deleting the commission rows by list fails in
  // SQL. The second has no commission table and lets the log refuse the event.
  const Caso casos[] = {
      {"the commission rows", false, "CREATE TABLE TablaComisiones_Precios (idTablaComision INT)"},
      {"the log", true, nullptr},
  };
  for (const Caso& c : casos) {
    if (c.comisiones) sql(QString::fromLatin1(c.comisiones));
    eventos_.fallarEventos = c.eventoFalla;
    AlmacenListasPrecios almacen(db_);
    EXPECT_FALSE(almacen.Eliminar(QStringLiteral("MAYOR"))) << c.paso;
    EXPECT_FALSE(almacen.Error().isEmpty()) << c.paso;
    EXPECT_EQ(db_.NivelTransaccion(), 0) << c.paso;
    // List and price must both still be there after each failure. The second case depends on it,
    // as it deletes the same MAYOR again.
    EXPECT_EQ(filas("ListaDePrecios", "idLista = 'MAYOR'"), 1) << c.paso;
    EXPECT_EQ(filas("Precios", "idLista = 'MAYOR'"), 1) << c.paso;
    // Dropped so the next case, and the CREATE TABLE after the loop, start without the table.
    if (c.comisiones) sql("DROP TABLE TablaComisiones_Precios");
  }
  // With its commission rows in place they go with the list.
  eventos_.fallarEventos = false;
  sql("CREATE TABLE TablaComisiones_Precios (idTablaComision INT, idLista NVARCHAR(12), Porcentaje DECIMAL(19,8))");
  sql("INSERT INTO TablaComisiones_Precios VALUES (1, 'MAYOR', 0.01)");
  // A row of another list, which must outlive the deletion of MAYOR.
  sql("INSERT INTO TablaComisiones_Precios VALUES (1, 'DEF', 0.02)");
  EXPECT_TRUE(AlmacenListasPrecios(db_).Eliminar(QStringLiteral("MAYOR")));
  EXPECT_EQ(texto("SELECT idLista FROM TablaComisiones_Precios"), "DEF");
  EXPECT_EQ(filas("TablaComisiones_Precios"), 1);
}

// DEF is the name of both a list and an inventory here. The call takes the list MAYOR and the
// inventory DEF, so a mix-up of the two would show in the counts by list and by inventory.
TEST_P(AlmacenListasPreciosPrueba, LosPreciosFisicosSeEliminanSoloEnElInventarioActual) {
  lista({.id = "MAYOR"});
  articulo("X");
  articulo("Y");
  precio("MAYOR", "X", "10");
  precio("MAYOR", "Y", "11");
  precio("DEF", "X", "12");
  segundoInventario();

  eventos_.fallarEventos = true;
  AlmacenListasPrecios almacen(db_);
  // Starts at -1 so that the 0 after the failed call is known to have been written by it.
  qint32 n = -1;
  EXPECT_FALSE(almacen.EliminarPreciosFisicos(QStringLiteral("MAYOR"), QStringLiteral("DEF"), &n));
  EXPECT_EQ(n, 0);
  // All 4 are still there: MAYOR's X and Y and the list DEF's X in the inventory DEF, and MAYOR's
  // X in SUC2.
  EXPECT_EQ(filas("Precios"), 4) << "no trace, no deletion";

  eventos_.fallarEventos = false;
  ASSERT_TRUE(almacen.EliminarPreciosFisicos(QStringLiteral("MAYOR"), QStringLiteral("DEF"), &n));
  // X and Y in the inventory DEF; the price in SUC2 is neither deleted nor counted.
  EXPECT_EQ(n, 2);
  EXPECT_EQ(filas("Precios", "idLista = 'MAYOR' AND Inv = 'DEF'"), 0);
  EXPECT_EQ(filas("Precios", "idLista = 'MAYOR' AND Inv = 'SUC2'"), 1);
  EXPECT_EQ(filas("Precios", "idLista = 'DEF'"), 1);
  // One event for two attempts, as the refused one was not recorded.
  ASSERT_EQ(eventos_.eventos.size(), 1u);
  EXPECT_EQ(eventos_.eventos[0].nombreCorto, AlmacenListasPrecios::kEventoPrecios);
  // Only the prices go; the list itself stays.
  EXPECT_EQ(filas("ListaDePrecios", "idLista = 'MAYOR'"), 1);
}

VELMORA_EN_CADA_MOTOR(AlmacenListasPreciosPrueba);

}  // namespace
