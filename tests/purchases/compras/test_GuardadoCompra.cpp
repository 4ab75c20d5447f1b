// A purchase posted from the purchase window, on each engine: invoices,
// credit notes and expenses to payables or cash with the supplier's VAT
// withholding, a discount above the total, the base roundings and the goods
// receipt link inside the one transaction, the questions before it and the
// offers after it; a failure at each step, a killed station and two
// stations posting one document leave all or nothing, and a retry posts
// the same signs.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlRecord>
#include <QSqlQuery>

#include <atomic>
#include <chrono>
#include <optional>
#include <set>
#include <thread>

#include "EstacionEnHilo.h"
#include "EstacionMatable.h"
#include "EsquemaDePrueba.h"
#include "caja/CajaVentas.h"
#include "compras/GuardadoCompra.h"
#include "compras/IPreguntasGuardadoCompra.h"
#include "compras/TotalizacionCompra.h"
#include "pagos/clsRenglonFormaDePago.h"
#include "taxes/AlmacenImpuestos.h"
#include "taxes/clsImpuesto.h"

namespace {

// The parsed result is dereferenced without a check, so the text must be a valid amount with a
// decimal point.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// Stands in for the user. Each dialog is answered from `forma` and `si` and written to `dicho` in
// the order it appears, so a test can compare the whole conversation, titles included, with one
// list.
struct PreguntasAnotadas : IPreguntasGuardadoCompra {
  qint32 forma = 1;
  bool si = false;
  QStringList dicho;
  qint32 ElegirFormaPago(bool) override {
    dicho << QStringLiteral("forma de pago");
    // Zero stands for a dialog closed without a choice; the save then writes nothing and says
    // nothing more.
    return forma;
  }
  bool PreguntarSiNo(const QString& t, const QString& titulo, bool noPredeterminado) override {
    // A question whose default button is No carries the mark "(No)" after its title. With an empty
    // title the text starts "pregunta  (No): ", with two spaces, and the expected texts are
    // spelled the same way.
    dicho << QStringLiteral("pregunta %1%2: %3").arg(titulo, noPredeterminado ? QStringLiteral(" (No)") : QString(), t);
    return si;
  }
  void Informar(const QString& t, const QString& titulo) override { dicho << QStringLiteral("info %1: %2").arg(titulo, t); }
  void Avisar(const QString& t, const QString& titulo) override { dicho << QStringLiteral("aviso %1: %2").arg(titulo, t); }
};

// Fixture for posting purchases against a real schema. `llenar` computes the amounts of a purchase
// in a `Ventana`, `compra` turns them into a `CompraAGuardar`, and `guardar` posts it and keeps
// the numbers and the reason it gave. The tests change `o_`, `permisos_` and `cajaAbierta_`
// between those calls to steer the posting.
class Guardado : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // The base may have skipped the engine or failed to set it up; the inserts below need its
    // database.
    if (IsSkipped() || HasFatalFailure()) return;
    // The two rates are class 0 (16 %) and class 1 (8 %), the indexes used for `BaseDeClase`.
    // Scheme R75 withholds only from IVA_160: a base of 100 gives 16 of tax and 12 withheld, while
    // the 4 of tax on 50 at 8 % is paid in full.
    for (const char* s : {
             "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
             "('IVA_160', 'IVA', 0.16, 'ALICUOTA GENERAL', 0, 1)",
             "INSERT INTO Impuestos (idImpuesto, Siglas, Alicuota, Clase, IndiceClase, Activo) VALUES "
             "('IVA_080', 'IVA', 0.08, 'ALICUOTA REDUCIDA', 1, 1)",
             "INSERT INTO EsquemaRetencionesImpuestos (idEsquema, Descripcion) VALUES ('R75', '75%')",
             "INSERT INTO EsquemaRetencionesImpuestos_Detalle (idEsquema, idImpuesto, Porcentaje) VALUES "
             "('R75', 'IVA_160', 0.75)",
             "INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('P01', 'PROVEEDOR 1')",
             "INSERT INTO Proveedores (idProveedor, Descripcion, EsquemaRetencion) VALUES ('P75', 'RETIENE', 'R75')",
         })
      sql(s);
    o_.posteo.sesion.idCompania = QStringLiteral("C1");
    o_.posteo.sesion.idSedeCompania = QStringLiteral("S1");
    o_.posteo.sesion.usuario = QStringLiteral("COMPRAS");
    o_.posteo.sesion.ahora = [] { return QDateTime(QDate(2026, 6, 1), QTime(9, 0)); };
    o_.posteo.sesion.loteAbierto = [](clsDB&) { return 0; };
    // The set is read at the moment of asking, so a test can change `permisos_` after the set-up
    // without replacing this function.
    o_.posteo.permiso = [this](qint32 p) { return permisos_.count(p) > 0; };
    o_.posteo.cajaAbierta = [this] { return cajaAbierta_; };
    o_.posteo.nombreTipoDocumento = [](qint32 t) { return t == 6 ? QStringLiteral("NC") : QStringLiteral("Factura"); };
    // A plain cash posting that stores the amount with the sign it is given. It writes through the
    // `db` it receives, so its row belongs to the purchase's transaction and goes away with it on
    // a failure.
    o_.posteo.pagarEfectivo = [](clsDB& db, qint32 id, const Monto& m, const QString& doc, bool, QString&) {
      return db.EjecutarSQLParam(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, Monto, idCompra, "
                                                "Documento) VALUES ('DEF', 'COMPRA', ?, ?, ?)"),
                                 nullptr, {m.toStringFijo(), id, doc});
    };
    // Nothing is paid here; the movement's number and the supplier are noted so a test can see
    // that the offer was followed, and for which payable.
    o_.pagarAhora = [this](qint32 idMovimiento, const QString& proveedor) {
      pagos_ << QStringLiteral("%1 %2").arg(idMovimiento).arg(proveedor);
    };
    o_.abrirComprobantes = [this] { pagos_ << QStringLiteral("comprobantes"); };
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // Gives the first column of the first row. A query without rows is a test failure too, so use it
  // only where a row must exist.
  QVariant valor(const QString& s) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(s) && q.next()) << s.toStdString() << ": " << q.lastError().text().toStdString();
    return q.value(0);
  }
  // A value that cannot be read as an amount becomes the largest one, so the comparison fails
  // instead of passing as a zero.
  Monto monto(const QString& s) { return Monto::desdeVariant(valor(s)).value_or(Monto::maximo()); }
  // The text goes right after FROM, so it may carry a WHERE clause as well as the table's name.
  qint32 filas(const char* desde) { return valor(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(desde)).toInt(); }
  // Beyond the empty tables, the transaction level must be back at zero: a failed save that left
  // its transaction open would swallow the work of the next one.
  void nadaEscrito() {
    EXPECT_EQ(filas("Compras"), 0);
    EXPECT_EQ(filas("Compras_Impuestos"), 0);
    EXPECT_EQ(filas("ComprasInventario"), 0);
    EXPECT_EQ(filas("MovimientoCuenta"), 0);
    EXPECT_EQ(filas("MovimientoCaja"), 0);
    EXPECT_EQ(db_.NivelTransaccion(), 0);
  }
  // Rows that hang from a purchase are deleted before the purchases themselves. Goods receipts are
  // left in place, so tests that need one ask `entrada` for a new one each time.
  void borrarTodo() {
    for (const char* t : {"ComprasInventario", "Compras_Impuestos", "MovimientoCuenta_Impuestos", "MovimientoCuenta",
                          "MovimientoCaja", "Compras"})
      sql(QStringLiteral("DELETE FROM ") + QLatin1String(t));
  }
  // Makes a goods receipt and returns its number. The number is read back as the highest one,
  // which holds because nobody else is adding receipts at that moment.
  qint32 entrada(const char* compania = "C1", const char* sede = "S1", int realizado = 1, int anulado = 0) {
    sql(QStringLiteral("INSERT INTO IngresoMercancia (idCompania, idSedeCompania, idProveedor, MovimientoRealizado, "
                       "Anulado) VALUES ('%1', '%2', 'P01', %3, %4)")
            .arg(QLatin1String(compania), QLatin1String(sede))
            .arg(realizado)
            .arg(anulado));
    return valor(QStringLiteral("SELECT MAX(idIngreso) FROM IngresoMercancia")).toInt();
  }

  // The window's engine and amounts for a purchase of supplier `proveedor`:
  // 100 at 16 %, 50 at 8 %, 10 exempt (subtotal 160, tax 20, total 180).
  struct Ventana {
    // Declared before `t`, which is built over it, so that `t` is destroyed first.
    clsImpuesto motor;
    std::unique_ptr<TotalizacionCompra> t;
  };
  // The tax table is loaded before the totals are built over it, and the supplier's withholding is
  // read before the totals are computed, so that they take it into account. It works on the
  // fixture's connection; code running in another station has to fill its own `Ventana`.
  void llenar(Ventana& v, const QString& proveedor, const Monto& descuento = Monto()) {
    ASSERT_TRUE(AlmacenImpuestos::CargarTabla(db_, v.motor));
    v.t = std::make_unique<TotalizacionCompra>(v.motor, true);
    ASSERT_TRUE(v.t->RefrescarRetencionProveedor(db_, proveedor));
    MontosCompra& m = v.t->montos();
    m.ExentoDeCompra = M("10");
    m.BaseDeClase[0] = M("100");
    m.BaseDeClase[1] = M("50");
    m.DescuentoDeCompra = descuento;
    ASSERT_TRUE(v.t->ActualizarTotalizacion(true));
  }
  // A fiscal purchase takes its totals from `v`, and the result keeps pointers into `v`, which
  // must therefore outlive it. A plain expense is a fixed 75 without tax and does not touch `v`,
  // so an unfilled one will do.
  CompraAGuardar compra(Ventana& v, const QString& proveedor, qint32 tipo, bool fiscal = true) {
    CompraAGuardar c;
    RegistroCompra& r = c.encabezado;
    r.idProveedor = proveedor;
    r.FechaCreacion = QDateTime(QDate(2026, 6, 1), QTime(9, 0));
    r.FechaFactura = QDateTime(QDate(2026, 5, 30), QTime(0, 0));
    r.Vencimiento = QDateTime(QDate(2026, 7, 1), QTime(0, 0));
    r.RealizadoPor = QStringLiteral("COMPRAS");
    r.Descripcion = QStringLiteral("COMPRA DE PRUEBA");
    // A new number on each call keeps one purchase from being refused as the repeated document of
    // another. A retry with the same `CompraAGuardar` keeps its number.
    r.Documento = QStringLiteral("F-%1").arg(++documento_);
    r.TipoDocumento = tipo;
    c.fiscal = fiscal;
    // Type 6 counts as a credit note only on a fiscal document.
    c.notaCredito = fiscal && tipo == 6;
    if (fiscal) {
      // For a credit note the totals are asked for as such, and the header takes them as they
      // come; the amounts stored are negative, such as -160, -20 and -180.
      const TotalesCompra t = v.t->TotalesConImpuesto(c.notaCredito);
      r.SubTotal = t.subtotal;
      r.Total = t.total;
      r.DescuentoAlTotal = t.descuento;
      r.CreditoFiscal = true;
      c.motor = &v.motor;
      const TotalizacionCompra* tot = v.t.get();
      // The posting calls this with the number of the new purchase, on its own connection, so the
      // roundings are stored in the same transaction. The raw pointer is valid only while `v` and
      // its totals live.
      c.guardarRedondeos = [tot](clsDB& db, qint32 id, bool nc) { return tot->GuardarRedondeosBase(db, id, nc); };
    } else {
      r.SubTotal = r.Total = M("75");
    }
    return c;
  }
  // Each attempt uses a new `GuardadoCompra`, as a window pressed again would; its results are
  // copied out because it ends with this call.
  bool guardar(CompraAGuardar& c, PreguntasAnotadas& p, bool avisar = true) {
    GuardadoCompra g(db_, p, o_);
    const bool ok = g.Guardar(c, avisar);
    idCompra_ = g.IdCompra();
    idMovimiento_ = g.IdMovimientoCuenta();
    motivo_ = g.Motivo();
    return ok;
  }

  GuardadoCompra::Opciones o_;
  // With both 613 and 614 the save asks for the payment form; with only one of them it goes ahead
  // without asking.
  std::set<qint32> permisos_{613, 614};
  bool cajaAbierta_ = true;
  QStringList pagos_;
  qint32 documento_ = 0;
  qint32 idCompra_ = 0;
  qint32 idMovimiento_ = 0;
  QString motivo_;
};

}  // namespace

