// The web-shop orders window driven offscreen on each engine: the order
// list with its filters and its lower half, the selected order's content,
// payments and sales, the payment confirmation with its right, checks and
// questions, the account statement and sales cards it opens, and the sale
// generated from an order.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QTreeView>

#include <functional>

#include "MensajesGuionados.h"
#include "PruebaPedidosVWEB.h"
#include "ServicioPrestado.h"
#include "ServiciosCuentas.h"
#include "ServiciosFichas.h"
#include "ServiciosSeguridad.h"
#include "cambios/UsuarioActual.h"
#include "clsRecordset.h"
#include "posteo/PosteoVenta.h"
#include "servidorweb/ConfirmacionPagoVWEB.h"
#include "servidorweb/GeneracionVentaPedidoVWEB.h"
#include "servidorweb/VentanasServidorWeb.h"
#include "servidorweb/ui/MascarasPedidosVWEB.h"
#include "servidorweb/ui/ModeloContenidoPedidoVWEB.h"
#include "servidorweb/ui/ModeloPagosPedidoVWEB.h"
#include "servidorweb/ui/ModeloPedidosVWEB.h"
#include "servidorweb/ui/ModeloVentasPedidoVWEB.h"
#include "servidorweb/ui/basVWEBVentanas.h"
#include "servidorweb/ui/frmPedidoVWEB.h"
#include "venta/EntornoVenta.h"

namespace {

// An amount as the window shows it (the program's money mask and
// separators).
QString dinero(const char* m) { return MascarasPedidosVWEB::Moneda(*Monto::leerInvariante(QString::fromLatin1(m))); }

// Stands in for the security service: it records every request in three vectors filled in step, so
// index n of each describes the same call, and answers with whatever `concedido` holds. A test can
// therefore check whether the right was asked for as well as how the window took the answer.
class SeguridadPedidos : public ServiciosSeguridad {
 public:
  // The reason pointer is left unwritten, so a refusal here carries no text and any message a test
  // sees comes from the window's own side.
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool autorizacion, bool mostrar,
                        QString*) override {
    pedidos.push_back(permiso);
    autorizaciones.push_back(autorizacion);
    mostrados.push_back(mostrar);
    return concedido;
  }
  bool concedido = true;
  std::vector<qint32> pedidos;
  std::vector<bool> autorizaciones, mostrados;
};

// The accounts' advance as a row of PagosCuenta (customer, amount,
// concept) written with its companion step in one transaction on the
// window's connection; `antes` runs before the step.
class CuentasPedidos : public ServiciosCuentas {
 public:
  explicit CuentasPedidos(clsDB& db) : db_(db) {}
  // The credit row is inserted first and its id handed to `dentro`, which links it to the payment.
  // If `dentro` returns false the lambda returns its result, the transaction does not end as
  // Confirmada, and the caller gets a default AdelantoCuenta instead of the new id.
  AdelantoCuenta AdelantoClienteVinculado(const QString& cliente, const Monto& monto, const QString& concepto,
                                          QWidget* dueno, const DentroAdelanto& dentro) override {
    duenos.push_back(dueno);
    qint32 id = 0;
    const clsDB::FinTransaccion fin = db_.EjecutarTransaccion([&] {
      if (!db_.EjecutarSQLParam(
              QStringLiteral("INSERT INTO PagosCuenta (idCliente, Monto, RealizadoPor) VALUES (?, ?, ?)"), nullptr,
              {cliente, monto.toString(), concepto}))
        return false;
      // The new id is read back as the highest one inside the same transaction. This holds because
      // the tests add credits one at a time; it would not identify the row with concurrent
      // writers.
      clsRecordset rs;
      if (!db_.AbrirRs(rs, QStringLiteral("SELECT MAX(idPagoCuenta) FROM PagosCuenta")) || rs.Eof()) return false;
      id = rs.Valor(0).toInt();
      // Runs after the insert and before the linking step, so a test can change the payment when a
      // credit already exists and prove that the credit is undone with it.
      if (antes) antes();
      return dentro(db_, id);
    });
    return fin == clsDB::FinTransaccion::Confirmada ? AdelantoCuenta{id, false} : AdelantoCuenta{};
  }
  std::function<void()> antes;
  // Owner widgets received, kept as plain pointers for comparison; they must not be dereferenced
  // once the window is gone.
  std::vector<QWidget*> duenos;

 private:
  clsDB& db_;
};

// Stands in for the cards service: it opens nothing, keeps a copy of each request and reports
// success, so the tests can compare card number, key and parent.
class FichasPedidos : public ServiciosFichas {
 public:
  bool AbrirFichaPorNumero(const PeticionFicha& p, QString*) override {
    pedidas.push_back(p);
    return true;
  }
  std::vector<PeticionFicha> pedidas;
};

// Scripted answers that also run a step when a given question is asked
// (another station acting while the question is open).
class MensajesConPaso : public MensajesGuionados {
 public:
  // Both hooks run before the scripted answer is returned, so their effects are in place when the
  // window resumes after the question. `cadaMensaje` goes first and thus sees the state before
  // `paso` alters it.
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    if (cadaMensaje) cadaMensaje(texto);
    // The match is on the exact text, so `alPreguntar` has to equal the question word for word. An
    // empty `paso` is skipped, since calling an empty std::function throws.
    if (paso && texto == alPreguntar) paso();
    return MensajesGuionados::MsgBox(texto, estilo, titulo);
  }
  QString alPreguntar;
  std::function<void()> paso;
  std::function<void(const QString&)> cadaMensaje;
};

// The sale's rights all granted, its options at their defaults.
class EntornoConDerechos : public EntornoVenta {
 public:
  // Grants whatever right is asked, so a generation that stops in these tests stops for a reason
  // of the order or of an answer and not for a missing right.
  bool Permiso(qint32, bool, bool) override { return true; }
  QString Usuario() override { return QStringLiteral("ana"); }
  // An empty optional stands for an option that is not set; NumeroLocal likewise hands back the
  // caller's own default.
  std::optional<qint32> NumeroOpcion(qint32) override { return std::nullopt; }
  std::optional<QString> TextoOpcion(qint32) override { return std::nullopt; }
  qint32 NumeroLocal(const QString&, qint32 porDefecto) override { return porDefecto; }
  bool VentasHabilitadasEstacion() override { return true; }
  QString NombreProducto() override { return QStringLiteral("Velmora"); }
};

