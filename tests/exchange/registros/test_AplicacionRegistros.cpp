// The rows an answer of the service brings, written into the local tables:
// each column by its SQL type, codes translated by the answer's aliases,
// rows found by the catalogue's keys (inserted or updated), received prices
// chosen in fixed point, the maintenance of the point's own inventory, the
// whole answer or nothing (a failure at any record, a killed station), and
// users and passwords only from an online answer, hashed.
#include <QDateTime>

#include "EstacionMatable.h"
#include "PruebaRegistros.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "intercambio/AplicadorRegistrosVWEB.h"
#include "numeros/TasaImpuesto.h"
#include "seguridad/CredencialesUsuario.h"
#include "seguridad/HashClave.h"

namespace {

// Stands for a database Null in the expected texts, since a Null turned into text would look the
// same as an empty string.
const QString kNulo = QStringLiteral("<nulo>");

// Adds to the common fixture a known item and a count over Items; both work on the administrator's
// connection, apart from the one that applies the answers.
class AplicacionRegistros : public PruebaRegistros {
 protected:
  // The item "A" as it stands before each case.
  void itemA() {
    // The starting values differ from what most cases write, so a column left alone can be told
    // from one written: TipoItem 3 has to become 2 or 0, and UsarPatronDesde 7 has to become Null.
    // The row must not exist yet, as this is a plain INSERT.
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, TipoItem, Activo, Oculto, UsarPatronDesde, Contenido, "
                       "GradoAlcoholico, FactorCambioUtilizado) VALUES ('A', 'vieja', 3, 1, 0, 7, 1, 2, 0)"));
  }
  // The condition goes into the statement as it is, so it must be complete SQL with its quotes
  // already in place.
  qint64 items(const QString& donde) { return numero(QStringLiteral("SELECT COUNT(*) FROM Items WHERE ") + donde); }
};

// How a value read back is turned into text for the comparison, so that decimals and dates compare
// the same whatever type the engine's driver returns.
enum class Forma { Texto, Monto, Tasa, Fecha };

struct CasoTipo {
  const char* nombre;
  // One or more column elements, placed in the record after the item's code.
  QString columnas;
  // The column read back, which need not be the one sent: the RWVS case sends RWVS and checks that
  // Descripcion is still "vieja".
  QString columna;
  Forma forma;
  QString esperado;
};

