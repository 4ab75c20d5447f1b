// A supplier's document posted to payables or paid from the box, on each
// engine: the stored row and the payable after it, the mode the user's
// rights choose, and what a refusal or a failure at each step leaves
// (nothing, and a header that adopted nothing), and a station killed in
// the middle of it.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <set>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "compras/IImpuestosCompra.h"
#include "compras/PosteoCompra.h"
#include "caja/CajaVentas.h"
#include "pagos/clsRenglonFormaDePago.h"
#include "numeros/TasaImpuesto.h"
#include "stock/CostosImportacion.h"

namespace {

// The purchase's taxes: a 16 tax total and 12 withheld; their rows are
// written as the account movement's, or refused when told.
class ImpuestosDePrueba : public IImpuestosCompra {
 public:
  // Makes AgregarEnCompra refuse, so the posting meets a failure after the purchase row is
  // written. The flag belongs to the fixture's object and not to the options, so restoring the
  // options doesn't clear it.
  bool fallarCompra = false;
  bool fallarMovimiento = false;
  // Ids the posting passed in, kept in memory only: a rollback does not take them out, so a test
  // that needs an exact list must count the earlier postings too.
  std::vector<qint32> compras;
  // Amounts are built from whole ten-thousandths: 160000 is 16.0000, and the 120000 below is
  // 12.0000.
  Monto TotalImpuestoGlobal() const override { return Monto::desdeDiezmilesimas(160000); }
  Monto TotalRetenciones() const override { return Monto::desdeDiezmilesimas(120000); }
  // Writes no row of its own. It notes the id so a test can see that the step ran, how often, and
  // for which purchase.
  bool AgregarEnCompra(clsDB&, qint32 id) override {
    if (fallarCompra) return false;
    compras.push_back(id);
    return true;
  }
  // The row goes in through the connection it is handed, so it lives or dies with the posting's
  // transaction. Counting MovimientoCuenta_Impuestos afterwards therefore shows whether the
  // rollback reached the last rows written.
  bool AgregarEnMovimiento(clsDB& db, qint32 id) override {
    if (fallarMovimiento) return false;
    return db.EjecutarSQLParam(QStringLiteral("INSERT INTO MovimientoCuenta_Impuestos (idMovimientoCuenta, idImpuesto, "
                                              "BaseImponible, Impuesto, Alicuota) VALUES (?, 'IVA', '100', '16', '0.16')"),
                               nullptr, {id});
  }
};

// One call to the cash payment callback, with the arguments as the posting gave them. The amount
// is signed: money leaving the box is negative.
struct Pago {
  qint32 idCompra;
  Monto monto;
  QString documento;
  bool fiscal;
};

// The fixture for every test here. Its option callbacks capture the fixture and read its fields
// when they are called, so a test changes rights, answers or failures by setting a field between
// two postings, without wiring the callbacks again. Each posting's outcome lands in modo_,
// idMovimiento_ and motivo_ and is overwritten by the next.
class Compras : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function. Without this
    // check the insert below would run with no schema ready.
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P01', 'PROVEEDOR 1')");
    o_.sesion.idCompania = o_.sesion.idSedeCompania = QStringLiteral("DEF");
    o_.sesion.usuario = QStringLiteral("COMPRAS");
    // A fixed clock, the same instant as the creation date in factura(), so no result depends on
    // the day the tests run.
    o_.sesion.ahora = [] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); };
    o_.sesion.loteAbierto = [](clsDB&) { return 0; };
    // Rights are looked up at the moment of the call, so emptying or replacing permisos_ takes
    // effect at the next posting.
    o_.permiso = [this](qint32 p) { return permisos_.count(p) > 0; };
    o_.cajaAbierta = [this] { return cajaAbierta_; };
    // Counts the times the user is asked. Tests check the count as well as the answer, since a
    // question that should not appear would otherwise go unnoticed.
    o_.preguntarModo = [this] {
      ++preguntas_;
      return respuesta_;
    };
    o_.nombreTipoDocumento = [](qint32 t) { return t == 1 ? QStringLiteral("FACT") : QStringLiteral("NC"); };
    // Stands in for the payment from the box. When told to fail it gives a reason and writes
    // nothing; otherwise it records the arguments and inserts one row in MovimientoCaja, with the
    // purchase's id in idEntrada. A test that wants the posting's own payment lines sets this
    // callback to null.
    o_.pagarEfectivo = [this](clsDB& db, qint32 id, const Monto& m, const QString& doc, bool fiscal, QString& motivo) {
      if (fallarPago_) {
        motivo = QStringLiteral("sin caja");
        return false;
      }
      pagos_.push_back({id, m, doc, fiscal});
      // The box movement is written in the posting's transaction.
      return db.EjecutarSQLParam(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, Monto, "
                                                "idEntrada) VALUES ('DEF', 'COMPRA', ?, ?)"),
                                 nullptr, {QVariant::fromValue(m), id});
    };
    // Stands in for writing the import header, and is only a marker in NumeroPedido. The two tests
    // that check the real header columns set it to null so that the posting writes them itself.
    o_.escribirImportacion = [this](clsDB& db, qint32 id, QString& motivo) {
      if (fallarImportacion_) {
        motivo = QStringLiteral("sin planilla");
        return false;
      }
      // Stands for the import columns: written on the new row, in the
      // posting's transaction.
      return db.EjecutarSQLParam(QStringLiteral("UPDATE Compras SET NumeroPedido = 'IMPORTACION' WHERE idCompra = ?"),
                                 nullptr, {id});
    };
  }
  // Returns void because ASSERT_TRUE needs it. A failed statement ends this helper only; the
  // calling test goes on, already marked as failed.
  void sql(const char* s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QString::fromUtf8(s))) << s << ": " << q.lastError().text().toStdString();
  }
  // Gives the first column of the first row. It has a value to return, so it can use EXPECT but
  // not ASSERT: after a failed query or an empty result the test is marked failed and the caller
  // gets an invalid QVariant, which converts to 0 or to an empty text.
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0);
  }
  // The text is pasted right after FROM, so a caller may add a condition to the table name, as in
  // "ComprasInventario WHERE idMovimiento = 41 AND Tipo = 0".
  qint32 filas(const char* desde) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(desde)).toInt(); }
  // The state after a refusal: no row in any table a posting writes, and no transaction left open.
  // It expects an empty MovimientoCaja, so it does not suit a test that first puts cash in the
  // drawer.
  void nadaEscrito() {
    EXPECT_EQ(filas("Compras"), 0);
    EXPECT_EQ(filas("ComprasInventario"), 0);
    EXPECT_EQ(filas("MovimientoCuenta"), 0);
    EXPECT_EQ(filas("MovimientoCuenta_Impuestos"), 0);
    EXPECT_EQ(filas("MovimientoCaja"), 0);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  // The invoice the tests start from: 100 plus 16 tax makes 116, less a discount of 6. With the 12
  // withheld by the test taxes the supplier is owed 116 - 6 - 12 = 98, the figure most
  // expectations come back to.
  static RegistroCompra factura() {
    RegistroCompra c;
    c.idProveedor = QStringLiteral("P01");
    c.FechaCreacion = QDateTime(QDate(2026, 6, 1), QTime(9, 0));
    c.FechaFactura = QDateTime(QDate(2026, 5, 30), QTime(0, 0));
    c.Vencimiento = QDateTime(QDate(2026, 7, 1), QTime(0, 0));
    c.RealizadoPor = QStringLiteral("COMPRAS");
    // The blanks at both ends are deliberate: the movement's concept must come out without them.
    c.Descripcion = QStringLiteral("  COMPRA DE MERCANCIA ");
    c.Documento = QStringLiteral("0012");
    c.NumeroControl = QStringLiteral("00-55");
    c.TipoDocumento = 1;
    c.SubTotal = Monto::desdeDiezmilesimas(1000000);
    c.Total = Monto::desdeDiezmilesimas(1160000);
    // 1600 ten-thousandths is a rate of 0.16, not an amount of 16.
    c.AlicuotaImpuesto = Monto::desdeDiezmilesimas(1600);
    c.CreditoFiscal = true;
    c.DescuentoAlTotal = Monto::desdeDiezmilesimas(60000);
    // The receipt this purchase bills. A value above 0 is what makes the posting write a row in
    // ComprasInventario; tests that want no link set it to 0.
    c.idEntrada = 41;
    return c;
  }
  // Posts one document with the fixture's options. The header is passed by reference because the
  // posting writes its results back to it. With propia false the posting runs in a transaction the
  // caller has already opened, and the caller must end it.
  bool validar(RegistroCompra& c, bool fiscal = true, bool preguntar = true, bool propia = true) {
    PosteoCompra p(db_, o_);
    const bool ok = p.ValidarCompra(c, &impuestos_, propia, fiscal, preguntar, modo_, idMovimiento_);
    // The reason belongs to the posting object, which ends with this function, so it is kept in
    // the fixture for the assertions.
    motivo_ = p.Motivo();
    return ok;
  }
  // The column name goes into the SQL as text because a name can't be bound. Money comes back as a
  // double, good enough for the amounts compared here, which have two decimals at most.
  double compra(const char* columna, qint32 id) {
    return valor(QStringLiteral("SELECT %1 FROM Compras WHERE idCompra = %2").arg(QLatin1String(columna)).arg(id))
        .toDouble();
  }
  // Reads the account movement of the last call to validar(). After a cash payment there is no
  // such movement to read.
  double movimiento(const char* columna) {
    return valor(QStringLiteral("SELECT %1 FROM MovimientoCuenta WHERE idMovimientoCuenta = %2")
                     .arg(QLatin1String(columna))
                     .arg(idMovimiento_))
        .toDouble();
  }

  PosteoCompra::Opciones o_;
  ImpuestosDePrueba impuestos_;
  // 613 is the right to pay in cash and 614 the right to post to payables. Having both by default
  // is what makes the posting ask.
  std::set<qint32> permisos_{613, 614};
  bool cajaAbierta_ = true;
  qint32 respuesta_ = PosteoCompra::CuentasPorPagar;
  int preguntas_ = 0;
  bool fallarPago_ = false;
  bool fallarImportacion_ = false;
  std::vector<Pago> pagos_;
  // Starts at -1, which is neither payment mode, so a posting that chose no mode can be told from
  // one that did.
  qint32 modo_ = -1;
  qint32 idMovimiento_ = 0;
  QString motivo_;
  MensajesGuionados mensajes_;
};