// Each case is one purchase from its amounts to its stored rows. The header keeps the full total,
// while the discount and the withholding lower only what is owed or paid, so those two figures are
// checked apart.
TEST_P(Guardado, DocumentosSegunSuFormaDePago) {
  struct Caso {
    const char* nombre;
    const char* proveedor;
    qint32 tipo;
    bool fiscal;
    qint32 forma;          // the answer to the payment form
    const char* descuento;
    // Stored: SubTotal, Impuesto, Total, DescuentoAlTotal; the tax rows'
    // sum; the payable's Debe and Haber (or none); the cash movement.
    const char* subtotal;
    const char* impuesto;
    const char* total;
    // Not always the discount typed: it is held to the total, 500 becoming 180, and takes the sign
    // of the document, 5 becoming -5 on a credit note.
    const char* descuentoGuardado;
    // Null when the purchase has no tax rows at all, as with an expense.
    const char* impuestoFilas;
    // Null when nothing is left owing; the cash movement is then expected instead, never both.
    const char* debe;
    const char* haber;
    const char* caja;
  };
  // With the full total at 180, P01 owes 180. P75 withholds 12, and with a discount of 5 owes 180
  // - 5 - 12 = 163. As credit notes the amounts go to Haber: 180 - 5 = 175 without withholding,
  // 180 - 12 = 168 with it. A discount of 500 counts as 180 and leaves a cash movement of 0.
  const Caso casos[] = {
      {"factura a cuentas por pagar", "P01", 0, true, 1, "0", "160", "20", "180", "0", "20", "180", "0", nullptr},
      {"factura con retención a cuentas por pagar", "P75", 0, true, 1, "5", "160", "20", "180", "5", "20", "163", "0",
       nullptr},
      {"factura con retención pagada en efectivo", "P75", 0, true, 2, "5", "160", "20", "180", "5", "20", nullptr,
       nullptr, "-163"},
      {"nota de crédito", "P01", 6, true, 1, "5", "-160", "-20", "-180", "-5", "-20", "0", "175", nullptr},
      {"nota de crédito con retención", "P75", 6, true, 1, "0", "-160", "-20", "-180", "0", "-20", "0", "168",
       nullptr},
      {"descuento mayor que el total", "P01", 0, true, 2, "500", "160", "20", "180", "180", "20", nullptr, nullptr,
       "0"},
      {"gasto en efectivo", "DEF", 0, false, 2, "0", "75", "0", "75", "0", nullptr, nullptr, nullptr, "-75"},
      {"gasto a cuentas por pagar", "DEF", 0, false, 1, "0", "75", "0", "75", "0", nullptr, "75", "0", nullptr},
  };
  // The drawer is asked, before anything is written, for what the cash
  // payment then takes out of it.
  std::optional<Monto> pedido;
  o_.posteo.efectivoInsuficiente = [&pedido](const Monto& m) {
    pedido = m;
    return QString();
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // Cleared so that the amount asked in an earlier case cannot satisfy this one.
    pedido.reset();
    Ventana v;
    llenar(v, QString::fromLatin1(k.proveedor), M(k.descuento));
    CompraAGuardar c = compra(v, QString::fromLatin1(k.proveedor), k.tipo, k.fiscal);
    PreguntasAnotadas p;
    p.forma = k.forma;
    ASSERT_TRUE(guardar(c, p)) << motivo_.toStdString();
    // The drawer is asked in positive terms for what the movement stores as negative: 163 for
    // -163. The payment of 0 must ask as well, since an empty `pedido` would not match.
    if (k.caja)
      EXPECT_EQ(pedido, std::optional<Monto>(-M(k.caja)));
    const QString donde = QStringLiteral(" FROM Compras WHERE idCompra = %1").arg(idCompra_);
    EXPECT_EQ(monto(QStringLiteral("SELECT SubTotal") + donde), M(k.subtotal));
    EXPECT_EQ(monto(QStringLiteral("SELECT Impuesto") + donde), M(k.impuesto));
    EXPECT_EQ(monto(QStringLiteral("SELECT Total") + donde), M(k.total));
    EXPECT_EQ(monto(QStringLiteral("SELECT DescuentoAlTotal") + donde), M(k.descuentoGuardado));
    EXPECT_EQ(valor(QStringLiteral("SELECT Fiscal") + donde).toInt(), k.fiscal ? 1 : 0);
    EXPECT_EQ(valor(QStringLiteral("SELECT idCompania") + donde).toString(), QStringLiteral("C1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT idSedeCompania") + donde).toString(), QStringLiteral("S1"));
    if (k.impuestoFilas)
      EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Impuesto) FROM Compras_Impuestos WHERE idCompra = %1").arg(idCompra_)),
                M(k.impuestoFilas));
    else
      EXPECT_EQ(filas("Compras_Impuestos"), 0);
    if (k.debe) {
      ASSERT_EQ(filas("MovimientoCuenta"), 1);
      EXPECT_EQ(monto(QStringLiteral("SELECT Debe FROM MovimientoCuenta")), M(k.debe));
      EXPECT_EQ(monto(QStringLiteral("SELECT Haber FROM MovimientoCuenta")), M(k.haber));
      EXPECT_EQ(valor(QStringLiteral("SELECT idOrigenMovimientoCuenta FROM MovimientoCuenta")).toString(),
                k.tipo == 6 ? QStringLiteral("NCCOMPRA") : QStringLiteral("COMPRA"));
      // The payable leads back to its purchase through this code.
      EXPECT_EQ(valor(QStringLiteral("SELECT CodigoOrigen FROM MovimientoCuenta")).toInt(), idCompra_);
      EXPECT_EQ(filas("MovimientoCaja"), 0);
    } else {
      EXPECT_EQ(filas("MovimientoCuenta"), 0);
      ASSERT_EQ(filas("MovimientoCaja"), 1);
      EXPECT_EQ(monto(QStringLiteral("SELECT Monto FROM MovimientoCaja")), M(k.caja));
      EXPECT_EQ(valor(QStringLiteral("SELECT idCompra FROM MovimientoCaja")).toInt(), idCompra_);
    }
    // The checks above count rows in whole tables, so each case has to start from empty ones.
    borrarTodo();
  }
}

