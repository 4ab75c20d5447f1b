// Opposite lines, exchanges of goods and new lots posted on each engine:
// the raw materials of a composite line leave (or come back) as a second
// document of the same transaction, an exchange posts an entry and its
// exit at once, a new lot is made with its expiry inside the posting, and
// a lot another station made meanwhile turns the whole posting away. A
// failure at any step, or a station killed in the middle, leaves nothing.
#include <gtest/gtest.h>

#include <barrier>

#include "../mercancia/PruebaMercanciaDB.h"
#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "ServiciosCambioMercancia.h"
#include "ServiciosCompania.h"
#include "lineas/clsRenglonFactura.h"
#include "mercancia/CambioMercanciaInventario.h"
#include "mercancia/ui/RegistroFichasMercancia.h"
#include "precios/CambioMercanciaVenta.h"
#include "mercancia/ConsultasOpuestosMercanciaDB.h"
#include "mercancia/PosteoOpuestosYCapas.h"

namespace {

// Security that grants what it is told and keeps a fixed clock.
class SeguridadCambio : public SeguridadAnotada {
 public:
  // When false, the check fails without writing to the error string, so a refused right reaches
  // the caller with an empty error.
  bool permitir = true;
  // Each right asked for, in order, so a test can see both that the check was made and how many
  // times.
  QList<qint32> pedidos;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    pedidos << permiso;
    return permitir;
  }
  // An hour and a quarter later than the 8:00 that encabezado() writes, so a stored date shows
  // whether it came from this clock or from the document's header.
  QDateTime FechaHoraServidor(bool) override { return QDateTime(QDate(2026, 3, 14), QTime(9, 15)); }
};

// The components of a stored document: those of KMP are raw materials.
class ConsultasConMateriaPrima : public ConsultasMercanciaDB {
 public:
  using ConsultasMercanciaDB::ConsultasMercanciaDB;
  // Reads the real components and then sets the raw material mark from the parent item alone,
  // replacing whatever mark was read. Both components of KMP are therefore raw materials, and
  // those of other kits are not.
  QList<ComponenteMercancia> Componentes(const QString& idItem) override {
    QList<ComponenteMercancia> r = ConsultasMercanciaDB::Componentes(idItem);
    for (ComponenteMercancia& c : r) c.EsMP = idItem == QLatin1String("KMP");
    return r;
  }
};