// Follows one invoice through each table it touches: the purchase, its receipt link, the payable
// and the payable's tax row. The user holds both rights, so the mode comes from the one question
// asked.
TEST_P(Compras, UnaFacturaConImpuestoQuedaComoDeudaDelProveedor) {
  o_.ctIdPlan = QStringLiteral("PLAN1");
  o_.tcIdCuenta = QStringLiteral("5.1.01");
  RegistroCompra c = factura();
  ASSERT_TRUE(validar(c)) << motivo_.toStdString();
  ASSERT_GT(c.idCompra, 0);
  EXPECT_EQ(modo_, PosteoCompra::CuentasPorPagar);
  EXPECT_EQ(preguntas_, 1);
  // The stored tax is the tax object's, not the window's.
  EXPECT_EQ(compra("SubTotal", c.idCompra), 100);
  EXPECT_EQ(compra("Impuesto", c.idCompra), 16);
  EXPECT_EQ(compra("Total", c.idCompra), 116);
  EXPECT_EQ(compra("DescuentoAlTotal", c.idCompra), 6);
  EXPECT_EQ(compra("Fiscal", c.idCompra), 1);
  EXPECT_EQ(compra("CreditoFiscal", c.idCompra), 1);
  EXPECT_EQ(compra("idEntrada", c.idCompra), 41);
  EXPECT_EQ(valor(QStringLiteral("SELECT tcIdCuenta FROM Compras")).toString(), QStringLiteral("5.1.01"));
  EXPECT_EQ(valor(QStringLiteral("SELECT ctIdPlan FROM Compras")).toString(), QStringLiteral("PLAN1"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Documento FROM Compras")).toString(), QStringLiteral("0012"));
  // Comparing the whole list shows two things at once: the tax step ran for the stored id, and it
  // ran a single time.
  EXPECT_EQ(impuestos_.compras, std::vector<qint32>{c.idCompra});
  // Tipo 0 links the receipt to a purchase; a credit note's link carries 1, as the next test
  // shows.
  EXPECT_EQ(filas("ComprasInventario WHERE idMovimiento = 41 AND Tipo = 0"), 1);

  // Owed: 116 - 6 discount - 12 withheld.
  ASSERT_GT(idMovimiento_, 0);
  EXPECT_EQ(valor(QStringLiteral("SELECT idCuenta FROM MovimientoCuenta")).toString(), QStringLiteral("CXPAGAR"));
  EXPECT_EQ(valor(QStringLiteral("SELECT idOrigenMovimientoCuenta FROM MovimientoCuenta")).toString(),
            QStringLiteral("COMPRA"));
  // The concept is put together from the trimmed description, the type name that
  // nombreTipoDocumento gives for 1, the document number and the control number.
  EXPECT_EQ(valor(QStringLiteral("SELECT Concepto FROM MovimientoCuenta")).toString(),
            QStringLiteral("COMPRA DE MERCANCIA FACT 0012 Control: 00-55"));
  // A debt to the supplier is a negative Monto, with the same figure unsigned in Debe and nothing
  // in Haber. MontoBruto, -94, is the 100 subtotal less the 6 discount, with neither tax nor
  // withholding in it.
  EXPECT_EQ(movimiento("Monto"), -98);
  EXPECT_EQ(movimiento("MontoBruto"), -94);
  EXPECT_EQ(movimiento("Debe"), 98);
  EXPECT_EQ(movimiento("Haber"), 0);
  EXPECT_EQ(movimiento("TotalRetencionesIVA"), 12);
  EXPECT_EQ(movimiento("idCompra"), c.idCompra);
  EXPECT_EQ(movimiento("Valido"), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT idProveedor FROM MovimientoCuenta")).toString(), QStringLiteral("P01"));
  // A purchase keeps the supplier's due date.
  EXPECT_EQ(valor(QStringLiteral("SELECT Vencimiento FROM MovimientoCuenta")).toDateTime().date(), QDate(2026, 7, 1));
  EXPECT_EQ(filas("MovimientoCuenta_Impuestos"), 1);
  EXPECT_EQ(filas("MovimientoCaja"), 0);
}

// Documents posted without tax. The tax object still offers 16 and 12, but neither may reach the
// stored row or the debt, so the total becomes the subtotal: the note with subtotal -50 and total
// -58 is stored as -50. A discount of 150 on a document of 100 is cut to 100, which leaves 0 owed
// rather than a negative debt.
TEST_P(Compras, NotasDeCreditoGastosYDescuentosExcesivos) {
  const struct {
    const char* caso;
    bool fiscal;
    qint64 subtotal, total, descuento;  // ten-thousandths
    // What is stored and owed.
    double impuesto, totalGuardado, descuentoGuardado, monto, debe, haber;
    // A negative document is booked under its own origin, NCCOMPRA, and on the opposite side:
    // Monto 50 with Haber 50, where an expense of 100 gives Monto -100 with Debe 100.
    const char* origen;
    int tipoVinculo;
  } casos[] = {
      {"a credit note without tax", false, -500000, -580000, 0, 0, -50, 0, 50, 0, 50, "NCCOMPRA", 1},
      {"an expense without tax", false, 1000000, 1160000, 0, 0, 100, 0, -100, 100, 0, "COMPRA", 0},
      {"a discount larger than the document", false, 1000000, 1000000, 1500000, 0, 100, 100, 0, 0, 0, "COMPRA", 0},
  };
  // Rows pile up from one case to the next, so each lookup below names the id of its own purchase
  // or movement. The repeated number 0012 is no obstacle here because these documents carry no
  // tax.
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    RegistroCompra c = factura();
    c.SubTotal = Monto::desdeDiezmilesimas(k.subtotal);
    c.Total = Monto::desdeDiezmilesimas(k.total);
    c.DescuentoAlTotal = Monto::desdeDiezmilesimas(k.descuento);
    ASSERT_TRUE(validar(c, k.fiscal)) << motivo_.toStdString();
    EXPECT_EQ(compra("Impuesto", c.idCompra), k.impuesto);
    EXPECT_EQ(compra("Total", c.idCompra), k.totalGuardado);
    EXPECT_EQ(compra("DescuentoAlTotal", c.idCompra), k.descuentoGuardado);
    EXPECT_EQ(compra("AlicuotaImpuesto", c.idCompra), 0);
    EXPECT_EQ(compra("CreditoFiscal", c.idCompra), 0);
    // Nothing chosen leaves the accounting columns empty.
    EXPECT_TRUE(valor(QStringLiteral("SELECT tcIdCuenta FROM Compras WHERE idCompra = %1").arg(c.idCompra)).isNull());
    // The discount really applied is written back to the header as well, so the caller holds the
    // same figure as the row: for the third case 100 * 10000 = 1000000 ten-thousandths, not the
    // 1500000 it asked for.
    EXPECT_EQ(c.DescuentoAlTotal, Monto::desdeDiezmilesimas(static_cast<qint64>(k.descuentoGuardado * 10000)));
    EXPECT_EQ(movimiento("Monto"), k.monto);
    EXPECT_EQ(movimiento("Debe"), k.debe);
    EXPECT_EQ(movimiento("Haber"), k.haber);
    // Withholding belongs to taxed documents: the 12 the tax object reports is ignored here.
    EXPECT_EQ(movimiento("TotalRetencionesIVA"), 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT idOrigenMovimientoCuenta FROM MovimientoCuenta WHERE idMovimientoCuenta = "
                                   "%1")
                        .arg(idMovimiento_))
                  .toString(),
              QString::fromLatin1(k.origen));
    EXPECT_EQ(valor(QStringLiteral("SELECT Tipo FROM ComprasInventario WHERE idCompra = %1").arg(c.idCompra)).toInt(),
              k.tipoVinculo);
  }
  // No case above may have called the tax object to write rows, neither for the purchase nor for
  // its movement.
  EXPECT_TRUE(impuestos_.compras.empty());
  EXPECT_EQ(filas("MovimientoCuenta_Impuestos"), 0);
}