// An expense paid from a register short of its amount is refused before
// anything is written, telling the cash there and what to do instead;
// once the drawer holds it, it is paid and the drawer keeps the rest.
TEST_P(Guardado, UnGastoQueLaCajaNoCubreSeRechazaAntesDeEscribir) {
  // Without the fixture's substitute the real cash posting runs, which looks at the cash in the
  // drawer and books under its own operation.
  o_.posteo.pagarEfectivo = nullptr;
  const auto efectivo = [this](const char* monto) {
    sql(QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idCompania, idSedeCompania, idFormaDePago, "
                       "idOperacionCaja, Monto, Entrada, Fecha) VALUES ('DEF', 'C1', 'S1', 'EFECTIVO', 'APERTURA', %1, "
                       "0, '2026-06-01 08:00:00')")
            .arg(QLatin1String(monto)));
  };
  efectivo("50");
  const QString titulo = o_.tituloVentana;
  Ventana v;
  // `v` was never filled; that is enough for an expense, which takes nothing from it.
  CompraAGuardar c = compra(v, QStringLiteral("DEF"), 0, false);
  PreguntasAnotadas p;
  p.forma = PosteoCompra::Efectivo;
  EXPECT_FALSE(guardar(c, p));
  // The cash there comes first and the amount asked second: 50 against 75.
  const QString texto = CajaVentas::TextoSalidaEfectivoInsuficiente(M("50"), M("75"),
                                                                    clsRenglonFormaDePago::QueHacerSinEfectivo());
  EXPECT_EQ(motivo_, texto);
  EXPECT_EQ(p.dicho, (QStringList{QStringLiteral("forma de pago"), QStringLiteral("aviso ") + titulo +
                                                                         QStringLiteral(": ") + texto}));
  EXPECT_EQ(filas("Compras"), 0);
  EXPECT_EQ(filas("MovimientoCuenta"), 0);
  // The one row is the opening of 50 put in above, not a payment.
  EXPECT_EQ(filas("MovimientoCaja"), 1);
  EXPECT_EQ(db_.NivelTransaccion(), 0);

  // The drawer now holds 50 + 30 = 80, enough for 75 with 5 left over. The same purchase is posted
  // again, so the refusal must have left it fit for a retry.
  efectivo("30");
  PreguntasAnotadas otra;
  otra.forma = PosteoCompra::Efectivo;
  ASSERT_TRUE(guardar(c, otra)) << motivo_.toStdString();
  EXPECT_EQ(valor(QStringLiteral("SELECT idOperacionCaja FROM MovimientoCaja WHERE idCompra = %1").arg(idCompra_))
                .toString(),
            QStringLiteral("GASTOS"));
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Monto) FROM MovimientoCaja")), M("5"));
}