// Stock and lots shared by the tests below. The raw materials are in MP, the warehouse marked for
// them, with 10 of MP1 in lot L7 and 20 of MP2; the goods that are sold or received move in
// PRINCIPAL. The expected figures in the tests are worked out from these amounts, so a change here
// moves them.
class OpuestosPosteo : public PruebaMercanciaDB {
 protected:
  void SetUp() override {
    PruebaMercanciaDB::SetUp();
    // The base set-up may skip an engine or fail to prepare it; going on would run SQL on a
    // database that is not ready.
    if (IsSkipped() || HasFatalFailure()) return;
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    sql(QStringLiteral("INSERT INTO Depositos (Inv, idDeposito, Descripcion, Tipo, EsDepositoMP) VALUES ('DEF', "
                       "'MP', 'MATERIA PRIMA', 0, 1), ('DEF', 'PRINCIPAL', 'PRINCIPAL', 0, 0)"));
    // S is the one item of the four that requires serials.
    for (const char* i : {"MP1", "MP2", "C", "S"}) {
      item(QString::fromLatin1(i), 0, QLatin1String(i) == QLatin1String("S"));
      unidad(QString::fromLatin1(i), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    }
    item(QStringLiteral("KMP"), 1);
    unidad(QStringLiteral("KMP"), QStringLiteral("UND"), true, QStringLiteral("DEF"));
    // One KMP takes 0.5 of MP1 and 2 of MP2, so three of them take 1.5 and 6.
    sql(QStringLiteral("INSERT INTO ItemCompuestoDetalle (idItem, idRenglon, Cant) VALUES ('KMP', 'MP1', 0.5), "
                       "('KMP', 'MP2', 2)"));
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInv (Inv, idItem, idUnidad) VALUES ('DEF', 'A', 'UND'), ('DEF', "
                       "'B', 'UND')"));
    // L7 is the newer lot by date but is inserted before L6, so a look-up that took the last row
    // written would choose wrongly. The costs differ too: 4 against 3.
    capa("MP1", "L7", "4", "2026-01-01");
    capa("MP1", "L6", "3", "2025-06-01");
    capa("MP2", "DEF", "1.25", "2026-01-01");
    capa("A", "DEF", "6", "2026-02-01");
    capa("C", "DEF", "5", "2025-01-01");
    // The newest lot of C costs 6.5 and the older one 5, so the cost posted by an exchange tells
    // which lot was used.
    capa("C", "L2", "6.5", "2026-01-10");
    capa("B", "VIEJO", "2", "2025-01-01");
    existencia(QStringLiteral("DEF"), QStringLiteral("MP"), QStringLiteral("MP1"), QStringLiteral("UND"),
               QStringLiteral("10"), QStringLiteral("L7"));
    existencia(QStringLiteral("DEF"), QStringLiteral("MP"), QStringLiteral("MP2"), QStringLiteral("UND"),
               QStringLiteral("20"));
    // Some raw material by the kits too: a posting that moves a kit's own
    // components with it finds them there.
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("MP1"), QStringLiteral("UND"),
               QStringLiteral("10"));
    existencia(QStringLiteral("DEF"), QStringLiteral("PRINCIPAL"), QStringLiteral("MP2"), QStringLiteral("UND"),
               QStringLiteral("10"));
  }
  // Writes a lot row straight into the table, without a posting. Tests also use it as the other
  // station that makes a lot first.
  void capa(const char* item, const char* lote, const char* costo, const char* fecha) {
    sql(QStringLiteral("INSERT INTO ItemsUnidadesInvCapas (Inv, idItem, idUnidad, ItemCapaCodigo, CostoActual, "
                       "CapaFecha) VALUES ('DEF', '%1', 'UND', '%2', %3, '%4 00:00:00')")
            .arg(QString::fromLatin1(item), QString::fromLatin1(lote), QString::fromLatin1(costo),
                 QString::fromLatin1(fecha)));
  }

  // The look-ups run on the connection given, not on db_, because tests with other stations call
  // this with the connection of each station. No tax engine is passed: these tests look at stock
  // and cost.
  std::unique_ptr<clsRenglonESInventario> coleccion(clsDB& db) {
    auto c = std::make_unique<clsRenglonESInventario>(nullptr, std::make_shared<ConsultasConMateriaPrima>(db, "DEF"),
                                                      QStringLiteral("DEF"));
    c->EstablecerConsultasOpuestos(std::make_shared<ConsultasOpuestosMercanciaDB>(db));
    return c;
  }
  // The kind defaults to 1; the reversal test passes 0. The date is the one a new lot receives as
  // its CapaFecha.
  static DocumentoEntradaSalida encabezado(bool entrada, qint32 tipo = 1) {
    DocumentoEntradaSalida e;
    e.EsEntrada = entrada;
    e.TipoEntrada = tipo;
    e.idProveedor = QStringLiteral("P01");
    e.FechaDoc = QDateTime(QDate(2026, 3, 14), QTime(8, 0));
    return e;
  }
  // Runs a save in the order it needs: review the lines, build the document with its opposite
  // lines, then post it together with the new lots. antesDe is called with the name of each step
  // before it runs; returning false makes the posting fail there.
  static bool postearEn(clsDB& db, clsRenglonESInventario& c, DocumentoEntradaSalida e, QString& error,
                        std::function<bool(const QString&)> antesDe = {}) {
    // A refusal by the review gets a text of its own, so a failing test shows whether the posting
    // was ever reached.
    if (!c.RevisarAntesDePostear(e.EsEntrada, QStringLiteral("DEF"))) {
      error = QStringLiteral("refused before posting");
      return false;
    }
    DocumentoEntradaSalida d = c.DocumentoConOpuestos(e);
    PosteoEntradaSalida posteo(entorno(std::move(antesDe)));
    QString numero;
    return c.ValidarConCapasNuevas(d, posteo, nullptr, db, numero, error);
  }
  // Exchanges the given quantity of C, which comes back, for the same quantity of A, which goes
  // out, both in PRINCIPAL. No header is passed: the collection makes both documents itself.
  bool cambiar(clsDB& db, clsRenglonESInventario& c, const char* cant, QString& error,
               std::function<bool(const QString&)> antesDe = {}) {
    PosteoEntradaSalida posteo(entorno(std::move(antesDe)));
    return c.CambiarMercanciaMismoPrecio(QStringLiteral("C"), QStringLiteral("UND"), QStringLiteral("PRINCIPAL"),
                                         QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("PRINCIPAL"),
                                         Mp(cant), nullptr, db, posteo, error);
  }
  // Stock of one row. Without a lot it reads DEF, so goods kept in another lot, such as L7 or L2,
  // must name it.
  double en(const char* deposito, const char* item, const char* capa = "DEF") {
    return valor(QStringLiteral("SELECT Cantidad FROM Cantidades WHERE Inv = 'DEF' AND idDeposito = '%1' AND "
                                "idItem = '%2' AND ItemCapaCodigo = '%3'")
                     .arg(QString::fromLatin1(deposito), QString::fromLatin1(item), QString::fromLatin1(capa)))
        .toDouble();
  }
  // Everything a posting writes.
  QString foto() {
    QStringList r;
    QSqlQuery q(db());
    // Sorted, so two snapshots of the same stock give the same text whatever order the engine
    // would return the rows in.
    q.exec(QStringLiteral("SELECT idDeposito, idItem, ItemCapaCodigo, Cantidad FROM Cantidades ORDER BY idDeposito, "
                          "idItem, ItemCapaCodigo"));
    while (q.next())
      r << q.value(0).toString() + u'/' + q.value(1).toString() + u'/' + q.value(2).toString() + u'=' +
               QString::number(q.value(3).toDouble());
    // These tables are compared by their number of rows, while stock is compared by quantity. A
    // posting that is undone must bring back both.
    for (const char* t : {"IngresoMercancia", "EgresoMercancia", "MovimientoInventario_A", "ItemsUnidadesInvCapas"})
      r << QString::fromLatin1(t) + u'=' + QString::number(cuantos(QString::fromLatin1(t)));
    return r.join(u' ');
  }

  // SetUp lends its address as the security service, so it belongs to the fixture and not to a
  // single test body.
  SeguridadCambio seguridad_;
};

