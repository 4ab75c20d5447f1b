// The point's activity of one day on each engine: what a day's request
// carries and in which order, only of the client's company, branch and
// inventory; item blocks with their composites (a composite that holds
// itself included), stock mode, the run's shared duplicate memory across
// days, the change rows, and a failing query or connection that posts
// nothing.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include <pugixml.hpp>

#include "PruebaPunto.h"
#include "SolicitudPredataDePrueba.h"
#include "intercambio/PredataActividadPunto.h"

namespace {

// Runs the point's daily activity against rows written by each test and judges it by the posted
// document, parsed back into strings. The fixture writes one shared set of items, and each test
// adds the sales, purchases or changes it needs. enviar then runs a day, registros turns the
// posted document into "Nombre:keys" entries, and de picks those of one name. Lists are compared
// whole, so an extra record, a missing one or a changed order fails alike. Records admitted once
// stay in the client's memory, so a second day sent in the same test depends on the first.
const QDate kDia(2024, 3, 5);

// The records of a request's predata as "Nombre:key values".
QStringList registros(const QByteArray& texto) {
  pugi::xml_document d;
  // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that returns a
  // value; a document that doesn't parse marks the test failed and the walk goes on with what
  // there is.
  EXPECT_TRUE(d.load_buffer(texto.constData(), static_cast<size_t>(texto.size())));
  QStringList r;
  // pugixml gives a null node for a missing child, so a document without predata yields an empty
  // list instead of a crash.
  for (pugi::xml_node e = d.document_element().child("predata").child("Elemento"); e;
       e = e.next_sibling("Elemento")) {
    QStringList claves;
    // Only fields marked EsClave enter the string, in document order: a stock row becomes
    // "CantidadesPto:DEF,DEF,A,DEF,DEF". A record without key fields keeps its name and an empty
    // tail after the colon.
    for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling())
      if (QString::fromUtf8(c.attribute("EsClave").value()) == QLatin1String("true"))
        claves << QString::fromUtf8(c.text().get());
    r << QString::fromUtf8(e.attribute("Nombre").value()) + u':' + claves.join(u',');
  }
  return r;
}

// The records of `r` whose name is `nombre`.
QStringList de(const QStringList& r, const QString& nombre) {
  QStringList x;
  // The name must match whole, so "Items" doesn't pick up "ItemsPto". The tail is everything after
  // the first colon, which keeps a key that itself contains one.
  for (const QString& s : r)
    if (s.section(u':', 0, 0) == nombre) x << s.section(u':', 1);
  return x;
}