// The exact list of dialogs is compared, so a missing, extra or misplaced one fails. Notices of a
// missing right or a closed register end the save before any row is written; the offers to pay or
// to open the vouchers come once it is saved.
TEST_P(Guardado, LasPreguntasVanAntesYLasOfertasDespues) {
  struct Caso {
    const char* nombre;
    std::set<qint32> permisos;
    bool caja;
    qint32 forma;
    qint32 tipo;
    bool retiene;
    bool si;
    bool guardada;
    QStringList dicho;
    QStringList pagos;
  };
  // The title is empty here, hence the two spaces before "(No)".
  const QString pagar = QStringLiteral("pregunta  (No): ") + GuardadoCompra::TextoPagarAhora();
  const QString exito = QStringLiteral("info Compras y Gastos Varios: Transacción realizada con éxito");
  // In `pagos`, "*" stands for the number of the payable, known only after saving. The right to
  // pay, 572 or 573, brings the offer only for an invoice left on credit, not for a credit note or
  // a cash payment. In the last case the question about vouchers takes the place of the success
  // notice.
  const Caso casos[] = {
      {"sin derechos", {}, true, 1, 0, false, false, false,
       {QStringLiteral("aviso Compras y Gastos Varios: ") + PosteoCompra::TextoSinPermisos()}, {}},
      {"ambos derechos: se pregunta la forma", {613, 614}, true, 1, 0, false, false, true,
       {QStringLiteral("forma de pago"), exito}, {}},
      {"sin elegir forma no se guarda ni se dice nada", {613, 614}, true, 0, 0, false, false, false,
       {QStringLiteral("forma de pago")}, {}},
      {"caja cerrada", {613}, false, 1, 0, false, false, false,
       {QStringLiteral("aviso Compras y Gastos Varios: ") + PosteoCompra::TextoCajaCerrada()}, {}},
      {"sólo a crédito, con derecho a pagar: se ofrece el pago", {614, 572}, true, 1, 0, false, true, true,
       {pagar, exito}, {QStringLiteral("* P01")}},
      {"el otro derecho de pago también", {614, 573}, true, 1, 0, false, false, true, {pagar, exito}, {}},
      {"sin derecho de pago no se ofrece", {614}, true, 1, 0, false, false, true, {exito}, {}},
      {"una nota de crédito no ofrece el pago", {614, 572}, true, 1, 6, false, false, true, {exito}, {}},
      {"en efectivo no se ofrece el pago", {613, 572}, true, 2, 0, false, false, true, {exito}, {}},
      {"la empresa retiene: se ofrecen los comprobantes", {614}, true, 1, 0, true, true, true,
       {QStringLiteral("pregunta Velmora: ") + GuardadoCompra::TextoRevisarComprobantes()},
       {QStringLiteral("comprobantes")}},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    permisos_ = k.permisos;
    cajaAbierta_ = k.caja;
    o_.retieneIVAAProveedores = k.retiene;
    pagos_.clear();
    Ventana v;
    llenar(v, QStringLiteral("P01"));
    CompraAGuardar c = compra(v, QStringLiteral("P01"), k.tipo);
    PreguntasAnotadas p;
    p.forma = k.forma;
    // One answer serves for every yes/no question of the case.
    p.si = k.si;
    EXPECT_EQ(guardar(c, p), k.guardada) << motivo_.toStdString();
    EXPECT_EQ(p.dicho, k.dicho);
    QStringList esperados = k.pagos;
    // The number is taken from the save just made, so the payment must have been offered for that
    // very movement.
    for (QString& e : esperados) e.replace(QLatin1Char('*'), QString::number(idMovimiento_));
    EXPECT_EQ(pagos_, esperados);
    EXPECT_EQ(filas("Compras"), k.guardada ? 1 : 0);
    if (!k.guardada) nadaEscrito();
    borrarTodo();
  }
}