TEST_P(OpuestosPosteo, LasConsultasLeenDepositoLotesYSeriales) {
  ConsultasOpuestosMercanciaDB c(db_);
  EXPECT_EQ(c.DepositoMateriaPrima(QStringLiteral("DEF")), QStringLiteral("MP"));
  // An inventory without a raw material warehouse gives an empty code, not that of another
  // inventory.
  EXPECT_TRUE(c.DepositoMateriaPrima(QStringLiteral("INV2")).isEmpty());
  const auto l = c.CapaMasReciente(QStringLiteral("MP1"), QStringLiteral("UND"), QStringLiteral("DEF"));
  ASSERT_TRUE(l);
  EXPECT_EQ(l->ItemCapaCodigo, QStringLiteral("L7"));
  EXPECT_EQ(l->CostoActual, Mp("4"));
  EXPECT_EQ(l->Descripcion, QStringLiteral("ITEM MP1"));
  // Unit and inventory are both part of the search: MP1 has lots, but none for CJ and none in
  // INV2.
  EXPECT_FALSE(c.CapaMasReciente(QStringLiteral("MP1"), QStringLiteral("CJ"), QStringLiteral("DEF")));
  EXPECT_FALSE(c.CapaMasReciente(QStringLiteral("MP1"), QStringLiteral("UND"), QStringLiteral("INV2")));
  EXPECT_EQ(c.ItemRequiereSeriales(QStringLiteral("S")), std::optional<bool>(true));
  EXPECT_EQ(c.ItemRequiereSeriales(QStringLiteral("A")), std::optional<bool>(false));
  EXPECT_EQ(c.ExisteCapa(QStringLiteral("B"), QStringLiteral("UND"), QStringLiteral("DEF"), QStringLiteral("VIEJO")),
            std::optional<bool>(true));
  EXPECT_EQ(c.ExisteCapa(QStringLiteral("B"), QStringLiteral("UND"), QStringLiteral("DEF"), QStringLiteral("NUEVO")),
            std::optional<bool>(false));
  // A code with a quote is a value, not SQL.
  EXPECT_FALSE(c.CapaMasReciente(QStringLiteral("O'BRIEN"), QStringLiteral("UND"), QStringLiteral("DEF")));
}

TEST_P(OpuestosPosteo, UnaEntradaDeCompuestoSacaSusMateriasPrimas) {
  auto c = coleccion(db_);
  c->AgregarT([] {
    LineaMovimientoInventario l;
    l.idItem = QStringLiteral("KMP");
    l.Cant = Monto(3);
    l.idDeposito = QStringLiteral("PRINCIPAL");
    l.idUnidad = QStringLiteral("UND");
    // The kit's own cost. It has no part in the cost of the raw materials, which is taken from
    // their lots.
    l.CostoUnitario = Monto(20);
    return l;
  }());
  QString error;
  ASSERT_TRUE(postearEn(db_, *c, encabezado(true), error)) << error.toStdString();
  // Three kits take 3 x 0.5 = 1.5 of MP1 and 3 x 2 = 6 of MP2: 10 - 1.5 = 8.5 and 20 - 6 = 14. The
  // 10 of each placed in PRINCIPAL are not the ones used.
  EXPECT_DOUBLE_EQ(en("MP", "MP1", "L7"), 8.5);
  EXPECT_DOUBLE_EQ(en("MP", "MP2"), 14.0);
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia")), 1);
  // The entry keeps the number of its companion exit in idMovProd; this is what ties the two
  // documents together.
  EXPECT_EQ(valor(QStringLiteral("SELECT idMovProd FROM IngresoMercancia")).toInt(),
            valor(QStringLiteral("SELECT idEgreso FROM EgresoMercancia")).toInt());
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 1 AND idDeposito = 'MP'")), 2);
  // 1.5 of MP1 at the 4 of lot L7 is 6. From L6 it would be 4.5. The sign is dropped because an
  // exit's cost is stored as negative.
  EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ABS(CostoTotalNeto) FROM MovimientoInventario_A WHERE idItem = "
                                        "'MP1' AND idDeposito = 'MP'"))
                       .toDouble(),
                   6.0);
  // Posting the same lines again takes them once more, not twice.
  c->AgregarT(c->Renglon(1));
  // The collection ends with one kit line again, though its lines have changed since the first
  // posting. The companion must be built anew and not added to the earlier one: MP1 goes from 8.5
  // to 7, where a doubled companion would leave 5.5, and the exit lines go from 2 to 4.
  c->EliminarItem(2);
  ASSERT_TRUE(postearEn(db_, *c, encabezado(true), error)) << error.toStdString();
  EXPECT_DOUBLE_EQ(en("MP", "MP1", "L7"), 7.0);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 1")), 4);
}