// Each case sends one update of item A through the client's whole answer processing and reads a
// single column from the table afterwards.
TEST_P(AplicacionRegistros, CadaColumnaSeEscribePorSuTipo) {
  const auto n = [](const char* c, const char* t, const char* v) {
    return campo(QString::fromUtf8(c), QString::fromUtf8(t), QString::fromUtf8(v));
  };
  // An unreadable number becomes Null where the column admits it and 0 where it does not. An empty
  // bit in a column without Null is left out instead, so Activo keeps its 1. Amounts are rounded
  // to four decimals, 12.34567 to 12.3457, while a rate keeps eight. Columns with an unknown type
  // or name are passed over without failing the answer.
  const CasoTipo casos[] = {
      {"texto", n("Descripcion", "nvarchar", "Café 1"), "Descripcion", Forma::Texto, "Café 1"},
      {"texto vacío admite nulo", n("Descripcion", "nvarchar", ""), "Descripcion", Forma::Texto, kNulo},
      {"entero", n("TipoItem", "int", "2"), "TipoItem", Forma::Texto, "2"},
      {"entero inválido sin nulo", n("TipoItem", "int", "x"), "TipoItem", Forma::Texto, "0"},
      {"entero inválido con nulo", n("UsarPatronDesde", "int", "x"), "UsarPatronDesde", Forma::Texto, kNulo},
      {"monto a la escala", n("Contenido", "decimal", "12.34567"), "Contenido", Forma::Monto, "12.3457"},
      {"monto money", n("Contenido", "money", "-3.5"), "Contenido", Forma::Monto, "-3.5"},
      {"monto inválido sin nulo", n("Contenido", "money", "abc"), "Contenido", Forma::Monto, "0"},
      {"monto inválido con nulo", n("GradoAlcoholico", "decimal", "abc"), "GradoAlcoholico", Forma::Monto, kNulo},
      {"tasa de ocho decimales", n("FactorCambioUtilizado", "decimal", "1.23456789"), "FactorCambioUtilizado",
       Forma::Tasa, "1.23456789"},
      {"fecha válida", n("OcultoFecha", "datetime", "2015-02-03T10:20:30"), "OcultoFecha", Forma::Fecha,
       "2015-02-03 10:20:30"},
      {"fecha inválida con nulo", n("OcultoFecha", "datetime", "ayer"), "OcultoFecha", Forma::Fecha, kNulo},
      {"bit true", n("Oculto", "bit", "true"), "Oculto", Forma::Texto, "1"},
      {"bit TRUE", n("Oculto", "bit", "TRUE"), "Oculto", Forma::Texto, "1"},
      {"bit 1", n("Oculto", "bit", "1"), "Oculto", Forma::Texto, "1"},
      {"bit 0", n("Activo", "bit", "0"), "Activo", Forma::Texto, "0"},
      {"bit false", n("Activo", "bit", "false"), "Activo", Forma::Texto, "0"},
      {"bit vacío sin nulo conserva", n("Activo", "bit", ""), "Activo", Forma::Texto, "1"},
      {"tipo desconocido no se escribe", n("Descripcion", "xml", "otra"), "Descripcion", Forma::Texto, "vieja"},
      {"columna desconocida se ignora", n("NoExiste", "nvarchar", "x") + n("Descripcion", "nvarchar", "nueva"),
       "Descripcion", Forma::Texto, "nueva"},
      {"RWVS nunca se escribe", n("RWVS", "nvarchar", "x"), "Descripcion", Forma::Texto, "vieja"},
  };
  for (const CasoTipo& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Every case starts from the same row; without this the INSERT in itemA() would meet the row
    // of the case before.
    sql(QStringLiteral("DELETE FROM Items WHERE idItem = 'A'"));
    itemA();
    const ResultadoRespuestaVWEB r = aplicar(item(QStringLiteral("A"), c.columnas));
    ASSERT_TRUE(r.resultadoTransaccion) << r.actividad.toStdString();
    const QVariant v = valor(QStringLiteral("SELECT ") + c.columna + QStringLiteral(" FROM Items WHERE idItem = 'A'"));
    QString leido;
    // Null is looked for before any conversion. An amount that cannot be read falls back to the
    // largest Monto, which no case expects, so it fails the comparison instead of passing as zero.
    if (v.isNull()) leido = kNulo;
    else if (c.forma == Forma::Monto) leido = Monto::desdeVariant(v).value_or(Monto::maximo()).toString();
    else if (c.forma == Forma::Tasa) leido = TasaImpuesto::desdeVariant(v).value_or(TasaImpuesto()).toString();
    else if (c.forma == Forma::Fecha)
      leido = clsRecordset::FechaHoraDe(v).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    else leido = v.toString();
    // Compared as std::string so that a failure prints readable text.
    EXPECT_EQ(leido.toStdString(), c.esperado.toStdString());
  }
}