// Which mode a posting ends in, given the rights held, whether asking is allowed, and whether it
// is an import. The question is reached only with both rights, asking allowed and no import; with
// both rights and no question the payable wins.
TEST_P(Compras, ElModoDePagoSaleDeLosPermisos) {
  const struct {
    const char* caso;
    std::set<qint32> permisos;
    bool preguntar, importacion;
    // What the user would answer if asked. In the cases that must not ask, it is the opposite of
    // the expected mode, so a posting that used the answer anyway would be caught.
    qint32 respuesta;
    bool ok;
    qint32 modo;
    int preguntas;
  } casos[] = {
      {"cash right only", {613}, true, false, 1, true, PosteoCompra::Efectivo, 0},
      {"payables right only", {614}, true, false, 2, true, PosteoCompra::CuentasPorPagar, 0},
      {"both, the user picks cash", {613, 614}, true, false, 2, true, PosteoCompra::Efectivo, 1},
      {"both, not to be asked", {613, 614}, false, false, 2, true, PosteoCompra::CuentasPorPagar, 0},
      {"both, an import is never asked", {613, 614}, true, true, 2, true, PosteoCompra::CuentasPorPagar, 0},
      {"both, the question cancelled", {613, 614}, true, false, 0, false, -1, 1},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    permisos_ = k.permisos;
    respuesta_ = k.respuesta;
    preguntas_ = 0;
    pagos_.clear();
    // Set back so that the cancelled question, which expects -1, can't be judged by the mode the
    // previous case left.
    modo_ = -1;
    // Each case starts from empty tables: the counts below are for one posting, and invoice 0012
    // can be booked again without being refused as a repeated document.
    for (const char* t : {"MovimientoCaja", "MovimientoCuenta_Impuestos", "MovimientoCuenta", "ComprasInventario",
                          "Compras"})
      sql((std::string("DELETE FROM ") + t).c_str());
    RegistroCompra c = factura();
    c.OrigenCompra = k.importacion;
    EXPECT_EQ(validar(c, true, k.preguntar), k.ok) << motivo_.toStdString();
    EXPECT_EQ(modo_, k.modo);
    EXPECT_EQ(preguntas_, k.preguntas);
    if (k.ok && k.importacion)
      EXPECT_EQ(valor(QStringLiteral("SELECT NumeroPedido FROM Compras WHERE idCompra = %1").arg(c.idCompra)).toString(),
                QStringLiteral("IMPORTACION"));
    if (k.modo == PosteoCompra::Efectivo) {
      // An ASSERT and not an EXPECT, since the lines below index the first element and must not
      // run on an empty list.
      ASSERT_EQ(pagos_.size(), 1u);
      EXPECT_EQ(pagos_[0].idCompra, c.idCompra);
      // The box pays what the payable would owe: 116 - 6 discount - 12
      // withheld.
      EXPECT_EQ(pagos_[0].monto, Monto::desdeDiezmilesimas(-980000));
      EXPECT_EQ(pagos_[0].documento, QStringLiteral("0012"));
      // The two modes exclude each other: a purchase paid in cash has a box movement and no
      // payable.
      EXPECT_EQ(filas("MovimientoCaja"), 1);
      EXPECT_EQ(filas("MovimientoCuenta"), 0);
    } else {
      EXPECT_TRUE(pagos_.empty());
      EXPECT_EQ(filas("MovimientoCuenta"), k.ok ? 1 : 0);
    }
  }
  // Cash without a tax carries no document number.
  permisos_ = {613};
  // The list may still hold a payment from the cases above, and the size check below expects only
  // the new one.
  pagos_.clear();
  RegistroCompra c = factura();
  ASSERT_TRUE(validar(c, false)) << motivo_.toStdString();
  ASSERT_EQ(pagos_.size(), 1u);
  EXPECT_TRUE(pagos_[0].documento.isEmpty());
  // Without tax there is no 16 to add and no 12 to withhold: 100 - 6 = 94 leaves the box.
  EXPECT_EQ(pagos_[0].monto, Monto::desdeDiezmilesimas(-940000));
}

// Refusals that come before anything is stored. Each gives its own text, and the header keeps id
// 0, so the caller can't take the document for a stored one.
TEST_P(Compras, SinPermisoOConLaCajaCerradaNoSeEscribeNada) {
  const struct {
    const char* caso;
    std::set<qint32> permisos;
    bool caja;
    QString motivo;
  } casos[] = {
      {"neither right", {}, true, PosteoCompra::TextoSinPermisos()},
      {"cash with the box closed", {613}, false, PosteoCompra::TextoCajaCerrada()},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    permisos_ = k.permisos;
    cajaAbierta_ = k.caja;
    RegistroCompra c = factura();
    EXPECT_FALSE(validar(c));
    EXPECT_EQ(motivo_, k.motivo);
    EXPECT_EQ(c.idCompra, 0);
    EXPECT_TRUE(pagos_.empty());
    nadaEscrito();
  }
}