// The raw materials an exit puts back are no purchase, even for an exit of
// entry kind 0 (a reversal).
TEST_P(OpuestosPosteo, LaEntradaDeMateriaPrimaNoEsUnaCompra) {
  auto c = coleccion(db_);
  LineaMovimientoInventario l;
  l.idItem = QStringLiteral("KMP");
  l.Cant = Monto(2);
  l.idDeposito = QStringLiteral("PRINCIPAL");
  l.idUnidad = QStringLiteral("UND");
  l.Entrada = false;
  c->AgregarT(l);
  QString error;
  // Two kits going out return 2 x 0.5 = 1 of MP1 and 2 x 2 = 4 of MP2, giving 11 and 24. The
  // header's kind 0 must not pass to the companion entry, which would otherwise be stored as a
  // purchase.
  ASSERT_TRUE(postearEn(db_, *c, encabezado(false, 0), error)) << error.toStdString();
  EXPECT_DOUBLE_EQ(en("MP", "MP1", "L7"), 11.0);
  EXPECT_DOUBLE_EQ(en("MP", "MP2"), 24.0);
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia WHERE TipoEntrada = 0")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("ComprasInventario")), 0);
}

TEST_P(OpuestosPosteo, ElCambioDeMercanciaPosteaEntradaYSalida) {
  auto c = coleccion(db_);
  QString error;
  ASSERT_TRUE(cambiar(db_, *c, "2", error)) << error.toStdString();
  // Exactly one request, for right 513: the exchange checks it once and asks for nothing else.
  EXPECT_EQ(seguridad_.pedidos, QList<qint32>{513});
  // The returned item goes into its newest lot, at that lot's cost.
  EXPECT_DOUBLE_EQ(en("PRINCIPAL", "C", "L2"), 2.0);
  // A starts with 5 in PRINCIPAL, so an exchange of 2 leaves 3.
  EXPECT_DOUBLE_EQ(en("PRINCIPAL", "A"), 3.0);
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia WHERE idProveedor = 'DEF' AND TipoEntrada = 1")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia")), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT idMovProd FROM IngresoMercancia")).toInt(),
            valor(QStringLiteral("SELECT idEgreso FROM EgresoMercancia")).toInt());
  // Each side is costed from its own newest lot: 2 x 6.5 = 13 for the C that comes in and 2 x 6 =
  // 12 for the A that goes out. Equal prices do not make equal costs.
  EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ABS(CostoTotalNeto) FROM MovimientoInventario_A WHERE Tipo = 0 AND "
                                        "idItem "
                                        "= 'C' AND ItemCapaCodigo = 'L2'"))
                       .toDouble(),
                   13.0);
  EXPECT_DOUBLE_EQ(valor(QStringLiteral("SELECT ABS(CostoTotalNeto) FROM MovimientoInventario_A WHERE Tipo = 1 AND "
                                        "idItem "
                                        "= 'A'"))
                       .toDouble(),
                   12.0);
  // The exchange is dated by the server's clock, here the fixed 9:15 of the security service.
  EXPECT_EQ(valor(QStringLiteral("SELECT FechaDoc FROM IngresoMercancia")).toDateTime(),
            QDateTime(QDate(2026, 3, 14), QTime(9, 15)));
  // The exchange's companion stays while the collection holds it, and goes
  // with the next document.
  EXPECT_TRUE(c->OpuestosFijos());
  // Preparing the opposite lines would normally work them out from the lines held. While they are
  // fixed the call must leave the exchange's own companion, with A in it.
  c->PrepararRenglonesOpuestos(true);
  ASSERT_TRUE(c->TieneRenglonOpuesto());
  EXPECT_EQ(c->RenglonesOpuestos->Linea(1).idItem, QStringLiteral("A"));
  c->Limpiar();
  EXPECT_FALSE(c->OpuestosFijos());
  EXPECT_FALSE(c->TieneRenglonOpuesto());
}