// Follows one key through insert and update, then goes through records whose key or table is not
// in order, some of which fail the answer while others are skipped.
TEST_P(AplicacionRegistros, UnaFilaSeHallaPorSuClave) {
  const QString desc = QStringLiteral("Descripcion");
  // Inserted the first time, updated by its key afterwards.
  for (const char* d : {"primera", "segunda"}) {
    // The same record is sent twice with another description: the first pass inserts N and the
    // second has to find it, so the count stays at 1.
    const ResultadoRespuestaVWEB r =
        aplicar(item(QStringLiteral("N"), campo(desc, QStringLiteral("nvarchar"), QString::fromUtf8(d))));
    ASSERT_TRUE(r.resultadoTransaccion) << r.actividad.toStdString();
    EXPECT_EQ(items(QStringLiteral("idItem = 'N'")), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Items WHERE idItem = 'N'")).toString(),
              QString::fromUtf8(d));
  }
  // A record without its key changes nothing (never every row).
  itemA();
  // An update built without its key would have no condition and would reach every item. The answer
  // must fail instead, with A there to show any damage.
  const ResultadoRespuestaVWEB r = aplicar(QStringLiteral("<Items>") +
                                           campo(desc, QStringLiteral("nvarchar"), QStringLiteral("todas")) +
                                           QStringLiteral("</Items>"));
  EXPECT_FALSE(r.resultadoTransaccion);
  EXPECT_EQ(items(QStringLiteral("Descripcion = 'todas'")), 0);
  // The table's name may come in any case; one outside the catalogue fails.
  EXPECT_TRUE(aplicar(QStringLiteral("<ITEMS><idItem t=\"nvarchar\">M</idItem></ITEMS>")).resultadoTransaccion);
  // The tag came as ITEMS and the row still landed in Items, with only its key given.
  EXPECT_EQ(items(QStringLiteral("idItem = 'M'")), 1);
  EXPECT_FALSE(aplicar(QStringLiteral("<Clientes><idCliente t=\"nvarchar\">C</idCliente></Clientes>"))
                   .resultadoTransaccion);
  // A unit row of an inventory without its inventory is skipped, not failed.
  const qint64 antes = numero(QStringLiteral("SELECT COUNT(*) FROM ItemsUnidadesInv"));
  EXPECT_TRUE(aplicar(QStringLiteral("<ItemsUnidadesInv><idItem t=\"nvarchar\">A</idItem><idUnidad t=\"nvarchar\">"
                                     "DEF</idUnidad></ItemsUnidadesInv>"))
                  .resultadoTransaccion);
  // The answer succeeded above and yet the table has not grown, unlike an item without its key,
  // which fails the whole answer.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ItemsUnidadesInv")), antes);
}

// The service knows the item by another code, and the answer carries the pairs that turn it into
// the local one before the row is looked up.
TEST_P(AplicacionRegistros, LosAliasTraducenLosCodigos) {
  // A has to exist first, so that the translated record updates it and a wrong translation would
  // show as a new row.
  itemA();
  // Both pairs name SRV1, the first leading to A and the second to B, and they come before the
  // record that uses the code.
  const QString alias = QStringLiteral("<___AliasItem><a>SRV1</a><b>A</b></___AliasItem>"
                                       "<___AliasItem><a>SRV1</a><b>B</b></___AliasItem>");
  const ResultadoRespuestaVWEB r =
      aplicar(alias + item(QStringLiteral("SRV1"), campo(QStringLiteral("Descripcion"), QStringLiteral("nvarchar"),
                                                         QStringLiteral("traducida"))));
  ASSERT_TRUE(r.resultadoTransaccion) << r.actividad.toStdString();
  // The first pair for a code wins; the service's code never lands.
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Items WHERE idItem = 'A'")).toString(),
            QStringLiteral("traducida"));
  // A code left untranslated would have inserted SRV1, and taking the second pair would have
  // inserted B.
  EXPECT_EQ(items(QStringLiteral("idItem IN ('SRV1', 'B')")), 0);
}

struct CasoPrecio {
  // The price as the text the service sends, which is read without passing through a binary
  // fraction in the case itself.
  const char* precio;
  // The bit as sent: "1" exempts the price from tax, "0" taxes it.
  const char* exento;
  const char* esperado;
};

