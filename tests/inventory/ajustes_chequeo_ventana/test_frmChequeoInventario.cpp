// The stock check window driven by keys on each engine: the warehouses it
// offers, the preload after the items question, counting by Enter down the
// list and through the search box, what a count may be, validation (asked
// before the transaction, posted once, stock rows untouched), the review
// of a stored check, printing, leaving, and serialised lines while no
// serial service is installed.
#include "ValoresReporte.h"
#include "PruebaVentanaChequeo.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>

#include "ISerialesChequeo.h"
#include "RegistroServicios.h"
#include "ServiciosRegistroFichas.h"
#include "fichas/ServicioVentanaBusqueda.h"

namespace {

// Drives a real stock check window with simulated keys and clicks, then compares the window, the
// scripted prompts and the database tables. The fixture adds nothing to its base; it names the
// suite that the last macro instantiates. Tests steer the window through shared fixture fields:
// opcion_ answers the items question, negados_ takes rights away, revision_ is what the review
// list picks and ahora_ is the clock. GoogleTest builds a new fixture for each test, but the cases
// looped inside one test share these fields and the recorded balloons and prompts, so a loop must
// reset what its assertions count.
class VentanaChequeo : public PruebaVentanaChequeo {};

// With no rights rows for the user there is no restriction, while a single row limits the list to
// the warehouses named. A right does not override the local filter: rights to TIENDA and EXT still
// offer TIENDA alone.
TEST_P(VentanaChequeo, OfreceLosDepositosLocalesQueElUsuarioPuedeAjustar) {
  const struct {
    const char* caso;
    std::vector<const char*> derechos;
    QStringList lista;
  } casos[] = {
      {"no warehouse rights: every local one open to adjustments", {},
       {QStringLiteral("DEF"), QStringLiteral("LEJOS"), QStringLiteral("TIENDA")}},
      {"rights to DEF and TIENDA", {"DEF", "TIENDA"}, {QStringLiteral("DEF"), QStringLiteral("TIENDA")}},
      {"rights to TIENDA and the external one", {"TIENDA", "EXT"}, {QStringLiteral("TIENDA")}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // Rights rows would otherwise add up from case to case: the third case would still find DEF
    // from the second and offer two warehouses instead of one.
    sql(QStringLiteral("DELETE FROM UsuariosDepositos"));
    for (const char* d : c.derechos)
      sql(QStringLiteral("INSERT INTO UsuariosDepositos (idUsuario, Inv, idDeposito) VALUES ('ANA', 'DEF', '%1')")
              .arg(QLatin1String(d)));
    frmChequeoInventario f(e_);
    ASSERT_TRUE(f.LlenarCodigo());
    EXPECT_EQ(textos(f.cmbCodigo()), c.lista);
    // DEF is preselected when offered, else the first.
    EXPECT_EQ(f.cmbCodigo()->currentText(), c.lista.contains(QStringLiteral("DEF")) ? QStringLiteral("DEF") : c.lista.first());
  }
  // With none to offer the window does not open.
  sql(QStringLiteral("DELETE FROM UsuariosDepositos"));
  // One right to a warehouse that is filtered out must not be mistaken for having no rights.
  // Without this row the user would be unrestricted and the list would hold DEF, LEJOS and TIENDA.
  sql(QStringLiteral("INSERT INTO UsuariosDepositos (idUsuario, Inv, idDeposito) VALUES ('ANA', 'DEF', 'EXT')"));
  frmChequeoInventario sinNinguno(e_);
  EXPECT_FALSE(sinNinguno.LlenarCodigo());
}

// LEJOS is a warehouse the first test offers to an unrestricted user, so here it is the single
// right to DEF that shuts it out.
TEST_P(VentanaChequeo, UnDepositoFueraDeLosDerechosNoSeChequea) {
  sql(QStringLiteral("INSERT INTO UsuariosDepositos (idUsuario, Inv, idDeposito) VALUES ('ANA', 'DEF', 'DEF')"));
  auto f = abrir();
  // One window takes all four refusals and then the accepted "def", so a refusal must leave the
  // warehouse box enabled and no lines behind, or the next start would fail.
  for (const char* d : {"LEJOS", "NOAJ", "EXT", "NADA"}) {
    SCOPED_TRACE(d);
    globos_.clear();
    comenzar(*f, QString::fromLatin1(d));
    EXPECT_FALSE(f->CampoMostrar());
    EXPECT_EQ(f->Renglones().Renglones(), 0);
    EXPECT_TRUE(preguntas_.empty());
    // An ASSERT rather than an EXPECT, because front() on an empty list is undefined behaviour.
    ASSERT_EQ(globos_.size(), 1);
    EXPECT_EQ(globos_.front(), frmChequeoInventario::TextoDepositoNoPermitido(QString::fromLatin1(d)));
    EXPECT_TRUE(f->cmbCodigo()->isEnabled());
  }
  // Typed in lower case, an allowed one starts.
  comenzar(*f, QStringLiteral("def"));
  EXPECT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->cmbCodigo()->currentText(), QStringLiteral("DEF"));
}

TEST_P(VentanaChequeo, EnterPreguntaQueArticulosYPrecargaElDeposito) {
  const struct {
    qint32 opcion;
    const char* lineas;
  } casos[] = {{clsRenglonChequeo::Todos, "A/DEF F/DEF L/L1 L/L2 S/DEF "},
               {clsRenglonChequeo::Serializados, "S/DEF "},
               {clsRenglonChequeo::SinSeriales, "A/DEF F/DEF L/L1 L/L2 "}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.opcion);
    preguntas_.clear();
    // Set before the check starts, since the question is answered from this field while the Enter
    // is being handled.
    opcion_ = c.opcion;
    auto f = abrir();
    comenzar(*f);
    ASSERT_EQ(preguntas_.size(), 1u);
    EXPECT_EQ(preguntas_[0].titulo, QStringLiteral("¿Qué artículos desea chequear?"));
    EXPECT_EQ(preguntas_[0].opciones, (QStringList{QStringLiteral("Todos los ítems"), QStringLiteral("Sólo serializados"),
                                                   QStringLiteral("Items sin serializar")}));
    EXPECT_EQ(preguntas_[0].preseleccion, 1);
    EXPECT_EQ(claves(*f), QString::fromLatin1(c.lineas));
    EXPECT_TRUE(f->CampoMostrar());
    EXPECT_TRUE(f->Agregar());
    EXPECT_FALSE(f->cmbCodigo()->isEnabled());
    EXPECT_TRUE(f->txtBusqueda()->isVisible());
    EXPECT_FALSE(f->bEmitir()->isEnabled());
    EXPECT_TRUE(f->bValidar()->isEnabled());
    EXPECT_EQ(f->dtFecha()->dateTime(), ahora_);
    EXPECT_EQ(f->lvChequeo()->model()->rowCount(), f->Renglones().Renglones());
    // The first line is in its entry panel.
    EXPECT_EQ(f->RenglonActual(), 1);
    EXPECT_EQ(filaSeleccionada(*f), 1);
    const bool serial = c.opcion == clsRenglonChequeo::Serializados;
    EXPECT_EQ(f->pbChequeo(0)->isVisible(), !serial);
    EXPECT_EQ(f->pbChequeo(1)->isVisible(), serial);
    // The cast gives both branches of the conditional a common pointer type; the button and the
    // entry field are different widget classes.
    EXPECT_EQ(QApplication::focusWidget(), serial ? static_cast<QWidget*>(f->bSeriales1()) : f->txtNuevaCantidad(0));
  }
}