// Makes the posting fail at one step after another and checks two things each time: nothing stays
// in the database or in the header, and the very same header can then be posted. The second
// matters because a header that kept an id or a changed discount from the failed try would spoil
// the retry.
TEST_P(Compras, UnFalloEnCadaPasoNoDejaNadaYElReintentoGuardaUnaSola) {
  using P = PosteoCompra::Paso;
  const struct {
    // Kept as preguntarModo answers it: 1 posts to payables and 2 pays from the box. It also
    // chooses which table must hold the retry's movement.
    const char* caso;
    qint32 modo;
    // Sets up the failure. The fallar callback answers true to go on and false to fail, so "p !=
    // P::Enlace" lets each step through except that one.
    std::function<void(PosteoCompra::Opciones&)> preparar;
  } casos[] = {
      {"header", 1, [](PosteoCompra::Opciones& o) { o.fallar = [](P p) { return p != P::Encabezado; }; }},
      {"tax step", 1, [](PosteoCompra::Opciones& o) { o.fallar = [](P p) { return p != P::Impuestos; }; }},
      {"receipt link step", 1, [](PosteoCompra::Opciones& o) { o.fallar = [](P p) { return p != P::Enlace; }; }},
      {"tax rows", 1, [this](PosteoCompra::Opciones&) { impuestos_.fallarCompra = true; }},
      {"rounding refused", 1,
       [](PosteoCompra::Opciones& o) {
         // Refuses without giving a reason of its own; the posting must still end with one, since
         // the test requires a text that is not empty.
         o.redondear = [](clsDB&, qint32, const RegistroCompra&, PosteoCompra::Opciones::Redondeo&, QString&) {
           return false;
         };
       }},
      {"rounding's update", 1,
       [](PosteoCompra::Opciones& o) {
         // Reports a change, which obliges the posting to update the purchase, and deletes that
         // row first. The update then succeeds as SQL but touches no row, and that has to count as
         // a failure too.
         o.redondear = [](clsDB& db, qint32 id, const RegistroCompra&, PosteoCompra::Opciones::Redondeo& r, QString&) {
           r.cambiado = true;
           // The row is gone when the update comes.
           return db.EjecutarSQLParam(QStringLiteral("DELETE FROM Compras WHERE idCompra = ?"), nullptr, {id});
         };
       }},
      {"payment step", 1, [](PosteoCompra::Opciones& o) { o.fallar = [](P p) { return p != P::Pago; }; }},
      {"payable's tax rows", 1, [this](PosteoCompra::Opciones&) { impuestos_.fallarMovimiento = true; }},
      {"cash movement", 2, [this](PosteoCompra::Opciones&) { fallarPago_ = true; }},
      {"commit", 1, [](PosteoCompra::Opciones& o) { o.fallar = [](P p) { return p != P::Confirmar; }; }},
  };
  // The options with no failure in them. Each case adds its own callback to o_, so without going
  // back to this copy the failures would add up.
  const PosteoCompra::Opciones base = o_;
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    respuesta_ = k.modo;
    o_ = base;
    k.preparar(o_);
    RegistroCompra c = factura();
    EXPECT_FALSE(validar(c));
    EXPECT_FALSE(motivo_.isEmpty());
    EXPECT_EQ(c.idCompra, 0);
    // The discount is still the one the user gave: results are adopted by the header only when the
    // posting succeeds.
    EXPECT_EQ(c.DescuentoAlTotal, Monto::desdeDiezmilesimas(60000));
    nadaEscrito();
    // The same header again with nothing failing: one purchase.
    o_ = base;
    // These flags live in the fixture and not in the options, so restoring the options leaves them
    // set; they must be cleared by hand.
    impuestos_.fallarCompra = impuestos_.fallarMovimiento = false;
    fallarPago_ = false;
    pagos_.clear();
    // The same object c, not a fresh factura(): this is the retry a user would make from the same
    // window.
    ASSERT_TRUE(validar(c)) << motivo_.toStdString();
    EXPECT_EQ(filas("Compras"), 1);
    EXPECT_EQ(filas(k.modo == 1 ? "MovimientoCuenta" : "MovimientoCaja"), 1);
    for (const char* t : {"ComprasInventario", "MovimientoCuenta_Impuestos", "MovimientoCuenta", "MovimientoCaja",
                          "Compras"})
      sql((std::string("DELETE FROM ") + t).c_str());
  }
}

// A station killed (kill -9) before each step of its posting leaves no
// purchase and no payable; killed right after its commit, both are there.
TEST_P(Compras, UnaEstacionMuertaEnCadaPasoDejaTodoONada) {
  using P = PosteoCompra::Paso;
  const struct {
    const char* caso;
    std::optional<P> paso;  // none: after the commit
  } casos[] = {{"header", P::Encabezado}, {"taxes", P::Impuestos}, {"payable", P::Pago},
               {"commit", P::Confirmar},  {"after the commit", std::nullopt}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    EstacionMatable estacion;
    // The code inside runs as another station, with the connection it is given. detenerse marks
    // the point where it stops and waits to be killed, so its posting is cut exactly there, with
    // no chance to roll back by itself.
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      PosteoCompra::Opciones o = o_;
      // The callback is used here as a place to stop and not to fail: it is called ahead of each
      // step, halts at the chosen one and answers true for the others.
      o.fallar = [&](P p) {
        if (c.paso && p == *c.paso) detenerse();
        return true;
      };
      RegistroCompra r = factura();
      qint32 modo = 0, id = 0;
      // Asking is turned off, so both rights lead to the payable. The stop after a successful
      // return serves the last case, in which no step matched and the commit is already done.
      if (PosteoCompra(db, o).ValidarCompra(r, &impuestos_, true, true, false, modo, id)) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    const int hay = c.paso ? 0 : 1;
    EXPECT_EQ(filas("Compras"), hay);
    EXPECT_EQ(filas("ComprasInventario"), hay);
    // Counts the payable with its exact amount, so that a movement stored with a wrong figure
    // would not pass for a whole one.
    EXPECT_EQ(filas("MovimientoCuenta WHERE idCuenta = 'CXPAGAR' AND Debe = 98"), hay);
    EXPECT_EQ(filas("MovimientoCuenta_Impuestos"), hay);
    // The last case leaves a committed purchase and the others should leave none; emptying the
    // tables keeps each count apart and frees number 0012.
    for (const char* t : {"ComprasInventario", "MovimientoCuenta_Impuestos", "MovimientoCuenta", "Compras"})
      sql((std::string("DELETE FROM ") + t).c_str());
  }
}

// With propia false the posting joins the transaction already open. It must leave the level at 1,
// neither committing nor rolling back, so that the caller's rollback can still remove each row it
// wrote.
TEST_P(Compras, EnLaTransaccionDelLlamadorSuRetrocesoLoDeshaceTodo) {
  ASSERT_TRUE(db_.vBeginTrans());
  RegistroCompra c = factura();
  ASSERT_TRUE(validar(c, true, false, false)) << motivo_.toStdString();
  EXPECT_GT(c.idCompra, 0);
  EXPECT_EQ(db_.NivelTransaccion(), 1);
  db_.vRollBackTrans();
  nadaEscrito();
}

TEST_P(Compras, ElVinculoConLaEntradaQueFallaDetieneLaCompra) {
  // The link's table refuses the row: a purchase whose receipt would look
  // unbilled is not stored.
  sql("DROP TABLE ComprasInventario");
  RegistroCompra c = factura();
  EXPECT_FALSE(validar(c));
  EXPECT_EQ(motivo_, PosteoCompra::TextoEnlaceEntrada());
  EXPECT_EQ(c.idCompra, 0);
  // The tables are checked one by one because nadaEscrito() also counts ComprasInventario, which
  // no longer exists here.
  EXPECT_EQ(filas("Compras"), 0);
  EXPECT_EQ(filas("MovimientoCuenta"), 0);
  EXPECT_EQ(filas("MovimientoCuenta_Impuestos"), 0);
  EXPECT_EQ(db_.NivelTransaccion(), 0);
}