// A taxed price is chosen so that its total with tax falls on two decimals. 8.93 at 0.12 comes to
// 10.0016, rounded to 10.00, and 10.00 / 1.12 gives 8.9286. 10 comes to 11.20 exactly and stays
// 10. An exempt price is just rounded: 8.935 becomes 8.94.
TEST_P(AplicacionRegistros, ElPrecioRecibidoSeEligeEnPuntoFijo) {
  const CasoPrecio casos[] = {{"8.93", "0", "8.9286"}, {"10", "0", "10"}, {"8.935", "1", "8.94"}};
  for (const CasoPrecio& c : casos) {
    SCOPED_TRACE(c.precio);
    // Cleared so that each case inserts its row and does not update the one before.
    sql(QStringLiteral("DELETE FROM Precios"));
    // The price names the service's list LSRV, which this pair turns into DEF; the row is
    // therefore read back under DEF.
    const QString lista = QStringLiteral("<___AliasListaDePrecios><a>LSRV</a><b>DEF</b></___AliasListaDePrecios>");
    // Inventory, item, list, unit and layer code place the row; Precio and Exento are the values
    // under test.
    const QString precio =
        QStringLiteral("<Precios>") + campo(QStringLiteral("Inv"), QStringLiteral("nvarchar"), inventario_) +
        campo(QStringLiteral("idItem"), QStringLiteral("nvarchar"), QStringLiteral("P")) +
        campo(QStringLiteral("idLista"), QStringLiteral("nvarchar"), QStringLiteral("LSRV")) +
        campo(QStringLiteral("idUnidad"), QStringLiteral("nvarchar"), QStringLiteral("DEF")) +
        campo(QStringLiteral("ItemCapaCodigo"), QStringLiteral("nvarchar"), QStringLiteral("DEF")) +
        campo(QStringLiteral("Precio"), QStringLiteral("money"), QString::fromUtf8(c.precio)) +
        campo(QStringLiteral("Exento"), QStringLiteral("bit"), QString::fromUtf8(c.exento)) +
        QStringLiteral("</Precios>");
    // The item and its unit travel in the same answer ahead of the price that refers to them.
    const QString unidad = QStringLiteral("<ItemsUnidades><idItem t=\"nvarchar\">P</idItem>"
                                          "<idUnidad t=\"nvarchar\">DEF</idUnidad></ItemsUnidades>");
    const ResultadoRespuestaVWEB r = aplicar(lista + item(QStringLiteral("P")) + unidad + precio);
    ASSERT_TRUE(r.resultadoTransaccion) << r.actividad.toStdString();
    const QVariant v = valor(QStringLiteral("SELECT Precio FROM Precios WHERE idItem = 'P' AND idLista = 'DEF'"));
    // The largest Monto stands in for a price that is missing or unreadable, so such a case fails.
    EXPECT_EQ(Monto::desdeVariant(v).value_or(Monto::maximo()).toString().toStdString(), c.esperado);
  }
  // The rule itself, on the rate as a fraction.
  const auto redondear = [](const Monto& m) { return m.redondear(2); };
  // Calls the rule without a database: not exempt, rate 0.12 and the two-decimal rounding passed
  // in as a function. It must agree with the first case above, 8.9286.
  EXPECT_EQ(AplicadorRegistrosVWEB::PrecioRecibido(*Monto::leerInvariante(u"8.93"), false,
                                                   *TasaImpuesto::leerInvariante(u"0.12"), redondear)
                .toString(),
            QStringLiteral("8.9286"));
}

// One way for an answer to fail: which record goes wrong and in what manner.
struct CasoFalla {
  // Counts from 1 to 3, the place among the three records where the failing one goes instead of an
  // item.
  int posicion;
  // True for a record whose table is outside the catalogue, false for one whose INSERT the
  // database itself rejects.
  bool tablaDesconocida;
};

// Tries both kinds of failure at the first, middle and last of three records, so rows written
// before the failure and rows due after it are both covered.
TEST_P(AplicacionRegistros, UnaFallaEnCualquierRegistroNoDejaNadaDeLaRespuesta) {
  const QString falla_tabla = QStringLiteral("<Clientes><idCliente t=\"nvarchar\">C</idCliente></Clientes>");
  // Colores is a table the client does write, so this record gets as far as its INSERT, where the
  // trigger set below aborts it.
  const QString falla_guardar = QStringLiteral("<Colores><idColor t=\"nvarchar\">ZZ</idColor></Colores>");
  // The trigger acts on inserts into Colores alone, so it can stay for all six cases without
  // touching the ones that fail by table.
  fallarCambiosDe(QStringLiteral("Colores"), QStringLiteral("INSERT"));
  // Once is enough for the whole loop: if every answer is undone, A is still "vieja" when the next
  // case starts.
  itemA();
  const CasoFalla casos[] = {{1, true}, {2, true}, {3, true}, {1, false}, {2, false}, {3, false}};
  for (const CasoFalla& c : casos) {
    SCOPED_TRACE(testing::Message() << c.posicion << (c.tablaDesconocida ? " tabla" : " guardar"));
    QString predata = QStringLiteral("<___AliasItem><a>S</a><b>F9</b></___AliasItem>");
    // With position 2 the answer holds F1, the failing record and F3. The alias before them names
    // F9, which no record uses and which must not appear either.
    for (int i = 1; i <= 3; ++i) {
      if (i == c.posicion) predata += c.tablaDesconocida ? falla_tabla : falla_guardar;
      else predata += item(QStringLiteral("F%1").arg(i));
    }
    // The update of an existing row goes too.
    predata += item(QStringLiteral("A"), campo(QStringLiteral("Descripcion"), QStringLiteral("nvarchar"),
                                               QStringLiteral("cambiada")));
    const ResultadoRespuestaVWEB r = aplicar(predata);
    EXPECT_FALSE(r.resultadoTransaccion);
    // The pattern covers F1 to F3 and the alias code F9 in one count.
    EXPECT_EQ(items(QStringLiteral("idItem LIKE 'F%'")), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Items WHERE idItem = 'A'")).toString(),
              QStringLiteral("vieja"));
    // One alias, three records and the update of A make 5, the failing record counted too.
    EXPECT_TRUE(r.actividad.contains(QStringLiteral("Precargar datos iniciales (5)"))) << r.actividad.toStdString();
    // The same activity line ends in "...OK" when the step goes well.
    EXPECT_TRUE(r.actividad.contains(QStringLiteral(" ...ERROR")));
  }
}

