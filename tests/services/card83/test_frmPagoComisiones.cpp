// The commission payment window over a scripted store: marks that follow
// their rows when a list is sorted, the selected total, the captions and
// totals of the lists, the layout of a saved payment, the blank-prefixed
// key, Escape, and what the user is told when the store refuses.
#include "ValoresReporte.h"
#include "PruebaPagoComisiones.h"

#include <QMenu>
#include "BusquedaDePrueba.h"
#include "fichas/FabricaFichas.h"
#include "fichas/ui/AperturaFichas.h"
#include <QTabBar>

namespace {

// The amounts reused below: ANA's commissions are 12.50 + 7.50 + 30 = 50, her bonuses 10 x 3 + 5 x
// 2 = 40, and her pending line is estimated at 8.
class VentanaPagoComisiones : public PruebaPagoComisiones {
 protected:
  void SetUp() override {
    PruebaPagoComisiones::SetUp();
    // Three generated commissions of ANA on two orders, a pending one and
    // two bonuses; LUIS has one line.
    origen_->comisiones = {lineaPago(11, "ANA", 101, 1, monto("12.50"), monto("100")),
                           lineaPago(12, "ANA", 101, 2, monto("7.50"), monto("100")),
                           lineaPago(13, "ANA", 102, 1, monto("30"), monto("300")),
                           lineaPago(21, "LUIS", 103, 1, monto("4"), monto("40"))};
    // No commission yet: 80 is the price and 8 the estimate.
    origen_->pendientes = {lineaPago(14, "ANA", 104, 1, std::nullopt, monto("80"), monto("8"))};
    origen_->bonos = {bonoPago(31, monto("10"), 3), bonoPago(32, monto("5"), 2)};
  }
  QString total(frmPagoComisiones& f) const { return f.txtTotalAPagar()->text(); }
  // Expected texts go through the window's own formatter, so these tests check amounts and do not
  // depend on how money is written.
  static QString d(const char* m) { return frmPagoComisiones::Dinero(monto(m)); }
};

TEST_F(VentanaPagoComisiones, LasMarcasSiguenASuRenglonAlOrdenarLaLista) {
  auto& f = abrir();
  entrar(f, QStringLiteral("ANA"));
  ASSERT_TRUE(f.CampoMostrar());
  QTreeWidget* lv = f.lista(frmPagoComisiones::kComisiones);
  // The order as loaded, before any sort. It differs from the sorted order below, so a mark kept
  // by position would land on another row.
  ASSERT_EQ(idsEnPantalla(lv), (QList<qint32>{11, 12, 13}));

  // Sorted by commission, highest first: the row the user sees first is 13.
  ordenarPor(lv, frmPagoComisiones::sComision);
  // A header click may sort either way, so the direction is read back and the header clicked again
  // if it came out ascending.
  if (lv->header()->sortIndicatorOrder() == Qt::AscendingOrder) ordenarPor(lv, frmPagoComisiones::sComision);
  ASSERT_EQ(idsEnPantalla(lv), (QList<qint32>{13, 11, 12}));
  tildar(lv, lv->topLevelItem(0));
  tildar(lv, lv->topLevelItem(2));
  // Rows 13 and 12 are ticked: 30 + 7.50. Had the marks followed the loaded positions 0 and 2, the
  // total would be 12.50 + 30 = 42.50.
  EXPECT_EQ(total(f), d("37.50"));

  // Sorting again keeps the ticks on the same rows.
  ordenarPor(lv, frmPagoComisiones::sFecha);
  // By date the rows stand in id order or its reverse, so 13 has moved or its neighbours have, and
  // the state is looked up by id.
  EXPECT_EQ(item(lv, 13)->checkState(0), Qt::Checked);
  EXPECT_EQ(item(lv, 12)->checkState(0), Qt::Checked);
  EXPECT_EQ(item(lv, 11)->checkState(0), Qt::Unchecked);
  EXPECT_EQ(total(f), d("37.50"));

  // The bonus list sorted by total: the ticked row is bonus 32.
  f.tabComi()->setCurrentIndex(1);
  QTreeWidget* lb = f.lista(frmPagoComisiones::kBonificaciones);
  ordenarPor(lb, frmPagoComisiones::bTotal);
  if (lb->header()->sortIndicatorOrder() == Qt::DescendingOrder) ordenarPor(lb, frmPagoComisiones::bTotal);
  // Ascending by total puts bonus 32 (10) above bonus 31 (30), the reverse of the order in which
  // they were scripted.
  ASSERT_EQ(idsEnPantalla(lb), (QList<qint32>{32, 31}));
  tildar(lb, lb->topLevelItem(0));
  // The total spans both tabs: 37.50 from the commissions and 10 from bonus 32.
  EXPECT_EQ(total(f), d("47.50"));

  // The number Validar will give out, with an entry under the same number so that LeerPago can
  // find the new payment.
  origen_->pagoNuevo = 7;
  origen_->pagos[7].datos.idPagoComision = 7;
  origen_->pagos[7].datos.idPersonal = QStringLiteral("ANA");
  // Yes confirms the payment and No answers the further question that follows a successful one.
  // The refusals tested below queue a single answer.
  mensajes_.responder(vb::Yes).responder(vb::No);
  f.bValidar()->click();
  ASSERT_EQ(origen_->validaciones, 1);
  EXPECT_EQ(origen_->validadoPersonal, QStringLiteral("ANA"));
  QList<qint32> lineas = origen_->validadasLineas;
  // Sorted because the order in which the ticked ids are sent does not matter to this check.
  std::sort(lineas.begin(), lineas.end());
  EXPECT_EQ(lineas, (QList<qint32>{12, 13}));
  EXPECT_EQ(origen_->validadasBonos, (QList<qint32>{32}));
  EXPECT_EQ(f.NumeroCC(), 7);
}

// Goes through the three lists in one window, so each expected total includes the ticks left by
// the steps before it.
TEST_F(VentanaPagoComisiones, SoloComisionesYBonosCuentanEnElTotalSeleccionado) {
  auto& f = abrir();
  entrar(f, QStringLiteral("ANA"));
  EXPECT_EQ(total(f), d("0.00"));
  QTreeWidget* lp = f.lista(frmPagoComisiones::kPendientes);
  tildar(lp, item(lp, 14));
  EXPECT_EQ(item(lp, 14)->checkState(0), Qt::Checked);
  EXPECT_TRUE(f.ListaPago(frmPagoComisiones::kPendientes).Marcado(14));
  // The pending row is ticked and has an estimate of 8, yet the selected total stays at zero.
  EXPECT_EQ(total(f), d("0.00"));

  f.tabComi()->setCurrentIndex(1);
  QTreeWidget* lb = f.lista(frmPagoComisiones::kBonificaciones);
  tildar(lb, item(lb, 31));
  EXPECT_EQ(total(f), d("30.00"));
  // A second click on the same box takes the tick away, and the 30 with it.
  tildar(lb, item(lb, 31));
  EXPECT_EQ(total(f), d("0.00"));

  f.MarcarTodos(frmPagoComisiones::kBonificaciones, true);
  EXPECT_EQ(total(f), d("40.00"));
  f.tabComi()->setCurrentIndex(0);
  f.bMarcar(0)->click();
  // All of ANA's commissions and both bonuses: 50 + 40.
  EXPECT_EQ(total(f), d("90.00"));
  f.bDesmarcar(0)->click();
  // Unmarking list 0 leaves the bonuses of the other tab ticked.
  EXPECT_EQ(total(f), d("40.00"));
  // The pending list's own menu marks only that list.
  QMenu* menu = f.MenuRenglon(frmPagoComisiones::kPendientes, item(lp, 14));
  ASSERT_NE(menu, nullptr);
  // The action is found by its object name. It unticks the pending row, while the bonus total of
  // 40 checked below shows that the other list was left alone.
  menu->findChild<QAction*>(QStringLiteral("mnuCambiarServidor1MD1"))->trigger();
  EXPECT_FALSE(f.ListaPago(frmPagoComisiones::kPendientes).Marcado(14));
  EXPECT_EQ(total(f), d("40.00"));

  // Validating drops the pending ticks: only lines with a generated
  // commission are paid.
  tildar(lp, item(lp, 14));
  // A failed validation keeps the window on the new payment with its check boxes, so the state of
  // row 14 can still be read after the click.
  origen_->resultadoValidar = OrigenPagosComisiones::Resultado::Fallido;
  mensajes_.responder(vb::Yes);
  f.bValidar()->click();
  // No commission is ticked, so the list sent is empty; two bonuses are enough for the store to be
  // asked.
  EXPECT_EQ(origen_->validadasLineas, QList<qint32>());
  EXPECT_EQ(origen_->validadasBonos, (QList<qint32>{31, 32}));
  EXPECT_EQ(item(lp, 14)->checkState(0), Qt::Unchecked);
}

TEST_F(VentanaPagoComisiones, CaptionesTotalesYFormatosDeLasListas) {
  // A fourth line for ANA with a price of 50 and no commission: it raises the count and the
  // service total but not the commission total.
  origen_->comisiones << lineaPago(15, "ANA", 105, 1, std::nullopt, monto("50"));
  auto& f = abrir();
  entrar(f, QStringLiteral("ANA"));
  EXPECT_EQ(f.txtNombrePersonal()->text(), QStringLiteral("ANA PEREZ"));
  EXPECT_EQ(f.lblCodigoServicio()->text(), QStringLiteral("(Nuevo)"));
  // Rows 11, 12, 13 and 15. Row 21 belongs to LUIS and is not counted.
  EXPECT_EQ(f.Label1()->text(), QStringLiteral("Comisiones por servicios registrados en la ficha servicios (4):"));
  EXPECT_EQ(f.Label5()->text(), QString::fromUtf8("Servicios pendientes por cálculo de Comisiones (1):"));
  EXPECT_EQ(f.lblTotal(0)->text(), d("50.00"));
  // Prices 100 + 100 + 300 + 50.
  EXPECT_EQ(f.lblTotalServicio(0)->text(), d("550.00"));
  // The two label arrays are numbered differently: lblTotal has commissions at 0, bonuses at 1 and
  // pending at 2, while lblTotalServicio has pending at 1.
  EXPECT_EQ(f.lblTotal(2)->text(), d("8.00"));
  EXPECT_EQ(f.lblTotalServicio(1)->text(), d("80.00"));
  EXPECT_EQ(f.lblTotal(1)->text(), d("40.00"));

  QTreeWidget* lv = f.lista(frmPagoComisiones::kComisiones);
  QStringList encabezados;
  // Joined into one text, so a missing, extra or swapped column fails a single comparison that
  // shows the whole header.
  for (int c = 0; c < lv->columnCount(); ++c) encabezados << lv->headerItem()->text(c);
  EXPECT_EQ(encabezados.join(u'|'), QString::fromUtf8("Fecha|Servicio|Concepto|Paciente|Rol|#|Cuota|Insumos|Lab|TDC|"
                                                      "Base|%|Comisión"));
  QTreeWidgetItem* it = item(lv, 11);
  EXPECT_EQ(it->text(frmPagoComisiones::sServicio), QStringLiteral("101"));
  EXPECT_EQ(it->text(frmPagoComisiones::sMontoCuota), d("100.00"));
  // lineaPago sets the rate to 0.1, which is shown as 10%.
  EXPECT_EQ(it->text(frmPagoComisiones::sPorcentaje), QStringLiteral("10%"));
  EXPECT_EQ(it->text(frmPagoComisiones::sComision), d("12.50"));
  // A commission not calculated shows blank and counts 0.
  QTreeWidgetItem* nulo = item(lv, 15);
  // Trimmed, so a cell holding spaces also passes as blank.
  EXPECT_EQ(nulo->text(frmPagoComisiones::sComision).trimmed(), QString());
  tildar(lv, nulo);
  EXPECT_EQ(total(f), d("0.00"));
  // The pending list shows the estimate.
  EXPECT_EQ(item(f.lista(frmPagoComisiones::kPendientes), 14)->text(frmPagoComisiones::sComision),
            d("8.00"));

  // A staff member with nothing to pay.
  f.bCerrar_Click(false);
  // Closing with false has gone back to the code entry, needed because the code box is disabled
  // while lists are shown. PEDRO is in neither codigos nor nombres, and the window still opens,
  // with empty lists.
  entrar(f, QStringLiteral("PEDRO"));
  ASSERT_TRUE(f.CampoMostrar());
  EXPECT_EQ(f.txtNombrePersonal()->text(), QString());
  EXPECT_EQ(f.Label1()->text(), QStringLiteral("Comisiones por servicios registrados en la ficha servicios (0):"));
  // Every total is written again, so nothing of ANA's amounts stays on screen for the next person.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(f.lblTotal(i)->text(), d("0.00"));
  EXPECT_EQ(total(f), d("0.00"));
}

TEST_F(VentanaPagoComisiones, UnPagoGuardadoSeMuestraSinCasillas) {
  auto& pago = origen_->pagos[15];
  pago.datos.idPagoComision = 15;
  pago.datos.idPersonal = QStringLiteral("ANA");
  // Two of the three scripted commissions, 12.50 + 7.50 = 20, which with bonus 32 (10) makes the
  // 30 expected below. A window that loaded the unpaid lists instead would show three rows.
  pago.lineas = {lineaPago(11, "ANA", 101, 1, monto("12.50"), monto("100")),
                 lineaPago(12, "ANA", 101, 2, monto("7.50"), monto("100"))};
  pago.bonos = {bonoPago(32, monto("5"), 2)};
  auto& f = abrir();
  // With another code in the box beforehand, the change to ANA can come only from the payment's
  // own idPersonal.
  f.cmbCodigo()->setCurrentIndex(1);  // LUIS in the box
  ArgumentosLlenarForm a;
  a.id = QStringLiteral(" 15");
  ASSERT_TRUE(f.Local_LlenarForm(a));
  EXPECT_TRUE(f.RegistroUnico());
  EXPECT_FALSE(f.Agregar());
  EXPECT_EQ(f.NumeroCC(), 15);
  EXPECT_FALSE(f.Revisar()->isVisible());
  EXPECT_EQ(f.cmbCodigo()->currentText(), QStringLiteral("ANA"));
  EXPECT_EQ(f.txtNombrePersonal()->text(), QStringLiteral("ANA PEREZ"));
  EXPECT_EQ(f.lblCodigoServicio()->text(), QStringLiteral("15"));
  QTreeWidget* lv = f.lista(frmPagoComisiones::kComisiones);
  ASSERT_EQ(lv->topLevelItemCount(), 2);
  for (int i = 0; i < lv->topLevelItemCount(); ++i) {
    // The role has to be invalid, not merely unchecked: Qt draws a box for any valid state, and
    // checkState would read Unchecked in both cases.
    EXPECT_FALSE(lv->topLevelItem(i)->data(0, Qt::CheckStateRole).isValid());
    EXPECT_FALSE(lv->topLevelItem(i)->flags() & Qt::ItemIsUserCheckable);
  }
  EXPECT_FALSE(f.bMarcar(0)->isVisible());
  EXPECT_FALSE(f.bDesmarcar(0)->isVisible());
  EXPECT_FALSE(f.lista(frmPagoComisiones::kPendientes)->isVisible());
  EXPECT_FALSE(f.bValidar()->isVisible());
  EXPECT_FALSE(f.bRecalcular()->isVisible());
  EXPECT_TRUE(f.bEmitirRecibo()->isVisible());
  // With the pending list hidden, the commission list is expected to take over its room.
  EXPECT_GT(lv->height(), 300);
  // The whole payment, not a selection.
  EXPECT_EQ(f.txtTotalAPagar()->text(), d("30.00"));
  EXPECT_EQ(f.MenuRenglon(frmPagoComisiones::kComisiones, lv->topLevelItem(0)), nullptr);
  // There is nothing to mark on a saved payment, so the call must change neither the rows nor the
  // total of 30.
  f.MarcarTodos(frmPagoComisiones::kComisiones, true);
  EXPECT_EQ(f.txtTotalAPagar()->text(), d("30.00"));
  f.tabComi()->setCurrentIndex(1);
  EXPECT_FALSE(f.bAgregarModificacion()->isVisible());
  EXPECT_FALSE(f.bQuitarBonificacion()->isVisible());

  // The receipt goes to report 107 with the payment's number.
  f.bEmitirRecibo()->click();
  ASSERT_EQ(reportes_.pedidos.size(), 1u);
  EXPECT_EQ(reportes_.pedidos[0].Numero, 107);
  // Name, type and value are compared together, so a parameter renamed or sent as text fails here
  // too.
  EXPECT_EQ(ValoresReporte(reportes_.pedidos[0].Parametros), QStringList{"idPago:Entero=15"});
  // Without the report service the user is told.
  reportes_.disponible = false;
  mensajes_.limpiar();
  f.bEmitirRecibo()->click();
  // Still the one request from before: an unavailable service is noticed before any report is
  // asked for.
  EXPECT_EQ(reportes_.pedidos.size(), 1u);
  EXPECT_TRUE(hubo(QString::fromUtf8("no está disponible")));
  // Escape closes a window opened on one payment.
  QTest::keyClick(&f, Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
}

TEST_F(VentanaPagoComisiones, UnaClaveSinBlancoPreparaUnPagoNuevo) {
  // Payment 15 does exist and belongs to LUIS. If the key 15 without a blank were taken as a
  // payment, the number and the rows below would give it away.
  origen_->pagos[15].datos.idPagoComision = 15;
  origen_->pagos[15].datos.idPersonal = QStringLiteral("LUIS");
  auto& f = abrir();
  // The code in the box decides whose lists are loaded in all three cases, whatever the key says.
  ASSERT_EQ(f.cmbCodigo()->currentText(), QStringLiteral("ANA"));
  struct Caso {
    const char* clave;
    bool registroUnico;
    qint32 numero;
  } casos[] = {{"15", false, 0}, {"ANA", false, 0}, {"", false, 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clave);
    ArgumentosLlenarForm a;
    a.id = QString::fromLatin1(c.clave);
    ASSERT_TRUE(f.Local_LlenarForm(a));
    EXPECT_EQ(f.RegistroUnico(), c.registroUnico);
    EXPECT_TRUE(f.Agregar());
    EXPECT_EQ(f.NumeroCC(), c.numero);
    // ANA's unpaid rows, for the key 15 as well as for ANA and the empty key.
    EXPECT_EQ(idsEnPantalla(f.lista(frmPagoComisiones::kComisiones)), (QList<qint32>{11, 12, 13}));
    // Back to the code entry, so the next case does not start with lists on screen.
    f.bCerrar_Click(false);
  }
  // A blank and a number that is no payment: nothing to show.
  ArgumentosLlenarForm a;
  a.id = QStringLiteral(" 99");
  // An unknown payment is reported by the return value and leaves the window at the code entry,
  // not on an empty payment.
  EXPECT_FALSE(f.Local_LlenarForm(a));
  EXPECT_FALSE(f.RegistroUnico());
  EXPECT_TRUE(f.Revisar()->isVisible());
  EXPECT_FALSE(f.CampoMostrar());
}

// The account statement opens card 83 on " " + the payment number of a
// movement: the window shows that payment alone, its staff member in the
// code box.
TEST_F(VentanaPagoComisiones, ElAbridorDeFichasAbreElPagoDeUnaClaveConBlanco) {
  origen_->pagos[15].datos.idPagoComision = 15;
  origen_->pagos[15].datos.idPersonal = QStringLiteral("LUIS");
  origen_->pagos[15].lineas = {lineaPago(21, "LUIS", 103, 1, monto("4"), monto("40"))};
  // Local copies let the factory lambda hold the shared pointers by value instead of the fixture,
  // so a window it makes does not depend on this test object.
  auto origen = origen_;
  auto entorno = entorno_;
  // The factory table is shared by the whole process, so the entry registered for this card is
  // kept aside and put back after the call.
  const auto anterior = FabricaFichas::Actual(frmPagoComisiones::kFicha);
  FabricaFichas::Quitar(frmPagoComisiones::kFicha);
  FabricaFichas::Registrar(frmPagoComisiones::kFicha,
                           [origen, entorno](qint32) -> FichaRegistro* { return new frmPagoComisiones(origen, entorno); });
  ArgumentosAbrirFicha a;
  a.Ficha = frmPagoComisiones::kFicha;
  a.Clave = QStringLiteral(" 15");
  // The opener leaves the window hidden; the test shows it and waits for it itself, because
  // isVisible is false for children of a hidden window.
  a.NoMostrar = true;
  ResultadoAbrirFicha r = AperturaFichas::AbrirFichaPorNumero(a);
  // Restored before the first ASSERT. A failure there leaves the test at once and would hand the
  // scripted factory to later tests.
  FabricaFichas::Quitar(frmPagoComisiones::kFicha);
  if (anterior) FabricaFichas::Registrar(frmPagoComisiones::kFicha, anterior);
  ASSERT_TRUE(r.Abierta);
  ASSERT_TRUE(r.FormDevuelto);
  auto* f = qobject_cast<frmPagoComisiones*>(r.FormDevuelto.get());
  ASSERT_NE(f, nullptr);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
  EXPECT_TRUE(f->RegistroUnico());
  EXPECT_EQ(f->NumeroCC(), 15);
  EXPECT_EQ(f->cmbCodigo()->currentText(), QStringLiteral("LUIS"));
  // The key with its blank must not have been added to the box as if it were a staff code.
  EXPECT_EQ(f->cmbCodigo()->findText(QStringLiteral(" 15")), -1);
  EXPECT_EQ(f->txtTotalAPagar()->text(), d("4.00"));
  EXPECT_FALSE(f->Revisar()->isVisible());
}

TEST_F(VentanaPagoComisiones, EscapeVuelveAlCodigoYElBotonCierra) {
  auto& f = abrir();
  // Without lists Escape closes.
  QTest::keyClick(&f, Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());

  // The earlier close hid the window without destroying it, since ventana_ still owns it, so the
  // same object is shown again.
  f.show();
  entrar(f, QStringLiteral("ANA"));
  ASSERT_TRUE(f.CampoMostrar());
  // The code is locked while lists are shown, so the box cannot name one person while the rows
  // belong to another.
  EXPECT_FALSE(f.cmbCodigo()->isEnabled());
  EXPECT_FALSE(f.lblIntro()->isVisible());
  QTest::keyClick(&f, Qt::Key_Escape);
  // The same key that closed the window above now goes one step back, because there are lists to
  // leave.
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(f.CampoMostrar());
  EXPECT_TRUE(f.cmbCodigo()->isEnabled());
  EXPECT_TRUE(f.lblIntro()->isVisible());
  EXPECT_FALSE(f.pbCuerpo()->isVisible());
  EXPECT_FALSE(f.bValidar()->isVisible());
  EXPECT_FALSE(f.bEmitirRecibo()->isVisible());

  // The button closes even with lists shown.
  entrar(f, QStringLiteral("ANA"));
  ASSERT_TRUE(f.CampoMostrar());
  f.bCerrar()->click();
  EXPECT_FALSE(f.isVisible());
}

TEST_F(VentanaPagoComisiones, LasNegativasDelAlmacenSeLeDicenAlUsuario) {
  using R = OrigenPagosComisiones::Resultado;
  // recarga says whether the refusal makes the window read its lists again: rows already in
  // another payment are out of date, while after the other refusals they are still right.
  struct Caso {
    R resultado;
    const char* texto;
    bool recarga;
  } casos[] = {
      {R::NadaQuePagar, "ya fueron incluidos en otro pago", true},
      {R::MontoNegativo, "es negativo", false},
      {R::Fallido, "No se pudo generar el pago", false},
      {R::SinPersonal, "No se encuentra el personal ANA", false},
  };
  auto& f = abrir();
  entrar(f, QStringLiteral("ANA"));
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    QTreeWidget* lv = f.lista(frmPagoComisiones::kComisiones);
    // Clicked only when unticked, since a click toggles. The first case reloads and clears row 11;
    // from the second on the tick survives and another click would remove it.
    if (item(lv, 11)->checkState(0) != Qt::Checked) tildar(lv, item(lv, 11));
    origen_->resultadoValidar = c.resultado;
    // Taken for each case, because entering the code and the first refusal have already loaded the
    // lists.
    const int cargas = origen_->cargas;
    mensajes_.limpiar();
    mensajes_.responder(vb::Yes);
    f.bValidar()->click();
    EXPECT_TRUE(hubo(QString::fromUtf8(c.texto)));
    EXPECT_FALSE(hubo(QString::fromUtf8("con éxito")));
    EXPECT_TRUE(f.Agregar());
    EXPECT_EQ(f.NumeroCC(), 0);
    EXPECT_EQ(origen_->cargas > cargas, c.recarga);
    // A refusal that reloads leaves nothing ticked; the others keep the ticks.
    EXPECT_EQ(f.ListaPago(frmPagoComisiones::kComisiones).Marcado(11), !c.recarga);
  }
  // Nothing ticked: the warning, and the store is not asked.
  f.MarcarTodos(frmPagoComisiones::kComisiones, false);
  // The four refusals above were counted too, so the check is that the number does not grow.
  const int antes = origen_->validaciones;
  mensajes_.limpiar();
  f.bValidar()->click();
  EXPECT_EQ(origen_->validaciones, antes);
  EXPECT_TRUE(hubo(QStringLiteral("Favor marque primero el o los renglones")));
}

// The store's three answers are tried on the same bonus. The double notes the id but keeps the row
// in bonos, so bonus 31 is still listed after the case that succeeds.
TEST_F(VentanaPagoComisiones, QuitarUnaBonificacionYaPagadaNoDiceExito) {
  auto& f = abrir();
  entrar(f, QStringLiteral("ANA"));
  f.tabComi()->setCurrentIndex(1);
  QTreeWidget* lb = f.lista(frmPagoComisiones::kBonificaciones);
  using Q = OrigenPagosComisiones::Quitado;
  struct Caso {
    Q resultado;
    const char* texto;
  } casos[] = {{Q::YaPagada, "ya fue incluida en un pago"},
               {Q::Hecho, "Bonificación eliminada con éxito"},
               {Q::Fallido, "No se pudo eliminar la bonificación"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.texto);
    // Removal works on the current row, not on the ticked ones. The item is looked up again in
    // each turn because a reload may have replaced it.
    lb->setCurrentItem(item(lb, 31));
    origen_->resultadoQuitar = c.resultado;
    mensajes_.limpiar();
    f.bQuitarBonificacion()->click();
    EXPECT_EQ(origen_->quitadas.back(), 31);
    EXPECT_TRUE(hubo(QString::fromUtf8(c.texto)));
    // The success message itself contains these words, so they are checked as absent for the two
    // refusals alone.
    if (c.resultado != Q::Hecho) {
      EXPECT_FALSE(hubo(QString::fromUtf8("con éxito")));
    }
  }
  // Nothing selected: the shared warning, nothing deleted.
  lb->clearSelection();
  const auto n = origen_->quitadas.size();
  f.bQuitarBonificacion()->click();
  EXPECT_EQ(origen_->quitadas.size(), n);
}

TEST_F(VentanaPagoComisiones, RecalcularMuestraElProgresoYRecarga) {
  auto& f = abrir();
  entrar(f, QStringLiteral("ANA"));
  // Kept from before the run, to check that the caption is extended during it and restored
  // afterwards.
  const QString titulo = f.windowTitle();
  QTreeWidget* lv = f.lista(frmPagoComisiones::kComisiones);
  QTreeWidget* lp = f.lista(frmPagoComisiones::kPendientes);
  ordenarPor(lv, frmPagoComisiones::sComision);
  if (lv->header()->sortIndicatorOrder() == Qt::DescendingOrder) ordenarPor(lv, frmPagoComisiones::sComision);
  // Ascending by commission: 7.50, 12.50, 30.
  ASSERT_EQ(idsEnPantalla(lv), (QList<qint32>{12, 11, 13}));
  // Row 13 is ticked before row 11, the reverse of their order on screen, so the list sent later
  // shows which of the two orders was used.
  tildar(lv, item(lv, 13));
  tildar(lv, item(lv, 11));
  tildar(lp, item(lp, 14));
  // The question first: No leaves everything as it was.
  mensajes_.responder(vb::No);
  f.bRecalcular()->click();
  // Recalcular notes its lists as soon as it is called, so an empty list means the store was not
  // asked.
  EXPECT_TRUE(origen_->recalculadasComisiones.isEmpty());

  mensajes_.responder(vb::Yes);
  const int cargas = origen_->cargas;
  f.bRecalcular()->click();
  // The lines in the order the user sees them.
  EXPECT_EQ(origen_->recalculadasComisiones, (QList<qint32>{11, 13}));
  // Unlike validation, recalculation does send the ticked pending rows, in a list of their own.
  EXPECT_EQ(origen_->recalculadasPendientes, (QList<qint32>{14}));
  // One caption on entry and one after the single scripted step.
  ASSERT_EQ(origen_->titulosDurante.size(), 2);
  EXPECT_TRUE(origen_->titulosDurante[0].startsWith(titulo + QString::fromUtf8(" - Iniciando transacción")));
  EXPECT_TRUE(origen_->titulosDurante[1].contains(QString::fromUtf8("Aplicando comisión al renglón 1")));
  EXPECT_EQ(f.windowTitle(), titulo);
  EXPECT_TRUE(hubo(QString::fromUtf8("Operación finalizada con éxito")));
  EXPECT_GT(origen_->cargas, cargas);
  // The reload drops the ticks, and the selected total has to follow them down to zero.
  EXPECT_FALSE(f.ListaPago(frmPagoComisiones::kComisiones).HayMarcados());
  EXPECT_EQ(f.txtTotalAPagar()->text(), d("0.00"));

  // A failure is told, and the lists come back unticked.
  tildar(lv, item(lv, 12));
  // The double still notes the lists and runs its step before it reports this failure.
  origen_->resultadoRecalcular = false;
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes);
  f.bRecalcular()->click();
  EXPECT_TRUE(hubo(QString::fromUtf8("No se pudieron recalcular las comisiones")));
  EXPECT_FALSE(hubo(QString::fromUtf8("con éxito")));
  EXPECT_FALSE(f.ListaPago(frmPagoComisiones::kComisiones).HayMarcados());