// Fixture shared by the window tests. It lends the service doubles, signs in a user and stores six
// orders whose users, marks, lines and payments differ so that each filter and total has something
// to leave out. Changing a row here changes the counts and sums expected in several tests.
class VentanaPedidos : public PruebaPedidosVWEB {
 protected:
  void SetUp() override {
    PruebaPedidosVWEB::SetUp();
    // A skip or fatal failure in the base SetUp returns from that function alone, so it has to be
    // checked here before the rest uses what the base prepares.
    if (IsSkipped() || HasFatalFailure()) return;
    // Sets the branch's inventory. The price rows below are written for INV1 or INV2 against this
    // value, which decides the lines that count as priced.
    compania_.d.Inv = QStringLiteral("INV1");
    PrestarServicio<ServiciosSeguridad>(&seguridad_);
    PrestarServicio<ServiciosFichas>(&fichas_);
    cuentas_ = std::make_unique<CuentasPedidos>(punto_);
    PrestarServicio<ServiciosCuentas>(cuentas_.get());
    usuarioPrevio_ = UsuarioActual::nombre();
    UsuarioActual::establecer(QStringLiteral("ana"));
    // User 10 belongs to two points, user 20 to none, user 30 to P3.
    puntoDe("P2", 10, "CB", "SB", "Segunda");
    // P1 is stored after P2 although order 1 is expected to show P1, so the test does not pass by
    // mere insertion order.
    puntoDe("P1", 10, "CA", "SA", "Primera");
    puntoDe("P3", 30, "CC", "SC", "Tercera");
    pedido(1, 10, "25");
    pedido(2, 20, "7.5");
    pedido(3, 30, "3");
    pedido(4, 30, "4", true);
    // Order 5 is the one found under the processed filter and order 4 the one found under the
    // settled filter. No order carries both marks, which is why checking both boxes gives an empty
    // list.
    pedido(5, 30, "5", false, false, true);
    // Order 6 belongs to a user with points, yet it is expected in none of the filtered lists; it
    // guards against a query that forgets its mark.
    pedido(6, 10, "6", false, true);
    // Order 1: a line priced in the branch's inventory, one priced only in
    // another inventory, one priced in another cost layer.
    item("IT1", "Tornillo");
    item("IT2", "Tuerca");
    item("IT3", "Arandela");
    precio("INV1", "IT1", "2.5");
    precio("INV2", "IT2", "9");
    precio("INV1", "IT3", "4", "C2");
    // Four units of IT1 at 2.5 make 10, the whole amount expected for order 1, because the other
    // two lines have no price that applies.
    carrito(1, 1, "IT1", "4");
    carrito(2, 1, "IT2", "1");
    carrito(3, 1, "IT3", "2");
    pago(1, 1, "TRF-9", "120.5");
    // The -1 stands for a Null confirmation, and the empty QVariant for a Null reference. The row
    // checks that Null is treated as not confirmed.
    pago(2, 1, QVariant(), "3", true, -1);
    pago(3, 1, "X", "1", true, 1);
    // Inactive payment of 50: if it slipped into the list, the reported total would be 174.5
    // instead of 124.5.
    pago(4, 1, "Y", "50", false, 0);
    pago(5, 2, "Z", "8");
  }
  void TearDown() override {
    // The services were lent as raw pointers to members of this fixture, so they are withdrawn
    // here, before those members are destroyed and before the base cleans up.
    PrestarServicio<ServiciosCuentas>(nullptr);
    PrestarServicio<ServiciosFichas>(nullptr);
    PrestarServicio<ServiciosSeguridad>(nullptr);
    // The signed-in user is global state; restoring it keeps "ana" from reaching tests that run
    // later in the same process.
    UsuarioActual::establecer(usuarioPrevio_);
    PruebaPedidosVWEB::TearDown();
  }
  // Reads the text of one column through the model, top to bottom, so comparisons cover both
  // content and row order and do not depend on what is scrolled into view.
  static QStringList columna(const QTreeView* l, int c) {
    QStringList r;
    for (int i = 0; i < l->model()->rowCount(); ++i) r << l->model()->index(i, c).data().toString();
    return r;
  }
  static QStringList fila(const QTreeView* l, int f) {
    QStringList r;
    for (int c = 0; c < l->model()->columnCount(); ++c) r << l->model()->index(f, c).data().toString();
    return r;
  }
  static QStringList titulos(const QTreeView* l) {
    QStringList r;
    for (int c = 0; c < l->model()->columnCount(); ++c) r << l->model()->headerData(c, Qt::Horizontal).toString();
    return r;
  }
  // Clicks the row of the list whose first cell is `codigo`.
  static void elegir(QTreeView* l, const QString& codigo) {
    for (int i = 0; i < l->model()->rowCount(); ++i)
      if (l->model()->index(i, 0).data().toString() == codigo) {
        // A real mouse click at the centre of the cell goes through the view's own selection
        // handling, as a user's would. The window must already be shown so that the cell has a
        // rectangle to click.
        const QRect r = l->visualRect(l->model()->index(i, 0));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
        return;
      }
    // This failure is not fatal: the test goes on without a new selection, so later mismatches may
    // follow from this one.
    ADD_FAILURE() << "not listed: " << codigo.toStdString();
  }
  // Picks by position, for rows whose first cell is blank and cannot be found by text, such as the
  // payment without reference.
  static void elegirFila(QTreeView* l, int f) {
    const QRect r = l->visualRect(l->model()->index(f, 0));
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, r.center());
  }
  // Whether the lower half shows (each of its controls), "mixed" when
  // some do and some do not.
  static std::string mitadInferior(const frmPedidoVWEB& w) {
    // isVisible() is true only when the ancestors are shown too, so the window has to be shown
    // before this is asked; otherwise the answer would be "hidden" whatever the selection.
    const QWidget* controles[] = {w.Label2(), w.lvContenidoPedido(), w.Label3(),           w.lvPagosVWEB(),
                                  w.Label4(), w.lvVentaPVWEB(),      w.bGenerar(),         w.cmdPagoConfirmar(),
                                  w.cmdEstadoCuenta()};
    int vistos = 0;
    for (const QWidget* c : controles) vistos += c->isVisible() ? 1 : 0;
    return vistos == 0 ? "hidden" : vistos == static_cast<int>(std::size(controles)) ? "shown" : "mixed";
  }
  // Each credit comes back as customer and concept joined by a bar, in order of creation, for
  // example "CA|PAGO TRF-9, ...".
  QStringList creditos() {
    return filas(QStringLiteral("SELECT idCliente, RealizadoPor FROM PagosCuenta ORDER BY idPagoCuenta"));
  }
  // Null confirmations read as -1 and missing movements as 0, so "2|-1|0" is a payment with
  // neither, distinct from "1|0|0", which is explicitly unconfirmed.
  QStringList pagos() {
    return filas(QStringLiteral("SELECT idPago, COALESCE(Confirmado, -1), COALESCE(idMovimientoCuenta, 0) FROM "
                                "vwebCarritoPedidosPago ORDER BY idPago"));
  }
  // Stores a sale and its link to an order. The window finds an order's sales through that link,
  // so both rows are needed for the sale to be listed.
  void venta(int idVenta, const char* total, bool realizada, int idPedido) {
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, GranTotal, VentaRealizada) VALUES (?, ?, ?)"),
        {idVenta, total, realizada ? 1 : 0});
    sql(QStringLiteral("INSERT INTO vwebCarritoPedidosVenta (idPedido, idVenta) VALUES (?, ?)"), {idPedido, idVenta});
  }

  // The doubles are members so that their addresses stay fixed for as long as the services point
  // at them.
  SeguridadPedidos seguridad_;
  FichasPedidos fichas_;
  std::unique_ptr<CuentasPedidos> cuentas_;
  QString usuarioPrevio_;
};