// Checks the case where no code is left running to undo anything: the station dies with its rows
// written, and the database alone has to discard them.
TEST_P(AplicacionRegistros, UnaEstacionMuertaAMitadDeLaRespuestaNoDejaNada) {
  itemA();
  const QString inventario = inventario_;
  // Type "20" leads to the action registered by the tests, which is what lets the station below
  // put its own stop inside the processing.
  const QByteArray xml = respuestaConDatos(
      QStringLiteral("20"), item(QStringLiteral("K1")) + item(QStringLiteral("K2")) +
                                item(QStringLiteral("A"), campo(QStringLiteral("Descripcion"),
                                                                QStringLiteral("nvarchar"), QStringLiteral("muerta"))));
  EstacionMatable matable;
  // The station registers its own handler for the action. It loads the rows as the fixture's does,
  // but stops before returning, so control never gets back to the processing that would commit.
  ASSERT_TRUE(matable.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
    // Killed with every row written, before the answer's commit.
    ManejadoresRespuestaCliente::Registrar(kAccionCambiosItems, [&](SincronizacionXML& r) {
      qint32 cantidad = 0;
      // Stops only after a load that succeeded, so the kill falls on a transaction that holds all
      // three records.
      if (r.Entorno().PrecargarDatosIniciales(r, true, cantidad, true)) detenerse();
      return false;
    });
    // The result is not looked at, since the station is meant to die inside this call.
    aplicarRespuesta(db, inventario, xml);
  }));
  // Fatal, because the checks below mean nothing unless the station was really stopped and killed.
  ASSERT_TRUE(matable.MatarAlDetenerse());
  EXPECT_EQ(items(QStringLiteral("idItem LIKE 'K%'")), 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Items WHERE idItem = 'A'")).toString(),
            QStringLiteral("vieja"));
  // The same answer applies whole afterwards.
  EXPECT_TRUE(aplicarRespuesta(db_, inventario, xml).resultadoTransaccion);
  // The dead station leaves neither a lock nor a row that hinders a second try: K1 and K2 are
  // inserted as if for the first time.
  EXPECT_EQ(items(QStringLiteral("idItem LIKE 'K%'")), 2);
}