// The supplier withholds and the document is a credit note with a discount and a rounding, so a
// retry that negated an amount twice, or not at all, would show in the stored signs.
TEST_P(Guardado, UnFalloEnCadaPasoNoDejaNadaYElReintentoGuardaLosMismosSignos) {
  using P = GuardadoCompra::Paso;
  // With payables as the only right no payment form is asked, so the single entry expected in
  // `dicho` is the notice of the failure.
  permisos_ = {614};
  for (P fallo : {P::Compra, P::Redondeos, P::Enlace, P::Confirmar}) {
    SCOPED_TRACE(static_cast<int>(fallo));
    Ventana v;
    llenar(v, QStringLiteral("P75"), M("5"));
    // The printed base of the general class is 100.03.
    ASSERT_EQ(v.t->AplicarRedondeo(0, M("100.03")), TotalizacionCompra::Redondeo::Aceptado);
    ASSERT_TRUE(v.t->ActualizarTotalizacion(false));
    CompraAGuardar c = compra(v, QStringLiteral("P75"), 6);
    c.idEntradaOrigen = entrada();
    PreguntasAnotadas p;
    // Returning false makes the posting fail at that step; the steps before it have already done
    // their work and must be undone.
    o_.fallar = [fallo](P paso) { return paso != fallo; };
    EXPECT_FALSE(guardar(c, p));
    EXPECT_EQ(p.dicho.size(), 1);
    nadaEscrito();
    // A number left over from the undone insert would make the retry refer to a purchase that does
    // not exist.
    EXPECT_EQ(c.encabezado.idCompra, 0);
    // The window's engine was not negated by the failed attempt.
    EXPECT_EQ(v.motor.TotalImpuestoGlobal(), M("20"));

    o_.fallar = nullptr;
    // The very same purchase and window are used again, without recomputing anything.
    ASSERT_TRUE(guardar(c, p)) << motivo_.toStdString();
    EXPECT_EQ(filas("Compras"), 1);
    EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Impuesto) FROM Compras_Impuestos")), M("-20"));
    // The bases stay at 100 + 50; the 0.03 of rounding is kept apart in RedBI and shows up in the
    // subtotal.
    EXPECT_EQ(monto(QStringLiteral("SELECT SUM(BaseImponible) FROM Compras_Impuestos")), M("-150"));
    // The rounding is stored with the sign of the rows.
    EXPECT_EQ(monto(QStringLiteral("SELECT RedBI FROM Compras_Impuestos WHERE idImpuesto = 'IVA_160'")), M("-0.03"));
    EXPECT_EQ(monto(QStringLiteral("SELECT SubTotal FROM Compras")), M("-160.03"));
    // Payable: -(180.03 - 5 - 12) as a credit.
    EXPECT_EQ(monto(QStringLiteral("SELECT Haber FROM MovimientoCuenta")), M("163.03"));
    EXPECT_EQ(filas("ComprasInventario"), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT idEntrada FROM Compras")).toInt(), c.idEntradaOrigen);
    borrarTodo();
  }
}