TEST_P(VentanaPedidos, AlAbrirListaLosPedidosAbiertosSinSeleccion) {
  // The date is fixed before the window is built, since the list is already filled when it first
  // shows and no refresh is made in this test.
  sql(QStringLiteral("UPDATE vwebCarritoPedidos SET FechaCreacion = '2026-03-04 09:15:00' WHERE idPedido = 1"));
  frmPedidoVWEB w(punto_);
  w.show();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Monitorear Pedidos VelmoraWeb"));
  // Of the six stored orders, 4 is settled, 5 is processed and 6 is left out by its own mark,
  // which leaves three.
  EXPECT_EQ(w.Label1()->text(), QStringLiteral("Pedidos (3):"));
  // Order 1 once, with its first point; order 2's user has no point.
  const QString fecha = MascarasPedidosVWEB::Fecha(QDateTime(QDate(2026, 3, 4), QTime(9, 15)));
  // Makes sure the mask gives some text; with an empty result the comparison of the row below
  // would accept a blank date.
  EXPECT_FALSE(fecha.isEmpty());
  EXPECT_EQ(fila(w.lvPedidos(), 0), QStringList({"1", "P1", "Primera", fecha, " " + dinero("25"), " "}));
  // Column 3, the date, is skipped for order 2 because this test fixes the creation date of order
  // 1 alone.
  EXPECT_EQ(fila(w.lvPedidos(), 1).mid(0, 3), QStringList({"2", "", ""}));
  EXPECT_EQ(fila(w.lvPedidos(), 1).mid(4), QStringList({" " + dinero("7.5"), " "}));
  EXPECT_EQ(fila(w.lvPedidos(), 2).mid(0, 3), QStringList({"3", "P3", "Tercera"}));
  EXPECT_EQ(w.PedidoActual(), 0);
  EXPECT_EQ(mitadInferior(w), "hidden");
  EXPECT_TRUE(w.lvPedidos()->selectionModel()->selectedIndexes().isEmpty());
  EXPECT_FALSE(w.chkFiltro(0)->isChecked());
  EXPECT_FALSE(w.chkFiltro(1)->isChecked());
  EXPECT_EQ(w.chkFiltro(0)->text(), QStringLiteral("Procesado"));
  EXPECT_EQ(w.chkFiltro(1)->text(), QStringLiteral("Finiquitado"));
  QStringList puntos;
  for (int i = 0; i < w.cmbFiltroPuntos()->count(); ++i) puntos << w.cmbFiltroPuntos()->itemText(i);
  // The points come sorted by code, although P2 was stored first, after an entry at index 0 that
  // means no filter.
  EXPECT_EQ(puntos, QStringList({"No filtrar por puntos", "P1", "P2", "P3"}));
  EXPECT_EQ(w.cmbFiltroPuntos()->currentIndex(), 0);
  const struct {
    QTreeView* lista;
    const char* tag;
    QStringList titulos;
  } listas[] = {
      {w.lvPedidos(), "lvPedVWEBEnc2", {"Código", "Punto", "Descripcion", "Fecha", "Monto", "Procesado"}},
      {w.lvContenidoPedido(),
       "lvPedVWEBCont",
       {"Codigo", "Descripcion", "Unidad", "Cantidad", "Lista", "Precio sin IVA"}},
      {w.lvPagosVWEB(), "lvPagosVWEB", {"Referencia", "Fecha", "Monto", "Confirm"}},
      {w.lvVentaPVWEB(), "lvVentaPVWEB", {"Código", "Fecha", "Monto", "Válida"}},
  };
  for (const auto& l : listas) {
    EXPECT_EQ(l.lista->property("Tag").toString().toStdString(), l.tag);
    EXPECT_EQ(titulos(l.lista), l.titulos) << l.tag;
  }
  const struct {
    QPushButton* boton;
    const char* texto;
  } botones[] = {{w.bRefrescar(), "&Refrescar"},           {w.bGenerar(), "&Generar Venta"},
                 {w.cmdPagoConfirmar(), "&Confirmar Pago"}, {w.cmdEstadoCuenta(), "&Estado de Cuenta"},
                 {w.Command1(), "Revisar &Ventas"},         {w.Command2(), "&Salir"}};
  for (const auto& b : botones) EXPECT_EQ(b.boton->text().toStdString(), b.texto);
}