// Base state for the tests: items A, K, C and B, stocked in two inventories, and two branches of
// company DEF. The DEF rows these inserts point at aren't written here and must already be in the
// database.
class PredataPunto : public PruebaPunto {
 protected:
  void SetUp() override {
    PruebaPunto::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it is checked
    // again here; without it the inserts would run against a database that may not be ready.
    if (IsSkipped() || HasFatalFailure()) return;
    // A second branch of the company and a second inventory.
    sql(QStringLiteral("INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('OTRO', 'x')"));
    // Goes after the inventory OTRO it points at. S2 shares the company with the client's branch,
    // so only the branch tells their rows apart.
    sql(QStringLiteral("INSERT INTO CompaniasSede (idCompania, idCompaniaSede, Inv) VALUES ('DEF', 'S2', 'OTRO')"));
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('OTRO', 'DEF', 'x')"));
    // The items must exist before the composite and barcode rows that name them.
    for (const char* i : {"A", "K", "C", "B"}) item(QString::fromLatin1(i));
    // K holds A and C; C holds K again.
    sql(QStringLiteral("INSERT INTO ItemCompuestoDetalle (idItem, idRenglon) VALUES ('K', 'A')"));
    sql(QStringLiteral("INSERT INTO ItemCompuestoDetalle (idItem, idRenglon) VALUES ('K', 'C')"));
    sql(QStringLiteral("INSERT INTO ItemCompuestoDetalle (idItem, idRenglon) VALUES ('C', 'K')"));
    // Only A has a barcode, so a 750A in a request shows that A's block was built, even when A was
    // reached through a composite.
    sql(QStringLiteral("INSERT INTO Barcodes (Barcode, idItem, idUnidad) VALUES ('750A', 'A', 'DEF')"));
  }
  // Writes what an item's block draws on: the item, its unit, and a unit row and a stock of 1 per
  // inventory.
  void item(const QString& i) {
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idMarca, idDepartamento) VALUES (?, ?, 'DEF', 'DEF')"),
        {i, i});
    sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad) VALUES (?, 'DEF')"), {i});
    // Stock goes in both inventories on purpose: a query that forgot the inventory would bring an
    // OTRO row next to the DEF one and break the exact lists expected.
    for (const char* inv : {"DEF", "OTRO"}) {
      sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES (?, ?, 'DEF')"),
          {QString::fromLatin1(inv), i});
      sql(QStringLiteral("INSERT INTO Cantidades (Inv, idDeposito, idItem, idUnidad, ItemCapaCodigo, Cantidad) VALUES "
                         "(?, 'DEF', ?, 'DEF', 'DEF', 1)"),
          {QString::fromLatin1(inv), i});
    }
  }
  // A validated sale of one line of `item`; its id.
  qint64 venta(const QString& sede, const QString& item, const QDateTime& validada, const QDateTime& anulada = {}) {
    // The inventory is DEF whatever the branch, so a sale of S2 can be left out only because of
    // its branch. Without a voiding date, Anulado is bound false and FechaAnulacion null.
    sql(QStringLiteral("INSERT INTO Ventas (idCompania, idSedeCompania, Inv, VentaRealizada, FechaValidacion, Anulado, "
                       "FechaAnulacion) VALUES ('DEF', ?, 'DEF', 1, ?, ?, ?)"),
        {sede, validada, anulada.isValid(), anulada.isValid() ? QVariant(anulada) : QVariant()});
    // Taken right after the insert, while the highest id is still that of this sale; the line
    // below needs it to hang from the sale.
    const qint64 id = ultimo(QStringLiteral("SELECT MAX(idVenta) FROM Ventas"));
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Inv, Tipo, Fecha, idItem, "
                       "idDeposito, idUnidad, ItemCapaCodigo, idVenta, Cant) VALUES ('DEF', ?, 'DEF', 2, ?, ?, 'DEF', "
                       "'DEF', 'DEF', ?, 1)"),
        {sede, validada, item, id});
    return id;
  }
  // For a single number such as a MAX. On an empty table MAX still returns one row holding null,
  // so the result is 0 and no failure is raised.
  qint64 ultimo(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next());
    return q.value(0).toLongLong();
  }
  // One day sent with a fresh client unless one is given.
  QStringList enviar(const QDate& dia = kDia) {
    // The object under test is new in each call, but cliente_ belongs to the fixture: its memory
    // and posted documents carry over to the next enviar of the same test. GoogleTest builds a
    // fixture per test, so nothing passes between tests.
    PredataActividadPunto p(punto_, cliente_, QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("DEF"));
    bool hayMas = false;
    QDate fecha;
    EXPECT_TRUE(p.SubirPredataDia(dia, hayMas, fecha));
    // back() on an empty vector is undefined, so a run that posted nothing returns an empty list;
    // otherwise the newest document is the one read.
    if (cliente_.enviados.empty()) return {};
    return registros(cliente_.enviados.back());
  }
  // An hour on kDia moved by whole days: a(10) is 5 March at 10:00, a(10, 1) is 6 March and a(8,
  // -3) is 2 March at 8:00.
  static QDateTime a(int hora, int dias = 0) { return QDateTime(kDia.addDays(dias), QTime(hora, 0)); }

  ClientePredataDePrueba cliente_;
};

TEST_P(PredataPunto, UnDiaSinActividadSeEnviaVacioYElProgresoEnSuOrden) {
  // The scripted answers differ from the initial values of the locals below, so the checks on them
  // prove that the client's reply reaches the caller.
  cliente_.hayMas = true;
  cliente_.hayMasFecha = kDia.addDays(1);
  PredataActividadPunto p(punto_, cliente_, QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("DEF"));
  bool hayMas = false;
  QDate fecha;
  ASSERT_TRUE(p.SubirPredataDia(kDia, hayMas, fecha));
  EXPECT_TRUE(hayMas);
  EXPECT_EQ(fecha, kDia.addDays(1));
  ASSERT_EQ(cliente_.enviados.size(), 1u);
  EXPECT_EQ(registros(cliente_.enviados[0]), QStringList());
  // Compares the whole sequence: the preparing and transmitting events come before the post, and
  // the request's own UC text is added after it. The events write the date as 05/03/2024 and the
  // UC line as 5/3/2024, since they come from two different client methods.
  EXPECT_EQ(cliente_.sucesos, QStringList({"fecha:2024-03-05", "evento:Preparar actividad del día 05/03/2024 para ser enviada",
                                           "evento:Transmitiendo actividad del día 05/03/2024",
                                           "uc:Reportar Predata Dia 5/3/2024 : Enviando Consulta...", "post",
                                           "uc:actividad de la solicitud"}));
}

