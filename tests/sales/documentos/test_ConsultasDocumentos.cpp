// The small look-ups around issued documents and the SQL every list of
// account movements uses to show their documents, run on each engine.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <string>

#include "EsquemaDePrueba.h"
#include "PaisDePrueba.h"
#include "IDatosMonedas.h"
#include "clsDB.h"
#include "clsSQLSyntaxEngine.h"
#include "documentos/ConsultasDocumentosVenta.h"
#include "documentos/SQLDocumentosCuenta.h"
#include "lineas/clsRenglonFactura.h"

namespace {

// Fixture for the look-ups that need the schema. Both helpers open a query of their own on the
// test's connection and report the failing statement. The tests insert their own rows and read the
// keys back, because the database assigns them.
class ConsultasDocumentosPrueba : public PruebaConEsquema {
 protected:
  void sql(const QString& s) {
    QSqlQuery q(db());
    // ASSERT only leaves this helper; the test that called it goes on, so later checks may fail as
    // a result of the first error.
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  qint32 ultimo(const char* consulta) {
    QSqlQuery q(db());
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value. On failure
    // the result is 0, the integer value of an invalid QVariant.
    EXPECT_TRUE(q.exec(QLatin1String(consulta)) && q.next()) << consulta;
    return q.value(0).toInt();
  }
};

TEST_P(ConsultasDocumentosPrueba, ElCodigoDeUnaSedeNuevaEsElPrimeroLibre) {
  sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C1', 'UNO')"));
  ConsultasDocumentosVenta c(db_);
  struct Paso {
    const char* agregar;  // a branch added before the look-up, or none
    const char* esperado;
  };
  // The branches add up from step to step. After DEF and S000002 the answer is still S000001, so a
  // gap is filled and the code is not simply one above the highest; once S000001 is added too, the
  // next free one is S000003.
  const Paso pasos[] = {
      {nullptr, "DEF"},
      {"DEF", "S000001"},
      {"S000002", "S000001"},
      {"S000001", "S000003"},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.esperado);
    // The first step adds nothing and asks for a customer without branches.
    if (p.agregar)
      sql(QStringLiteral("INSERT INTO ClientesSedes (idCliente, idSede, Descripcion) VALUES ('C1', '%1', 'X')")
              .arg(QLatin1String(p.agregar)));
    EXPECT_EQ(c.NuevoCodigoSedeCliente(QStringLiteral("C1")), QLatin1String(p.esperado));
  }
  // A customer code with a quote is a value, not SQL.
  EXPECT_EQ(c.NuevoCodigoSedeCliente(QStringLiteral("C1' OR '1'='1")), QStringLiteral("DEF"));
}

TEST_P(ConsultasDocumentosPrueba, LaVentaDeUnDocumento) {
  sql(QStringLiteral("INSERT INTO Ventas (idCliente, GranTotal) VALUES ('DEF', 250.75)"));
  const qint32 venta = ultimo("SELECT MAX(idVenta) FROM Ventas");
  sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero) VALUES (%1, 6, 3)").arg(venta));
  const qint32 doc = ultimo("SELECT MAX(idFactura) FROM Documentos");
  ConsultasDocumentosVenta c(db_);
  // A mark, like the one ten-thousandth in the total, that the look-up must leave alone when the
  // document is missing.
  qint32 tipo = -9;
  Monto total = Monto::desdeDiezmilesimas(1);
  // One above the highest key cannot exist, and 0 is the answer for a missing document.
  EXPECT_EQ(c.VentaDeDocumento(doc + 1, tipo, total), 0);
  EXPECT_EQ(tipo, -9) << "a missing document changed the kind";
  EXPECT_EQ(total, Monto::desdeDiezmilesimas(1));
  EXPECT_EQ(c.VentaDeDocumento(doc, tipo, total), venta);
  EXPECT_EQ(tipo, 6);
  // Amounts count in ten-thousandths: 250.75 times 10000 is 2507500.
  EXPECT_EQ(total, Monto::desdeDiezmilesimas(2507500));
}