TEST_P(VentanaChequeo, SinRespuestaOSinExistenciasNoComienzaNiDiceNada) {
  const struct {
    const char* caso;
    qint32 opcion;
    const char* deposito;
  } casos[] = {{"question cancelled", clsRenglonChequeo::Ninguna, "DEF"},
               {"nothing above zero", clsRenglonChequeo::Todos, "TIENDA"}};
  // Only TIENDA loses its stock. The first case runs on DEF, which still has lines to load, so
  // there the cancelled question is the sole reason for not starting.
  sql(QStringLiteral("DELETE FROM Cantidades WHERE idDeposito = 'TIENDA'"));
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    opcion_ = c.opcion;
    auto f = abrir();
    avisos_->limpiar();
    comenzar(*f, QString::fromLatin1(c.deposito));
    EXPECT_FALSE(f->CampoMostrar());
    EXPECT_FALSE(f->Agregar());
    EXPECT_EQ(f->Renglones().Renglones(), 0);
    EXPECT_TRUE(f->cmbCodigo()->isEnabled());
    EXPECT_FALSE(f->pbChequeo(0)->isVisible());
    EXPECT_TRUE(avisos_->preguntas().empty());
  }
}

TEST_P(VentanaChequeo, EnterGuardaLaCuentaYBajaUnRenglon) {
  auto f = abrir();
  comenzar(*f);
  ASSERT_EQ(claves(*f), QStringLiteral("A/DEF F/DEF L/L1 L/L2 "));
  EXPECT_EQ(f->txtCantidadSistema(0)->text(), local(QStringLiteral("5")));
  EXPECT_EQ(f->lblDescripcion(0)->text(), QStringLiteral("A ITEM A"));
  const char* cuentas[] = {"7", "3.25", "", "6", "8"};
  for (int n = 0; n < 5; ++n) contar(*f, QString::fromLatin1(cuentas[n]));
  // The fifth Enter saved the last line again: the walk stops there.
  EXPECT_EQ(f->RenglonActual(), 4);
  EXPECT_EQ(filaSeleccionada(*f), 4);
  const struct {
    const char *contada, *diferencia, *costo;
  } esperadas[] = {{"7", "2", "4"}, {"3.25", "-0.25", "-0.25"}, {"0", "-4", "-12"}, {"8", "2", "6"}};
  for (int n = 0; n < 4; ++n) {
    SCOPED_TRACE(n + 1);
    const LineaChequeo& l = f->Renglones().Lineas()[static_cast<size_t>(n)];
    EXPECT_TRUE(l.Valido);
    EXPECT_EQ(l.CantidadActual, m(esperadas[n].contada));
    EXPECT_EQ(l.Diferencia, m(esperadas[n].diferencia));
    EXPECT_EQ(l.CostoTotal, m(esperadas[n].costo));
  }
  // The list row shows the count saved; the totals are exact.
  const QModelIndex fisica = f->lvChequeo()->model()->index(1, ModeloRenglonesChequeo::ColFisica);
  EXPECT_EQ(fisica.data().toString(), local(QStringLiteral("3.25")));
  // Totals 0 to 2 are quantities: counted 7 + 3.25 + 0 + 8 = 18.25, system 5 + 3.5 + 4 + 6 = 18.5,
  // difference -0.25. Totals 3 to 5 are the same three at cost: 41.25, 43.50 and -2.25, the last
  // being 4 - 0.25 - 12 + 6.
  EXPECT_EQ(f->Total(0)->text(), local(QStringLiteral("18.25")));
  EXPECT_EQ(f->Total(1)->text(), local(QStringLiteral("18.5")));
  EXPECT_EQ(f->Total(2)->text(), local(QStringLiteral("-0.25")));
  EXPECT_EQ(f->Total(3)->text(), local(QStringLiteral("41.25")));
  EXPECT_EQ(f->Total(4)->text(), local(QStringLiteral("43.50")));
  EXPECT_EQ(f->Total(5)->text(), local(QStringLiteral("-2.25")));
  // Clicking a line loads it.
  QTest::mouseClick(f->lvChequeo()->viewport(), Qt::LeftButton, {},
                    f->lvChequeo()->visualRect(f->lvChequeo()->model()->index(1, 0)).center());
  EXPECT_EQ(f->RenglonActual(), 2);
  EXPECT_EQ(f->txtNuevaCantidad(0)->text(), local(QStringLiteral("3.25")));
}