// One window goes through every combination, so a case also proves that the previous filter leaves
// nothing behind. Both boxes narrow the list together: order 5 is processed and order 4 settled,
// so asking for both finds none.
TEST_P(VentanaPedidos, CadaFiltroListaSusPedidosAlRefrescar) {
  const struct {
    bool procesado, finiquitado;
    const char* punto;
    QStringList pedidos;
  } casos[] = {
      {false, false, "No filtrar por puntos", {"1", "2", "3"}},
      {true, false, "No filtrar por puntos", {"5"}},
      // The settled box shows the settled orders.
      {false, true, "No filtrar por puntos", {"4"}},
      {true, true, "No filtrar por puntos", {}},
      // Order 1's user also belongs to P2: it shows there with that point.
      {false, false, "P2", {"1"}},
      {false, false, "P3", {"3"}},
      {true, false, "P1", {}},
  };
  frmPedidoVWEB w(punto_);
  w.show();
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.punto) + (c.procesado ? " procesado" : "") + (c.finiquitado ? " finiquitado" : ""));
    // Every case sets all three filters, because the window keeps them from one pass to the next,
    // and then reloads with the button.
    w.chkFiltro(0)->setChecked(c.procesado);
    w.chkFiltro(1)->setChecked(c.finiquitado);
    w.cmbFiltroPuntos()->setCurrentIndex(w.cmbFiltroPuntos()->findText(QString::fromUtf8(c.punto)));
    QTest::mouseClick(w.bRefrescar(), Qt::LeftButton);
    EXPECT_EQ(columna(w.lvPedidos(), ModeloPedidosVWEB::Codigo), c.pedidos);
    EXPECT_EQ(w.Label1()->text(), QStringLiteral("Pedidos (%1):").arg(c.pedidos.size()));
  }
  // The last case, processed orders of P1, is empty because order 5 belongs to the user of P3; the
  // list must show no leftover rows.
  EXPECT_EQ(columna(w.lvPedidos(), ModeloPedidosVWEB::Procesado), QStringList());
  w.chkFiltro(0)->setChecked(true);
  w.chkFiltro(1)->setChecked(false);
  w.cmbFiltroPuntos()->setCurrentIndex(0);
  QTest::mouseClick(w.bRefrescar(), Qt::LeftButton);
  EXPECT_EQ(fila(w.lvPedidos(), 0).last(), QStringLiteral("Si"));
  // The point shown is that of the filter.
  w.chkFiltro(0)->setChecked(false);
  // The user of order 1 has two points. Unfiltered, the order appears with P1; filtered by P2, the
  // same order must carry P2 and its description.
  w.cmbFiltroPuntos()->setCurrentIndex(w.cmbFiltroPuntos()->findText(QStringLiteral("P2")));
  QTest::mouseClick(w.bRefrescar(), Qt::LeftButton);
  EXPECT_EQ(fila(w.lvPedidos(), 0).mid(0, 3), QStringList({"1", "P2", "Segunda"}));
}

TEST_P(VentanaPedidos, ElPedidoElegidoMuestraSuContenidoPagosYVentas) {
  venta(700, "12.25", true, 1);
  venta(701, "3", false, 1);
  // Linked to order 3, so neither its code nor its 99 may appear when order 1 is selected.
  venta(702, "99", true, 3);
  frmPedidoVWEB w(punto_);
  w.show();
  elegir(w.lvPedidos(), QStringLiteral("1"));
  EXPECT_EQ(w.PedidoActual(), 1);
  EXPECT_EQ(mitadInferior(w), "shown");
  // Only the line priced in the branch's inventory and default layer.
  ASSERT_EQ(w.lvContenidoPedido()->model()->rowCount(), 1);
  // The last cell is the line's amount, not the unit price: 4 units at 2.5 give 10. IT2 has a
  // price only in INV2 and IT3 only in layer C2, so they drop out of the list and the total.
  EXPECT_EQ(fila(w.lvContenidoPedido(), 0), QStringList({"IT1", "Tornillo", "DEF", dinero("4"), "DEF", " " + dinero("10")}));
  EXPECT_EQ(w.Label2()->text(), "Pedido seleccionado: Renglones: 1, Monto actual: " + dinero("10"));
  // Active payments only; confirmed ones count in the total, Null is a
  // blank.
  EXPECT_EQ(columna(w.lvPagosVWEB(), ModeloPagosPedidoVWEB::Referencia), QStringList({"TRF-9", "", "X"}));
  EXPECT_EQ(columna(w.lvPagosVWEB(), ModeloPagosPedidoVWEB::Monto), QStringList({dinero("120.5"), dinero("3"), dinero("1")}));
  EXPECT_EQ(columna(w.lvPagosVWEB(), ModeloPagosPedidoVWEB::Confirm), QStringList({" ", " ", "Si"}));
  EXPECT_FALSE(columna(w.lvPagosVWEB(), ModeloPagosPedidoVWEB::Fecha).first().isEmpty());
  // 120.5 + 3 + 1 = 124.5, so the unconfirmed, the Null and the confirmed payment all add up,
  // while the inactive 50 does not.
  EXPECT_EQ(w.Label3()->text(), "Pagos reportados: 3, Monto: " + dinero("124.5"));
  // Its sales, valid or not, in the total.
  EXPECT_EQ(columna(w.lvVentaPVWEB(), ModeloVentasPedidoVWEB::Codigo), QStringList({"700", "701"}));
  EXPECT_EQ(columna(w.lvVentaPVWEB(), ModeloVentasPedidoVWEB::Monto), QStringList({" " + dinero("12.25"), " " + dinero("3")}));
  EXPECT_EQ(columna(w.lvVentaPVWEB(), ModeloVentasPedidoVWEB::Valida), QStringList({"Si", ""}));
  // 12.25 + 3 = 15.25: the sale that is not valid adds its amount too, and differs from the other
  // just in its blank last column.
  EXPECT_EQ(w.Label4()->text(), "Ventas asociadas: 2, Monto: " + dinero("15.25"));

  // Another order from the keyboard: its own lists, empty ones with 0.
  w.lvPedidos()->setFocus();
  // Order 1 is in the first row, so one Down reaches order 2. This shows that the lower half
  // follows the current row and not just mouse clicks.
  QTest::keyClick(w.lvPedidos(), Qt::Key_Down);
  EXPECT_EQ(w.PedidoActual(), 2);
  EXPECT_EQ(w.lvContenidoPedido()->model()->rowCount(), 0);
  EXPECT_EQ(w.Label2()->text(), "Pedido seleccionado: Renglones: 0, Monto actual: " + dinero("0"));
  EXPECT_EQ(columna(w.lvPagosVWEB(), ModeloPagosPedidoVWEB::Referencia), QStringList({"Z"}));
  EXPECT_EQ(w.Label4()->text(), "Ventas asociadas: 0, Monto: " + dinero("0"));

  // Every reload returns to no selection.
  QTest::mouseClick(w.bRefrescar(), Qt::LeftButton);
  EXPECT_EQ(w.PedidoActual(), 0);
  EXPECT_EQ(mitadInferior(w), "hidden");
  EXPECT_TRUE(w.lvPedidos()->selectionModel()->selectedIndexes().isEmpty());
  // The button that reviews sales does not belong to the lower half and stays available with no
  // order selected.
  EXPECT_TRUE(w.Command1()->isVisible());
}