TEST_P(PredataPunto, SinConexionOConUnaConsultaFallidaNoSeEnviaNada) {
  // The order of the cases matters: the dropped table isn't restored, so the connection case must
  // run first, on a whole schema.
  const struct {
    const char* caso;
    bool conexion;
    const char* romper;
    QStringList finDeSucesos;
  } casos[] = {
      {"sin conexión", false, nullptr,
       {"uc:Reportar Predata Dia 5/3/2024 : Error al esperar conexion a Internet", "uc:actividad de la solicitud"}},
      {"una tabla que falta", true, "DROP TABLE MovimientoInventario_Patrones_A",
       {"evento:Preparar actividad del día 05/03/2024 para ser enviada"}},
  };
  // Gives the day a movement line, the kind of row that those of the dropped table refer to.
  venta(QStringLiteral("DEF"), QStringLiteral("A"), a(10));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Replaces events, documents and memory at once, so the second case starts clean and doesn't
    // find its records already admitted by the first. It's done before p takes its reference to
    // the client.
    cliente_ = ClientePredataDePrueba();
    cliente_.conexion = c.conexion;
    if (c.romper) sql(QString::fromLatin1(c.romper));
    PredataActividadPunto p(punto_, cliente_, QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("DEF"));
    bool hayMas = false;
    QDate fecha;
    EXPECT_FALSE(p.SubirPredataDia(kDia, hayMas, fecha));
    EXPECT_TRUE(cliente_.enviados.empty());
    // Compares just the last events, as many as the case lists. For the missing table that is one,
    // so the preparing event must be the final one, with no transmitting event or post after it.
    EXPECT_EQ(cliente_.sucesos.mid(cliente_.sucesos.size() - c.finDeSucesos.size()), c.finDeSucesos);
  }
}

TEST_P(PredataPunto, SoloLaActividadDeLaCompaniaSedeEInventarioDelCliente) {
  // The own sale is of A, while the other branch's and the next day's are of B, so a sale that
  // slipped in would also show up as an extra B in ItemsPto.
  const qint64 propia = venta(QStringLiteral("DEF"), QStringLiteral("A"), a(10));
  const qint64 ajena = venta(QStringLiteral("S2"), QStringLiteral("B"), a(11));
  venta(QStringLiteral("DEF"), QStringLiteral("B"), a(10, 1));  // the next day
  for (const char* s : {"DEF", "S2"}) {
    const QString sede = QString::fromLatin1(s);
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, idCompania, idSedeCompania, Fecha, Numero) VALUES (?, 'DEF', "
                       "?, ?, ?)"),
        {sede == QLatin1String("DEF") ? propia : ajena, sede, a(10), sede == QLatin1String("DEF") ? 1 : 2});
    sql(QStringLiteral("INSERT INTO AjusteInventario (idCompania, idSedeCompania, Inv, AjusteRealizado, Fecha) VALUES "
                       "('DEF', ?, 'DEF', 1, ?)"),
        {sede, a(9)});
    sql(QStringLiteral("INSERT INTO Compras (idCompania, idSedeCompania, FechaCreacion) VALUES ('DEF', ?, ?)"),
        {sede, a(12)});
  }
  // The loop writes DEF before S2, so the highest id belongs to the other branch and the client's
  // row is the one just below it; the expectations use that id minus one. Swapping the loop's
  // order would swap the two.
  const qint64 ajusteAjeno = ultimo(QStringLiteral("SELECT MAX(idAjuste) FROM AjusteInventario"));
  const qint64 compraAjena = ultimo(QStringLiteral("SELECT MAX(idCompra) FROM Compras"));
  const QStringList r = enviar();
  const struct {
    const char* nombre;
    QStringList claves;
  } esperados[] = {
      {"VentasPto", {QString::number(propia)}},
      // The day's documents go with each of the two sale variants; their
      // identity key admits them both times.
      {"DocumentosPto", {QStringLiteral("1"), QStringLiteral("1")}},
      {"AjusteInventarioPto", {QString::number(ajusteAjeno - 1)}},
      {"ComprasPto", {QString::number(compraAjena - 1)}},
      {"ItemsPto", {QStringLiteral("A")}},
      // The warehouse and stock rows of the client's inventory only.
      {"DepositosPto", {QStringLiteral("DEF,DEF")}},
      {"CantidadesPto", {QStringLiteral("DEF,DEF,A,DEF,DEF")}},
  };
  for (const auto& e : esperados) EXPECT_EQ(de(r, QString::fromLatin1(e.nombre)), e.claves) << e.nombre;
}