// The first case is the digit one followed by the letter O, not ten. A refused line also holds 0,
// just like a line counted as 0 or left empty, so only Valido tells a real zero from a count that
// was never taken.
TEST_P(VentanaChequeo, UnaCuentaQueNoEsNumeroSeRechazaSinTocarLaLinea) {
  const struct {
    const char* tecleado;
    bool aceptada;
    const char* cantidad;
  } casos[] = {{"1O", false, "0"}, {"-2", false, "0"}, {"abc", false, "0"}, {"1 5", false, "0"},
               {"2.5", true, "2.5"}, {"0", true, "0"}, {"", true, "0"}, {"12", true, "12"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    auto f = abrir();
    comenzar(*f);
    globos_.clear();
    contar(*f, QString::fromLatin1(c.tecleado));
    const LineaChequeo& l = f->Renglones().Lineas()[0];
    EXPECT_EQ(l.Valido, c.aceptada);
    EXPECT_EQ(l.CantidadActual, m(c.cantidad));
    // A refused count keeps the line in its panel, told in a balloon.
    EXPECT_EQ(f->RenglonActual(), c.aceptada ? 2 : 1);
    EXPECT_EQ(globos_.size(), c.aceptada ? 0 : 1);
  }
}

TEST_P(VentanaChequeo, LaCajaDeBusquedaLlevaAlPrimerRenglonDelArticulo) {
  const struct {
    const char* tecleado;
    qint32 renglon;
    bool globo;
  } casos[] = {{"F", 2, false},       {" f ", 2, false},   {"77 00f", 2, false}, {"L", 3, false},
               {"Z", 1, false},       {"QQQ", 1, true},    {"", 1, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tecleado);
    auto f = abrir();
    comenzar(*f);
    globos_.clear();
    buscar(*f, QString::fromLatin1(c.tecleado));
    EXPECT_EQ(f->RenglonActual(), c.renglon);
    EXPECT_EQ(filaSeleccionada(*f), c.renglon);
    // What was typed is kept without spaces, in upper case.
    EXPECT_EQ(f->txtBusqueda()->text(), QString::fromLatin1(c.tecleado).remove(QLatin1Char(' ')).toUpper());
    ASSERT_EQ(globos_.size(), c.globo ? 1 : 0);
    if (c.globo) {
      EXPECT_EQ(globos_.front(), QStringLiteral("No se encontró ningún resultado"));
      // After a miss the focus stays in the box so the text can be typed again; after a move it
      // goes to the count field, ready for Enter.
      EXPECT_EQ(QApplication::focusWidget(), f->txtBusqueda());
    } else if (c.renglon != 1) {
      EXPECT_EQ(QApplication::focusWidget(), f->txtNuevaCantidad(0));
    }
  }
  // Space typed into the box looks up what is there, like Enter.
  auto f = abrir();
  comenzar(*f);
  f->txtBusqueda()->setFocus();
  QTest::keyClicks(f->txtBusqueda(), QStringLiteral("f "));
  EXPECT_EQ(f->RenglonActual(), 2);
  EXPECT_EQ(f->txtBusqueda()->text(), QStringLiteral("F"));
  // Found by the box, counted by Enter: the box empties and the next line loads.
  buscar(*f, QStringLiteral("L"));
  contar(*f, QStringLiteral("4"));
  EXPECT_EQ(f->Renglones().Lineas()[2].CantidadActual, Monto(4));
  EXPECT_TRUE(f->Renglones().Lineas()[2].Valido);
  EXPECT_EQ(f->RenglonActual(), 4);
  EXPECT_TRUE(f->txtBusqueda()->text().isEmpty());
}

// Cancelling leaves the check in progress, which lets the same window be validated again by the
// button. All four lines are counted first, because an uncounted one would stop the validation.
TEST_P(VentanaChequeo, ValidarPreguntaAntesYGuardaUnaVezSinTocarLasExistencias) {
  auto f = abrir();
  comenzar(*f);
  f->txtObservaciones()->setText(QStringLiteral("  Conteo de cierre  "));
  for (const char* c : {"7", "3.5", "4", "5"}) contar(*f, QString::fromLatin1(c));
  // A snapshot of every stock row, compared after validating and again after printing: a check
  // records differences but does not apply them.
  const QString antes = cantidades();
  // Validated the next day: dated by the server at that moment.
  ahora_ = QDateTime(QDate(2026, 6, 2), QTime(8, 15));
  // Cancelled at the question: nothing is written.
  avisos_->responder(vb::Cancel);
  // True makes the method ask for confirmation first; with false, as other tests call it, it posts
  // without that question.
  EXPECT_FALSE(f->ValidarChequeo(true));
  EXPECT_EQ(cuantos(QStringLiteral("ChequeoInventario")), 0);
  EXPECT_TRUE(f->Agregar());
  avisos_->limpiar();
  avisos_->responder(vb::OK);
  QTest::mouseClick(f->bValidar(), Qt::LeftButton);
  ASSERT_EQ(avisos_->preguntas().size(), 2u) << avisos_->ultima().texto.toStdString();
  EXPECT_EQ(avisos_->preguntas()[0].texto, frmChequeoInventario::TextoPreguntaValidar());
  EXPECT_EQ(avisos_->preguntas()[1].texto, frmChequeoInventario::TextoExito());
  // The transaction levels are recorded apart from the prompts and limpiar() does not reset them,
  // so this also covers the question that was cancelled earlier.
  EXPECT_FALSE(avisos_->algunaEnTransaccion());
  // Comparing the whole vector proves a single event: the cancelled attempt must not have logged
  // one.
  EXPECT_EQ(bitacora_->eventos, std::vector<QString>{QStringLiteral("CHQIV")});
  EXPECT_FALSE(f->Agregar());
  ASSERT_GT(f->idChequeoActual(), 0);
  EXPECT_TRUE(f->bEmitir()->isEnabled());
  EXPECT_FALSE(f->pbChequeo(0)->isVisible());
  EXPECT_EQ(cantidades(), antes);

  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT RealizadoPor, idChequeo, Motivo, idDeposito, Tipo, ChequeoRealizado, Inv, "
                                    "idCompania, idSedeCompania FROM ChequeoInventario")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("ANA"));
  EXPECT_EQ(q.value(1).toInt(), f->idChequeoActual());
  EXPECT_EQ(q.value(2).toString(), QStringLiteral("Conteo de cierre"));
  EXPECT_EQ(q.value(3).toString(), QStringLiteral("DEF"));
  // Tipo stores the answer to the items question, so a reviewed check still knows which items it
  // covered.
  EXPECT_EQ(q.value(4).toInt(), clsRenglonChequeo::SinSeriales);
  EXPECT_EQ(q.value(5).toInt(), 1);
  EXPECT_EQ(q.value(6).toString(), QStringLiteral("DEF"));
  EXPECT_FALSE(q.next());
  ContextoAjusteSistema contexto;
  contexto.Inventario = contexto.Compania = contexto.Sede = QStringLiteral("DEF");
  ChequeosGuardados guardados(db_, contexto);
  const auto guardado = guardados.Leer(f->idChequeoActual());
  ASSERT_TRUE(guardado);
  EXPECT_EQ(guardado->Fecha, QDateTime(QDate(2026, 6, 2), QTime(8, 15)));
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 7 AND idChequeo = %1").arg(f->idChequeoActual())), 4);

  // Once stored, validating again does nothing; printing prints it.
  EXPECT_FALSE(f->ValidarChequeo(true));
  // The stored check blocks a second posting, so a repeated call cannot duplicate it.
  EXPECT_EQ(cuantos(QStringLiteral("ChequeoInventario")), 1);
  QTest::mouseClick(f->bEmitir(), Qt::LeftButton);
  ASSERT_EQ(reportes_->pedidos.size(), 1u);
  EXPECT_EQ(reportes_->pedidos[0].Numero, 55);
  EXPECT_EQ(reportes_->pedidos[0].Titulo, QStringLiteral("Chequeo de Inventario"));
  EXPECT_TRUE(reportes_->pedidos[0].VistaPrevia);
  EXPECT_EQ(ValoresReporte(reportes_->pedidos[0].Parametros),
            QStringList{QStringLiteral("idChequeo:Entero=%1").arg(f->idChequeoActual())});
  EXPECT_EQ(cantidades(), antes);
}