// Sends the same item and user twice, first from a plain http server on port 80 and then from one
// on 443, so the way the answer came is the only difference.
TEST_P(AplicacionRegistros, LosUsuariosSoloLleganEnLineaYSuClaveCifrada) {
  // The password travels in the record as plain text, which is why the channel matters and why it
  // must be changed before it is stored.
  const QString usuario = QStringLiteral("<Usuarios>") +
                          campo(QStringLiteral("idUsuario"), QStringLiteral("nvarchar"), QStringLiteral("U1")) +
                          campo(QStringLiteral("Contrasena"), QStringLiteral("nvarchar"), QStringLiteral("Secreta1")) +
                          QStringLiteral("</Usuarios>");
  // Not over TLS: refused, and the rest of the answer with it.
  const ResultadoRespuestaVWEB fuera = aplicar(item(QStringLiteral("G1")) + usuario, QStringLiteral("781"), false);
  EXPECT_FALSE(fuera.resultadoTransaccion);
  // The activity text has to say why, so that a refusal can be told from any other failure of the
  // answer.
  EXPECT_TRUE(fuera.actividad.contains(QStringLiteral("solo se reciben en línea"))) << fuera.actividad.toStdString();
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM Usuarios WHERE idUsuario = 'U1'")), 0);
  // G1 came before the user in the answer and is a valid record, yet it goes as well.
  EXPECT_EQ(items(QStringLiteral("idItem = 'G1'")), 0);
  // Online: stored as its hash, never as sent.
  const ResultadoRespuestaVWEB enLinea = aplicar(item(QStringLiteral("G1")) + usuario);
  ASSERT_TRUE(enLinea.resultadoTransaccion) << enLinea.actividad.toStdString();
  const QString guardada = valor(QStringLiteral("SELECT Contrasena FROM Usuarios WHERE idUsuario = 'U1'")).toString();
  // Two checks, since a value could differ from what was sent and still not be a hash.
  EXPECT_NE(guardada, QStringLiteral("Secreta1"));
  EXPECT_TRUE(HashClave::EsHash(guardada));
  // The user logs in with the password the service sent.
  EXPECT_EQ(CredencialesUsuario::CompararClave(QStringLiteral("U1"), guardada, QStringLiteral("Secreta1")),
            CredencialesUsuario::Comprobacion::Correcta);
  // A wrong password is tried too; a comparison that accepted anything would pass the check above.
  EXPECT_EQ(CredencialesUsuario::CompararClave(QStringLiteral("U1"), guardada, QStringLiteral("Otra")),
            CredencialesUsuario::Comprobacion::Incorrecta);
  // The item refused along with the user now lands, so it was the channel and not the record that
  // stopped it.
  EXPECT_EQ(items(QStringLiteral("idItem = 'G1'")), 1);
}

// Works through the maintenance that follows the load: how items are classed from their
// components, how components received again replace the old ones, and whose stock is removed.
TEST_P(AplicacionRegistros, ElMantenimientoOrdenaLosArticulosYSoloElInventarioDelPunto) {
  // %1 is the item that holds and %2 the component it holds.
  const QString detalle = QStringLiteral("<ItemCompuestoDetalle><idItem t=\"nvarchar\">%1</idItem>"
                                         "<idRenglon t=\"nvarchar\">%2</idRenglon></ItemCompuestoDetalle>");
  // C holds M, M holds S: M is both composite and component.
  sql(QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('OTRO', 'otro')"));
  // Three items and two component records, the 5 that the maintenance line reports below.
  const ResultadoRespuestaVWEB r =
      aplicar(item(QStringLiteral("C")) + item(QStringLiteral("M")) + item(QStringLiteral("S")) +
              detalle.arg(QStringLiteral("C"), QStringLiteral("M")) +
              detalle.arg(QStringLiteral("M"), QStringLiteral("S")));
  ASSERT_TRUE(r.resultadoTransaccion) << r.actividad.toStdString();
  EXPECT_TRUE(r.actividad.contains(QStringLiteral("Realizar mantenimiento datos iniciales (5) ...OK")))
      << r.actividad.toStdString();
  // C holds another item and is held by none, so it gets type 1 and carries no stock of its own. M
  // is in both roles and gets 0. S only serves as a component and stays in inventory.
  EXPECT_EQ(numero(QStringLiteral("SELECT TipoItem FROM Items WHERE idItem = 'C'")), 1);
  EXPECT_EQ(numero(QStringLiteral("SELECT TipoItem FROM Items WHERE idItem = 'M'")), 0);
  EXPECT_EQ(numero(QStringLiteral("SELECT Inventariar FROM Items WHERE idItem = 'C'")), 0);
  EXPECT_EQ(numero(QStringLiteral("SELECT Inventariar FROM Items WHERE idItem = 'S'")), 1);
  // An item received again loses the components it had; the service sends
  // those it keeps as their own records.
  ASSERT_TRUE(aplicar(item(QStringLiteral("C"))).resultadoTransaccion);
  // C came alone, so its link to M is gone.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ItemCompuestoDetalle WHERE idItem = 'C'")), 0);
  // M was not in that answer, so its own component stays: the removal goes by the items received
  // and not over the whole table.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ItemCompuestoDetalle WHERE idItem = 'M'")), 1);
  ASSERT_TRUE(aplicar(item(QStringLiteral("M")) + detalle.arg(QStringLiteral("M"), QStringLiteral("C")))
                  .resultadoTransaccion);
  // The old link to S is removed and the one that came in the same answer survives, so the
  // clearing must not run after the new components are written.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ItemCompuestoDetalle WHERE idItem = 'M'")), 1);
  // The count above could also be the old row; this one shows that it is the link to C.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ItemCompuestoDetalle WHERE idItem = 'M' AND idRenglon = "
                                  "'C'")),
            1);
  // Stock of an item that carries none goes from the point's inventory only.
  for (const QString& inv : {inventario_, QStringLiteral("OTRO")})
    sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo) VALUES ('%1', "
                       "'DEF', 'C', 'DEF', 'DEF')")
            .arg(inv));
  // A null predata leaves the element out of the answer altogether. The answer still succeeds and
  // the maintenance still runs, which is what removes the stock below.
  ASSERT_TRUE(aplicar(QString()).resultadoTransaccion);
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM Cantidades WHERE idItem = 'C' AND Inv = '") + inventario_ +
                   QStringLiteral("'")),
            0);
  // The row of the other inventory was inserted with the same item, unit and layer, so the
  // inventory is the only thing that saved it.
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM Cantidades WHERE idItem = 'C' AND Inv = 'OTRO'")), 1);
}

