// A lot's content on each engine, from a small lot: a sale of two lines, one
// of them a composite item; a goods exit that annuls an entry of another
// lot; an account movement whose first document names the sale's invoice.
// The elements, their order and parent links; the item blocks of the lines
// and components, a failing one failing the lot; document references bound
// as integers; a failing query at each section failing the lot.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "clsDB.h"
#include "intercambio/ContenidoLote.h"
#include "intercambio/DocumentoSolicitud.h"
#include "intercambio/LoteTransporte.h"

namespace {

// Runs ContenidoLote over one small seeded lot and checks the XML it writes into a
// DocumentoSolicitud. The fixture's SetUp opens the station's connection, lends it to cdb_ and
// inserts the rows whose ids the tests then look for. contenido() builds the object under test
// around a lambda that takes the place of the item block writer, so a test can record the items
// asked for or refuse one. The tests call IniciarDocumento on a fresh document before adding to
// it. The two list helpers flatten a node's children, so comparisons check order as well as
// presence.
QStringList hijos(pugi::xml_node n) {
  QStringList r;
  for (pugi::xml_node h : n.children()) r << QString::fromUtf8(h.name());
  return r;
}

// Reads the Nombre attribute of the children, leaving out nested Venta elements. A child without
// that attribute would show up as an empty string, not be dropped.
QStringList registros(pugi::xml_node n) {
  QStringList r;
  for (pugi::xml_node h : n.children())
    if (QString::fromUtf8(h.name()) != QStringLiteral("Venta")) r << QString::fromUtf8(h.attribute("Nombre").value());
  return r;
}

class ContenidoDeLote : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
    // asked for here before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    QString error;
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("contenido"), conexion_, error))
        << error.toStdString();
    cdb_.Conexion(conexion_);
    cdb_.ErroresSinMostrar(true);
    lote_ = LoteTransporte::ObtenerLoteAbierto(cdb_, cdb_.Sintaxis(), QStringLiteral("DEF"), QStringLiteral("DEF"));
    ASSERT_GE(lote_, 1);
    for (const char* i : {"I1", "I2", "C1"})
      sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion) VALUES ('%1', 'x')").arg(QLatin1String(i)));
    venta_ = insertar(QStringLiteral("INSERT INTO Ventas (idCliente, idLoteTransporte) VALUES ('DEF', %1)").arg(lote_));
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, idFactura, Tipo) VALUES (%1, 501, 0)").arg(venta_));
    // Only this line has a layer code. It is expected as "I1/K" in the item blocks, while the
    // second line, with no layer, gives "I2/".
    linea1_ = insertar(QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, ItemCapaCodigo, idVenta, Fecha) "
                                      "VALUES ('I1', 'K', %1, '2026-03-01 10:00:00')")
                           .arg(venta_));
    linea2_ = insertar(QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, idVenta, Fecha) VALUES ('I2', %1, "
                                      "'2026-03-01 10:00:00')")
                           .arg(venta_));
    sql(QStringLiteral("INSERT INTO MovimientoInventario_CompuestoDetalle_A (idMovimientoInventario, idItem) VALUES "
                       "(%1, 'C1')")
            .arg(linea2_));
    // The entry belongs to an earlier lot; the exit that annuls it to this.
    entrada_ = insertar(QStringLiteral("INSERT INTO IngresoMercancia (idLoteTransporte) VALUES (%1)").arg(lote_ + 50));
    // The entry carries lot number lote_ + 50, so this idMovimientoAnulado is what ties it to the
    // lot under test.
    salida_ = insertar(QStringLiteral("INSERT INTO EgresoMercancia (idLoteTransporte, idMovimientoAnulado) VALUES "
                                      "(%1, %2)")
                           .arg(lote_)
                           .arg(entrada_));
    // The same item as the sale's first line but without a layer, so its block reads "I1/" and can
    // be told from "I1/K".
    insertar(QStringLiteral("INSERT INTO MovimientoInventario_A (idItem, idEgreso, Fecha) VALUES ('I1', %1, "
                            "'2026-03-02 09:00:00')")
                 .arg(salida_));
    // Doc1 holds 501, the idFactura given to the sale's document above; the two numbers must stay
    // equal.
    movimiento_ = insertar(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, "
                                          "CodigoOrigen, Doc1) VALUES ('CXCOBRAR', 'DEF', 'VENTA', %1, 501)")
                               .arg(venta_));
  }
  // Runs even when SetUp returned early. Both copies of the connection handle are dropped before
  // the station closes, because Qt counts a connection as in use while a QSqlDatabase copy of it
  // lives.
  void TearDown() override {
    cdb_.Conexion(QSqlDatabase());
    conexion_ = QSqlDatabase();
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }
  // ASSERT_TRUE leaves only this helper: the test is marked failed, but the caller goes on.
  void sql(const QString& s) {
    QSqlQuery q(conexion_);
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // Uses EXPECT_TRUE because gtest's fatal assertions need a void function. The id comes from the
  // same query object that ran the insert.
  qint64 insertar(const QString& s) {
    QSqlQuery q(conexion_);
    EXPECT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.lastInsertId().toLongLong();
  }
  // The item is noted before it is refused, so a failing one is recorded too. The list is captured
  // by pointer and must outlive the returned object; null means no recording.
  ContenidoLote contenido(QStringList* bloques, const QString& falla = {}) {
    return ContenidoLote(cdb_, [bloques, falla](DocumentoSolicitud&, const QString& item, const QString& capa) {
      if (bloques) *bloques << item + QLatin1Char('/') + capa;
      return item != falla;
    });
  }

  EstacionDiaria estacion_;
  QSqlDatabase conexion_;
  clsDB cdb_;
  qint32 lote_ = 0;
  qint64 venta_ = 0, linea1_ = 0, linea2_ = 0, entrada_ = 0, salida_ = 0, movimiento_ = 0;
};