TEST_P(PredataPunto, ElBloqueDeUnCompuestoQueSeContieneASiMismo) {
  // Only K is sold; A and C can reach the request solely as its components.
  venta(QStringLiteral("DEF"), QStringLiteral("K"), a(10));
  // Writes one price of K per existing price list, so the checks on prices and lists below need
  // ListaDePrecios to hold at least one row.
  sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) SELECT 'DEF', "
                     "idLista, 'K', 'DEF', 'DEF', 5 FROM ListaDePrecios"));
  const QStringList r = enviar();
  // Each item's block once, K's components after its own rows and before
  // its composite rows; C's component K is not expanded again.
  EXPECT_EQ(de(r, QStringLiteral("ItemsPto")), QStringList({"K", "A", "C"}));
  // Composite rows are written once the components are done, so the inner item finishes first: K
  // opens, A and C follow, C writes "C,K", and only then does K write "K,A" and "K,C".
  EXPECT_EQ(de(r, QStringLiteral("ItemCompuestoDetallePto")), QStringList({"C,K", "K,A", "K,C"}));
  const int itemK = r.indexOf(QStringLiteral("ItemsPto:K"));
  const int itemA = r.indexOf(QStringLiteral("ItemsPto:A"));
  // K's stock row stands for its own rows: it must come before A's block opens, not after the
  // components.
  EXPECT_LT(r.indexOf(QStringLiteral("CantidadesPto:DEF,DEF,K,DEF,DEF")), itemA);
  EXPECT_LT(itemK, itemA);
  EXPECT_LT(r.indexOf(QStringLiteral("ItemCompuestoDetallePto:C,K")), r.indexOf(QStringLiteral("ItemCompuestoDetallePto:K,A")));
  EXPECT_EQ(de(r, QStringLiteral("BarcodesPto")), QStringList({"750A"}));
  EXPECT_FALSE(de(r, QStringLiteral("PreciosPto")).isEmpty());
  EXPECT_FALSE(de(r, QStringLiteral("ListaDePreciosPto")).isEmpty());
  // The three items share the unit DEF, and the memory lets its record through once.
  EXPECT_EQ(de(r, QStringLiteral("Unidades")), QStringList({"DEF"})) << "units carry no suffix";
}

// A request whose memory never holds an item (as a lot's own request may
// start): the chain K, C, K still ends, each item expanded once along it.
class SolicitudSinMemoriaDeItems : public SolicitudPredataDePrueba {
 public:
  using SolicitudPredataDePrueba::SolicitudPredataDePrueba;
  // Says of every item that it is not yet admitted, so this answer can't stop the expansion.
  // Records still pass through the inherited XMLAgregarRegistro, which drops repeats; what the
  // test proves is that the recursion ends.
  bool VerificarElementoDuplicadoOK(const QString&, const QString&) override { return true; }
};

TEST_P(PredataPunto, UnaCadenaDeCompuestosTerminaAunqueLaMemoriaNoRecuerdeItems) {
  PredataActividadPunto p(punto_, cliente_, QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("DEF"));
  SolicitudSinMemoriaDeItems s(cliente_, cliente_.memoria, kDia);
  // Calls the item block directly, outside a day's run, so no sale is needed. The records arrive
  // here as "Items", without the Pto ending they carry in a day's request.
  EXPECT_TRUE(p.AgregarInformacionItem(s, QStringLiteral("K"), QStringLiteral("DEF"), QStringLiteral("existencias"),
                                       QString()));
  bool hayMas = false;
  QDate f;
  s.ProcesarConsulta(hayMas, f);
  EXPECT_EQ(de(registros(cliente_.enviados.back()), QStringLiteral("Items")), QStringList({"K", "A", "C"}));
}