// Sends the same item under two answer types; the type decides whether its prices survive.
TEST_P(AplicacionRegistros, UnArticuloRecibidoPierdeSusPreciosSoloCuandoSePide) {
  const QString unidad = QStringLiteral("<ItemsUnidades><idItem t=\"nvarchar\">P</idItem>"
                                        "<idUnidad t=\"nvarchar\">DEF</idUnidad></ItemsUnidades>");
  ASSERT_TRUE(aplicar(item(QStringLiteral("P")) + unidad).resultadoTransaccion);
  // Written straight into the table, so the price belongs to no answer and can go only through the
  // deletion under test.
  sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) VALUES ('%1', "
                     "'DEF', 'P', 'DEF', 'DEF', 5)")
          .arg(inventario_));
  // Type "781" by default: the item is updated and its price of 5 stays.
  ASSERT_TRUE(aplicar(item(QStringLiteral("P"))).resultadoTransaccion);
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM Precios WHERE idItem = 'P'")), 1);
  // Type "20" runs the handler registered in SetUp, and the same record now takes the item's
  // prices with it.
  ASSERT_TRUE(aplicar(item(QStringLiteral("P")), QStringLiteral("20")).resultadoTransaccion);
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM Precios WHERE idItem = 'P'")), 0);
}

// Records with the same elements invite reuse of one prepared statement, but an empty bit drops
// its column from the update. Which columns are written therefore has to be settled for each
// record by its values.
TEST_P(AplicacionRegistros, LosRegistrosDeIgualFormaEscribenCadaUnoSusColumnas) {
  itemA();
  // Activo may be an empty text, which means the column is not written for that record.
  const auto registro = [](const char* codigo, const char* activo, const char* descripcion) {
    return item(QString::fromUtf8(codigo),
                campo(QStringLiteral("Activo"), QStringLiteral("bit"), QString::fromUtf8(activo)) +
                    campo(QStringLiteral("Descripcion"), QStringLiteral("nvarchar"), QString::fromUtf8(descripcion)));
  };
  // The same elements in every record; what each writes follows its values.
  const QString predata = registro("A", "", "uno") + registro("B", "0", "dos") + registro("A", "", "otra") +
                          registro("C", "1", "tres") + registro("B", "", "cuatro") +
                          item(QStringLiteral("D"), campo(QStringLiteral("Descripcion"), QStringLiteral("nvarchar"),
                                                          QStringLiteral("primera")) +
                                                        campo(QStringLiteral("descripcion"), QStringLiteral("nvarchar"),
                                                              QStringLiteral("última")));
  const ResultadoRespuestaVWEB r = aplicar(predata);
  ASSERT_TRUE(r.resultadoTransaccion) << r.actividad.toStdString();
  // What an item should hold once all of its records in the answer have been applied in order.
  struct Esperado {
    const char* codigo;
    qint64 activo;
    const char* descripcion;
  };
  // A gets two records with an empty Activo and keeps the 1 it had, with the later text. B is
  // inserted with 0, and its second record, with the bit empty, changes only the text. C comes
  // between them with an explicit 1. Reusing the columns of the record before would spoil one of
  // these.
  for (const Esperado& e : {Esperado{"A", 1, "otra"}, Esperado{"B", 0, "cuatro"}, Esperado{"C", 1, "tres"}}) {
    SCOPED_TRACE(e.codigo);
    // The end shared by both queries; the codes are fixed letters, so they can go between quotes
    // as they are.
    const QString donde = QStringLiteral(" FROM Items WHERE idItem = '") + QString::fromUtf8(e.codigo) +
                          QLatin1Char('\'');
    EXPECT_EQ(numero(QStringLiteral("SELECT Activo") + donde), e.activo);
    EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion") + donde).toString(), QString::fromUtf8(e.descripcion));
  }
  // A column named twice keeps its last value.
  EXPECT_EQ(valor(QStringLiteral("SELECT Descripcion FROM Items WHERE idItem = 'D'")).toString(),
            QStringLiteral("última"));
}

