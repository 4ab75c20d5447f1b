// The statement window on each engine: the tabs a user's rights show, a
// party loaded by the card's opening with its list, totals and ageing
// strip, a path lacking its right that reaches no operation (the unseen
// payment of a window the user may not open included), each tab keeping
// its own selected movement, and the row menus by the line under the
// pointer.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QApplication>
#include <QtTest/QTest>

#include <set>

#include "../OperacionesGrabadas.h"
#include "../PruebaLibroCuentas.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServicioPrestado.h"
#include "ServiciosRegistroFichas.h"
#include "cuentas/ActualizacionSaldosLibro.h"
#include "cuentas/IActualizacionSaldosCuenta.h"
#include "cuentas/clsRenglonCuenta.h"
#include "cuentas/ui/frmCP.h"
#include "fichas/ArgumentosLlenarForm.h"
#include "formato/FormatoValores.h"

namespace {

// Drives the statement window through its public slots and widgets, over real ledger rows but with
// recorded questions and operations, so a click can be followed up to the operation it asks for
// without carrying it out. The balance refresh is a registered service: SaldosFijos writes known
// figures, and one test puts the ledger's own computation in its place. Rights enter as a set of
// numbers given to each window. Most tests seed movements, open a party with abrir, act, and then
// read labels, cells or recorded calls.
const QString kSinPermiso = QStringLiteral("No tiene permiso para realizar esta función");

// The cached balances as the ledger's recomputation leaves them: the test
// says what the row of each party holds.
struct SaldosFijos : IActualizacionSaldosCuenta {
  // Kept as text and parsed as exact decimals. The overdue total is not a field but the sum of the
  // three bands: 70 + 0 + 12.5 = 82.5.
  QString pendiente = QStringLiteral("30"), v30 = QStringLiteral("70"), v60 = QStringLiteral("0"),
          v90 = QStringLiteral("12.5");
  // The party codes in the order of the calls, as the window passed them.
  std::vector<QString> llamadas;
  // Deletes the party's row and inserts a new one, so repeated refreshes leave a single row per
  // code. Either statement failing is reported as false.
  bool ActualizarSaldo(clsDB& db, const SesionCaja& s, ClaseCuenta clase, const QString& codigo) override {
    llamadas.push_back(codigo);
    // The class chooses the table, which lets one fake serve customers, suppliers and staff. The
    // name is joined into the SQL because a placeholder cannot stand for a table.
    const QString tabla = DatosClaseCuenta::De(clase).tablaSaldos;
    QSqlQuery q(db.Conexion());
    q.prepare(QStringLiteral("DELETE FROM ") + tabla + QStringLiteral(" WHERE id = ?"));
    q.addBindValue(codigo);
    if (!q.exec()) return false;
    q.prepare(QStringLiteral("INSERT INTO ") + tabla +
              QStringLiteral(" (id, idCompania, idSedeCompania, SaldoPendiente, SaldoVencido, SaldoVencido30, "
                             "SaldoVencido60, SaldoVencido90, Actualizado) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    // The optionals are dereferenced unchecked, so a test that changes these texts must keep them
    // valid numbers.
    const Monto vencido = *Monto::leerInvariante(v30) + *Monto::leerInvariante(v60) + *Monto::leerInvariante(v90);
    // Binding is by position: these nine values must stay in the order of the column list above.
    for (const QVariant& v : QVariantList{codigo, s.idCompania, s.idSedeCompania, pendiente, vencido.toString(), v30,
                                          v60, v90, s.Ahora().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))})
      q.addBindValue(v);
    return q.exec();
  }
};

// Tests share one set of recorders, created anew for each test along with the fixture. The window
// receives the questions and operations directly but finds the balance service in the registry, so
// that service must be installed before a window is opened on a party.
class VentanaCP : public PruebaLibroCuentas {
 protected:
  void SetUp() override {
    PruebaLibroCuentas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RegistroServicios::Instalar<IActualizacionSaldosCuenta>(saldos_);
  }
  void TearDown() override {
    RegistroServicios::Retirar<IActualizacionSaldosCuenta>();
    PruebaLibroCuentas::TearDown();
  }
  // Builds a window for a user with exactly these rights. The set moves into shared storage held
  // by the permission callback, since the window may ask long after this function has returned.
  std::unique_ptr<frmCP> ventana(std::set<qint32> derechos) {
    auto d = std::make_shared<std::set<qint32>>(std::move(derechos));
    return std::make_unique<frmCP>(&db_, sesion_, preguntas_, ops_, [d](qint32 p) { return d->count(p) > 0; });
  }
  // Opens a party the way another card would: the account name goes first because it decides the
  // tab, then the code is loaded. Error notices are turned off, so a failure shows only in the
  // result.
  static bool abrir(frmCP& w, const char* cuenta, const char* codigo) {
    w.local_InfoAdicional(QString::fromLatin1(cuenta));
    ArgumentosLlenarForm a;
    a.id = QString::fromLatin1(codigo);
    a.AvisarError = false;
    return w.Local_LlenarForm(a);
  }
  // Does not check that the row exists, so assert the row count before calling it.
  static QString celda(frmCP& w, qint32 k, int fila, int columna) {
    return w.lv(k)->topLevelItem(fila)->text(columna);
  }
  // Takes text and not a double, so an expected amount such as 12.5 or 0.3 is formatted from its
  // exact value.
  static QString dinero(const char* t) {
    return FormatoValores::formatear(*Monto::leerInvariante(QString::fromLatin1(t)), QStringLiteral("#,##0.00"));
  }