TEST_P(PredataPunto, EnModoExistenciasNoVanCodigosNiListasNiPrecios) {
  // A gets prices, and has its barcode from SetUp, so their absence in stock mode comes from the
  // mode and not from a lack of rows.
  sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) SELECT 'DEF', "
                     "idLista, 'A', 'DEF', 'DEF', 5 FROM ListaDePrecios"));
  const struct {
    const char* opcion;
    bool conPrecios;
  } casos[] = {{"existencias", false}, {"", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.opcion);
    // A client per case: with a shared memory the first case would have admitted A and its stock,
    // and the second would find them dropped as repeats. The request refers to the client, so it
    // is declared after it and destroyed first.
    ClientePredataDePrueba cliente;
    PredataActividadPunto p(punto_, cliente, QStringLiteral("DEF"), QStringLiteral("DEF"), QStringLiteral("DEF"));
    auto s = cliente.NuevaSolicitudPredata(kDia);
    ASSERT_TRUE(p.AgregarInformacionItem(*s, QStringLiteral("A"), QStringLiteral("DEF"), QString::fromLatin1(c.opcion),
                                         QString()));
    bool hayMas = false;
    QDate f;
    s->ProcesarConsulta(hayMas, f);
    const QStringList r = registros(cliente.enviados.back());
    EXPECT_EQ(de(r, QStringLiteral("Items")), QStringList({"A"}));
    // Each of the three must be missing exactly when conPrecios is false; the stock row checked
    // after them travels in both modes.
    for (const char* t : {"Barcodes", "ListaDePrecios", "Precios"})
      EXPECT_EQ(de(r, QString::fromLatin1(t)).isEmpty(), !c.conPrecios) << t;
    EXPECT_EQ(de(r, QStringLiteral("Cantidades")), QStringList({"DEF,DEF,A,DEF,DEF"}));
  }
}

TEST_P(PredataPunto, UnItemVendidoEnDosDiasViajaSoloConElPrimero) {
  venta(QStringLiteral("DEF"), QStringLiteral("A"), a(10));
  venta(QStringLiteral("DEF"), QStringLiteral("A"), a(10, 1));
  // Sending the first day leaves A in the memory of cliente_, which the second call shares; the
  // order of the two calls is what the test rests on.
  EXPECT_EQ(de(enviar(kDia), QStringLiteral("ItemsPto")), QStringList({"A"}));
  const QStringList segundo = enviar(kDia.addDays(1));
  EXPECT_TRUE(de(segundo, QStringLiteral("ItemsPto")).isEmpty());
  // The sale still travels: a record with TieneAutoIncremento is accepted before the memory is
  // consulted.
  EXPECT_EQ(de(segundo, QStringLiteral("VentasPto")).size(), 1);
}

TEST_P(PredataPunto, UnaVentaAnuladaElMismoDiaViajaEnLasDosVariantes) {
  // Validated at 10:00 and voided at 15:00 of the same day, so one sale qualifies twice and its id
  // is expected two times.
  const qint64 v = venta(QStringLiteral("DEF"), QStringLiteral("A"), a(10), a(15));
  const QStringList r = enviar();
  // The sale's record has an identity key: both variants carry it.
  EXPECT_EQ(de(r, QStringLiteral("VentasPto")), QStringList({QString::number(v), QString::number(v)}));
}