// The point of sale's exchange, through the installed posting.
TEST_P(OpuestosPosteo, ElPuntoDeVentaCambiaPorElInventario) {
  PosteoEntradaSalida posteo(entorno());
  PrestarServicio<ServiciosEntradaSalidaInventario>(&posteo);
  CambioMercanciaInventario::Instalar(QStringLiteral("DEF"));
  QString error;
  // The result is kept and asserted after the services are withdrawn. An assertion that ended the
  // test here would leave the registry pointing at a posting that lives on this stack.
  const bool ok = RegistroServicios::obtener<ServiciosCambioMercancia>()->CambiarMercanciaMismoPrecio(
      {QStringLiteral("C"), QStringLiteral("UND"), QStringLiteral("PRINCIPAL")},
      {QStringLiteral("A"), QStringLiteral("UND"), QStringLiteral("PRINCIPAL")}, Monto(1), nullptr, db_, error);
  RegistroServicios::Retirar<ServiciosCambioMercancia>();
  PrestarServicio<ServiciosEntradaSalidaInventario>(nullptr);
  ASSERT_TRUE(ok) << error.toStdString();
  EXPECT_DOUBLE_EQ(en("PRINCIPAL", "C", "L2"), 1.0);
  EXPECT_DOUBLE_EQ(en("PRINCIPAL", "A"), 4.0);
  EXPECT_EQ(valor(QStringLiteral("SELECT idMovProd FROM IngresoMercancia")).toInt(),
            valor(QStringLiteral("SELECT idEgreso FROM EgresoMercancia")).toInt());
}

// The touch till's exchange of two lines at the same price, with the goods
// documents as the program registers them: the inventory's own exchange
// answers, with its right and each side costed from its newest lot; a
// user without the right changes nothing.
TEST_P(OpuestosPosteo, ElCambioDelPuntoDeVentaEsElDelInventarioRegistrado) {
  // The registered exchange takes its inventory from the company data, so the company must name
  // DEF, where the stock is.
  struct CompaniaDEF : ServiciosCompania {
    typeDatosCompania DatosCompania() const override {
      typeDatosCompania d;
      d.idCompania = d.idCompaniaSede = d.Inv = QStringLiteral("DEF");
      return d;
    }
  } compania;
  PrestarServicio<ServiciosCompania>(&compania);
  PosteoEntradaSalida posteo(entorno());
  PrestarServicio<ServiciosEntradaSalidaInventario>(&posteo);
  RegistroFichasMercancia::Registrar();
  // Confirms which exchange was installed before using it; another implementation could move the
  // same stock without the inventory's right or costs.
  EXPECT_NE(dynamic_cast<CambioMercanciaInventario*>(RegistroServicios::instalado<ServiciosCambioMercancia>().get()),
            nullptr);
  clsRenglonFactura lineas;
  // The order gives the roles: the first line, C, comes back and the second, A, goes out. Both
  // have a quantity of 1 and a price of 20, as an exchange at the same price needs.
  for (const char* item : {"C", "A"}) {
    LineaVenta l;
    l.idItem = QString::fromLatin1(item);
    l.Descripcion = QStringLiteral("ITEM ") + l.idItem;
    l.idUnidad = QStringLiteral("UND");
    l.idDeposito = QStringLiteral("PRINCIPAL");
    l.Cant = Monto(1);
    l.PrecioUnitario = Monto(20);
    l.CalcularTotales();
    bool condensar = false;
    ASSERT_GT(lineas.AgregarLinea(l, condensar), 0);
  }
  const struct {
    const char* caso;
    bool permitir;
    bool hecho;
  } casos[] = {{"without the right", false, false}, {"with it", true, true}};
  // The refused turn runs first on the same lines and must leave the stock alone, so the figures
  // after the loop come from one exchange: C gains 1 in L2 and A goes from 5 to 4.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    seguridad_.permitir = c.permitir;
    seguridad_.pedidos.clear();
    const QString antes = foto();
    mensajes_.limpiar();
    // The till asks before it exchanges; the answer is given again on each turn because the
    // messages were just cleared.
    mensajes_.responder(vb::Yes);
    EXPECT_EQ(CambioMercanciaVenta(lineas, db_).CambiarMercanciaMismoPrecio(nullptr), c.hecho);
    EXPECT_TRUE(seguridad_.pedidos.contains(513));
    if (!c.hecho) {
      EXPECT_EQ(foto(), antes);
    }
  }
  EXPECT_DOUBLE_EQ(en("PRINCIPAL", "C", "L2"), 1.0);
  EXPECT_DOUBLE_EQ(en("PRINCIPAL", "A"), 4.0);
  RegistroServicios::Retirar<ServiciosCambioMercancia>();
  RegistroFichasMercancia::Quitar();
  PrestarServicio<ServiciosEntradaSalidaInventario>(nullptr);
  PrestarServicio<ServiciosCompania>(nullptr);
}