TEST_P(VentanaChequeo, UnRenglonSinContarDetieneLaValidacionYLoSenala) {
  auto f = abrir();
  comenzar(*f);
  contar(*f, QStringLiteral("7"));
  contar(*f, QStringLiteral("3"));
  avisos_->limpiar();
  EXPECT_FALSE(f->ValidarChequeo(true));
  ASSERT_EQ(avisos_->preguntas().size(), 1u);
  EXPECT_TRUE(avisos_->ultima().texto.startsWith(QStringLiteral("No ha ajustado la cantidad en todos los renglones")));
  EXPECT_TRUE(avisos_->ultima().texto.endsWith(QStringLiteral("Renglón: 3")));
  EXPECT_EQ(filaSeleccionada(*f), 3);
  EXPECT_TRUE(f->Agregar());
  EXPECT_EQ(cuantos(QStringLiteral("ChequeoInventario")), 0);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 0);
}

TEST_P(VentanaChequeo, SinElDerechoNoAbreNiValida) {
  negados_.insert(frmChequeoInventario::kPermiso);
  frmChequeoInventario sin(e_);
  EXPECT_FALSE(sin.PermisoOK());
  negados_.clear();
  auto f = abrir();
  comenzar(*f);
  for (const char* c : {"1", "1", "1", "1"}) contar(*f, QString::fromLatin1(c));
  // Taken away while counting: the posting is refused before anything.
  negados_.insert(frmChequeoInventario::kPermiso);
  avisos_->limpiar();
  // The right is asked for again at posting time rather than remembered from opening. The
  // permission function reads negados_ on each call, so adding the right to that set takes effect
  // on a window already open.
  EXPECT_FALSE(f->ValidarChequeo(false));
  EXPECT_EQ(cuantos(QStringLiteral("ChequeoInventario")), 0);
  EXPECT_TRUE(f->Agregar());
}