  // Only bonuses ticked: the warning.
  f.MarcarTodos(frmPagoComisiones::kBonificaciones, true);
  mensajes_.limpiar();
  // Still holds row 12 from the failed run, so it is emptied for the check below to mean anything.
  origen_->recalculadasComisiones.clear();
  f.bRecalcular()->click();
  EXPECT_TRUE(hubo(QStringLiteral("Favor marque primero el o los renglones")));
  EXPECT_TRUE(origen_->recalculadasComisiones.isEmpty());
}

TEST_F(VentanaPagoComisiones, AsignarAOtroServidor) {
  auto& f = abrir();
  entrar(f, QStringLiteral("ANA"));
  QTreeWidget* lv = f.lista(frmPagoComisiones::kComisiones);
  entorno_->servidor = QStringLiteral("LUIS");
  entorno_->rol = QStringLiteral("AUX");
  // The count the store reports for one selected row. It must reach the message as it is, since
  // one move may cover several instalments.
  origen_->movidas = 3;
  lv->setCurrentItem(item(lv, 12));
  // Queued before the action, because trigger runs the whole command, question included, before it
  // returns.
  mensajes_.responder(vb::Yes);
  QMenu* menu = f.MenuRenglon(frmPagoComisiones::kComisiones, item(lv, 12));
  ASSERT_NE(menu, nullptr);
  menu->findChild<QAction*>(QStringLiteral("mnuCambiarServidor0C"))->trigger();
  // The picker is offered the row's present staff member as the starting choice.
  EXPECT_EQ(entorno_->propuesto, QStringLiteral("ANA"));
  EXPECT_EQ(origen_->reasignaciones, QStringList{QStringLiteral("12>LUIS/AUX")});
  EXPECT_TRUE(hubo(QString::fromUtf8("¿Seguro desea asignar este servicio al servidor LUIS bajo el rol AUX?")));
  EXPECT_TRUE(hubo(QString::fromUtf8("Cambios guardados con éxito. Renglones/Cuotas Modificadas: 3")));
  // The store regenerates the moved rows itself: nothing is left to do by hand.
  EXPECT_FALSE(hubo(QString::fromUtf8("Deberá recalcular manualmente")));

  using R = OrigenPagosComisiones::Reasignacion;
  lv->setCurrentItem(item(lv, 12));
  origen_->resultadoReasignar = R::Duplicado;
  mensajes_.limpiar();
  // The duplicate is found by the store, so the user has already answered Yes by the time it is
  // reported.
  mensajes_.responder(vb::Yes);
  f.CambiarServidor(frmPagoComisiones::kComisiones);
  EXPECT_TRUE(hubo(QStringLiteral("Ya existen registrados movimientos del servidor LUIS bajo el rol AUX")));

  // No answer Yes, or no server chosen: the store is not asked.
  const auto n = origen_->reasignaciones.size();
  lv->setCurrentItem(item(lv, 12));
  mensajes_.responder(vb::No);
  f.CambiarServidor(frmPagoComisiones::kComisiones);
  // An empty server makes SeleccionarServidorRol return false. No answer is queued for this call,
  // as the choice comes before the question.
  entorno_->servidor.clear();
  f.CambiarServidor(frmPagoComisiones::kComisiones);
  EXPECT_EQ(origen_->reasignaciones.size(), n);
  // Outside an item no menu opens.
  EXPECT_EQ(f.MenuRenglon(frmPagoComisiones::kComisiones, nullptr), nullptr);
  // The bonus list offers no row menu, even when it is handed an existing item.
  EXPECT_EQ(f.MenuRenglon(frmPagoComisiones::kBonificaciones, item(lv, 12)), nullptr);
}