TEST_P(VentanaPedidos, EnterEnLosFiltrosPasaAlSiguienteControl) {
  frmPedidoVWEB w(punto_);
  w.show();
  // Qt reports a focus widget only inside the active window, and nothing activates this one by
  // itself when it runs offscreen; without this call the focus checks would fail.
  QApplication::setActiveWindow(&w);
  const struct {
    QWidget* desde;
    QWidget* hacia;
  } casos[] = {{w.chkFiltro(0), w.chkFiltro(1)}, {w.chkFiltro(1), w.cmbFiltroPuntos()}};
  for (const auto& c : casos) {
    c.desde->setFocus();
    QTest::keyClick(c.desde, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), c.hacia) << c.desde->objectName().toStdString();
  }
  // Enter has to move the focus without toggling the box it leaves, or a filter would change
  // unnoticed.
  EXPECT_FALSE(w.chkFiltro(0)->isChecked());
  EXPECT_FALSE(w.chkFiltro(1)->isChecked());
  // Enter on the point filter neither reloads nor closes the window.
  w.cmbFiltroPuntos()->setFocus();
  QTest::keyClick(w.cmbFiltroPuntos(), Qt::Key_Return);
  EXPECT_NE(QApplication::focusWidget(), w.cmbFiltroPuntos());
  EXPECT_TRUE(w.isVisible());
}