// Posts each document twice, once to payables and once in cash, and expects the same signed amount
// from both. The first case gives 100 + 16 - 6 - 12 = 98. In the third, a discount of 200 is cut
// to the total of 116, which leaves 0 - 12: the 12 withheld turns the sign and the movement is
// +12.
TEST_P(Compras, ElEfectivoPagaLoMismoQueLaDeuda) {
  const struct {
    const char* caso;
    bool fiscal;
    qint64 subtotal, descuento;  // ten-thousandths
    qint64 pagado;               // the box movement
  } casos[] = {
      {"an invoice with withheld VAT", true, 1000000, 60000, -980000},
      {"an invoice without discount", true, 1000000, 0, -1040000},
      {"a discount above the total", true, 1000000, 2000000, 120000},
      {"an expense: nothing withheld", false, 1000000, 60000, -940000},
      {"a credit note without tax", false, -500000, 0, 500000},
  };
  // Gives each posting a number of its own, 0001, 0002 and so on. The taxed cases would otherwise
  // be refused as repeated documents.
  int numero = 0;
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    // The payable of the same document owes what the box pays.
    for (qint32 modo : {PosteoCompra::CuentasPorPagar, PosteoCompra::Efectivo}) {
      respuesta_ = modo;
      pagos_.clear();
      RegistroCompra c = factura();
      // Total is left at the invoice's 116 on purpose or not, it makes no difference: the posting
      // works the total out from the subtotal and the tax, which is why the note of -50 yields 50.
      c.SubTotal = Monto::desdeDiezmilesimas(k.subtotal);
      c.DescuentoAlTotal = Monto::desdeDiezmilesimas(k.descuento);
      c.Documento = QStringLiteral("%1").arg(++numero, 4, 10, QLatin1Char('0'));
      // An optional, so that "never asked", expected for a payable, differs from "asked for 0".
      std::optional<Monto> pedido;
      // Notes the amount the drawer is asked for and lets the posting go on: an empty text means
      // there is no objection.
      o_.efectivoInsuficiente = [&pedido](const Monto& m) {
        pedido = m;
        return QString();
      };
      ASSERT_TRUE(validar(c, k.fiscal)) << motivo_.toStdString();
      // The callback refers to the local pedido, which ends with this turn of the loop, so it is
      // taken out as soon as the posting returns.
      o_.efectivoInsuficiente = nullptr;
      // The drawer was asked, before the posting, for what it then pays.
      EXPECT_EQ(pedido, modo == PosteoCompra::Efectivo ? std::optional<Monto>(-Monto::desdeDiezmilesimas(k.pagado))
                                                       : std::nullopt);
      if (modo == PosteoCompra::Efectivo) {
        ASSERT_EQ(pagos_.size(), 1u);
        EXPECT_EQ(pagos_[0].monto, Monto::desdeDiezmilesimas(k.pagado));
        // Only a taxed document hands its number to the box; an expense or an untaxed note gives
        // an empty one.
        EXPECT_EQ(pagos_[0].documento, k.fiscal ? c.Documento : QString());
        EXPECT_EQ(valor(QStringLiteral("SELECT Monto FROM MovimientoCaja WHERE idEntrada = %1").arg(c.idCompra)).toDouble(),
                  k.pagado / 10000.0);
      } else {
        EXPECT_EQ(movimiento("Monto"), k.pagado / 10000.0);
      }
    }
  }
}