// A receipt can be linked when it is validated, not voided, of the same company and branch, and
// not yet linked to another purchase. Each refused case breaks just one of these, and the purchase
// is refused with it rather than saved without its link.
TEST_P(Guardado, SoloSeEnlazaUnaEntradaLibreValidaDeLaSede) {
  struct Caso {
    const char* nombre;
    const char* compania;
    const char* sede;
    int realizado;
    int anulado;
    bool tomada;
    bool guardada;
  };
  const Caso casos[] = {
      {"libre", "C1", "S1", 1, 0, false, true},
      {"ya tomada por otra compra", "C1", "S1", 1, 0, true, false},
      {"sin validar", "C1", "S1", 0, 0, false, false},
      {"anulada", "C1", "S1", 1, 1, false, false},
      {"de otra sede", "C1", "S2", 1, 0, false, false},
      {"de otra empresa", "C2", "S1", 1, 0, false, false},
  };
  permisos_ = {614};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    const qint32 id = entrada(k.compania, k.sede, k.realizado, k.anulado);
    // The first purchase takes the receipt. Its document number differs from the second one's, so
    // the refusal that follows can only come from the receipt.
    if (k.tomada) {
      Ventana v;
      llenar(v, QStringLiteral("P01"));
      CompraAGuardar primera = compra(v, QStringLiteral("P01"), 0);
      primera.idEntradaOrigen = id;
      PreguntasAnotadas p;
      ASSERT_TRUE(guardar(primera, p)) << motivo_.toStdString();
    }
    const qint32 antes = filas("Compras");
    Ventana v;
    llenar(v, QStringLiteral("P01"));
    CompraAGuardar c = compra(v, QStringLiteral("P01"), 0);
    c.idEntradaOrigen = id;
    PreguntasAnotadas p;
    EXPECT_EQ(guardar(c, p), k.guardada);
    EXPECT_EQ(filas("Compras"), antes + (k.guardada ? 1 : 0));
    if (!k.guardada) {
      EXPECT_EQ(motivo_, GuardadoCompra::TextoEntradaTomada());
      EXPECT_EQ(p.dicho, QStringList{QStringLiteral("aviso Error: ") + GuardadoCompra::TextoEntradaTomada()});
    }
    // Where the receipt was already taken, the one link is that of the first purchase.
    EXPECT_EQ(filas("ComprasInventario"), k.guardada || k.tomada ? 1 : 0);
    borrarTodo();
  }
}