// A price record may come without its Exento element. Whether it is taxed then depends on the row
// it updates, so the same amount ends up as two different prices.
TEST_P(AplicacionRegistros, UnPrecioSinExencionTomaLaDeSuFila) {
  const QString unidad = QStringLiteral("<ItemsUnidades><idItem t=\"nvarchar\">P</idItem>"
                                        "<idUnidad t=\"nvarchar\">DEF</idUnidad></ItemsUnidades>");
  ASSERT_TRUE(aplicar(item(QStringLiteral("P")) + unidad).resultadoTransaccion);
  // The exemption is stored beforehand on the DEF row, with a price of 5 that the answer must
  // replace.
  sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio, Exento) VALUES "
                     "('%1', 'DEF', 'P', 'DEF', 'DEF', 5, 1)")
          .arg(inventario_));
  // Builds the same price of 8.935 for the list given and leaves Exento out on purpose.
  const auto precio = [&](const char* lista) {
    return QStringLiteral("<Precios>") + campo(QStringLiteral("Inv"), QStringLiteral("nvarchar"), inventario_) +
           campo(QStringLiteral("idItem"), QStringLiteral("nvarchar"), QStringLiteral("P")) +
           campo(QStringLiteral("idLista"), QStringLiteral("nvarchar"), QString::fromUtf8(lista)) +
           campo(QStringLiteral("idUnidad"), QStringLiteral("nvarchar"), QStringLiteral("DEF")) +
           campo(QStringLiteral("ItemCapaCodigo"), QStringLiteral("nvarchar"), QStringLiteral("DEF")) +
           campo(QStringLiteral("Precio"), QStringLiteral("money"), QStringLiteral("8.935")) +
           QStringLiteral("</Precios>");
  };
  // The second list has no price for P yet, so its record inserts a row and finds no exemption to
  // take.
  sql(QStringLiteral("INSERT INTO ListaDePrecios (idLista, Descripcion) VALUES ('L2', 'otra')"));
  // The stored row is exempt: rounded as it is. A new row is taxed.
  const ResultadoRespuestaVWEB r = aplicar(precio("DEF") + precio("L2"));
  ASSERT_TRUE(r.resultadoTransaccion) << r.actividad.toStdString();
  // Falls back to the largest Monto, so a missing row cannot match either expected price.
  const auto leido = [&](const char* lista) {
    return Monto::desdeVariant(valor(QStringLiteral("SELECT Precio FROM Precios WHERE idItem = 'P' AND idLista = '") +
                                     QString::fromUtf8(lista) + QLatin1Char('\'')))
        .value_or(Monto::maximo())
        .toString()
        .toStdString();
  };
  // Exempt by its stored row: 8.935 is simply rounded to two decimals.
  EXPECT_EQ(leido("DEF"), "8.94");
  // Taxed: 8.935 with 0.12 comes to 10.0072, rounded to 10.01, and 10.01 / 1.12 is 8.9375.
  EXPECT_EQ(leido("L2"), "8.9375");
}

// A TEST_P body runs only once its suite is instantiated, so without this line none of the cases
// above would run.
VELMORA_EN_CADA_MOTOR(AplicacionRegistros);

}  // namespace