  // The registry and the window share ownership of these recorders, and the fixture keeps its own
  // reference to read them after the action.
  std::shared_ptr<SaldosFijos> saldos_ = std::make_shared<SaldosFijos>();
  std::shared_ptr<PreguntasEstadoGrabadas> preguntas_ = std::make_shared<PreguntasEstadoGrabadas>();
  std::shared_ptr<OperacionesGrabadas> ops_ = std::make_shared<OperacionesGrabadas>();
  MensajesGuionados mensajes_;
};

// The rights of a user with all three tabs and their operations; tests about refusals pass a
// shorter set instead.
const std::set<qint32> kTodo{20071, 164, 25031, 25030, 488, 570, 571, 558, 560, 559, 572, 573, 563, 565, 564, 574, 575};

TEST_P(VentanaCP, LasPestanasSonLasDeLosDerechos) {
  // The three sets here show that two things are needed together: 563 without 20071 does not open
  // the window, and neither does 20071 without a right that shows a tab.
  auto soloPersonal = ventana({20071, 563});
  EXPECT_TRUE(soloPersonal->PermisoOK());
  EXPECT_FALSE(soloPersonal->TabVisible(1));
  EXPECT_FALSE(soloPersonal->TabVisible(2));
  EXPECT_TRUE(soloPersonal->TabVisible(3));
  // With the first two tabs hidden the window must start on the third, not on a tab the user
  // cannot see.
  EXPECT_EQ(soloPersonal->TabActual(), 3);
  EXPECT_TRUE(abrir(*soloPersonal, "PERSONAL", "P1"));
  EXPECT_FALSE(soloPersonal->cmbActor(3)->isEnabled());
  EXPECT_FALSE(abrir(*soloPersonal, "CXPAGAR", "PRV1")) << "a hidden tab is not opened";

  EXPECT_FALSE(ventana({20071})->PermisoOK());
  EXPECT_FALSE(ventana({164, 558, 563})->PermisoOK());
}

TEST_P(VentanaCP, AbrirEnUnClienteMuestraSuListaSusTotalesYSusVencimientos) {
  // The expected figures follow from these rows: 100 less 30 paid leaves 70 open, and the advance
  // of 25 brings the balance to 45. The 999 belongs to another party and must not appear in any
  // total.
  const qint32 venta = movimiento({.importe = "100", .pagado = "30", .vence = reloj_.addDays(-1)});
  movimiento({.origen = "ADELANTO", .importe = "25", .cargo = false});
  movimiento({.actor = "C2", .importe = "999"});
  auto w = ventana(kTodo);
  w->show();
  // Lower case and a trailing space on purpose: the code has to be normalised to C1 before it is
  // looked up and shown.
  ASSERT_TRUE(abrir(*w, "CXCOBRAR", "c1 "));
  EXPECT_EQ(w->TabActual(), 1);
  EXPECT_EQ(w->cmbActor(1)->currentText(), QStringLiteral("C1"));
  EXPECT_FALSE(w->cmbActor(1)->isEnabled());
  EXPECT_EQ(w->txtNombre(1)->text(), QStringLiteral("ANA PEREZ"));
  EXPECT_TRUE(w->lv(1)->isVisible());
  EXPECT_FALSE(w->fraVencimientos(1)->isVisible());
  EXPECT_TRUE(w->botonera(1)->isVisible());

  ASSERT_EQ(w->lv(1)->topLevelItemCount(), 2);
  EXPECT_EQ(celda(*w, 1, 0, 0), QString::number(venta));
  EXPECT_EQ(celda(*w, 1, 0, 5), QStringLiteral("VENTA"));
  EXPECT_EQ(celda(*w, 1, 0, 6), dinero("100"));
  EXPECT_EQ(celda(*w, 1, 0, 7), dinero("30"));
  EXPECT_EQ(celda(*w, 1, 0, 8), dinero("70"));
  EXPECT_EQ(celda(*w, 1, 0, 4), FormatoValores::formatear(reloj_.addDays(-1), QStringLiteral("dd-mmm-yy")));
  EXPECT_EQ(celda(*w, 1, 1, 5), QStringLiteral("ADELANTO"));
  EXPECT_EQ(celda(*w, 1, 1, 4), QString()) << "an advance shows no due date";
  EXPECT_EQ(celda(*w, 1, 1, 6), QStringLiteral(" ")) << "no debit: a blank";
  // An advance counts against the debt, so its open amount is listed as negative.
  EXPECT_EQ(celda(*w, 1, 1, 8), dinero("-25"));
  EXPECT_EQ(w->lv(1)->headerItem()->text(9), QStringLiteral("Ret. ISRL"));
  EXPECT_EQ(w->MovimientoSeleccionado(1).idMovimiento, venta) << "the first row is shown";
  EXPECT_EQ(w->lblConcepto(1)->text(), QStringLiteral("FACTURA\r\n"));

  // Totals of the party: advances, withholdings, debits, credits, balance.
  EXPECT_EQ(w->lblResumen(1, 0)->text(), dinero("25"));
  EXPECT_EQ(w->lblResumen(1, 1)->text(), dinero("0"));
  EXPECT_EQ(w->lblResumen(1, 2)->text(), dinero("100"));
  // Only the payment on the sale counts as a credit here; the advance has its own label and is not
  // added a second time.
  EXPECT_EQ(w->lblResumen(1, 3)->text(), dinero("30"));
  EXPECT_EQ(w->lblResumen(1, 4)->text(), dinero("45")) << "70 owed less the 25 given ahead";
  // Blue marks a balance the party still owes.
  EXPECT_EQ(w->lblResumen(1, 4)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  // The ageing strip of the party's cached row, recomputed first.
  ASSERT_FALSE(saldos_->llamadas.empty());
  // The refresh received the normalised code, not the text as it was passed in.
  EXPECT_EQ(saldos_->llamadas.back(), QStringLiteral("C1"));
  // These are the figures SaldosFijos wrote, not sums of the listed movements, which proves that
  // the strip reads the cached row.
  EXPECT_EQ(w->lblSaldoVencido(1, 0)->text(), dinero("30"));
  EXPECT_EQ(w->lblSaldoVencido(1, 1)->text(), dinero("70"));
  EXPECT_EQ(w->lblSaldoVencido(1, 2)->text(), QString()) << "a zero band is empty";
  EXPECT_EQ(w->lblSaldoVencido(1, 3)->text(), dinero("12.5"));
  EXPECT_EQ(w->lblSaldosVencidos(1)->text(),
            QStringLiteral("Saldos pendientes al ") +
                FormatoValores::formatear(reloj_, QStringLiteral("dd-mmm-yy Hh:Nn")) + QStringLiteral(":"));
  // No message box came up that the test had not scripted an answer for.
  EXPECT_EQ(mensajes_.sinGuion(), 0);
}

// The balance of the summary is the party's own balance: what its cached
// row holds and its ageing strip shows beside it, an open advance (money
// the customer gave ahead, or the company paid a supplier ahead) taken off
// as the credits are.
TEST_P(VentanaCP, ElSaldoDelResumenDescuentaLosAdelantosComoElSaldoDelActor) {
  // Installed over the fake, because this test compares the summary with balances really computed
  // from the movements. TearDown retires it, since the registration goes by interface.
  RegistroServicios::Instalar<IActualizacionSaldosCuenta>(std::make_shared<ActualizacionSaldosLibro>());
  struct Caso {
    const char* nombre;
    qint32 pestana;
    const char* cuenta;
    const char* columna;
    const char* actor;
    const char* origen;
    const char* tabla;
  };
  const Caso casos[] = {
      {"a customer", 1, "CXCOBRAR", "idCliente", "C1", "VENTA", "SaldosClientes"},
      {"a supplier", 2, "CXPAGAR", "idProveedor", "PRV1", "COMPRA", "SaldosProveedores"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Both cases use the same table, so the second one starts without the first one's rows.
    sql("DELETE FROM MovimientoCuenta");
    // Two documents on credit, the first partly paid and overdue, and an
    // advance not yet used.
    movimiento({.cuenta = c.cuenta, .columna = c.columna, .actor = c.actor, .origen = c.origen, .importe = "100",
                .pagado = "30", .vence = reloj_.addDays(-1)});
    movimiento({.cuenta = c.cuenta, .columna = c.columna, .actor = c.actor, .origen = c.origen, .importe = "50"});
    movimiento({.cuenta = c.cuenta, .columna = c.columna, .actor = c.actor, .origen = "ADELANTO", .importe = "40",
                .cargo = false});
    auto w = ventana(kTodo);
    w->show();
    ASSERT_TRUE(abrir(*w, c.cuenta, c.actor));
    const qint32 k = c.pestana;
    EXPECT_EQ(w->lblResumen(k, 0)->text(), dinero("40"));
    EXPECT_EQ(w->lblResumen(k, 2)->text(), dinero("150"));
    EXPECT_EQ(w->lblResumen(k, 3)->text(), dinero("30"));
    // Debits 150, less 30 paid and 40 given ahead, leave 80.
    EXPECT_EQ(w->lblResumen(k, 4)->text(), dinero("80")) << "the advance was left out of the balance";
    EXPECT_EQ(w->lblResumen(k, 4)->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // The same balance as the party's cached row, and as its strip:
    // 10 not yet due (50 less the advance) and 70 overdue.
    const Monto cacheado = *Monto::desdeVariant(
        valor(QStringLiteral("SELECT SaldoPendiente + SaldoVencido FROM ") + QString::fromLatin1(c.tabla) +
              QStringLiteral(" WHERE id = '") + QString::fromLatin1(c.actor) + QStringLiteral("'")));
    EXPECT_EQ(w->lblResumen(k, 4)->text(), FormatoValores::formatear(cacheado, QStringLiteral("#,##0.00")));
    EXPECT_EQ(w->lblSaldoVencido(k, 0)->text(), dinero("10"));
    EXPECT_EQ(w->lblSaldoVencido(k, 1)->text(), dinero("70"));

    // An advance larger than what is owed: a balance in the party's favour,
    // in the window-text colour.
    movimiento({.cuenta = c.cuenta, .columna = c.columna, .actor = c.actor, .origen = "ADELANTO", .importe = "100",
                .cargo = false});
    // Opening the same party again reloads it. The advances now add up to 140, so the balance is
    // 150 - 30 - 140 = -20.
    ASSERT_TRUE(abrir(*w, c.cuenta, c.actor));
    EXPECT_EQ(w->lblResumen(k, 0)->text(), dinero("140"));
    EXPECT_EQ(w->lblResumen(k, 4)->text(), dinero("-20"));
    // Compared with the palette and not with a fixed colour, because the normal text colour
    // depends on the platform's style.
    EXPECT_EQ(w->lblResumen(k, 4)->palette().color(QPalette::WindowText), w->palette().color(QPalette::WindowText));
  }
  EXPECT_EQ(mensajes_.sinGuion(), 0);
}

TEST_P(VentanaCP, ElUltimoPagoEsElDeCualquierMovimientoDelActor) {
  const qint32 viejo = movimiento({});
  const qint32 anulado = movimiento({.valido = false});
  const qint32 otraSede = movimiento({.sede = "NORTE"});
  auto fijar = [this](qint32 id, const char* fecha) {
    sql(QStringLiteral("UPDATE MovimientoCuenta SET FechaUltimoPago = '") + QString::fromLatin1(fecha) +
        QStringLiteral("' WHERE idMovimientoCuenta = ") + QString::number(id));
  };
  fijar(viejo, "2026-04-01 09:00:00");
  fijar(anulado, "2026-04-20 11:15:00");
  fijar(otraSede, "2026-05-01 08:00:00");
  auto w = ventana(kTodo);
  ASSERT_TRUE(abrir(*w, "CXCOBRAR", "C1"));
  // The annulled movement's 20 April beats the valid one's 1 April, so validity does not matter.
  // The still later 1 May belongs to another branch and is left out.
  EXPECT_EQ(w->lblUltimoPago(1)->text(),
            FormatoValores::formatear(QDateTime(QDate(2026, 4, 20), QTime(11, 15)), QStringLiteral("dd-mmm-yy Hh:Nn")));
  ASSERT_TRUE(abrir(*w, "CXCOBRAR", "C2"));
  // C2 has no movement, so the date left by C1 has to be cleared.
  EXPECT_EQ(w->lblUltimoPago(1)->text(), QString());
}

TEST_P(VentanaCP, ActualizarSaldosMuestraLosDeTodosLosActores) {
  // Small decimals that add up inexactly in binary floating point: 0.1 + 0.2 must give 0.3. C3
  // belongs to another company, and its 500 would stand out in any sum that let it in.
  sql("INSERT INTO SaldosClientes (id, idCompania, idSedeCompania, SaldoPendiente, SaldoVencido, SaldoVencido30, "
      "SaldoVencido60, SaldoVencido90) VALUES ('C1', 'DEF', 'DEF', 0.1, 0.3, 0.2, 0.1, 0), ('C2', 'DEF', 'DEF', 0.2, "
      "0, 0, 0, 0), ('C3', 'OTRA', 'DEF', 500, 500, 500, 0, 0)");
  auto w = ventana(kTodo);
  w->show();
  w->bActualizar_Click(1);
  // The sum of the stored rows as they are. Had C1 been refreshed through SaldosFijos, its 0.1
  // would have become 30.
  EXPECT_EQ(w->lblSaldoVencido(1, 4)->text(), dinero("0.3"));
  EXPECT_EQ(w->lblSaldoVencido(1, 5)->text(), dinero("0.2"));
  EXPECT_EQ(w->lblSaldoVencido(1, 6)->text(), dinero("0.1"));
  EXPECT_EQ(w->lblSaldoVencido(1, 7)->text(), QString());
  // The total of the overdue column, which matches its bands: 0.2 + 0.1 + 0.
  EXPECT_EQ(w->lblSaldoVencido(1, 8)->text(), dinero("0.3"));
  EXPECT_EQ(w->lblSaldoVencido(1, 8)->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

TEST_P(VentanaCP, UnCaminoSinSuDerechoNoLlegaALaOperacion) {
  const qint32 venta = movimiento({});
  auto w = ventana({20071, 164, 558, 572});  // no customer payments
  ASSERT_TRUE(abrir(*w, "CXCOBRAR", "C1"));
  w->bNuevoPago_Click(1);
  // Checked first because the next line reads the last recorded message.
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto, kSinPermiso);
  w->mnubOperacionesM_Click(1, 0);  // debit note without 25030
  EXPECT_EQ(mensajes_.ultima().texto, kSinPermiso);
  // Both refusals stop before any operation is called, and no question about the payment is asked
  // either.
  EXPECT_TRUE(ops_->llamadas.empty());
  EXPECT_TRUE(preguntas_->preguntas.empty());

  // A sale's posting asks a window the user may not open to absorb the
  // credit: nothing starts, nothing breaks.
  auto sinVentana = ventana({164, 570, 571});
  EXPECT_FALSE(sinVentana->PermisoOK());
  EXPECT_FALSE(abrir(*sinVentana, "CXCOBRAR", "C1"));
  // An unusable window answers false here without showing a message or needing a loaded party, so
  // the caller can simply go on.
  EXPECT_FALSE(sinVentana->AutoRealizarPagoCxC(venta, true));
  EXPECT_FALSE(sinVentana->NuevoPagoCxP(venta));
  EXPECT_TRUE(ops_->llamadas.empty());
}

TEST_P(VentanaCP, ElPagoInvisibleSoloParaUnMovimientoAbiertoDelActor) {
  const qint32 venta = movimiento({});
  const qint32 otro = movimiento({.actor = "C2"});
  auto w = ventana(kTodo);
  ASSERT_TRUE(abrir(*w, "CXCOBRAR", "C1"));
  // The movement exists and is open, but it belongs to C2 while C1 is loaded, so it is refused.
  EXPECT_FALSE(w->AutoRealizarPagoCxC(otro, true));
  EXPECT_TRUE(ops_->llamadas.empty());
  EXPECT_TRUE(w->AutoRealizarPagoCxC(venta, true));
  // Fatal on mismatch, because the lines below index the first recorded call.
  ASSERT_EQ(ops_->nombres(), QStringList{QStringLiteral("Pagar")});
  EXPECT_TRUE(ops_->llamadas[0].pago.absorberCredito);
  // The operation is told that the caller already has a transaction open; this is why the path
  // must not stop to ask anything.
  EXPECT_TRUE(ops_->llamadas[0].pago.enTransaccion);
  EXPECT_EQ(ops_->llamadas[0].pago.idMovimiento, venta);
  EXPECT_TRUE(preguntas_->preguntas.empty());
}

TEST_P(VentanaCP, CadaPestanaGuardaSuMovimientoSeleccionado) {
  const qint32 venta = movimiento({});
  const qint32 compra =
      movimiento({.cuenta = "CXPAGAR", .columna = "idProveedor", .actor = "PRV1", .origen = "COMPRA"});
  auto w = ventana(kTodo);
  // The code is written into the box and loaded directly, so both tabs of one window hold a party
  // at the same time.
  w->cmbActor(1)->setEditText(QStringLiteral("C1"));
  ASSERT_TRUE(w->CargarEstadoCuenta(1, 0));
  w->cmbActor(2)->setEditText(QStringLiteral("PRV1"));
  ASSERT_TRUE(w->CargarEstadoCuenta(2, 0));
  EXPECT_EQ(w->MovimientoSeleccionado(2).idMovimiento, compra);
  EXPECT_EQ(w->MovimientoSeleccionado(1).idMovimiento, venta) << "the supplier's load took the customer's movement";
  EXPECT_EQ(w->MovimientoSeleccionado(1).TipoOrigen, QStringLiteral("VENTA"));

  // The customer's row entry pays the customer's movement.
  QMenu* m = w->PrepararMenuFila(1, w->lv(1)->topLevelItem(0));
  ASSERT_NE(m, nullptr);
  preguntas_->respuesta = 1;
  // The supplier's tab was loaded last, so a selection shared between the tabs would pay the
  // purchase here.
  w->mnuFila_Click(1, 0);
  ASSERT_EQ(ops_->nombres(), QStringList{QStringLiteral("Pagar")});
  EXPECT_EQ(ops_->llamadas[0].pago.idMovimiento, venta);
  EXPECT_EQ(ops_->llamadas[0].contexto.idActor, QStringLiteral("C1"));
}

TEST_P(VentanaCP, LosMenusDeFilaSegunLaLineaBajoElPuntero) {
  movimiento({.origen = "NCVENTA", .cargo = false});
  movimiento({.cuenta = "CXPAGAR", .columna = "idProveedor", .actor = "PRV1", .origen = "NCCOMPRA", .cargo = false});
  auto w = ventana(kTodo);
  w->cmbActor(1)->setEditText(QStringLiteral("C1"));
  ASSERT_TRUE(w->CargarEstadoCuenta(1, 0));
  // The same kind of document behaves differently by account: a customer's credit note has no
  // menu, while the supplier's below has one with payment turned off.
  EXPECT_EQ(w->PrepararMenuFila(1, w->lv(1)->topLevelItem(0)), nullptr) << "a credit note opens no menu";
  EXPECT_EQ(w->PrepararMenuFila(1, nullptr), nullptr) << "between the items";
  w->cmbActor(2)->setEditText(QStringLiteral("PRV1"));
  ASSERT_TRUE(w->CargarEstadoCuenta(2, 0));
  QMenu* m = w->PrepararMenuFila(2, w->lv(2)->topLevelItem(0));
  ASSERT_NE(m, nullptr);
  QStringList habilitadas, apagadas;
  for (QAction* a : m->actions())
    if (!a->isSeparator()) (a->isEnabled() ? habilitadas : apagadas) << a->text();
  // Both lists are compared whole, so an entry added to the menu or moved within it also has to be
  // reflected here.
  EXPECT_EQ(apagadas, QStringList{QStringLiteral("Pagar este Movimiento")});
  EXPECT_EQ(habilitadas,
            (QStringList{QStringLiteral("Eliminar Movimiento"), QStringLiteral("Cambiar &Retención de Impuesto")}));
}

TEST_P(VentanaCP, UnSueldoSinPagarAvisaYUnoPagadoAbreElPago) {
  auto w = ventana(kTodo);
  ASSERT_TRUE(abrir(*w, "PERSONAL", "P1"));
  // The note's window writes the charge; the test writes it likewise.
  ops_->idNuevo = movimiento({.cuenta = "PERSONAL", .columna = "idPersonal", .actor = "P1", .origen = "P.SUELDO"});
  // The answers are used in order: No to paying now, then OK to the notice that follows from it.
  mensajes_.responder(vb::No).responder(vb::OK);
  w->mnubOperacionesM_Click(3, 2);
  ASSERT_EQ(mensajes_.preguntas().size(), 2u);
  EXPECT_EQ(mensajes_.preguntas()[0].texto, QStringLiteral("¿Desea realizar el pago ahora?"));
  EXPECT_EQ(mensajes_.preguntas()[1].texto,
            QStringLiteral("El movimiento ha sido generado, mas no pagado\r\n\r\nPuede realizar el pago cuando lo "
                           "desee haciendo clic en \"Nuevo Pago\""));
  // The charge was written after the party was opened, so the window must have reloaded its list
  // to select it.
  EXPECT_EQ(w->MovimientoSeleccionado(3).idMovimiento, ops_->idNuevo);
  EXPECT_EQ(ops_->nombres(), QStringList{QStringLiteral("NuevaNota")});

  mensajes_.limpiar();
  // Emptied so that index 1 below is the payment of this second round.
  ops_->llamadas.clear();
  ops_->idNuevo = movimiento({.cuenta = "PERSONAL", .columna = "idPersonal", .actor = "P1", .origen = "P.BONOS"});
  mensajes_.responder(vb::Yes);
  // The scripted answer to the payment question comes back as the payment's ruta, checked at the
  // end.
  preguntas_->respuesta = 2;
  w->mnubOperacionesM_Click(3, 5);
  // The note has to come first, because the payment uses the identifier it returned.
  ASSERT_EQ(ops_->nombres(), (QStringList{QStringLiteral("NuevaNota"), QStringLiteral("Pagar")}));
  EXPECT_EQ(ops_->llamadas[1].pago.idMovimiento, ops_->idNuevo);
  EXPECT_EQ(ops_->llamadas[1].pago.ruta, 2);
}

TEST_P(VentanaCP, AvanzarYRetrocederPorLosActoresDeLaCuenta) {
  movimiento({.actor = "C2"});
  movimiento({.actor = "C1", .valido = false});  // any movement of the account counts
  // C0 sorts before C1 and C3 after C2, so a party of another branch or company wrongly let in
  // would be met at either end of the walk.
  sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C0', 'OTRA SEDE')");
  sql("INSERT INTO Clientes (idCliente, Descripcion) VALUES ('C3', 'OTRA EMPRESA')");
  movimiento({.actor = "C0", .sede = "NORTE"});
  movimiento({.actor = "C3", .compania = "OTRA"});
  auto w = ventana(kTodo);
  w->NavegarActor(false);
  EXPECT_EQ(w->cmbActor(1)->currentText(), QString()) << "nothing before an empty box";
  w->NavegarActor(true);
  EXPECT_EQ(w->cmbActor(1)->currentText(), QStringLiteral("C1"));
  EXPECT_FALSE(w->cmbActor(1)->isEnabled());
  EXPECT_EQ(w->txtNombre(1)->text(), QStringLiteral("ANA PEREZ"));
  // C1 is reached although its only movement is annulled: the walk counts such a movement, but the
  // list does not show it.
  EXPECT_EQ(w->lv(1)->topLevelItemCount(), 0);
  w->NavegarActor(true);
  EXPECT_EQ(w->cmbActor(1)->currentText(), QStringLiteral("C2"));
  EXPECT_EQ(w->lv(1)->topLevelItemCount(), 1);
  w->NavegarActor(true);
  EXPECT_EQ(w->cmbActor(1)->currentText(), QStringLiteral("C2")) << "the last one stays";
  w->NavegarActor(false);
  // One step back from C2 gives C1, so pressing forward at the end did not move a hidden position
  // past the last party.
  EXPECT_EQ(w->cmbActor(1)->currentText(), QStringLiteral("C1"));
}

// The customers' card finds a typed code in its table.
struct RegistroClientes : ServiciosRegistroFichas {
  clsDB& db;
  // Lends itself as the service while it lives and withdraws in the destructor. A test must
  // declare it before the window, so that the window is destroyed first.
  explicit RegistroClientes(clsDB& d) : db(d) { PrestarServicio<ServiciosRegistroFichas>(this); }
  ~RegistroClientes() override { PrestarServicio<ServiciosRegistroFichas>(nullptr); }
  QString CadenaExisteRegistro(qint32 ficha, const QString& codigo) override {
    // Answers for card 0 alone and gives a null string for the others. The typed code passes
    // through the engine's quoting because it becomes part of the SQL text.
    return ficha == 0 ? QStringLiteral("SELECT idCliente FROM Clientes WHERE idCliente = ") + db.Sintaxis().Strg(codigo)
                      : QString();
  }
};

TEST_P(VentanaCP, EnterEnLaCajaCargaElActorEscritoEnMinusculas) {
  movimiento({.actor = "C2"});
  RegistroClientes registro(db_);
  auto w = ventana(kTodo);
  w->show();
  w->activateWindow();
  // Keyboard focus needs an active window, so the test stops here if the platform does not grant
  // it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  QComboBox* c = w->cmbActor(1);
  c->setFocus();
  // Spaces on both sides and lower case, entered key by key so that the box's own handling is
  // exercised and not just the loading.
  QTest::keyClicks(c, QStringLiteral("  c2 "));
  QTest::keyClick(c, Qt::Key_Return);
  EXPECT_EQ(c->currentText(), QStringLiteral("C2"));
  EXPECT_FALSE(c->isEnabled());
  EXPECT_TRUE(w->lv(1)->isVisible());
  EXPECT_EQ(w->lv(1)->topLevelItemCount(), 1);
  EXPECT_EQ(w->txtNombre(1)->text(), QStringLiteral("LUIS DIAZ"));
  EXPECT_TRUE(mensajes_.preguntas().empty()) << "an existing code needs no search";

  // An empty box with Enter loads nothing (the search, not installed
  // here, says so), and the box is left disabled.
  w->bCancelar_Click();
  // Cancelling has to release the box first, or the second Enter would go to a disabled control.
  ASSERT_TRUE(c->isEnabled());
  c->setFocus();
  QTest::keyClick(c, Qt::Key_Return);
  EXPECT_FALSE(c->isEnabled());
  EXPECT_FALSE(w->lv(1)->isVisible());
}

TEST_P(VentanaCP, EscDejaElActorYLuegoCierra) {
  movimiento({});
  auto w = ventana(kTodo);
  w->show();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  ASSERT_TRUE(abrir(*w, "CXCOBRAR", "C1"));
  // Focus is in the list, as it would be for a user reading the statement when they cancel.
  w->lv(1)->setFocus();
  QApplication::processEvents();
  w->bCancelar_Click();
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->lv(1)->isVisible()) << "the party is left";
  EXPECT_TRUE(w->cmbActor(1)->isEnabled());
  EXPECT_EQ(w->cmbActor(1)->currentText(), QString());
  // Lets the focus changes of the first cancel settle before the second one, which must find no
  // party loaded in order to close.
  QApplication::processEvents();
  w->bCancelar_Click();
  EXPECT_FALSE(w->isVisible()) << "a second Esc closes";
}

VELMORA_EN_CADA_MOTOR(VentanaCP);

}  // namespace