// A station is stopped at each step and killed there, which gives it no chance to roll back by
// itself. What is left is then read from this station's connection.
TEST_P(Guardado, UnaEstacionMuertaEnCadaPasoDejaTodoONada) {
  using P = GuardadoCompra::Paso;
  const struct {
    const char* caso;
    std::optional<P> paso;  // none: after the commit
  } casos[] = {{"header", P::Compra}, {"roundings", P::Redondeos}, {"link", P::Enlace},
               {"commit", P::Confirmar}, {"after the commit", std::nullopt}};
  for (const auto& k : casos) {
    SCOPED_TRACE(k.caso);
    const qint32 id = entrada();
    EstacionMatable estacion;
    ASSERT_TRUE(estacion.Lanzar(base(), [&](clsDB& db, const std::function<void()>& detenerse) {
      // A copy, so that the hook which stops the station does not stay in the fixture's options.
      GuardadoCompra::Opciones o = o_;
      o.fallar = [&](P p) {
        // The hook never reports a failure; it only stops the station at the chosen step.
        if (k.paso && p == *k.paso) detenerse();
        return true;
      };
      Ventana v;
      // `llenar` would use the fixture's connection; the station must read and write through its
      // own.
      if (!AlmacenImpuestos::CargarTabla(db, v.motor)) return;
      v.t = std::make_unique<TotalizacionCompra>(v.motor, true);
      // 100 plus a rounding of 0.01 is a base of 100.01; its tax at 16 % rounds to 16.00, and the
      // payable is the 116.01 looked for below.
      v.t->montos().BaseDeClase[0] = M("100");
      v.t->montos().RedondeoDeClase[0] = M("0.01");
      if (!v.t->ActualizarTotalizacion(true)) return;
      CompraAGuardar c = compra(v, QStringLiteral("P01"), 0);
      c.idEntradaOrigen = id;
      PreguntasAnotadas p;
      // Reached only when no step stopped it, which is the case "after the commit": the purchase
      // is saved and the station dies afterwards.
      if (GuardadoCompra(db, p, o).Guardar(c, false)) detenerse();
    }));
    ASSERT_TRUE(estacion.MatarAlDetenerse());
    // The step `Confirmar` comes before the commit itself, so a station killed there still leaves
    // nothing.
    const int hay = k.paso ? 0 : 1;
    EXPECT_EQ(filas("Compras"), hay);
    EXPECT_EQ(filas("Compras_Impuestos"), hay);
    if (hay) EXPECT_EQ(monto(QStringLiteral("SELECT SUM(RedBI) FROM Compras_Impuestos")), M("0.01"));
    EXPECT_EQ(filas("ComprasInventario"), hay);
    EXPECT_EQ(filas("MovimientoCuenta WHERE idCuenta = 'CXPAGAR' AND Debe = 116.01"), hay);
    borrarTodo();
  }
}