TEST_P(PredataPunto, LosCambiosDelDiaYLosItemsQueTocan) {
  // Both purchases date from 2 March, so they aren't activity of the day sent; only the change
  // rows below refer to them.
  sql(QStringLiteral("INSERT INTO Compras (idCompania, idSedeCompania, FechaCreacion) VALUES ('DEF', 'DEF', ?)"),
      {a(8, -3)});
  const qint64 compraPropia = ultimo(QStringLiteral("SELECT MAX(idCompra) FROM Compras"));
  sql(QStringLiteral("INSERT INTO Compras (idCompania, idSedeCompania, FechaCreacion) VALUES ('DEF', 'S2', ?)"),
      {a(8, -3)});
  const qint64 compraAjena = ultimo(QStringLiteral("SELECT MAX(idCompra) FROM Compras"));
  // B is the trap for items: a table name in lower case, an operation 1 and a change of the next
  // day all name it, and none may bring its block. Of the two purchases, only the change of the
  // client's branch travels.
  const struct {
    const char* tabla;
    int operacion;
    QVariant clave1String;
    QVariant clave1Int;
    int dias;
    bool viaja;
  } cambios[] = {
      {"Items", 3, QStringLiteral("K"), QVariant(), 0, true},
      {"items", 0, QStringLiteral("B"), QVariant(), 0, true},
      {"Items", 1, QStringLiteral("B"), QVariant(), 0, true},
      {"Items", 0, QStringLiteral("B"), QVariant(), 1, false},
      {"Compras", 1, QVariant(), compraPropia, 0, true},
      {"Compras", 1, QVariant(), compraAjena, 0, false},
      {"Proveedores", 0, QStringLiteral("P1"), QVariant(), 0, true},
  };
  QStringList esperados;
  for (const auto& c : cambios) {
    sql(QStringLiteral("INSERT INTO CambiosDB (Fecha, Operacion, Tabla, Clave1String, Clave1Int) VALUES (?, ?, ?, ?, "
                       "?)"),
        {a(9, c.dias), c.operacion, QString::fromLatin1(c.tabla), c.clave1String, c.clave1Int});
    // Collects the ids in insertion order, so the comparison also fixes the order of the change
    // rows. Five of the seven travel; the next day's and the other branch's don't.
    if (c.viaja) esperados << QString::number(ultimo(QStringLiteral("SELECT MAX(idCambio) FROM CambiosDB")));
  }
  const QStringList r = enviar();
  EXPECT_EQ(de(r, QStringLiteral("CambiosDBPto")), esperados);
  // Only the exact "Items" of an added or changed record brings a block:
  // K's, with its components.
  EXPECT_EQ(de(r, QStringLiteral("ItemsPto")), QStringList({"K", "A", "C"}));
}

// A record's options as "name|attributes", the first of each name.
QStringList opciones(const QByteArray& texto) {
  pugi::xml_document d;
  EXPECT_TRUE(d.load_buffer(texto.constData(), static_cast<size_t>(texto.size())));
  QStringList r, vistos;
  for (pugi::xml_node e = d.document_element().child("predata").child("Elemento"); e;
       e = e.next_sibling("Elemento")) {
    const QString nombre = QString::fromUtf8(e.attribute("Nombre").value());
    // Keeps the first record of each name, so the result also tells the order in which the kinds
    // of record first appear.
    if (vistos.contains(nombre)) continue;
    vistos << nombre;
    QStringList a;
    // The attributes are read in this fixed order and only if present, so the text doesn't depend
    // on their order in the document. A record without options ends in a bare "|".
    for (const char* x : {"TablaHija", "IgnorarError", "SkipClavePunto", "ForzarCampoInstanciaDB"})
      if (e.attribute(x)) a << QString::fromLatin1(x) + u'=' + QString::fromUtf8(e.attribute(x).value());
    r << nombre + u'|' + a.join(u',');
  }
  return r;
}