// The movement's three document columns as the account lists show them.
TEST_P(ConsultasDocumentosPrueba, LasColumnasDeDocumentosDeUnMovimiento) {
  sql(QStringLiteral("INSERT INTO Ventas (idCliente, idSede, GranTotal) VALUES ('DEF', 'DEF', 10)"));
  const qint32 venta = ultimo("SELECT MAX(idVenta) FROM Ventas");
  sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero) VALUES (%1, 0, 42, 'A-')")
          .arg(venta));
  const qint32 fac = ultimo("SELECT MAX(idFactura) FROM Documentos");
  // A kind without a row of fiscal document types.
  sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero) VALUES (%1, 99, 7, 'B-')")
          .arg(venta));
  const qint32 raro = ultimo("SELECT MAX(idFactura) FROM Documentos");
  sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, CodigoOrigen, "
                     "Doc1) VALUES ('CXCOBRAR', 'DEF', 'VENTA', %1, %2)")
          .arg(venta)
          .arg(fac));
  // The payment carries the sale's key in CodigoOrigen too. That gives the branch check below its
  // point: a join on the code alone, without the kind of origin, would give this row the sale's
  // branch.
  sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, CodigoOrigen, "
                     "Doc1, Doc2) VALUES ('CXCOBRAR', 'DEF', 'PAGO', %1, %2, %3)")
          .arg(venta)
          .arg(raro)
          .arg(fac));

  const clsSQLSyntaxEngine& sx = db_.Sintaxis();
  struct Caso {
    bool sedes;
    bool legibles;
  };
  // Both helpers append to the same text, so the order of the calls is the order of the SQL:
  // columns, FROM, joins, ORDER BY. A column added after the joins would land in the wrong clause.
  for (const Caso c : {Caso{false, false}, Caso{true, true}}) {
    SCOPED_TRACE(c.sedes ? "legible names with branch joins" : "plain");
    QString s = QStringLiteral("SELECT MC.idOrigenMovimientoCuenta");
    SQLDocumentosCuenta::SQLColumnasDocumentosCuenta(sx, s, c.sedes, c.legibles);
    // CS is brought in by the join helper below, which gets the same flag, so the two have to
    // change together.
    if (c.sedes) s += QStringLiteral(", CS.Descripcion AS SedeCliente");
    s += QStringLiteral(" FROM MovimientoCuenta MC");
    SQLDocumentosCuenta::SQLUnirDocumentosCuenta(sx, s, c.sedes);
    // Keys rise with insertion, so the sale is read first and the payment second.
    s += QStringLiteral(" ORDER BY MC.idMovimientoCuenta");
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    const QString d1 = c.legibles ? QStringLiteral("Docum 1") : QStringLiteral("cpoD1");
    const QString d2 = c.legibles ? QStringLiteral("Docum 2") : QStringLiteral("cpoD2");
    const QString d3 = c.legibles ? QStringLiteral("Docum 3") : QStringLiteral("cpoD3");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(d1).toString(), QStringLiteral("FAC A-00042"));
    // The sale sets neither Doc2 nor Doc3. Its row must still come out, with Null in those
    // columns.
    EXPECT_TRUE(q.value(d2).isNull());
    EXPECT_TRUE(q.value(d3).isNull());
    if (c.sedes) {
      EXPECT_EQ(q.value(QStringLiteral("SedeCliente")).toString(), QStringLiteral("DEF"));
    }
    ASSERT_TRUE(q.next());
    // No abbreviation for the kind: the dialect leaves the whole text out.
    EXPECT_TRUE(q.value(d1).isNull());
    // The blank first document neither drops the row nor affects the second column.
    EXPECT_EQ(q.value(d2).toString(), QStringLiteral("FAC A-00042"));
    if (c.sedes) {
      EXPECT_TRUE(q.value(QStringLiteral("SedeCliente")).isNull()) << "a payment was joined to a sale's branch";
    }
    // Two movements, two rows: the joins neither repeat nor lose one.
    EXPECT_FALSE(q.next());
  }
}