// Paid from the box through the payment lines, a document comes out of
// the drawer's cash: above it nothing is written and the reason names the
// cash there and the payable instead; to the cent it is paid. The drawer
// is read again under the register's lock: a reading before the posting
// that let it through does not let the payment overdraw it.
TEST_P(Compras, ElPagoEnEfectivoNoPasaDelEfectivoDeLaCaja) {
  // With no callback the posting pays through its own payment lines, which read the drawer's cash
  // and write the box movement themselves.
  o_.pagarEfectivo = nullptr;
  respuesta_ = PosteoCompra::Efectivo;
  sql("INSERT INTO MovimientoCaja (idCaja, idCompania, idSedeCompania, idFormaDePago, idOperacionCaja, Monto, "
      "Entrada, Fecha) VALUES ('DEF', 'DEF', 'DEF', 'EFECTIVO', 'APERTURA', 205.26, 0, '2026-06-01 08:00:00')");
  // An expense with nothing that alters the amount: no discount, no receipt and, posted without
  // tax, no withholding. What it pays is exactly the figure given.
  const auto gasto = [](qint64 diezmilesimas) {
    RegistroCompra c = factura();
    c.idProveedor = QStringLiteral("DEF");
    c.idEntrada = 0;
    c.DescuentoAlTotal = Monto();
    c.SubTotal = c.Total = Monto::desdeDiezmilesimas(diezmilesimas);
    return c;
  };
  const QString queHacer = clsRenglonFormaDePago::QueHacerSinEfectivo();
  // The counterpart of nadaEscrito() for this test: one row must remain in MovimientoCaja, the
  // opening of 205.26.
  const auto sinCompras = [this] {
    EXPECT_EQ(filas("Compras"), 0);
    EXPECT_EQ(filas("MovimientoCuenta"), 0);
    EXPECT_EQ(filas("MovimientoCaja"), 1);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  };
  struct Caso {
    const char* nombre;
    bool previaDejaPasar;  // the reading before the posting saw enough
  };
  // Both cases ask for 500 with 205.26 in the drawer and must end with the same text. In the
  // first, the reading before the posting is left as it is; in the second a callback approves any
  // amount, so the refusal can only come from the payment itself, after the purchase was begun,
  // and has to undo it.
  for (const Caso& k : {Caso{"refused before the posting", false}, Caso{"refused under the lock", true}}) {
    SCOPED_TRACE(k.nombre);
    o_.efectivoInsuficiente = nullptr;
    if (k.previaDejaPasar) o_.efectivoInsuficiente = [](const Monto&) { return QString(); };
    RegistroCompra c = gasto(5000000);
    EXPECT_FALSE(validar(c, false));
    EXPECT_EQ(motivo_, CajaVentas::TextoSalidaEfectivoInsuficiente(Monto::desdeDiezmilesimas(2052600),
                                                                    Monto::desdeDiezmilesimas(5000000), queHacer));
    EXPECT_EQ(c.idCompra, 0);
    sinCompras();
  }
  // A document with tax pays what the supplier is owed (total less
  // discount and withheld VAT): 1000 + 16 - 6 - 12 = 998 here, refused
  // the same way.
  o_.efectivoInsuficiente = nullptr;
  RegistroCompra fiscal = factura();
  fiscal.idEntrada = 0;
  fiscal.SubTotal = Monto::desdeDiezmilesimas(10000000);
  EXPECT_FALSE(validar(fiscal, true));
  EXPECT_EQ(motivo_, CajaVentas::TextoSalidaEfectivoInsuficiente(Monto::desdeDiezmilesimas(2052600),
                                                                  Monto::desdeDiezmilesimas(9980000), queHacer));
  sinCompras();
  // All the cash there: paid, and the drawer is empty.
  RegistroCompra todo = gasto(2052600);
  // 205.26 asked of 205.26: the limit itself is allowed, and only an amount above it is refused.
  ASSERT_TRUE(validar(todo, false)) << motivo_.toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT Monto FROM MovimientoCaja WHERE idCompra = %1").arg(todo.idCompra)).toDouble(),
            -205.26);
  EXPECT_EQ(valor(QStringLiteral("SELECT idOperacionCaja FROM MovimientoCaja WHERE idCompra = %1").arg(todo.idCompra))
                .toString(),
            QStringLiteral("GASTOS"));
  // The opening of 205.26 and the payment of -205.26 cancel out, so nothing is left and nothing is
  // overdrawn.
  EXPECT_EQ(valor(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja")).toDouble(), 0.0);
}

// The rounding callback proposes new figures while the posting is still open, and they must reach
// three places: the purchase row, the caller's header and the payable. The total is worked out
// again from them: 100.01 + 16 = 116.01.
TEST_P(Compras, ElRedondeoSeGuardaDentroDeLaCompra) {
  o_.redondear = [](clsDB& db, qint32 id, const RegistroCompra& c, PosteoCompra::Opciones::Redondeo& r, QString&) {
    // The tax rows are there when the rounding looks at them.
    EXPECT_EQ(c.idCompra, id);
    // The callback runs inside the transaction, so what it changes is undone along with the rest
    // if a later step fails.
    EXPECT_GT(db.NivelTransaccion(), 0);
    // The figures below are stored because this flag says there is a change.
    r.cambiado = true;
    r.base = Monto::desdeDiezmilesimas(1000100);
    r.impuesto = Monto::desdeDiezmilesimas(160000);
    r.descuento = Monto::desdeDiezmilesimas(60100);
    return true;
  };
  RegistroCompra c = factura();
  ASSERT_TRUE(validar(c)) << motivo_.toStdString();
  EXPECT_EQ(compra("SubTotal", c.idCompra), 100.01);
  EXPECT_EQ(compra("Impuesto", c.idCompra), 16);
  EXPECT_EQ(compra("Total", c.idCompra), 116.01);
  EXPECT_EQ(compra("DescuentoAlTotal", c.idCompra), 6.01);
  // On success the header takes the rounded figures, so the caller sees what was stored and not
  // what it sent.
  EXPECT_EQ(c.SubTotal, Monto::desdeDiezmilesimas(1000100));
  EXPECT_EQ(c.Total, Monto::desdeDiezmilesimas(1160100));
  EXPECT_EQ(c.DescuentoAlTotal, Monto::desdeDiezmilesimas(60100));
  // The payable owes the rounded document: 116.01 - 6.01 - 12.
  EXPECT_EQ(movimiento("Monto"), -98);
}

// When the import header can't be written the purchase isn't stored either, and the reason given
// by that step reaches the caller unchanged.
TEST_P(Compras, LaImportacionSinSusDatosNoSeGuarda) {
  RegistroCompra c = factura();
  c.OrigenCompra = true;
  fallarImportacion_ = true;
  EXPECT_FALSE(validar(c));
  EXPECT_EQ(motivo_, QStringLiteral("sin planilla"));
  nadaEscrito();
  // A purchase without tax has no import header to write.
  ASSERT_TRUE(validar(c, false)) << motivo_.toStdString();
}

// An import header as the import-costs step leaves it.
typeDatosImportacion cabeceraImportacion() {
  // Each amount and each rate below has a value of its own, so two columns exchanged when writing
  // or reading can't cancel out unseen.
  typeDatosImportacion d;
  d.NumeroPlanilla = QStringLiteral("PL-2026-77");
  d.LiquidacionExento = true;
  d.LiquidacionClaseI = 2;
  // A reference into d: the assignments below fill the header being returned, not a copy.
  typeCostoImportacion& q = d.Liquidacion;
  q.Ext_Moneda = QStringLiteral("USD");
  // Rates are read from text with a decimal point, so the eight decimals don't pass through a
  // double on their way in. The call gives an optional, and these literals are expected to parse.
  q.Ext_FactorCambio = *TasaImpuesto::leerInvariante(u"36.12345678");
  q.Ext_CostoModalidad = 2;
  q.Ext_CostoUnitarioFOB = Monto::desdeDiezmilesimas(1000000);
  q.Ext_CostoUnitarioFlete = Monto::desdeDiezmilesimas(50000);
  q.Ext_CostoUnitarioSeguro = Monto::desdeDiezmilesimas(12345);
  q.Ext_PorcentajeSeguro = *TasaImpuesto::leerInvariante(u"0.01234567");
  // One ten-thousandth, 0.0001: the smallest amount a Monto can hold, which a column with fewer
  // decimals would lose.
  q.Ext_CostoUnitarioOtros = Monto::desdeDiezmilesimas(1);
  q.Ext_FactorCambioDEF = *TasaImpuesto::leerInvariante(u"36.50012345");
  q.Imp_ValorAduana = Monto::desdeDiezmilesimas(39876543);
  q.Imp_PctArancel = *TasaImpuesto::leerInvariante(u"0.12345678");
  q.Imp_MontoArancel = Monto::desdeDiezmilesimas(4924752);
  q.Imp_PctNac = *TasaImpuesto::leerInvariante(u"0.00512345");
  q.Imp_MontoNac = Monto::desdeDiezmilesimas(199382);
  q.Imp_PctNac2 = *TasaImpuesto::leerInvariante(u"0.00499999");
  q.Imp_MontoNac2 = Monto::desdeDiezmilesimas(203370);
  q.Imp_Comisiones = Monto::desdeDiezmilesimas(7777);
  typeDatosAgenteAduanal& a = d.Agente;
  // The same code as the supplier that SetUp inserts.
  a.CodigoAgenteAduanal = QStringLiteral("P01");
  a.ComisionAgenteAduanal = Monto::desdeDiezmilesimas(250000);
  a.PctComisionAgenteAduanal = *TasaImpuesto::leerInvariante(u"0.00750001");
  a.GastoAdmAgente = Monto::desdeDiezmilesimas(30000);
  a.PctGastoAdmAgente = *TasaImpuesto::leerInvariante(u"0.99990001");
  a.GastoTranspTerrestreAgente = Monto::desdeDiezmilesimas(80000);
  a.OtrosGastosImponiblesAgente = Monto::desdeDiezmilesimas(10001);
  a.OtrosGastosExentos = Monto::desdeDiezmilesimas(20002);
  a.AACR_Activo = true;
  a.AACR_Calculados = Monto::desdeDiezmilesimas(1111);
  a.AACR_TimbreFiscal = Monto::desdeDiezmilesimas(2222);
  a.AACR_Almacen = Monto::desdeDiezmilesimas(3333);
  a.AACR_Otros = Monto::desdeDiezmilesimas(4444);
  return d;
}

// Writes a full import header through the posting and reads it back with CostosImportacion's own
// reader, so the column names and types used by the two sides have to agree.
TEST_P(Compras, UnaImportacionConImpuestoGuardaSuCabeceraEnSuTransaccion) {
  o_.escribirImportacion = nullptr;
  RegistroCompra c = factura();
  c.OrigenCompra = true;
  c.DatosImportacion = cabeceraImportacion();
  ASSERT_TRUE(validar(c)) << motivo_.toStdString();
  clsRecordset rs;
  ASSERT_TRUE(db_.AbrirRsParam(rs, QStringLiteral("SELECT * FROM Compras WHERE idCompra = ?"), {c.idCompra}));
  typeDatosImportacion leido;
  QString error;
  ASSERT_TRUE(CostosImportacion::LeerDatosImportacionRs(rs, leido, &error)) << error.toStdString();
  const typeDatosImportacion& d = c.DatosImportacion;
  EXPECT_EQ(leido.NumeroPlanilla, d.NumeroPlanilla);
  EXPECT_EQ(leido.LiquidacionExento, d.LiquidacionExento);
  EXPECT_EQ(leido.LiquidacionClaseI, d.LiquidacionClaseI);
  const typeCostoImportacion &q = leido.Liquidacion, &e = d.Liquidacion;
  EXPECT_EQ(q.Ext_Moneda, e.Ext_Moneda);
  // Each entry pairs the value read with the value sent, under its column's name, so a failure
  // names the column that differs.
  const std::pair<const char*, std::pair<Monto, Monto>> montos[] = {
      {"Ext_CostoUnitarioFOB", {q.Ext_CostoUnitarioFOB, e.Ext_CostoUnitarioFOB}},
      {"Ext_CostoUnitarioFlete", {q.Ext_CostoUnitarioFlete, e.Ext_CostoUnitarioFlete}},
      {"Ext_CostoUnitarioSeguro", {q.Ext_CostoUnitarioSeguro, e.Ext_CostoUnitarioSeguro}},
      {"Ext_CostoUnitarioOtros", {q.Ext_CostoUnitarioOtros, e.Ext_CostoUnitarioOtros}},
      {"Imp_ValorAduana", {q.Imp_ValorAduana, e.Imp_ValorAduana}},
      {"Imp_MontoArancel", {q.Imp_MontoArancel, e.Imp_MontoArancel}},
      {"Imp_MontoNac", {q.Imp_MontoNac, e.Imp_MontoNac}},
      {"Imp_MontoNac2", {q.Imp_MontoNac2, e.Imp_MontoNac2}},
      {"Imp_Comisiones", {q.Imp_Comisiones, e.Imp_Comisiones}},
      {"Imp_ComisionAgenteAduanal", {leido.Agente.ComisionAgenteAduanal, d.Agente.ComisionAgenteAduanal}},
      {"Imp_GastoAdmAgente", {leido.Agente.GastoAdmAgente, d.Agente.GastoAdmAgente}},
      {"Imp_GastoTranspTerrestreAgente", {leido.Agente.GastoTranspTerrestreAgente, d.Agente.GastoTranspTerrestreAgente}},
      {"Imp_OtrosGastosImponiblesAgente",
       {leido.Agente.OtrosGastosImponiblesAgente, d.Agente.OtrosGastosImponiblesAgente}},
      {"Imp_OtrosGastosExentos", {leido.Agente.OtrosGastosExentos, d.Agente.OtrosGastosExentos}},
      {"Imp_AACR_Calculados", {leido.Agente.AACR_Calculados, d.Agente.AACR_Calculados}},
      {"Imp_AACR_TimbreFiscal", {leido.Agente.AACR_TimbreFiscal, d.Agente.AACR_TimbreFiscal}},
      {"Imp_AACR_Almacen", {leido.Agente.AACR_Almacen, d.Agente.AACR_Almacen}},
      {"Imp_AACR_Otros", {leido.Agente.AACR_Otros, d.Agente.AACR_Otros}},
  };
  for (const auto& [columna, par] : montos) EXPECT_EQ(par.first, par.second) << columna;
  // Factors and fractions come back with all eight decimals.
  const std::pair<const char*, std::pair<TasaImpuesto, TasaImpuesto>> tasas[] = {
      {"Ext_FactorCambio", {q.Ext_FactorCambio, e.Ext_FactorCambio}},
      {"Ext_PorcentajeSeguro", {q.Ext_PorcentajeSeguro, e.Ext_PorcentajeSeguro}},
      {"Ext_FactorCambioDEF", {q.Ext_FactorCambioDEF, e.Ext_FactorCambioDEF}},
      {"Imp_PctArancel", {q.Imp_PctArancel, e.Imp_PctArancel}},
      {"Imp_PctNac", {q.Imp_PctNac, e.Imp_PctNac}},
      {"Imp_PctNac2", {q.Imp_PctNac2, e.Imp_PctNac2}},
      {"Imp_PctComisionAgenteAduanal", {leido.Agente.PctComisionAgenteAduanal, d.Agente.PctComisionAgenteAduanal}},
      {"Imp_PctGastoAdmAgente", {leido.Agente.PctGastoAdmAgente, d.Agente.PctGastoAdmAgente}},
  };
  // Compared as text, which shows each decimal; the check below against a fixed text also catches
  // digits lost before the value was ever stored.
  for (const auto& [columna, par] : tasas) EXPECT_EQ(par.first.toString(), par.second.toString()) << columna;
  EXPECT_EQ(q.Imp_PctArancel.toString(), QStringLiteral("0.12345678"));
  EXPECT_EQ(q.Ext_CostoModalidad, e.Ext_CostoModalidad);
  EXPECT_EQ(leido.Agente.CodigoAgenteAduanal, d.Agente.CodigoAgenteAduanal);
  EXPECT_EQ(leido.Agente.AACR_Activo, d.Agente.AACR_Activo);
  // The rate columns hold eight decimals: a rate written there at full
  // precision reads back whole.
  sql("UPDATE Compras SET Imp_PctArancel = 0.12345678, Ext_FactorCambioDEF = 36.50012345");
  // These queries have no condition on the id. They rely on this being the only purchase in the
  // table, so they must stay ahead of the second one below.
  EXPECT_EQ(TasaImpuesto::desdeVariant(valor(QStringLiteral("SELECT Imp_PctArancel FROM Compras")))->toString(),
            QStringLiteral("0.12345678"));
  EXPECT_EQ(TasaImpuesto::desdeVariant(valor(QStringLiteral("SELECT Ext_FactorCambioDEF FROM Compras")))->toString(),
            QStringLiteral("36.50012345"));

  // An empty agent code is no code.
  RegistroCompra otra = factura();
  // A second taxed invoice from the same supplier needs another number, or it would be refused as
  // repeated.
  otra.Documento = QStringLiteral("0013");
  otra.OrigenCompra = true;
  otra.DatosImportacion = cabeceraImportacion();
  otra.DatosImportacion.Agente.CodigoAgenteAduanal.clear();
  ASSERT_TRUE(validar(otra)) << motivo_.toStdString();
  // The column must hold NULL and not an empty text, while the rest of the header, such as the
  // form number, is still written.
  EXPECT_TRUE(valor(QStringLiteral("SELECT Imp_CodigoAgenteAduanal FROM Compras WHERE idCompra = %1").arg(otra.idCompra))
                  .isNull());
  EXPECT_EQ(valor(QStringLiteral("SELECT Imp_NumeroPlanilla FROM Compras WHERE idCompra = %1").arg(otra.idCompra)),
            QStringLiteral("PL-2026-77"));
}

// The header is part of the purchase: a failure while writing it, or a
// station killed (kill -9) right after it, leaves no purchase at all.
TEST_P(Compras, LaCabeceraDeImportacionEsTodoONada) {
  using P = PosteoCompra::Paso;
  o_.escribirImportacion = nullptr;
  RegistroCompra c = factura();
  c.OrigenCompra = true;
  c.DatosImportacion = cabeceraImportacion();
  // The row lost its import columns under the posting.
  o_.fallar = [this](P p) {
    // Deletes the new row just before the header is written to it. It uses the posting's own
    // connection, so it happens within the same transaction, and the header's update then finds no
    // row, which must count as a failure.
    if (p == P::Importacion) db_.EjecutarSQLParam(QStringLiteral("DELETE FROM Compras"), nullptr, {});
    return true;
  };
  EXPECT_FALSE(validar(c));
  EXPECT_FALSE(motivo_.isEmpty());
  EXPECT_EQ(c.idCompra, 0);
  nadaEscrito();
  // Taken out before the stations start, since they copy these options and would otherwise delete
  // their own purchase.
  o_.fallar = nullptr;
  // The order matters: nothing is cleaned between turns, so the station that leaves no rows goes
  // first and the one that commits goes last.
  for (bool despues : {false, true}) {
    SCOPED_TRACE(despues ? "killed after the commit" : "killed after the header");
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      PosteoCompra::Opciones o = o_;
      o.fallar = [&](P p) {
        // The payment step comes after the import header, so stopping here means the header is
        // written but not committed.
        if (!despues && p == P::Pago) detenerse();
        return true;
      };
      // A copy of the header refused above. It can be used again because that refusal left its id
      // at 0.
      RegistroCompra r = c;
      qint32 modo = 0, id = 0;
      if (PosteoCompra(db, o).ValidarCompra(r, &impuestos_, true, true, false, modo, id)) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    EXPECT_EQ(filas("Compras WHERE Imp_NumeroPlanilla = 'PL-2026-77'"), despues ? 1 : 0);
    EXPECT_EQ(filas("Compras"), despues ? 1 : 0);
    EXPECT_EQ(filas("MovimientoCuenta"), despues ? 1 : 0);
  }
}

// A taxed document is known by its supplier, type and number together. The repeated one is refused
// with a text that names the number, and the refusal must not block documents that differ in type
// or carry no tax.
TEST_P(Compras, UnDocumentoDelProveedorSeRegistraUnaSolaVez) {
  RegistroCompra c = factura();
  ASSERT_TRUE(validar(c)) << motivo_.toStdString();
  RegistroCompra otra = factura();
  EXPECT_FALSE(validar(otra));
  EXPECT_EQ(motivo_, PosteoCompra::TextoDocumentoRepetido(QStringLiteral("0012")));
  EXPECT_EQ(otra.idCompra, 0);
  // Another kind of document with the same number, or an expense, is not
  // the same document.
  otra.TipoDocumento = 2;
  EXPECT_TRUE(validar(otra)) << motivo_.toStdString();
  RegistroCompra gasto = factura();
  EXPECT_TRUE(validar(gasto, false)) << motivo_.toStdString();
  // The first invoice, the document of type 2 and the expense; the refused one left no row.
  EXPECT_EQ(filas("Compras"), 3);
  EXPECT_EQ(filas("MovimientoCuenta"), 3);
  // Inside the caller's transaction the refusal leaves it to roll back,
  // with the same reason.
  ASSERT_TRUE(db_.vBeginTrans());
  RegistroCompra dentro = factura();
  // Not asked and not in its own transaction: the posting only reports the refusal, and the
  // rollback below is the caller's.
  EXPECT_FALSE(validar(dentro, true, false, false));
  EXPECT_EQ(motivo_, PosteoCompra::TextoDocumentoRepetido(QStringLiteral("0012")));
  db_.vRollBackTrans();
  EXPECT_EQ(filas("Compras"), 3);
  // Taken out of the purchase book, the document may be booked again.
  sql("UPDATE Compras SET Fiscal = 0 WHERE Documento = '0012'");
  // Only rows still marked Fiscal count as the document being booked, so once the mark is cleared
  // the same number is accepted.
  RegistroCompra otraVez = factura();
  EXPECT_TRUE(validar(otraVez)) << motivo_.toStdString();
}

// Two stations post the same invoice at once, and the second arrives while the first has its rows
// written but not committed. A check that only looked at committed rows could let both through.
TEST_P(Compras, DosEstacionesConElMismoDocumentoGuardanUnaSolaCompra) {
  std::atomic<bool> empezo{false};
  // Starts as true, so the test also fails if the other station never gets to post.
  bool otraOk = true;
  QString otraMotivo;
  // The other station has its own tax object because AgregarEnCompra adds to a plain vector, which
  // two threads must not change together.
  ImpuestosDePrueba otrosImpuestos;
  EstacionEnHilo otra;
  // This station has written its purchase and not yet committed when the
  // other one posts the same document; it commits while the other waits.
  PosteoCompra::Opciones o = o_;
  o.fallar = [&](PosteoCompra::Paso p) {
    // At this step the first station's rows are all written and only the commit is left, the
    // widest moment for a clash.
    if (p == PosteoCompra::Paso::Confirmar) {
      otra.Lanzar(base(), [&](clsDB& otraDb) {
        RegistroCompra r = factura();
        qint32 modo = 0, id = 0;
        // Uses o_ and not o: with the hooked options this posting would start yet another station
        // from its own commit step.
        PosteoCompra posteo(otraDb, o_);
        empezo = true;
        otraOk = posteo.ValidarCompra(r, &otrosImpuestos, true, true, false, modo, id);
        otraMotivo = posteo.Motivo();
      });
      while (!empezo.load()) std::this_thread::yield();
      // Gives the other station time to reach the rows held here. The outcome doesn't hang on the
      // exact wait: if it is slower, it finds the purchase already committed and is refused for
      // the same reason.
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    return true;
  };
  RegistroCompra c = factura();
  qint32 modo = 0, id = 0;
  PosteoCompra p(db_, o);
  const bool ok = p.ValidarCompra(c, &impuestos_, true, true, false, modo, id);
  // Has to come before otraOk and otraMotivo are read: they are plain variables written by the
  // other thread.
  otra.Esperar();
  EXPECT_TRUE(ok) << p.Motivo().toStdString();
  EXPECT_FALSE(otraOk);
  EXPECT_EQ(otraMotivo, PosteoCompra::TextoDocumentoRepetido(QStringLiteral("0012")));
  EXPECT_EQ(filas("Compras"), 1);
  EXPECT_EQ(filas("ComprasInventario"), 1);
  EXPECT_EQ(filas("MovimientoCuenta"), 1);
  EXPECT_EQ(filas("MovimientoCuenta_Impuestos"), 1);
}

}  // namespace

// A supplier's note posted against one of its purchases takes that
// purchase's fully deductible credit, whatever the poster asked for; one
// whose purchase is not on record (another number, another supplier's, or
// a note of its own) keeps what it was given.
TEST_P(Compras, LaNotaTomaElCreditoDeducibleDeLaCompraQueAfecta) {
  sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P02', 'PROVEEDOR 2')");
  const struct {
    const char* caso;
    bool compraDeducible;
    // 6 is a credit note and 5 a debit note; both take the mark from the purchase they affect.
    qint32 tipoNota;
    const char* proveedorNota;
    const char* afectado;
    // Chosen against the purchase's own mark in the first three cases, so a note that merely kept
    // what it was given would fail them. In the rest no purchase matches, and the request must be
    // stored as it is.
    bool pedido;  // what the poster asks for the note
    int guardado;
  } casos[] = {
      {"credit note of a deductible purchase", true, 6, "P01", "0012", false, 1},
      {"debit note of a deductible purchase", true, 5, "P01", "0012", false, 1},
      {"credit note of a purchase without it", false, 6, "P01", "0012", true, 0},
      {"a number not on record", true, 6, "P01", "0099", true, 1},
      {"a number not on record, unmarked", true, 6, "P01", "0099", false, 0},
      {"another supplier's number", true, 6, "P02", "0012", false, 0},
      {"the number of a note", true, 6, "P01", "NC-1", false, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    for (const char* t : {"MovimientoCuenta_Impuestos", "MovimientoCuenta", "ComprasInventario", "Compras"})
      sql((QStringLiteral("DELETE FROM ") + QLatin1String(t)).toUtf8().constData());
    RegistroCompra afectada = factura();
    afectada.CreditoFiscalDeducible = c.compraDeducible;
    ASSERT_TRUE(validar(afectada)) << motivo_.toStdString();
    // A note already on record with a number of its own.
    RegistroCompra previa = factura();
    previa.idEntrada = 0;
    previa.TipoDocumento = 6;
    previa.Documento = QStringLiteral("NC-1");
    previa.DocumentoAfectado = QStringLiteral("0012");
    // A credit note is posted with a negative subtotal. This one affects 0012 and so takes that
    // purchase's mark; the last case names NC-1 as the affected document and must not inherit the
    // mark from it.
    previa.SubTotal = -previa.SubTotal;
    ASSERT_TRUE(validar(previa)) << motivo_.toStdString();

    RegistroCompra nota = factura();
    nota.idEntrada = 0;
    nota.idProveedor = QLatin1String(c.proveedorNota);
    nota.TipoDocumento = c.tipoNota;
    nota.Documento = QStringLiteral("NC-0501");
    nota.DocumentoAfectado = QLatin1String(c.afectado);
    // Only the credit note is negative; a debit note adds to the debt and keeps its sign.
    if (c.tipoNota == 6) nota.SubTotal = -nota.SubTotal;
    nota.CreditoFiscalDeducible = c.pedido;
    ASSERT_TRUE(validar(nota)) << motivo_.toStdString();
    EXPECT_EQ(compra("CreditoFiscalDeducible", nota.idCompra), c.guardado);
    // The mark goes from the purchase to the note and never back: the purchase keeps its own.
    EXPECT_EQ(compra("CreditoFiscalDeducible", afectada.idCompra), c.compraDeducible ? 1 : 0);
  }
  // Without tax a note gives no fiscal credit at all.
  RegistroCompra gasto = factura();
  gasto.idEntrada = 0;
  gasto.TipoDocumento = 6;
  gasto.Documento = QStringLiteral("NC-0502");
  gasto.DocumentoAfectado = QStringLiteral("0012");
  gasto.SubTotal = -gasto.SubTotal;
  // The purchase it affects is still there from the last case and is deductible, yet a note posted
  // without tax stores 0.
  ASSERT_TRUE(validar(gasto, false)) << motivo_.toStdString();
  EXPECT_EQ(compra("CreditoFiscalDeducible", gasto.idCompra), 0);
}

// Creates the suite's runs, one per engine. A TEST_P on its own only defines a test, so without
// this line none of the tests above would run.
VELMORA_EN_CADA_MOTOR(Compras);