TEST_P(OpuestosPosteo, UnCambioRechazadoNoTocaNada) {
  // An empty mensaje means the error must be empty too, and an empty quitarLote means no lot is
  // removed. The stock case asks for 6 of A when there are 5.
  const struct Caso {
    const char* caso;
    bool permitir;
    const char* cant;
    const char* quitarLote;
    const char* mensaje;
  } casos[] = {
      {"without right 513 (security has said so)", false, "1", "", ""},
      {"a quantity of 0", true, "0", "", "mayor que cero"},
      {"more than there is of what goes out", true, "6", "", "existencia"},
      {"an item without a lot row", true, "1", "C", "no tiene costo registrado"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.caso);
    seguridad_.permitir = k.permitir;
    // The lots are not put back afterwards, so the case that removes them has to stay last.
    if (*k.quitarLote)
      sql(QStringLiteral("DELETE FROM ItemsUnidadesInvCapas WHERE idItem = '%1'")
              .arg(QString::fromLatin1(k.quitarLote)));
    auto c = coleccion(db_);
    // A line of the user's own is already there, to show whether a refused exchange clears the
    // collection before its checks are done.
    c->AgregarT(c->ArmarRenglonDesdeCapa(QStringLiteral("A"), QStringLiteral("UND"), Monto(1), true));
    const QString antes = foto();
    QString error;
    EXPECT_FALSE(cambiar(db_, *c, k.cant, error));
    if (*k.mensaje) {
      EXPECT_TRUE(error.contains(QString::fromLatin1(k.mensaje))) << error.toStdString();
    } else {
      EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    }
    EXPECT_EQ(foto(), antes);
    // Refused before it started: the user's lines are still there.
    if (std::string_view(k.mensaje) != "existencia") {
      EXPECT_EQ(c->Renglones(), 1);
    }
  }
}

TEST_P(OpuestosPosteo, UnCambioQueFallaEnCualquierPasoNoDejaNada) {
  const QString antes = foto();
  // An exchange is an entry with a companion exit, so it goes through every step the posting
  // lists. The snapshot is taken once before the loop, so anything left by one step would also
  // show in the turns after it.
  for (const QString& paso : PosteoEntradaSalida::Pasos()) {
    SCOPED_TRACE(paso.toStdString());
    auto c = coleccion(db_);
    QString error;
    // The hook says no just before the named step, so the steps before it have already run and
    // must be undone.
    EXPECT_FALSE(cambiar(db_, *c, "2", error, [&](const QString& p) { return p != paso; }));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(foto(), antes);
  }
}

TEST_P(OpuestosPosteo, UnaEstacionMuertaAMitadDelCambioNoDejaNada) {
  const QString antes = foto();
  for (const QString& paso : PosteoEntradaSalida::Pasos()) {
    SCOPED_TRACE(paso.toStdString());
    EstacionMatable estacion;
    // The station works on its own connection and stops at the named step with its transaction
    // open. Nothing tells the posting to roll back; the engine has to do it when the station dies.
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      auto c = coleccion(db);
      QString error;
      cambiar(db, *c, "2", error, [&](const QString& p) {
        if (p == paso) detenerse();
        return true;
      });
    }));
    // Also proves that the step was reached: a station that finished or failed earlier would leave
    // nothing to check.
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(foto(), antes);
  }
  // After all those deaths the same exchange must still go through, which it could not if a dead
  // station had kept its locks. A ends at 5 - 2 = 3, the effect of this one alone.
  auto c = coleccion(db_);
  QString error;
  ASSERT_TRUE(cambiar(db_, *c, "2", error)) << error.toStdString();
  EXPECT_DOUBLE_EQ(en("PRINCIPAL", "A"), 3.0);
}

// ---- new lots

LineaMovimientoInventario loteNuevo(const char* lote, QDate vence = QDate(2027, 1, 31)) {
  // Four of B at a cost of 3, in a lot that is named but not stored. B already has the lot VIEJO,
  // so the item itself is known. An invalid date stands for a lot without expiry.
  LineaMovimientoInventario l;
  l.idItem = QStringLiteral("B");
  l.Cant = Monto(4);
  l.idDeposito = QStringLiteral("PRINCIPAL");
  l.idUnidad = QStringLiteral("UND");
  l.CostoUnitario = Monto(3);
  l.ItemCapaCodigo = QString::fromLatin1(lote);
  l.CapaVence = vence;
  return l;
}