// A movement's document reads as the customer's paper does in each
// country: its kind's abbreviation, a space, and the whole number with its
// series prefix (a Dominican voucher's NCF of eight digits), so that an
// abbreviation never runs into a prefix that starts with a letter.
TEST_P(ConsultasDocumentosPrueba, UnMovimientoNombraSuDocumentoEnteroEnCadaPais) {
  struct Caso {
    const char* pais;
    int tipo;
    const char* prefijo;  // nullptr: the default series stores none
    const char* texto;
  };
  // A missing prefix and a missing abbreviation are treated differently: without a prefix PA still
  // reads FAC 00042, whereas a kind without an abbreviation leaves the column Null. Under DO the
  // 42 is padded to eight digits, so B03 gives B0300000042.
  const Caso casos[] = {
      {"VE", 0, "A-", "FAC A-00042"},         {"DO", 5, "B03", "ND B0300000042"},
      {"DO", 6, "B04", "NC B0400000042"},     {"DO", 0, "B01", "FAC B0100000042"},
      {"MX", 0, "F", "FAC F00042"},           {"CO", 6, "SETT", "NC SETT00042"},
      {"PA", 0, nullptr, "FAC 00042"},
  };
  sql(QStringLiteral("INSERT INTO Ventas (idCliente, idSede, GranTotal) VALUES ('DEF', 'DEF', 10)"));
  const qint32 venta = ultimo("SELECT MAX(idVenta) FROM Ventas");
  PaisDePrueba compania;
  int serie = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.pais) + " " + c.texto);
    // Set before the SQL is built below, since the helpers receive no country as an argument.
    compania.pais = QLatin1String(c.pais);
    // Leaves one movement per turn, so the first row read belongs to this case. The documents
    // stay, which is why the series has to change.
    sql(QStringLiteral("DELETE FROM MovimientoCuenta"));
    // Each document in a series of its own: one number per series.
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Serie) VALUES (%1, %2, 42, %3, "
                       "'S%4')")
            .arg(venta)
            .arg(c.tipo)
            .arg(c.prefijo ? QStringLiteral("'%1'").arg(QLatin1String(c.prefijo)) : QStringLiteral("NULL"))
            .arg(++serie));
    const qint32 doc = ultimo("SELECT MAX(idFactura) FROM Documentos");
    sql(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, CodigoOrigen, "
                       "Doc1) VALUES ('CXCOBRAR', 'DEF', 'VENTA', %1, %2)")
            .arg(venta)
            .arg(doc));
    QString s = QStringLiteral("SELECT MC.idMovimientoCuenta");
    SQLDocumentosCuenta::SQLColumnasDocumentosCuenta(db_.Sintaxis(), s, false, false);
    s += QStringLiteral(" FROM MovimientoCuenta MC");
    SQLDocumentosCuenta::SQLUnirDocumentosCuenta(db_.Sintaxis(), s, false);
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    EXPECT_EQ(q.value(QStringLiteral("cpoD1")).toString(), QLatin1String(c.texto));
  }
}

// The currency's tolerance: 0.01.
class MonedaDePrueba : public IDatosMonedas {
 public:
  void RefrescarMonedaCompania() override {}
  QString MonedaActual() const override { return QStringLiteral("VES"); }
  QString Simbolo() const override { return {}; }
  Monto Minimo() const override { return Monto::desdeDiezmilesimas(100); }
  qint16 NumeroDecimales() const override { return 2; }
  QString Formato(const Monto& v, bool) const override { return v.toStringFijo(); }
  // Equal means an absolute difference strictly below the minimum: 0.004 against 0 is equal, 0.01
  // against 0 is not. A negative difference is turned positive by subtracting it from zero, and
  // `a` is left unchanged.
  bool IgualMonto(Monto& a, const Monto& b, bool) const override {
    Monto d = a - b;
    if (d < Monto()) d = Monto() - d;
    return d < Minimo();
  }
  // Unlike IgualMonto, the two ordering checks use no tolerance.
  bool MenorIgualMonto(Monto& a, const Monto& b, bool) const override { return a <= b; }
  bool MayorIgualMonto(Monto& a, const Monto& b, bool) const override { return a >= b; }
  Monto RedondearDecimales(const Monto& m) const override { return m; }
  QString SimboloLetras(bool) const override { return {}; }
  QString EnLetras(const Monto&, bool) const override { return {}; }
};

// The function is static and takes the total, the lines and the currency as arguments, so this is
// a plain test without a database.
TEST(EsDevolucionVenta, ElTotalDecideSalvoQueSeaCero) {
  MonedaDePrueba moneda;
  // Builds the lines of a sale with a single item, whose quantity is the only thing that varies.
  auto lineas = [](const char* cant) {
    auto r = std::make_unique<clsRenglonFactura>();
    LineaVenta l;
    l.idItem = QStringLiteral("A");
    l.ItemCapaCodigo = QStringLiteral("DEF");
    // The parsed value is dereferenced directly, so the table must hold well-formed numbers.
    l.Cant = *Monto::leerInvariante(QString::fromLatin1(cant));
    bool condensar = false;
    r->AgregarLinea(l, condensar);
    return r;
  };
  struct Caso {
    const char* total;
    const char* cantidad;
    bool devolucion;
  };
  // -0.02 and 15 lie outside the tolerance of 0.01, so the sign of the total settles them. 0.004
  // counts as zero, and there the quantity decides: -1 makes a return, 1 does not.
  const Caso casos[] = {
      {"-0.02", "1", true},    // a negative total is a return whatever the lines
      {"15", "-1", false},     // a positive one never is
      {"0.004", "-1", true},   // within the currency's tolerance: the lines decide
      {"0.004", "1", false},
      {"0", "-2", true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.total) + " / " + c.cantidad);
    auto r = lineas(c.cantidad);
    EXPECT_EQ(ConsultasDocumentosVenta::EsDevolucionVenta(*Monto::leerInvariante(QString::fromLatin1(c.total)), *r,
                                                          &moneda),
              c.devolucion);
  }
}

}  // namespace

// Only the parameterised fixture needs this; the EsDevolucionVenta test runs once without it.
VELMORA_EN_CADA_MOTOR(ConsultasDocumentosPrueba);