TEST_P(ContenidoDeLote, ElLoteLlevaSusDocumentosEnOrden) {
  QStringList bloques;
  DocumentoSolicitud s;
  s.IniciarDocumento({});
  ASSERT_TRUE(contenido(&bloques).AgregarLote(s, lote_, false));
  // Stock documents by their latest line, the annulled entry before its
  // exit; the movement's sale again before the movement.
  EXPECT_EQ(hijos(s.Contenido()), (QStringList{"Venta", "Entrada", "Salida", "Venta", "MovimientoCuenta"}));
  // child() gives the first match, so this is the lot's own sale and not the one repeated before
  // the movement.
  const pugi::xml_node venta = s.Contenido().child("Venta");
  EXPECT_EQ(QString::fromUtf8(venta.attribute("id").value()), QString::number(venta_));
  EXPECT_EQ(hijos(venta), (QStringList{"Elemento", "Documentos", "Impuestos", "Renglones"}));
  const pugi::xml_node documentos = venta.child("Documentos");
  EXPECT_STREQ(documentos.attribute("campoIdPadre").value(), "idVenta");
  EXPECT_STREQ(documentos.attribute("tablaPadre").value(), "Ventas");
  EXPECT_EQ(registros(documentos), QStringList{"Documentos"});
  const pugi::xml_node renglones = venta.child("Renglones");
  // The block itself has no parent link; each RenglonMI carries its own, as checked below. A
  // missing pugixml attribute tests as false.
  EXPECT_FALSE(renglones.attribute("campoIdPadre"));
  ASSERT_EQ(hijos(renglones), (QStringList{"RenglonMI", "RenglonMI"}));
  const pugi::xml_node r2 = renglones.last_child();
  EXPECT_EQ(QString::fromUtf8(r2.attribute("id").value()), QString::number(linea2_));
  EXPECT_STREQ(r2.attribute("campoIdPadre").value(), "idVenta");
  EXPECT_EQ(hijos(r2), (QStringList{"Elemento", "Seriales", "Patrones", "Impuestos", "CompuestoDetalle",
                                    "CiclosSeriales", "SerialesAfectadosCiclo"}));
  EXPECT_STREQ(r2.child("Seriales").attribute("tablaPadre").value(), "MovimientoInventario_A");
  EXPECT_EQ(registros(r2.child("CompuestoDetalle")), QStringList{"MovimientoInventario_CompuestoDetalle_A"});
  // The parent named here is CiclosSeriales, although in the XML the two blocks are siblings under
  // the line.
  EXPECT_STREQ(r2.child("SerialesAfectadosCiclo").attribute("tablaPadre").value(), "CiclosSeriales");
  EXPECT_FALSE(r2.child("CiclosSeriales").attribute("campoIdPadre"));
  // The customer's master rows go ahead of the documents.
  EXPECT_TRUE(registros(s.Predata()).contains(QStringLiteral("Clientes")));
  // Item blocks: each line's item, the component, the exit's line.
  EXPECT_EQ(bloques.mid(0, 3), (QStringList{"I1/K", "I2/", "C1/"}));
  // Looked up by presence only, since just the first three blocks have their order checked.
  EXPECT_TRUE(bloques.contains(QStringLiteral("I1/")));
  const pugi::xml_node entrada = s.Contenido().child("Entrada");
  EXPECT_EQ(QString::fromUtf8(entrada.attribute("id").value()), QString::number(entrada_));
  EXPECT_EQ(hijos(s.Contenido().child("Salida").child("Renglones")), QStringList{"RenglonMI"});
  EXPECT_EQ(hijos(s.Contenido().child("MovimientoCuenta")), (QStringList{"Elemento", "Impuestos"}));
}

