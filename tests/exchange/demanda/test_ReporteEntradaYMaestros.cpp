// What the point reports of itself on each engine: a received goods entry
// (its header, its lines in the service's order, the piece total in fixed
// point, an entry the service never numbered, entries that are not to be
// reported), and the master tables of a company's first lot (in their
// order, the bank accounts and payment points of the client's company
// only, nothing once sent, again for another company).
#include <QSqlQuery>

#include "PruebaDemanda.h"
#include "intercambio/DocumentoSolicitud.h"
#include "intercambio/EncabezadoSolicitud.h"
#include "intercambio/IntercambiosVWEB.h"

namespace {

// Each test seeds rows with SQL, calls the client and then checks what would reach the service.
// For goods entries, the evidence is the requests recorded in servicio_, so a report that is
// refused locally can be told from one that the service rejects. For master data, the request
// document is built in memory and its predata is flattened into short strings by registros. The
// master data test depends on its order of steps, because cliente_ remembers between calls that
// the data was sent.
class ReporteEntradaYMaestros : public PruebaDemanda {
 protected:
  // A goods entry of DEF with its lines (quantity text, service line id).
  void entrada(int id, bool realizada, bool anulada, bool completa, const QVariant& codigoB2B,
               const QList<std::pair<const char*, int>>& lineas) {
    // The document, control and order numbers are derived from the entry's id, so entry 10 holds
    // F-10, C-10 and PED-10 and the test can rebuild them from the number alone. The total is
    // stored with trailing zeros, 1234.5600, to show that they are dropped in the report.
    sql(QStringLiteral("INSERT INTO IngresoMercancia (idIngreso, idCompania, idSedeCompania, Inv, FechaValidacion, "
                       "MovimientoRealizado, Anulado, vwebCompleto, vwebCodigoMovimiento, GranTotal, Documento, "
                       "NumeroControl, NumeroPedido) VALUES (?, 'DEF', 'DEF', 'DEF', ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {id, QStringLiteral("2024-03-05 10:30:00"), realizada, anulada, completa, codigoB2B,
         QStringLiteral("1234.5600"), QStringLiteral("F-%1").arg(id), QStringLiteral("C-%1").arg(id),
         QStringLiteral("PED-%1").arg(id)});
    const QStringList items = {QStringLiteral("A"), QStringLiteral("B")};
    int n = 0;
    // The items alternate through n, so three lines use A, B and A. Both must have been created by
    // the test before it calls this.
    for (const auto& [cantidad, codigo] : lineas)
      sql(QStringLiteral("INSERT INTO MovimientoInventario_A (idCompania, idSedeCompania, Inv, Tipo, idItem, "
                         "idDeposito, idUnidad, ItemCapaCodigo, idIngreso, Cant, vwebidMovimientoInventario) VALUES "
                         "('DEF', 'DEF', 'DEF', 0, ?, 'DEF', 'DEF', 'DEF', ?, ?, ?)"),
          {items[n++ % 2], id, QString::fromLatin1(cantidad), codigo});
  }
};

TEST_P(ReporteEntradaYMaestros, UnaEntradaRecibidaSeReportaConSusRenglonesYSusPiezas) {
  item(QStringLiteral("A"));
  item(QStringLiteral("B"));
  // The service ids are deliberately out of order: 903, 901, 902 must be reported as 901, 902,
  // 903, which turns the quantities into 2,25, 0,0001 and 1,5. Their sum, 1.5 + 2.25 + 0.0001 =
  // 3.7501, needs all four decimals.
  entrada(10, true, false, false, QVariant(), {{"1.5", 903}, {"2.25", 901}, {"0.0001", 902}});
  entrada(11, true, false, false, 88, {{"3", 1}});
  const struct {
    const char* caso;
    int entrada;
    const char* b2b;
    const char* piezas;
    QStringList codigos;
    QStringList cantidades;
  } casos[] = {
      {"never numbered by the service", 10, "0", "3,7501", {"901", "902", "903"}, {"2,25", "0,0001", "1,5"}},
      {"numbered", 11, "88", "3", {"1"}, {"3"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The list keeps the requests of earlier cases, so only the growth by one shows that this call
    // sent exactly one request.
    const qsizetype antes = servicio_->Recibidas().size();
    EXPECT_TRUE(cliente_->Procesar_EnviarEntradaInventario(c.entrada, true));
    ASSERT_EQ(servicio_->Recibidas().size(), antes + 1);
    const auto& r = servicio_->Recibidas().last();
    EXPECT_EQ(r.Funcion(), QStringLiteral("ReportarEntradaPedido"));
    EXPECT_EQ(r.encabezado.value(QStringLiteral("lote")), QStringLiteral("-1"));
    // The names are compared as an ordered list, so a missing, extra or moved element fails here.
    EXPECT_EQ(hijos(r), QStringList({"cpoIdIngreso", "cpoDocumento", "cpoControl", "cpoFecha", "cpoTotalGeneral",
                                     "cpoCodigoIngresoB2B", "cpoPedido", "Piezas", "renglones"}));
    EXPECT_EQ(valor(r, "cpoIdIngreso"), QString::number(c.entrada));
    EXPECT_EQ(valor(r, "cpoDocumento"), QStringLiteral("F-%1").arg(c.entrada));
    EXPECT_EQ(valor(r, "cpoControl"), QStringLiteral("C-%1").arg(c.entrada));
    EXPECT_EQ(valor(r, "cpoPedido"), QStringLiteral("PED-%1").arg(c.entrada));
    EXPECT_EQ(valor(r, "cpoFecha"), QStringLiteral("2024-03-05T10:30:00"));
    EXPECT_EQ(valor(r, "cpoTotalGeneral"), QStringLiteral("1234,56"));
    // Entry 10 was stored with a null code, which must travel as 0 and not as an empty element.
    EXPECT_EQ(valor(r, "cpoCodigoIngresoB2B"), QString::fromLatin1(c.b2b));
    EXPECT_EQ(valor(r, "Piezas"), QString::fromLatin1(c.piezas));
    QStringList codigos, cantidades;
    // XPath positions start at 1, so i runs from 1 up to and including the size.
    for (int i = 1; i <= c.codigos.size(); ++i) {
      const QByteArray base = "renglones/renglon[" + QByteArray::number(i) + "]";
      EXPECT_EQ(hijos(r, base.constData()), QStringList({"cpoCodigo", "cpoIdItem", "cpoCant", "cpoUnidad"}));
      codigos << valor(r, (base + "/cpoCodigo").constData());
      cantidades << valor(r, (base + "/cpoCant").constData());
      EXPECT_EQ(valor(r, (base + "/cpoUnidad").constData()), QStringLiteral("DEF"));
    }
    // The loop visits only the expected positions; this count catches a line sent beyond them.
    EXPECT_EQ(hijos(r, "renglones").size(), c.codigos.size());
    EXPECT_EQ(codigos, c.codigos);
    EXPECT_EQ(cantidades, c.cantidades);
  }
  // The service's answer decides.
  procesador_.guion = {ProcesadorPaginas::Pagina(false)};
  // Entry 11 was accepted in the loop and has not changed since, so only the scripted negative
  // answer can turn the result to false.
  EXPECT_FALSE(cliente_->Procesar_EnviarEntradaInventario(11, true));
}

TEST_P(ReporteEntradaYMaestros, UnaEntradaSinRenglonesQueReportarNoSeEnvia) {
  item(QStringLiteral("A"));
  item(QStringLiteral("B"));
  // Each of these entries breaks a single condition and meets the others, so a refusal points to
  // that condition. Entry 99 is never created.
  entrada(20, true, false, true, 5, {{"1", 1}});
  entrada(21, false, false, false, QVariant(), {{"1", 1}});
  entrada(22, true, true, false, QVariant(), {{"1", 1}});
  entrada(23, true, false, false, QVariant(), {});
  const struct {
    const char* caso;
    int entrada;
  } casos[] = {{"already complete", 20}, {"not posted", 21}, {"annulled", 22}, {"no lines", 23}, {"none", 99}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EXPECT_FALSE(cliente_->Procesar_EnviarEntradaInventario(c.entrada, true));
  }
  // False alone could also come from a negative answer; the empty list shows that no request left
  // for any of the five cases.
  EXPECT_TRUE(servicio_->Recibidas().isEmpty());
}

// The records of a request's predata as "Nombre:key values".
QStringList registros(DocumentoSolicitud& d) {
  QStringList r;
  // A record becomes its table name, a colon and its key values joined by commas, so two keys give
  // Nombre:k1,k2. A record without a key column still appears, with nothing after the colon.
  for (pugi::xml_node e = d.Predata().child("Elemento"); e; e = e.next_sibling("Elemento")) {
    QStringList claves;
    for (pugi::xml_node c = e.first_child(); c; c = c.next_sibling())
      if (QString::fromUtf8(c.attribute("EsClave").value()) == QLatin1String("true"))
        claves << QString::fromUtf8(c.text().get());
    r << QString::fromUtf8(e.attribute("Nombre").value()) + u':' + claves.join(u',');
  }
  return r;
}

TEST_P(ReporteEntradaYMaestros, LosDatosMaestrosVanUnaVezPorCompania) {
  sql(QStringLiteral("INSERT INTO Companias (idCompania, Descripcion) VALUES ('OTRA', 'x')"));
  sql(QStringLiteral("INSERT INTO Bancos (idBanco, Descripcion) VALUES ('B1', 'Banco')"));
  for (const char* cb : {"CB-DEF-1", "CB-DEF-2"})
    sql(QStringLiteral("INSERT INTO CuentasBancos (idCB, idBanco, idCompania) VALUES (?, 'B1', 'DEF')"),
        {QString::fromLatin1(cb)});
  sql(QStringLiteral("INSERT INTO CuentasBancos (idCB, idBanco, idCompania) VALUES ('CB-OTRA', 'B1', 'OTRA')"));
  sql(QStringLiteral("INSERT INTO PuntosDePago (idPunto, idCBDestino) VALUES ('P1', 'CB-DEF-2')"));
  sql(QStringLiteral("INSERT INTO PuntosDePago (idPunto, idCBDestino) VALUES ('P2', 'CB-OTRA')"));
  // The three points differ only in their destination account: one of DEF, one of OTRA and none.
  // P3 must therefore appear for neither company.
  sql(QStringLiteral("INSERT INTO PuntosDePago (idPunto, idCBDestino) VALUES ('P3', NULL)"));

  // Every call starts a new document, so the records in r come from that call alone.
  const auto agregar = [&](QStringList& r) {
    DocumentoSolicitud d;
    EncabezadoSolicitud e;
    e.fecha = QDate(2024, 3, 5);
    e.funcion = QStringLiteral("SubirLote");
    d.IniciarDocumento(e);
    // The exchange object is a temporary; what must last from one call to the next is the mark
    // held by cliente_.
    const bool ok = IntercambiosVWEB(*cliente_).AgregarDatosMaestros(d);
    r = registros(d);
    return ok;
  };
  QStringList r;
  ASSERT_TRUE(agregar(r));
  // The tables in their order (those this database keeps).
  QStringList tablas;
  // Keeps the first appearance of each table name, the text before the colon, so many rows of one
  // table count once.
  for (const QString& x : r)
    if (!tablas.contains(x.section(u':', 0, 0))) tablas << x.section(u':', 0, 0);
  const QStringList orden = {"RutasVenta", "CorrelativoSerie", "Zonas", "OperacionCaja", "ErogacionBancos", "Impuestos",
                             "Cajas", "Bancos", "FormasDePago", "TarjetasDeCredito", "CuentasBancos", "PuntosDePago"};
  // Positions in orden must rise strictly. A table that is absent is simply skipped, while one
  // that is not in orden gives -1 and fails, since ultima starts at -1.
  qsizetype ultima = -1;
  for (const QString& t : tablas) {
    const qsizetype i = orden.indexOf(t);
    EXPECT_GT(i, ultima) << t.toStdString();
    ultima = i;
  }
  EXPECT_TRUE(tablas.contains(QStringLiteral("Bancos")));
  EXPECT_EQ(r.filter(QStringLiteral("CuentasBancos:")), QStringList({"CuentasBancos:CB-DEF-1", "CuentasBancos:CB-DEF-2"}));
  // P1 pays into CB-DEF-2. P2 is left out because its account belongs to OTRA.
  EXPECT_EQ(r.filter(QStringLiteral("PuntosDePago:")), QStringList({"PuntosDePago:P1"}));

  // Sent with a successful upload: the next lot carries none.
  cliente_->setDatosMaestrosEnviados(true);
  // Having nothing to add is a success, not a failure. The second request shows that asking does
  // not clear the mark.
  ASSERT_TRUE(agregar(r));
  EXPECT_EQ(r, QStringList());
  ASSERT_TRUE(agregar(r));
  EXPECT_EQ(r, QStringList());

  // Another company: its own.
  cliente_->EstablecerCompaniaVWEB(QStringLiteral("OTRA"), QStringLiteral("DEF"), QStringLiteral("DEF"));
  // Nothing resets the mark by hand here: changing the company is enough for the master data to go
  // out again.
  ASSERT_TRUE(agregar(r));
  EXPECT_EQ(r.filter(QStringLiteral("CuentasBancos:")), QStringList({"CuentasBancos:CB-OTRA"}));
  EXPECT_EQ(r.filter(QStringLiteral("PuntosDePago:")), QStringList({"PuntosDePago:P2"}));
}

VELMORA_EN_CADA_MOTOR(ReporteEntradaYMaestros);

}  // namespace