TEST_F(VentanaPagoComisiones, LaOrdenDeUnRenglonYLosPagosBuscados) {
  auto& f = abrir();
  entrar(f, QStringLiteral("ANA"));
  QTreeWidget* lv = f.lista(frmPagoComisiones::kComisiones);
  lv->setCurrentItem(item(lv, 13));
  // OrdenDeRenglon answers 0 for a row whose order cannot be found; the window then shows a
  // message and opens no card.
  origen_->orden = 0;
  f.AbrirServicioRenglon(frmPagoComisiones::kComisiones);
  EXPECT_TRUE(hubo(QString::fromUtf8("No se encontró la orden de servicios solicitada")));
  EXPECT_TRUE(fichas_.abiertas.empty());
  origen_->orden = 102;
  const int cargas = origen_->cargas;
  f.AbrirServicioRenglon(frmPagoComisiones::kComisiones);
  ASSERT_EQ(fichas_.abiertas.size(), 1u);
  EXPECT_EQ(fichas_.abiertas[0].numero, 63);
  // The order number gets the same leading blank as a payment key, so the card opens on that one
  // record.
  EXPECT_EQ(fichas_.abiertas[0].clave, QStringLiteral(" 102"));
  EXPECT_TRUE(fichas_.abiertas[0].registroUnico);
  // The lists are read again after the card was opened, so what they show matches the order as it
  // stands then.
  EXPECT_GT(origen_->cargas, cargas);

  // The search by service asks the number; a cancelled prompt searches nothing.
  BusquedaDePrueba busqueda;
  // The prompt is a replaceable function, so no modal dialog opens here. False means cancelled,
  // whatever the number holds.
  f.PedirNumeroEntero = [](const QString&, qint32&) { return false; };
  f.bBuscarServicio()->click();
  // The outer optional is still empty: the query was not even built.
  EXPECT_FALSE(origen_->busqueda.has_value());
  f.PedirNumeroEntero = [](const QString&, qint32& n) {
    n = 101;
    return true;
  };
  f.bBuscarServicio()->click();
  // Checked first because the next line dereferences it; the inner value is then the number typed,
  // 101.
  ASSERT_TRUE(origen_->busqueda.has_value());
  EXPECT_EQ(*origen_->busqueda, std::optional<qint32>(101));
}

}  // namespace