TEST_P(OpuestosPosteo, UnLoteNuevoSeGuardaConSuVencimiento) {
  auto c = coleccion(db_);
  c->AgregarT(loteNuevo("N1"));
  // Twice the same new lot: made once.
  c->AgregarT(loteNuevo("N1"));
  QString error;
  ASSERT_TRUE(postearEn(db_, *c, encabezado(true), error)) << error.toStdString();
  EXPECT_DOUBLE_EQ(en("PRINCIPAL", "B", "N1"), 8.0);
  EXPECT_EQ(valor(QStringLiteral("SELECT CapaVence FROM ItemsUnidadesInvCapas WHERE idItem = 'B' AND ItemCapaCodigo "
                                 "= 'N1'"))
                .toDate(),
            QDate(2027, 1, 31));
  // The lot's date is that of the document, 8:00, and not the server's 9:15.
  EXPECT_EQ(valor(QStringLiteral("SELECT CapaFecha FROM ItemsUnidadesInvCapas WHERE idItem = 'B' AND ItemCapaCodigo "
                                 "= 'N1'"))
                .toDateTime(),
            QDateTime(QDate(2026, 3, 14), QTime(8, 0)));
  EXPECT_FALSE(valor(QStringLiteral("SELECT CapaBarcode FROM ItemsUnidadesInvCapas WHERE idItem = 'B' AND "
                                    "ItemCapaCodigo = 'N1'"))
                   .toString()
                   .isEmpty());

  // Received again, the lot is no longer new: refused before posting.
  mensajes_.responder(vb::OK);
  // A second collection, so the refusal comes from what is stored and not from something the first
  // one remembers.
  auto otra = coleccion(db_);
  otra->AgregarT(loteNuevo("N1"));
  EXPECT_FALSE(otra->RevisarAntesDePostear(true, QStringLiteral("DEF")));
  // A perishable lot without expiry too.
  otra->Limpiar();
  // An invalid date on a lot that is not stored yet: the refusal can come from the expiry alone,
  // not from a repeated lot.
  otra->AgregarT(loteNuevo("N2", QDate()));
  EXPECT_FALSE(otra->RevisarAntesDePostear(true, QStringLiteral("DEF")));
}

TEST_P(OpuestosPosteo, UnLoteHechoEntretantoDesdeOtraEstacionDeshaceElPosteo) {
  auto c = coleccion(db_);
  c->AgregarT(loteNuevo("N1"));
  // An ordinary line of a stored lot goes along with the new one, so the test also shows that a
  // line with nothing wrong in it is not posted by itself.
  c->AgregarT(c->ArmarRenglonDesdeCapa(QStringLiteral("C"), QStringLiteral("UND"), Monto(1), true));
  ASSERT_TRUE(c->RevisarAntesDePostear(true, QStringLiteral("DEF")));
  // Written between the review and the posting. The review has already found N1 free, so the
  // posting has to look again by itself.
  capa("B", "N1", "9", "2026-03-01");
  // Taken after the other station's lot was written, because that row must survive when this
  // posting is undone.
  const QString antes = foto();
  DocumentoEntradaSalida d = c->DocumentoConOpuestos(encabezado(true));
  PosteoEntradaSalida posteo(entorno());
  QString numero, error;
  EXPECT_FALSE(c->ValidarConCapasNuevas(d, posteo, nullptr, db_, numero, error));
  EXPECT_TRUE(error.contains(QStringLiteral("N1")) && error.contains(QStringLiteral("otra estación")))
      << error.toStdString();
  EXPECT_EQ(foto(), antes);
  // The document and the number given by the caller stay as they were, so a refused document is
  // not taken for a stored one.
  EXPECT_EQ(d.idDocumento, 0);
  EXPECT_TRUE(numero.isEmpty());
}