TEST_P(VentanaChequeo, RevisarMuestraUnChequeoGuardadoSinPanelNiBusqueda) {
  // A check stored on LEJOS, a warehouse this user may no longer pick.
  {
    auto f = abrir();
    comenzar(*f, QStringLiteral("LEJOS"));
    ASSERT_EQ(claves(*f), QStringLiteral("F/DEF "));
    f->txtObservaciones()->setText(QStringLiteral("Pasillo 4"));
    contar(*f, QStringLiteral("8"));
    ASSERT_TRUE(f->ValidarChequeo(false));
    // The stored number becomes what the review list will pick once the button is pressed further
    // down.
    revision_ = f->idChequeoActual();
  }
  // The user had no rights rows until now, which is why LEJOS could be counted; this single row
  // takes it off the list.
  sql(QStringLiteral("INSERT INTO UsuariosDepositos (idUsuario, Inv, idDeposito) VALUES ('ANA', 'DEF', 'DEF')"));
  auto f = abrir();
  ASSERT_FALSE(textos(f->cmbCodigo()).contains(QStringLiteral("LEJOS")));
  QTest::mouseClick(f->bAbrir(), Qt::LeftButton);
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_FALSE(f->Agregar());
  EXPECT_EQ(f->idChequeoActual(), revision_);
  EXPECT_EQ(f->cmbCodigo()->currentText(), QStringLiteral("LEJOS"));
  EXPECT_EQ(f->txtObservaciones()->text(), QStringLiteral("Pasillo 4"));
  EXPECT_EQ(f->dtFecha()->dateTime(), ahora_);
  EXPECT_EQ(claves(*f), QStringLiteral("F/DEF "));
  EXPECT_EQ(f->Renglones().Lineas()[0].CantidadActual, Monto(8));
  // The system quantity comes from the stored check: 8 counted against 9 gives the total
  // difference of -1.
  EXPECT_EQ(f->Renglones().Lineas()[0].CantidadAnterior, Monto(9));
  EXPECT_EQ(f->Total(2)->text(), local(QStringLiteral("-1")));
  EXPECT_FALSE(f->pbChequeo(0)->isVisible());
  EXPECT_FALSE(f->pbChequeo(1)->isVisible());
  EXPECT_FALSE(f->txtBusqueda()->isVisible());
  EXPECT_TRUE(f->bEmitir()->isEnabled());
  EXPECT_EQ(filaSeleccionada(*f), 1);
  // Its lines no longer load into a panel.
  QTest::mouseClick(f->lvChequeo()->viewport(), Qt::LeftButton, {},
                    f->lvChequeo()->visualRect(f->lvChequeo()->model()->index(0, 0)).center());
  EXPECT_FALSE(f->pbChequeo(0)->isVisible());
  EXPECT_FALSE(f->ValidarChequeo(false));
  EXPECT_EQ(cuantos(QStringLiteral("ChequeoInventario")), 1);

  // Nothing chosen, or a check of another inventory: a beep, nothing shown.
  sql(QStringLiteral("UPDATE ChequeoInventario SET Inv = 'INV2'"));
  // The braced list copies revision_ before the first pass. This matters because the body
  // overwrites that field with 0, and the second pass still needs the stored number.
  for (qint32 id : {0, revision_}) {
    SCOPED_TRACE(id);
    // Clears the check left on screen by the earlier review, otherwise CampoMostrar would stay
    // true whatever AbrirChequeo did.
    f->ReiniciarChequeo();
    revision_ = id;
    pitidos_ = 0;
    EXPECT_FALSE(f->AbrirChequeo());
    EXPECT_EQ(pitidos_, 1);
    EXPECT_FALSE(f->CampoMostrar());
  }
}