TEST_P(Guardado, DosEstacionesConElMismoDocumentoGuardanUnaSolaCompra) {
  std::atomic<bool> empezo{false};
  // Starts as true so that the test fails if the other station returns early without having tried
  // to save.
  bool otraOk = true;
  QString otraMotivo;
  EstacionEnHilo otra;
  Ventana v;
  llenar(v, QStringLiteral("P01"));
  CompraAGuardar c = compra(v, QStringLiteral("P01"), 0);
  // This station has written its purchase and not yet committed when the
  // other one posts the same supplier document; it commits while the other
  // one waits.
  GuardadoCompra::Opciones o = o_;
  // The hook is set on a copy; the other station posts with `o_`, otherwise it would launch a
  // further station from its own last step.
  o.fallar = [&](GuardadoCompra::Paso p) {
    if (p == GuardadoCompra::Paso::Confirmar) {
      otra.Lanzar(base(), [&](clsDB& otraDb) {
        Ventana w;
        if (!AlmacenImpuestos::CargarTabla(otraDb, w.motor)) return;
        w.t = std::make_unique<TotalizacionCompra>(w.motor, true);
        w.t->montos().BaseDeClase[0] = M("100");
        if (!w.t->ActualizarTotalizacion(true)) return;
        CompraAGuardar d = compra(w, QStringLiteral("P01"), 0);
        // `compra` gave it a number of its own; this makes both documents the same.
        d.encabezado.Documento = c.encabezado.Documento;
        PreguntasAnotadas q;
        GuardadoCompra g(otraDb, q, o_);
        empezo = true;
        otraOk = g.Guardar(d, false);
        otraMotivo = g.Motivo();
      });
      while (!empezo.load()) std::this_thread::yield();
      // `empezo` is raised just before the other station's save, so this pause gives it time to
      // reach the rows this one has written but not committed.
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    return true;
  };
  PreguntasAnotadas p;
  GuardadoCompra g(db_, p, o);
  const bool ok = g.Guardar(c, false);
  // The thread writes `otraOk` and `otraMotivo` and uses other locals of this test, so it must end
  // before they are read or go out of scope.
  otra.Esperar();
  EXPECT_TRUE(ok) << g.Motivo().toStdString();
  EXPECT_FALSE(otraOk);
  EXPECT_FALSE(otraMotivo.isEmpty());
  EXPECT_EQ(filas("Compras"), 1);
  EXPECT_EQ(filas("MovimientoCuenta"), 1);
  // The amounts tell whose purchase stayed: this station's tax is 16 + 4 = 20, the other one's
  // would be 16.
  EXPECT_EQ(monto(QStringLiteral("SELECT SUM(Impuesto) FROM Compras_Impuestos")), M("20"));
}

// An import posts two purchases in one transaction: its own and that of the customs agent's
// services. The first pass fails at the customs step and must leave neither; the second saves
// both.
TEST_P(Guardado, LaImportacionSeGuardaConSuServicioAduanal) {
  if (!db().record(QStringLiteral("Compras")).contains(QStringLiteral("Imp_NumeroPlanilla")))
    GTEST_SKIP() << "this schema's purchases carry no import header yet";
  sql("INSERT INTO Proveedores (idProveedor, Descripcion, EsAgenteAduanal) VALUES ('AGE', 'AGENTE', 1)");
  // With both rights an ordinary purchase would ask for the payment form, so its absence below is
  // due to the import.
  permisos_ = {613, 614};
  for (bool fallarAduana : {true, false}) {
    SCOPED_TRACE(fallarAduana);
    Ventana v;
    llenar(v, QStringLiteral("P01"));
    CompraAGuardar c = compra(v, QStringLiteral("P01"), 0);
    typeDatosImportacion d;
    d.NumeroPlanilla = QStringLiteral("PL-1");
    d.Agente.CodigoAgenteAduanal = QStringLiteral("AGE");
    d.Agente.ComisionAgenteAduanal = M("30");
    d.Agente.AACR_Activo = true;
    d.Agente.AACR_Otros = M("7");
    c.importacion = d;
    // The agent's invoice has its own number, control number and date, apart from those of the
    // imported goods.
    c.agente.numero = QStringLiteral("A-9");
    c.agente.control = QStringLiteral("00-9");
    c.agente.fecha = QDateTime(QDate(2026, 5, 20), QTime(0, 0));
    o_.fallar = [fallarAduana](GuardadoCompra::Paso p) { return !(fallarAduana && p == GuardadoCompra::Paso::Aduana); };
    PreguntasAnotadas p;
    const bool ok = guardar(c, p);
    EXPECT_EQ(ok, !fallarAduana) << motivo_.toStdString();
    // An import is booked without asking how it is paid.
    EXPECT_FALSE(p.dicho.contains(QStringLiteral("forma de pago")));
    if (fallarAduana) {
      nadaEscrito();
      continue;
    }
    EXPECT_EQ(filas("Compras"), 2);
    EXPECT_EQ(valor(QStringLiteral("SELECT Imp_NumeroPlanilla FROM Compras WHERE idCompra = %1").arg(idCompra_))
                  .toString(),
              QStringLiteral("PL-1"));
    EXPECT_EQ(valor(QStringLiteral("SELECT OrigenCompra FROM Compras WHERE idCompra = %1").arg(idCompra_)).toInt(), 1);
    EXPECT_EQ(filas("Compras WHERE idProveedor = 'AGE'"), 1);
    // The agent's services are owed to the agent, as a debit note of its own and not as part of
    // the supplier's payable.
    EXPECT_EQ(filas("MovimientoCuenta WHERE idOrigenMovimientoCuenta = 'NDEBITO' AND idProveedor = 'AGE'"), 1);
  }
}

// The tests above are parameterised by engine and run only through this instantiation.
VELMORA_EN_CADA_MOTOR(Guardado);