TEST_P(ContenidoDeLote, UnBloqueDeItemFallidoFallaElLote) {
  // I1 is the item of a line and C1 is only a component, so both paths to the item writer are made
  // to fail.
  for (const char* item : {"I1", "C1"}) {
    SCOPED_TRACE(item);
    DocumentoSolicitud s;
    s.IniciarDocumento({});
    EXPECT_FALSE(contenido(nullptr, QString::fromLatin1(item)).AgregarLote(s, lote_, false));
  }
}

TEST_P(ContenidoDeLote, LasReferenciasDelMovimientoSonEnteros) {
  if (motor() == MotorPrueba::MariaDB) GTEST_SKIP() << "MariaDB's integer columns hold integers only";
  struct Caso {
    const char* doc2;
    bool resultado;
  };
  // Doc1 stays at 501 throughout, so Doc2 alone decides the result. "502" reads as an integer and
  // passes though no such invoice is seeded; "1 OR 1 = 1" would match every row if pasted into the
  // SQL text, and must be refused instead.
  for (const Caso& c : {Caso{"502", true}, Caso{"1 OR 1 = 1", false}, Caso{"abc", false}}) {
    SCOPED_TRACE(c.doc2);
    QSqlQuery q(conexion_);
    q.prepare(QStringLiteral("UPDATE MovimientoCuenta SET Doc2 = ? WHERE idMovimientoCuenta = ?"));
    q.addBindValue(QString::fromLatin1(c.doc2));
    q.addBindValue(movimiento_);
    ASSERT_TRUE(q.exec());
    DocumentoSolicitud s;
    s.IniciarDocumento({});
    EXPECT_EQ(contenido(nullptr).AgregarVentasDeMovimientoCuenta(s, movimiento_), c.resultado);
    // With Doc2 at 502 the one sale expected is the seeded one; the unknown invoice adds nothing.
    if (c.resultado) {
      EXPECT_EQ(hijos(s.Contenido()), QStringList{"Venta"});
    }
  }
}

TEST_P(ContenidoDeLote, CasosSueltos) {
  DocumentoSolicitud s;
  s.IniciarDocumento({});
  ContenidoLote c = contenido(nullptr);
  // Here the last argument, 3, is refused, while 4 is accepted below even for an id that does not
  // exist.
  EXPECT_FALSE(c.AgregarAjusteTraslado(s, 1, 3));
  // Documents gone add nothing and fail nothing.
  EXPECT_TRUE(c.AgregarVenta(s, 999999));
  EXPECT_TRUE(c.AgregarAjusteTraslado(s, 999999, 4));
  EXPECT_TRUE(c.AgregarVentasDeMovimientoCuenta(s, 999999));
  // The same document went through all the calls above, so this one check covers them together.
  EXPECT_EQ(hijos(s.Contenido()), QStringList{});
}

// A query that fails at any section fails the whole lot.
TEST_P(ContenidoDeLote, UnaConsultaFallidaEnCadaSeccionFallaElLote) {
  // Several of these tables have no rows from SetUp. That does not matter: a query on a table that
  // is gone fails whatever it held.
  for (const char* tabla : {"MovimientoInventario_A", "Ventas_Impuestos", "MovimientoInventario_Seriales_A",
                            "CiclosSeriales", "Proveedores", "Compras", "MovimientoCuenta_Impuestos", "PagosCuenta",
                            "JornadaCaja", "Eventos", "MovimientoBancos"}) {
    SCOPED_TRACE(tabla);
    const QString t = QString::fromLatin1(tabla);
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("ALTER TABLE %1 RENAME TO %1_fuera").arg(t))) << q.lastError().text().toStdString();
    DocumentoSolicitud s;
    s.IniciarDocumento({});
    // A non-fatal check, so that the table gets its name back even when the expectation fails.
    EXPECT_FALSE(contenido(nullptr).AgregarLote(s, lote_, false));
    ASSERT_TRUE(q.exec(QStringLiteral("ALTER TABLE %1_fuera RENAME TO %1").arg(t))) << q.lastError().text().toStdString();
  }
}

// TEST_P only defines the cases; this line instantiates them for the engines.
VELMORA_EN_CADA_MOTOR(ContenidoDeLote);

}  // namespace