TEST_P(OpuestosPosteo, DosEstacionesConElMismoLoteNuevoSoloUnaLoHace) {
  struct Resultado {
    bool ok = false;
    QString error;
  };
  std::barrier juntos(2);
  Resultado r[2];
  // Each station builds its collection on its own connection and writes its own place in r, so the
  // results need no lock.
  EstacionesALaVez(base(), 2, [&](int i, clsDB& otra) {
    auto c = coleccion(otra);
    c->AgregarT(loteNuevo("N1"));
    const bool revisado = c->RevisarAntesDePostear(true, QStringLiteral("DEF"));
    // Both reviews end before either posting begins. Without this wait one station could finish
    // first and the other be refused by its review, and the race inside the posting would not be
    // tried.
    juntos.arrive_and_wait();
    // Checked after the wait and not before it: a station that left early would keep the other one
    // waiting for ever.
    if (!revisado) {
      r[i].error = QStringLiteral("refused before posting");
      return;
    }
    DocumentoEntradaSalida d = c->DocumentoConOpuestos(encabezado(true));
    PosteoEntradaSalida posteo(entorno());
    QString numero;
    r[i].ok = c->ValidarConCapasNuevas(d, posteo, nullptr, otra, numero, r[i].error);
  });
  ASSERT_EQ(int(r[0].ok) + int(r[1].ok), 1) << r[0].error.toStdString() << " / " << r[1].error.toStdString();
  // The losing station's text must name the lot, so its user knows which line to change.
  const QString perdio = (r[0].ok ? r[1] : r[0]).error;
  EXPECT_TRUE(perdio.contains(QStringLiteral("N1"))) << perdio.toStdString();
  // One station's 4, not 8: the loser left neither stock nor a second lot row.
  EXPECT_DOUBLE_EQ(en("PRINCIPAL", "B", "N1"), 4.0);
  EXPECT_EQ(cuantos(QStringLiteral("IngresoMercancia")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInvCapas WHERE idItem = 'B' AND ItemCapaCodigo = 'N1'")), 1);
}

// A save that posts the collection's own document through a posting
// service gets the opposite lines and the new lots from this one.
TEST_P(OpuestosPosteo, ElPosteoDeLaColeccionAgregaOpuestosYHaceLotes) {
  auto c = coleccion(db_);
  LineaMovimientoInventario kit;
  kit.idItem = QStringLiteral("KMP");
  kit.Cant = Monto(2);
  kit.idDeposito = QStringLiteral("PRINCIPAL");
  kit.idUnidad = QStringLiteral("UND");
  c->AgregarT(kit);
  c->AgregarT(loteNuevo("N3"));
  ASSERT_TRUE(c->RevisarAntesDePostear(true, QStringLiteral("DEF")));
  PosteoEntradaSalida interno(entorno());
  // Wraps the real posting: it adds the opposite lines and the new lots of the collection and then
  // hands the document on to interno.
  PosteoOpuestosYCapas posteo(*c, &interno);
  // This document carries the collection's own two lines and nothing else; the raw materials and
  // the lot N3 are left to the wrapper.
  DocumentoEntradaSalida d = c->DocumentoParaPosteo(encabezado(true));
  ASSERT_EQ(d.Renglones.size(), 2);
  QString numero, error;
  ASSERT_TRUE(posteo.ValidarEntradaSalidaInventario(d, nullptr, db_, numero, error)) << error.toStdString();
  EXPECT_GT(d.idDocumento, 0);
  // Two kits take 2 x 0.5 = 1 of MP1 and 2 x 2 = 4 of MP2: 10 - 1 = 9 and 20 - 4 = 16.
  EXPECT_DOUBLE_EQ(en("MP", "MP1", "L7"), 9.0);
  EXPECT_DOUBLE_EQ(en("MP", "MP2"), 16.0);
  EXPECT_DOUBLE_EQ(en("PRINCIPAL", "B", "N3"), 4.0);
  EXPECT_EQ(cuantos(QStringLiteral("EgresoMercancia")), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT CapaVence FROM ItemsUnidadesInvCapas WHERE ItemCapaCodigo = 'N3'")).toDate(),
            QDate(2027, 1, 31));

  // The same lot again, made meanwhile: nothing, and the document as given.
  const QString antes = foto();
  // Posted without a new review, so the lot just stored is found by the posting itself. The
  // document must come back with its two lines and no number, ready to be tried again.
  DocumentoEntradaSalida otra = c->DocumentoParaPosteo(encabezado(true));
  EXPECT_FALSE(posteo.ValidarEntradaSalidaInventario(otra, nullptr, db_, numero, error));
  EXPECT_TRUE(error.contains(QStringLiteral("N3"))) << error.toStdString();
  EXPECT_EQ(foto(), antes);
  EXPECT_EQ(otra.Renglones.size(), 2);
  EXPECT_EQ(otra.idDocumento, 0);
}

// A new lot is made inside the posting: a failure at any step, or a
// station killed there, leaves no lot row behind.
TEST_P(OpuestosPosteo, UnLoteNuevoNoQuedaSiElPosteoNoTermina) {
  const QString antes = foto();
  // The steps such an entry goes through, found by one that stops at the
  // last of them.
  QStringList pasos;
  {
    auto c = coleccion(db_);
    c->AgregarT(loteNuevo("N9"));
    QString error;
    // Notes each step as it is reached and refuses at commit, so the list holds the steps this
    // entry really takes while the database stays as it was.
    ASSERT_FALSE(postearEn(db_, *c, encabezado(true), error, [&](const QString& p) {
      pasos << p;
      return p != QLatin1String("commit");
    }));
  }
  // If commit were never reached, the list would be short and the loop below would pass without
  // trying the later steps.
  ASSERT_TRUE(pasos.contains(QStringLiteral("commit")));
  for (const QString& paso : pasos) {
    SCOPED_TRACE(paso.toStdString());
    {
      auto c = coleccion(db_);
      c->AgregarT(loteNuevo("N9"));
      QString error;
      // Each step is tried in two ways: refused by the hook, where the posting undoes its own
      // work, and then killed, where the engine must. The lot rows are counted in the snapshot, so
      // one left behind would show.
      EXPECT_FALSE(postearEn(db_, *c, encabezado(true), error, [&](const QString& p) { return p != paso; }));
      EXPECT_EQ(foto(), antes);
    }
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      auto c = coleccion(db);
      c->AgregarT(loteNuevo("N9"));
      QString error;
      postearEn(db, *c, encabezado(true), error, [&](const QString& p) {
        if (p == paso) detenerse();
        return true;
      });
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(foto(), antes);
  }
  // The same lot can still be made after all the failed attempts, and ends with one row.
  auto c = coleccion(db_);
  c->AgregarT(loteNuevo("N9"));
  QString error;
  ASSERT_TRUE(postearEn(db_, *c, encabezado(true), error)) << error.toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("ItemsUnidadesInvCapas WHERE ItemCapaCodigo = 'N9'")), 1);
}

}  // namespace

// The tests above take the engine as a parameter; this line gives them the engines to run on.
VELMORA_EN_CADA_MOTOR(OpuestosPosteo);