TEST_P(VentanaPedidos, ConfirmarUnPagoAbonaUnCreditoYLoMarca) {
  MensajesGuionados mensajes;
  // One scripted answer serves the question; the second message only informs and its result is not
  // scripted.
  mensajes.responder(vb::Yes);
  frmPedidoVWEB w(punto_);
  w.show();
  elegir(w.lvPedidos(), QStringLiteral("1"));
  elegir(w.lvPagosVWEB(), QStringLiteral("TRF-9"));
  QTest::mouseClick(w.cmdPagoConfirmar(), Qt::LeftButton);
  // Exactly one request: asking for the right twice would make this vector longer and fail the
  // comparison.
  EXPECT_EQ(seguridad_.pedidos, std::vector<qint32>{26067});
  // Another user's authorisation is accepted; the refusal is shown.
  EXPECT_EQ(seguridad_.autorizaciones, std::vector<bool>{true});
  EXPECT_EQ(seguridad_.mostrados, std::vector<bool>{true});
  ASSERT_EQ(mensajes.preguntas().size(), 2u);
  EXPECT_EQ(mensajes.preguntas()[0].texto, QStringLiteral("¿Seguro desea confirmar el pago seleccionado?"));
  EXPECT_EQ(mensajes.preguntas()[0].estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
  EXPECT_EQ(mensajes.preguntas()[1].texto,
            QStringLiteral("El pago ha sido reflejado como crédito en el estado de cuenta del cliente"));
  EXPECT_EQ(mensajes.preguntas()[1].titulo, QStringLiteral("Pago Confirmado"));
  ASSERT_EQ(creditos().size(), 1);
  // CA is the customer of P1, the first point of the order's user. The concept is compared up to
  // the day, which leaves the rest of the date out of the check.
  EXPECT_TRUE(creditos()[0].startsWith(QStringLiteral("CA|PAGO TRF-9, PEDIDO: 1 FECHA: 05-")));
  // Payment 1 now carries its mark and the id of the credit, 1, being the first stored. The others
  // keep their state, including payment 3, which is confirmed with no movement.
  EXPECT_EQ(pagos(), QStringList({"1|1|1", "2|-1|0", "3|1|0", "4|0|0", "5|0|0"}));
  EXPECT_EQ(cuentas_->duenos, std::vector<QWidget*>{&w});
  // The list shows the payment confirmed at once.
  EXPECT_EQ(columna(w.lvPagosVWEB(), ModeloPagosPedidoVWEB::Confirm), QStringList({"Si", " ", "Si"}));
}

TEST_P(VentanaPedidos, UnPagoSinConfirmarNiReferenciaSeAbonaIgual) {
  MensajesGuionados mensajes;
  mensajes.responder(vb::Yes);
  frmPedidoVWEB w(punto_);
  w.show();
  elegir(w.lvPedidos(), QStringLiteral("1"));
  // Row 1 is payment 2, whose reference and confirmation are both Null.
  elegirFila(w.lvPagosVWEB(), 1);
  QTest::mouseClick(w.cmdPagoConfirmar(), Qt::LeftButton);
  ASSERT_EQ(creditos().size(), 1);
  // The missing reference leaves an empty gap between "PAGO " and the comma; the credit is made
  // all the same.
  EXPECT_TRUE(creditos()[0].startsWith(QStringLiteral("CA|PAGO , PEDIDO: 1 FECHA: "))) << creditos()[0].toStdString();
  // The Null mark became 1 and the movement was linked, so the claim has to accept Null as well as
  // 0 as unconfirmed. A plain comparison with 0 would miss it, since Null equals nothing in SQL.
  EXPECT_EQ(pagos().mid(1, 1), QStringList({"2|1|1"}));
}

TEST_P(VentanaPedidos, CadaConfirmacionRechazadaNoEscribeNada) {
  const QString kPregunta = QStringLiteral("¿Seguro desea confirmar el pago seleccionado?");
  const QString kYa = ConfirmacionPagoVWEB::MotivoYaConfirmado() + QStringLiteral("|Velmora");
  // Plays the other station by marking payment 1 directly in the database, so the window's list
  // keeps showing it as unconfirmed.
  const auto confirmarPago1 = [this] {
    sql(QStringLiteral("UPDATE vwebCarritoPedidosPago SET Confirmado = 1 WHERE idPago = 1"));
  };
  // The expected messages fix the order of the checks: selection, right, current state of the
  // payment, question, customer, state once more, and finally the claim inside the advance. Moving
  // one ahead of another changes what is asked or shown; for instance, a payment already confirmed
  // must request the right but not ask the question.
  const struct {
    const char* caso;
    const char* pedido;
    int filaPago;  // -1: none selected
    bool concedido;
    int respuesta;
    // Another station or the portal: once the list shows, while the
    // question is open, inside the advance before the claim.
    std::function<void()> alMostrar, alPreguntar, antesDelReclamo;
    QStringList mensajes;  // "text|title" of each message
    bool pideDerecho;
  } casos[] = {
      {"nothing selected", "1", -1, true, vb::Yes, {}, {}, {},
       {"Seleccione primero un elemento de la lista|Velmora"}, false},
      {"no right", "1", 0, false, vb::Yes, {}, {}, {}, {}, true},
      {"already confirmed", "1", 2, true, vb::Yes, {}, {}, {}, {kYa}, true},
      {"answered No", "1", 0, true, vb::No, {}, {}, {}, {kPregunta + "|Velmora"}, true},
      {"order without point", "2", 0, true, vb::Yes, {}, {}, {},
       {kPregunta + "|Velmora",
        ConfirmacionPagoVWEB::MotivoSinCliente() + "|" + ConfirmacionPagoVWEB::TituloSinCliente()},
       true},
      {"confirmed elsewhere before the click", "1", 0, true, vb::Yes, confirmarPago1, {}, {}, {kYa}, true},
      {"deactivated by the portal", "1", 0, true, vb::Yes,
       [this] { sql(QStringLiteral("UPDATE vwebCarritoPedidosPago SET Activo = 0 WHERE idPago = 1")); }, {}, {},
       {kYa}, true},
      // A silent stop after the answer.
      {"confirmed while asked", "1", 0, true, vb::Yes, {}, confirmarPago1, {}, {kPregunta + "|Velmora"}, true},
      // The claim finds the payment taken (on the advance's own
      // connection, so that both engines meet it): the credit rolls back
      // with the claim and the window says why.
      {"claimed inside the advance", "1", 0, true, vb::Yes, {}, {},
       [this] {
         EXPECT_TRUE(punto_.EjecutarSQLParam(
             QStringLiteral("UPDATE vwebCarritoPedidosPago SET Confirmado = 1 WHERE idPago = ?"), nullptr, {1}));
       },
       {kPregunta + "|Velmora", kYa}, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Several cases leave payment 1 confirmed or inactive, so it is put back before each pass and
    // before the new window reads it.
    sql(QStringLiteral("UPDATE vwebCarritoPedidosPago SET Confirmado = 0, Activo = 1 WHERE idPago = 1"));
    // Assigning a fresh value empties the records but keeps the object in place, so the service
    // pointer lent in SetUp remains valid.
    seguridad_ = SeguridadPedidos{};
    seguridad_.concedido = c.concedido;
    // Assigned on every pass, so that an empty hook also clears the one left by an earlier case.
    cuentas_->antes = c.antesDelReclamo;
    MensajesConPaso mensajes;
    mensajes.responder(c.respuesta);
    mensajes.alPreguntar = kPregunta;
    mensajes.paso = c.alPreguntar;
    frmPedidoVWEB w(punto_);
    w.show();
    elegir(w.lvPedidos(), QString::fromUtf8(c.pedido));
    if (c.filaPago >= 0) elegirFila(w.lvPagosVWEB(), c.filaPago);
    // Runs after the rows are loaded and chosen: the list still shows the old state, and the
    // window has to read the payment again to notice the change.
    if (c.alMostrar) c.alMostrar();
    // Taken after `alMostrar` so that the other station's change counts as the starting state and
    // not as something this window wrote.
    const QStringList antes = pagos();
    QTest::mouseClick(w.cmdPagoConfirmar(), Qt::LeftButton);
    EXPECT_EQ(seguridad_.pedidos.size(), c.pideDerecho ? 1u : 0u);
    QStringList vistos;
    for (const auto& p : mensajes.preguntas()) vistos << p.texto + "|" + p.titulo;
    EXPECT_EQ(vistos, c.mensajes);
    // In the case claimed inside the advance a credit had already been inserted; finding none here
    // proves the rollback. The mark set by the hook goes back as well, as it was made in that same
    // transaction, so the payments match the earlier picture.
    EXPECT_TRUE(creditos().isEmpty());
    // Whatever another station did stays; this one wrote nothing.
    if (c.alPreguntar)
      EXPECT_EQ(pagos().first(), QStringLiteral("1|1|0"));
    else
      EXPECT_EQ(pagos(), antes);
    // Whatever the reason for stopping, no transaction may stay open on the connection the window
    // uses.
    EXPECT_EQ(punto_.NivelTransaccion(), 0);
  }
}

// The customer of the statement follows the order's point. An order without one, like order 2,
// opens the statement of DEF, whereas confirming a payment of that same order is refused for lack
// of a customer.
TEST_P(VentanaPedidos, EstadoDeCuentaDelClienteDelPedidoYRevisarVentas) {
  frmPedidoVWEB w(punto_);
  w.show();
  const struct {
    const char* pedido;
    const char* cliente;
  } casos[] = {{"1", "CA"}, {"2", "DEF"}, {"3", "CC"}};
  for (const auto& c : casos) {
    // Emptied on each pass so that a count of one means this click opened exactly one card.
    fichas_.pedidas.clear();
    elegir(w.lvPedidos(), QString::fromUtf8(c.pedido));
    QTest::mouseClick(w.cmdEstadoCuenta(), Qt::LeftButton);
    ASSERT_EQ(fichas_.pedidas.size(), 1u) << c.pedido;
    EXPECT_EQ(fichas_.pedidas[0].numero, 34);
    EXPECT_EQ(fichas_.pedidas[0].clave.toStdString(), c.cliente);
    EXPECT_EQ(fichas_.pedidas[0].extra1.toString(), QStringLiteral("CXCOBRAR"));
    EXPECT_EQ(fichas_.pedidas[0].padre, &w);
  }
  fichas_.pedidas.clear();
  // Order 3 is still selected here, yet the request carries no key: reviewing sales does not
  // depend on the selected order.
  QTest::mouseClick(w.Command1(), Qt::LeftButton);
  ASSERT_EQ(fichas_.pedidas.size(), 1u);
  EXPECT_EQ(fichas_.pedidas[0].numero, 32);
  EXPECT_TRUE(fichas_.pedidas[0].clave.isEmpty());
  EXPECT_EQ(fichas_.pedidas[0].padre, &w);
}

// The sale generated from an order through the sale's own posting, its
// prices from the price rows of the branch's inventory.
class VentanaPedidosVenta : public VentanaPedidos {
 protected:
  // Adds the rows that a stored sale refers to, on top of the orders of the base fixture, and
  // lends the posting service.
  void SetUp() override {
    VentanaPedidos::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The base data may already hold these customers, so each is inserted only when absent to
    // avoid a duplicate key.
    for (const char* c : {"DEF", "CA"})
      if (filas(QStringLiteral("SELECT idCliente FROM Clientes WHERE idCliente = '%1'").arg(QLatin1String(c))).isEmpty())
        sql(QStringLiteral("INSERT INTO Clientes (idCliente, Descripcion) VALUES (?, 'Cliente')"), {c});
    if (filas(QStringLiteral("SELECT idPersonal FROM Personal WHERE idPersonal = 'DEF'")).isEmpty())
      sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre) VALUES ('DEF', 'Vendedor')"));
    sql(QStringLiteral("INSERT INTO ClientesSedes (idCliente, idSede, Descripcion) VALUES ('CA', 'SA', 'x')"));
    // Order 2 (no point) sells a priced line; order 3 only unpriced ones.
    carrito(4, 2, "IT1", "1");
    carrito(5, 3, "IT2", "1");
    PrestarServicio<IPosteoVenta>(&posteo_);
  }
  void TearDown() override {
    PrestarServicio<IPosteoVenta>(nullptr);
    VentanaPedidos::TearDown();
  }
  // The window with the sale's rights granted and the locator giving each
  // line the price row it was read with.
  std::unique_ptr<frmPedidoVWEB> ventana() {
    // The window receives a factory in place of its usual generation and calls it with its own
    // connection. The lambda captures the fixture, so the window must be destroyed before the
    // fixture is.
    auto w = std::make_unique<frmPedidoVWEB>(punto_, nullptr, [this](clsDB& db) {
      return std::make_unique<GeneracionVentaPedidoVWEB>(db, entorno_, [](clsDB&, PeticionPrecio& p) {
        // The amount is given in ten-thousandths: 25000 is 2.5, equal to the price row of IT1. The
        // list returned is the one the request asked for.
        p.Precio = Monto::desdeDiezmilesimas(25000);
        return p.ForzarLista;
      });
    });
    w->show();
    // Needed for the check that the focus ends on the refresh button, since a widget in an
    // inactive window does not report focus.
    QApplication::setActiveWindow(w.get());
    return w;
  }
  QStringList ventas() {
    return filas(QStringLiteral("SELECT idCliente, idSede, Borrador, VentaRealizada, RealizadoPor, DocumentoCompra FROM "
                                "Ventas ORDER BY idVenta"));
  }
  // The orders' marks, their links and the sales, as one picture.
  QStringList escrito() {
    return filas(QStringLiteral("SELECT idPedido, Procesado, COALESCE(ProcesadoPor, '-') FROM vwebCarritoPedidos ORDER "
                                "BY idPedido")) +
           filas(QStringLiteral("SELECT idPedido, idVenta FROM vwebCarritoPedidosVenta ORDER BY idVenta")) +
           filas(QStringLiteral("SELECT COUNT(*) FROM Ventas"));
  }

  std::shared_ptr<EntornoConDerechos> entorno_ = std::make_shared<EntornoConDerechos>();
  // Keeps the address of a member of the base fixture, which is built before this one and
  // destroyed after it.
  PosteoVenta posteo_{&punto_};
};

TEST_P(VentanaPedidosVenta, ElPedidoSeVuelveUnaVentaEnEsperaDelClienteDeSuPunto) {
  const QString kGenerar = GeneracionVentaPedidoVWEB::PreguntaGenerar();
  const struct {
    const char* pedido;
    const char* venta;  // customer|branch|draft|valid|made by|purchase document
    QStringList sinPrecio;
  } casos[] = {
      // Lines without a price row in the branch's inventory and default
      // layer are named before anything is saved.
      {"1", "CA|SA|1|0|ANA|1", {"IT2 - Tuerca (DEF, DEF)", "IT3 - Arandela (DEF, DEF)"}},
      // A web user without point: the walk-in customer.
      {"2", "DEF|DEF|1|0|ANA|2", {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pedido);
    // Leftover links would spoil the counts taken at each message, which must start from 0; the
    // sales themselves are removed at the end of each pass.
    sql(QStringLiteral("DELETE FROM vwebCarritoPedidosVenta"));
    MensajesConPaso mensajes;
    // The first Yes accepts the generation and the second the lines without price. Order 2 has no
    // such lines and so asks one question less.
    mensajes.responder(vb::Yes).responder(vb::Yes);
    // Each question comes with no transaction open; the last message once
    // the sale is stored, as another connection sees it.
    std::vector<std::pair<int, QStringList>> alVer;
    // One entry is stored per message, so index n here matches index n of the recorded questions.
    mensajes.cadaMensaje = [&](const QString&) {
      alVer.emplace_back(punto_.NivelTransaccion(), filas(QStringLiteral("SELECT COUNT(*) FROM vwebCarritoPedidosVenta")));
    };
    auto w = ventana();
    elegir(w->lvPedidos(), QString::fromUtf8(c.pedido));
    QTest::mouseClick(w->bGenerar(), Qt::LeftButton);
    const QStringList v = ventas();
    ASSERT_EQ(v.size(), 1);
    // The sale stores the user in capitals and the order's number as its purchase document, and it
    // is a draft that is not yet valid: "CA|SA|1|0|ANA|1" for order 1.
    EXPECT_EQ(v[0].toStdString(), c.venta);
    const QStringList enlace = filas(QStringLiteral("SELECT idPedido, idVenta FROM vwebCarritoPedidosVenta"));
    ASSERT_EQ(enlace.size(), 1);
    // The sale's id is read from the link because ids may keep growing after the previous pass
    // deletes its sale.
    const QString idVenta = enlace[0].section(u'|', 1);
    EXPECT_EQ(enlace[0].section(u'|', 0, 0).toStdString(), c.pedido);
    EXPECT_EQ(filas(QStringLiteral("SELECT Procesado, ProcesadoPor FROM vwebCarritoPedidos WHERE idPedido = ") +
                    QString::fromUtf8(c.pedido)),
              QStringList({"1|ana"}));
    // Order 1 expects three messages, the middle one naming its two lines without price; order 2
    // expects two.
    QStringList esperadas{kGenerar};
    if (!c.sinPrecio.isEmpty()) esperadas << GeneracionVentaPedidoVWEB::PreguntaSinPrecio(c.sinPrecio);
    esperadas << GeneracionVentaPedidoVWEB::MensajeGenerada(idVenta.toInt());
    QStringList vistas;
    for (const auto& p : mensajes.preguntas()) vistas << p.texto;
    EXPECT_EQ(vistas, esperadas);
    // Covers each message but the last. Writing it as i + 1 < size avoids subtracting from an
    // unsigned size, which would wrap around if there were no messages.
    for (std::size_t i = 0; i + 1 < mensajes.preguntas().size(); ++i) {
      EXPECT_EQ(mensajes.preguntas()[i].estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
      EXPECT_EQ(alVer[i].first, 0);
      EXPECT_EQ(alVer[i].second, QStringList({"0"}));
    }
    EXPECT_EQ(mensajes.ultima().titulo, GeneracionVentaPedidoVWEB::TituloGenerada());
    EXPECT_EQ(mensajes.ultima().estilo, vb::Information);
    EXPECT_EQ(alVer.back().first, 0);
    // By the last message one link is visible, so the user is told of the sale after it is stored
    // and not while it could still be undone.
    EXPECT_EQ(alVer.back().second, QStringList({"1"}));
    // The list was reloaded: no selection, the order gone from the open
    // ones, the focus on "&Refrescar".
    EXPECT_EQ(w->PedidoActual(), 0);
    EXPECT_EQ(columna(w->lvPedidos(), ModeloPedidosVWEB::Codigo).contains(QString::fromUtf8(c.pedido)), false);
    EXPECT_TRUE(w->bRefrescar()->hasFocus());
    sql(QStringLiteral("DELETE FROM Ventas"));
  }
}

// Each case halts the generation at a different point, and the expected messages show how far it
// went. A processed order is refused before any question; an order with no priced line ends
// silently after the first Yes, without the question about lines lacking a price.
TEST_P(VentanaPedidosVenta, CadaGeneracionDetenidaNoEscribeNada) {
  const QString kGenerar = GeneracionVentaPedidoVWEB::PreguntaGenerar();
  const QString kSinPrecio = GeneracionVentaPedidoVWEB::PreguntaSinPrecio(
      {QStringLiteral("IT2 - Tuerca (DEF, DEF)"), QStringLiteral("IT3 - Arandela (DEF, DEF)")});
  const QString kProcesado1 = VentaDesdePedidoVWEB::MotivoProcesado(1) + QStringLiteral("|Velmora");
  const struct {
    const char* caso;
    const char* pedido;
    bool procesados;  // the "Procesado" box checked
    std::vector<int> respuestas;
    bool reclamadoAlPreguntar;
    QStringList mensajes;  // "text|style"
  } casos[] = {
      {"already processed", "5", true, {}, false,
       {VentaDesdePedidoVWEB::MotivoProcesado(5) + "|Velmora"}},
      {"No to the generation", "1", false, {vb::No}, false, {kGenerar + "|Velmora"}},
      {"No to the lines without price", "1", false, {vb::Yes, vb::No}, false,
       {kGenerar + "|Velmora", kSinPrecio + "|Velmora"}},
      // Every line without a price: nothing to save, nothing to tell.
      {"no line priced", "3", false, {vb::Yes}, false, {kGenerar + "|Velmora"}},
      // Another station generated it while the question was open.
      {"claimed while asked", "1", false, {vb::Yes}, true, {kGenerar + "|Velmora", kProcesado1}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The last case leaves the order claimed by another user, and this test runs once per engine,
    // so order 1 always starts each pass unprocessed.
    sql(QStringLiteral("UPDATE vwebCarritoPedidos SET Procesado = 0, ProcesadoPor = NULL WHERE idPedido = 1"));
    MensajesConPaso mensajes;
    for (int r : c.respuestas) mensajes.responder(r);
    // Set in every case, though it has no effect unless `paso` is set too.
    mensajes.alPreguntar = kGenerar;
    if (c.reclamadoAlPreguntar)
      mensajes.paso = [this] {
        sql(QStringLiteral("UPDATE vwebCarritoPedidos SET Procesado = 1, ProcesadoPor = 'luis' WHERE idPedido = 1"));
      };
    auto w = ventana();
    // Order 5 is listed only with the processed box checked, so the filter is applied and the list
    // reloaded before a row is chosen.
    w->chkFiltro(0)->setChecked(c.procesados);
    QTest::mouseClick(w->bRefrescar(), Qt::LeftButton);
    elegir(w->lvPedidos(), QString::fromUtf8(c.pedido));
    // Taken with the window loaded and the order chosen, so the comparison covers just what the
    // click on generate writes.
    const QStringList antes = escrito();
    QTest::mouseClick(w->bGenerar(), Qt::LeftButton);
    QStringList vistos;
    for (const auto& p : mensajes.preguntas()) vistos << p.texto + "|" + p.titulo;
    EXPECT_EQ(vistos, c.mensajes);
    // Checked in every case, the claimed one included: losing the order to another station must
    // not leave a sale without its link.
    EXPECT_TRUE(ventas().isEmpty());
    if (c.reclamadoAlPreguntar)
      EXPECT_EQ(filas(QStringLiteral("SELECT Procesado, ProcesadoPor FROM vwebCarritoPedidos WHERE idPedido = 1")),
                QStringList({"1|luis"}));
    else
      EXPECT_EQ(escrito(), antes);
    // Nothing was generated: the order stays selected.
    EXPECT_EQ(w->PedidoActual(), QString::fromUtf8(c.pedido).toInt());
    EXPECT_EQ(punto_.NivelTransaccion(), 0);
  }
}

// Uses no fixture and no engine, so it runs once. Installing first registers the window's opener;
// a notice of unavailability afterwards would mean that the registration did not take effect.
TEST(VentanaPedidosSinBase, ElComandoAbreLaVentanaRegistrada) {
  basVWEBVentanas::Instalar();
  MensajesGuionados mensajes;
  // Without the application's database the opener does nothing, and the
  // "not available" notice of an unregistered window is not shown.
  VentanasServidorWeb::PedidosWeb(nullptr);
  for (const auto& p : mensajes.preguntas()) EXPECT_FALSE(p.texto.contains(QStringLiteral("no está disponible")));
}

// Parameterised tests run only for the suites instantiated, so the derived fixture needs its own
// line; instantiating the base does not cover it.
VELMORA_EN_CADA_MOTOR(VentanaPedidos);
VELMORA_EN_CADA_MOTOR(VentanaPedidosVenta);

}  // namespace