TEST_P(VentanaChequeo, RevisarMientrasSeCuentaPreguntaPrimero) {
  auto f = abrir();
  comenzar(*f);
  contar(*f, QStringLiteral("7"));
  // The list picks nothing, so after Yes the window is simply empty: the count is given up before
  // the choice is made and does not come back.
  revision_ = 0;
  avisos_->limpiar();
  avisos_->responder(vb::No);
  QTest::mouseClick(f->bAbrir(), Qt::LeftButton);
  ASSERT_EQ(avisos_->preguntas().size(), 1u);
  EXPECT_EQ(avisos_->ultima().texto, frmChequeoInventario::TextoAbandonar());
  EXPECT_TRUE(f->Agregar());
  EXPECT_EQ(f->Renglones().Lineas()[0].CantidadActual, Monto(7));
  avisos_->responder(vb::Yes);
  QTest::mouseClick(f->bAbrir(), Qt::LeftButton);
  EXPECT_FALSE(f->Agregar());
  EXPECT_EQ(f->Renglones().Renglones(), 0);
  EXPECT_TRUE(f->cmbCodigo()->isEnabled());
}

// Both ways ask the same question, but Yes has different results: the button closes the window,
// while Esc discards the check and leaves the window open for another.
TEST_P(VentanaChequeo, CerrarOEscapeConUnChequeoEnCursoPreguntan) {
  const struct {
    const char* caso;
    bool boton;
    int respuesta;
    bool visible, contando;
  } casos[] = {{"close button, No", true, vb::No, true, true},
               {"close button, Yes", true, vb::Yes, false, false},
               {"Esc, No", false, vb::No, true, true},
               {"Esc, Yes: back to no check", false, vb::Yes, true, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto f = abrir();
    comenzar(*f);
    contar(*f, QStringLiteral("7"));
    avisos_->limpiar();
    avisos_->responder(c.respuesta);
    if (c.boton)
      QTest::mouseClick(f->bCancelar(), Qt::LeftButton);
    else
      QTest::keyClick(f->txtNuevaCantidad(0), Qt::Key_Escape);
    ASSERT_EQ(avisos_->preguntas().size(), 1u);
    EXPECT_EQ(avisos_->ultima().texto, frmChequeoInventario::TextoAbandonar());
    EXPECT_EQ(f->isVisible(), c.visible);
    EXPECT_EQ(f->Agregar(), c.contando);
    EXPECT_EQ(f->CampoMostrar(), c.contando);
  }
  // With no check on screen it closes unasked.
  auto f = abrir();
  avisos_->limpiar();
  QTest::mouseClick(f->bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(avisos_->preguntas().empty());
}

// The number returned by accionAlSalir selects the outcome, and -1 changes nothing. Putting on
// hold and closing both hide the window with the count still in progress; only abandoning empties
// the lines and the warehouse box.
TEST_P(VentanaChequeo, AlojadaEscapeOfreceQueHacerConElChequeo) {
  const struct {
    const char* caso;
    qint32 accion;
    bool visible, contando, guardado;
    const char* codigo;
  } casos[] = {{"cancelled", -1, true, true, false, "DEF"},
               {"validate", 0, true, false, true, "DEF"},
               {"abandon and clear", 1, true, false, false, ""},
               {"on hold", 2, false, true, false, "DEF"},
               {"close", 3, false, true, false, "DEF"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    // The validate case stores a check, and the cases after it expect none, so each pass starts
    // with empty tables.
    sql(QStringLiteral("DELETE FROM ChequeoInventario"));
    int preguntas = 0;
    e_.accionAlSalir = [&](QWidget*) {
      ++preguntas;
      return c.accion;
    };
    auto f = abrir();
    f->Descargar(false);
    comenzar(*f);
    for (const char* n : {"1", "1", "1", "1"}) contar(*f, QString::fromLatin1(n));
    avisos_->limpiar();
    QTest::keyClick(f->txtNuevaCantidad(0), Qt::Key_Escape);
    EXPECT_EQ(preguntas, 1);
    EXPECT_EQ(f->isVisible(), c.visible);
    EXPECT_EQ(f->Agregar(), c.contando);
    // Validating ends the count but keeps its lines on screen, so lines remain either while
    // counting or once stored.
    EXPECT_EQ(f->Renglones().Renglones() > 0, c.contando || c.guardado);
    EXPECT_EQ(cuantos(QStringLiteral("ChequeoInventario")), c.guardado ? 1 : 0);
    EXPECT_EQ(f->cmbCodigo()->currentText(), QString::fromLatin1(c.codigo));
    // Nothing of it is asked while the check is written.
    EXPECT_FALSE(avisos_->algunaEnTransaccion());
  }
}

TEST_P(VentanaChequeo, SinServicioDeSerialesUnSerializadoNoSeValida) {
  opcion_ = clsRenglonChequeo::Todos;
  auto f = abrir();
  comenzar(*f);
  for (const char* c : {"5", "3.5", "4", "6"}) contar(*f, QString::fromLatin1(c));
  ASSERT_EQ(f->RenglonActual(), 5);
  EXPECT_TRUE(f->pbChequeo(1)->isVisible());
  EXPECT_EQ(f->lblDescripcion(1)->text(), QStringLiteral("S ITEM S"));
  EXPECT_EQ(f->txtCantidadSistema(1)->text(), local(QStringLiteral("2")));
  avisos_->limpiar();
  QTest::mouseClick(f->bSeriales1(), Qt::LeftButton);
  ASSERT_EQ(avisos_->preguntas().size(), 1u);
  EXPECT_EQ(avisos_->ultima().texto, ISerialesChequeo::MensajeNoDisponible());
  avisos_->limpiar();
  EXPECT_FALSE(f->ValidarChequeo(false));
  // Even with the confirmation skipped there is one prompt. Its text goes on after the service
  // message, hence startsWith, and the line at fault is selected.
  ASSERT_EQ(avisos_->preguntas().size(), 1u);
  EXPECT_TRUE(avisos_->ultima().texto.startsWith(ISerialesChequeo::MensajeNoDisponible()));
  EXPECT_EQ(filaSeleccionada(*f), 5);
  EXPECT_EQ(cuantos(QStringLiteral("ChequeoInventario")), 0);
}

TEST_P(VentanaChequeo, SinMotorDeReportesEmitirLoDice) {
  // Replaced before the window is opened, so that the window is built with an engine that reports
  // itself unavailable.
  e_.reportes = std::make_shared<ReportesChequeo>(false);
  auto f = abrir();
  comenzar(*f);
  for (const char* c : {"1", "1", "1", "1"}) contar(*f, QString::fromLatin1(c));
  // Posting does not depend on the report engine; only the later print request finds it missing.
  ASSERT_TRUE(f->ValidarChequeo(false));
  avisos_->limpiar();
  QTest::mouseClick(f->bEmitir(), Qt::LeftButton);
  ASSERT_EQ(avisos_->preguntas().size(), 1u);
  EXPECT_EQ(avisos_->ultima().texto, QStringLiteral("La impresión de reportes no está disponible en esta instalación."));
}

// Space in the warehouse box: the warehouses' card search; the one chosen
// starts a check like Enter.
class FichasDePrueba : public ServiciosRegistroFichas {
 public:
  // Keeps the card number asked for, so the test can tell which card was searched. The query is
  // never run, since the search window double ignores its request.
  QString CadenaBusquedaFicha(BusquedaFicha& b) override {
    fichas.push_back(b.ficha);
    return QStringLiteral("SELECT idDeposito FROM Depositos");
  }
  std::vector<qint32> fichas;
};
class BusquedaDePrueba : public ServicioVentanaBusqueda {
 public:
  // Answers at once as if the user had picked elegido, with one match found.
  bool MostrarVentanaBusqueda(const PeticionVentanaBusqueda&, QString& r, qint32& total) override {
    r = elegido;
    total = 1;
    return true;
  }
  QString elegido;
};

TEST_P(VentanaChequeo, EspacioBuscaEnLaFichaDeDepositos) {
  auto fichas = std::make_shared<FichasDePrueba>();
  auto busqueda = std::make_shared<BusquedaDePrueba>();
  busqueda->elegido = QStringLiteral("TIENDA");
  RegistroServicios::Instalar<ServiciosRegistroFichas>(fichas);
  RegistroServicios::Instalar<ServicioVentanaBusqueda>(busqueda);
  opcion_ = clsRenglonChequeo::Todos;
  auto f = abrir();
  f->cmbCodigo()->setFocus();
  QTest::keyClick(f->cmbCodigo(), Qt::Key_Space);
  // The registry is shared by the whole program, so doubles left installed would answer in later
  // tests. They are withdrawn before the checks; the key press has already run the search and
  // started the check by then.
  RegistroServicios::Retirar<ServiciosRegistroFichas>();
  RegistroServicios::Retirar<ServicioVentanaBusqueda>();
  EXPECT_EQ(fichas->fichas, std::vector<qint32>{6});
  EXPECT_EQ(claves(*f), QStringLiteral("A/DEF "));
  EXPECT_EQ(f->cmbCodigo()->currentText(), QStringLiteral("TIENDA"));
  EXPECT_TRUE(f->Agregar());
}

VELMORA_EN_CADA_MOTOR(VentanaChequeo);

}  // namespace