TEST_P(PredataPunto, LosDocumentosDeMercanciaYSusRenglonesEnSuOrdenYConSusOpciones) {
  sql(QStringLiteral("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P1', 'x')"));
  sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion) VALUES ('DEF', 'D2', 'x')"));
  // Creates a document with one line of A and returns the id of the line, not of the document. The
  // first letter of clave is a mark and the rest the key column: "IidIngreso" gives idIngreso.
  // With T the supplier's column and value are both left out, so the two lists of the insert stay
  // equal in length.
  const auto documento = [&](const char* tabla, const char* clave) {
    sql(QStringLiteral("INSERT INTO %1 (idCompania, idSedeCompania, Inv, MovimientoRealizado, FechaValidacion%2) "
                       "VALUES ('DEF', 'DEF', 'DEF', 1, ?%3)")
            .arg(QString::fromLatin1(tabla), QString::fromLatin1(clave[0] == 'T' ? "" : ", idProveedor"),
                 QString::fromLatin1(clave[0] == 'T' ? "" : ", 'P1'")),
        {a(10)});
    const qint64 id = ultimo(QStringLiteral("SELECT MAX(%1) FROM %2").arg(QString::fromLatin1(clave + 1),
                                                                         QString::fromLatin1(tabla)));
    // The previous warehouse D2 appears nowhere else in the day, so it reaches DepositosPto
    // through these lines.
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Inv, Tipo, Fecha, idItem, "
                       "idDeposito, idDepositoAnterior, idUnidad, ItemCapaCodigo, %1, Cant, idLista, CategoriaRenglon) "
                       "VALUES ('DEF', 'DEF', 'DEF', 4, ?, 'A', 'DEF', 'D2', 'DEF', 'DEF', ?, 1, NULL, 'DEF')")
            .arg(QString::fromLatin1(clave + 1)),
        {a(10), id});
    return ultimo(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A"));
  };
  const qint64 entrada = documento("IngresoMercancia", "IidIngreso");
  documento("EgresoMercancia", "EidEgreso");
  documento("TrasladoMercancia", "TidTraslado");
  // The entry's line carries a serial of a cycle that a line of another day
  // shares, a pattern row and a component.
  sql(QStringLiteral("INSERT INTO CiclosSeriales (Inv, idItem, Serial) VALUES ('DEF', 'A', 'S1')"));
  const qint64 ciclo = ultimo(QStringLiteral("SELECT MAX(idCiclo) FROM CiclosSeriales"));
  // Sold two days earlier, so this line isn't part of the day; its serial row can travel only
  // through the serial it shares with the entry's line.
  venta(QStringLiteral("DEF"), QStringLiteral("A"), a(10, -2));
  const qint64 otra = ultimo(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A"));
  sql(QStringLiteral("UPDATE Items SET Color = 'FFFFFF' WHERE idItem = 'A'"));
  for (const qint64 l : {entrada, otra})
    sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (Inv, idMovimientoInventario, Serial, idCiclo, "
                       "idItemCompuesto) VALUES ('DEF', ?, 'S1', ?, '')"),
        {l, ciclo});
  sql(QStringLiteral("INSERT INTO MovimientoInventario_Patrones_A (idMovimientoInventario, TipoCantidad) VALUES (?, 1)"),
      {entrada});
  // B is neither sold nor moved by a line of its own; its presence in ItemsPto comes from this
  // component row.
  sql(QStringLiteral("INSERT INTO MovimientoInventario_CompuestoDetalle_A (idMovimientoInventario, idItem, idUnidad, "
                     "ItemCapaCodigo) VALUES (?, 'B', 'DEF', 'DEF')"),
      {entrada});
  const QStringList r = enviar();
  EXPECT_EQ(de(r, QStringLiteral("ProveedoresPto")), QStringList({"P1"})) << "the exit's supplier is a repeat";
  EXPECT_EQ(de(r, QStringLiteral("DepositosPto")), QStringList({"DEF,DEF", "DEF,D2"}));
  // One row for the entry's line plus two for the serial, the entry's again and the earlier
  // sale's. The repeat survives because a record with ForzarCampoInstanciaDB is accepted without
  // being noted in the memory.
  EXPECT_EQ(de(r, QStringLiteral("MovimientoInventario_Seriales_APto")).size(), 3)
      << "the line's serial, then every line's row of that serial";
  EXPECT_EQ(de(r, QStringLiteral("ItemsPto")), QStringList({"A", "B"}));
  // Fixes order as well as options: the entry and exit headers come before the first line, A's
  // block precedes the line that needs it, and the transfer's header comes after the lines'
  // details.
  EXPECT_EQ(opciones(cliente_.enviados.back()),
            QStringList({"ProveedoresPto|", "IngresoMercanciaPto|TablaHija=MovimientoInventario_APto",
                         "EgresoMercanciaPto|TablaHija=MovimientoInventario_APto", "DepositosPto|",
                         "CategoriasRenglonesPto|", "ColoresPto|", "ClasesDepartamentosPto|", "DepartamentosPto|",
                         "MarcasPto|", "ItemsPto|", "Unidades|SkipClavePunto=true", "ItemsUnidadesPto|",
                         "ItemsUnidadesInvPto|", "BarcodesPto|", "CantidadesPto|",
                         "MovimientoInventario_APto|ForzarCampoInstanciaDB=true",
                         "MovimientoInventario_Seriales_APto|ForzarCampoInstanciaDB=true",
                         "CiclosSerialesPto|IgnorarError=true,ForzarCampoInstanciaDB=true",
                         "MovimientoInventario_Patrones_APto|ForzarCampoInstanciaDB=true",
                         "MovimientoInventario_CompuestoDetalle_APto|ForzarCampoInstanciaDB=true",
                         "TrasladoMercanciaPto|TablaHija=MovimientoInventario_APto"}));
}

// The cases above take their engine as a parameter, so they run only once the suite is
// instantiated with values for it.
VELMORA_EN_CADA_MOTOR(PredataPunto);

}  // namespace
