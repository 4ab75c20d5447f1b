// The adjustment window driven by keys and buttons on each engine: the
// start from the code box, lines added, corrected and removed, the totals,
// a validation that posts once with the logged-in user as author, the
// questions before and the messages after the transaction, the lines whose
// stock moved since they were counted, lines built from the counts or the
// negative stock (F4, Negativos), the count menu and F3/F5, the review and
// print of a posted adjustment, and every way of leaving a composed one.
#include "ValoresReporte.h"
#include "PruebaVentanaAjuste.h"

#include <QApplication>
#include <QGroupBox>
#include <QStatusBar>

#include "formato/FormatoValores.h"
#include "IdentificadoresReales.h"

namespace {

// The window is driven through three states that two flags tell apart: waiting (CampoMostrar
// false), composing (CampoMostrar and Agregar both true) and showing a posted adjustment
// (CampoMostrar true, Agregar false). comenzar leads from the first to the second, validar to the
// third, and leaving or a failed opening back to the first. Lines come from a scripted editor, and
// questions are answered from a queue in avisos_ that must be filled before the key or click that
// raises them. Results are checked on the window and in the database.
class VentanaAjuste : public PruebaVentanaAjuste {};

TEST_P(VentanaAjuste, EnterEnElCodigoComienzaUnAjusteDelUsuarioConectado) {
  auto f = abrir();
  EXPECT_TRUE(f->PermisoOK());
  EXPECT_TRUE(f->lbIntro()->isVisible());
  EXPECT_FALSE(f->rpAjuste()->isVisible());
  EXPECT_FALSE(f->bValidar()->isVisible());
  EXPECT_TRUE(f->bAbrir()->isVisible());
  // An empty box starts nothing.
  f->cmbCodigo()->setEditText(QString());
  comenzar(*f);
  // Enter on an empty box leaves the window waiting, with the code still open to be typed.
  EXPECT_FALSE(f->CampoMostrar());
  EXPECT_TRUE(f->cmbCodigo()->isEnabled());
  // Whatever is typed, the author is the one logged in.
  f->cmbCodigo()->setEditText(QStringLiteral("OTRO"));
  comenzar(*f);
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_TRUE(f->Agregar());
  EXPECT_EQ(f->cmbCodigo()->currentText(), QStringLiteral("ANA"));
  EXPECT_FALSE(f->cmbCodigo()->isEnabled());
  EXPECT_FALSE(f->lbIntro()->isVisible());
  EXPECT_TRUE(f->rpAjuste()->isVisible());
  EXPECT_TRUE(f->fTotal()->isVisible());
  EXPECT_TRUE(f->bNegativos()->isVisible());
  EXPECT_TRUE(f->bConteo()->isVisible());
  EXPECT_FALSE(f->bEmitir()->isEnabled());
  EXPECT_FALSE(f->dtFecha()->isEnabled());
  // The date shown comes from the test's clock, which the validation test later moves on.
  EXPECT_EQ(f->dtFecha()->dateTime(), ahora_);
  EXPECT_TRUE(f->txtObservaciones()->text().isEmpty());
  // The focus goes to the description, where a second Enter opens the line editor, as the next
  // test does.
  EXPECT_EQ(QApplication::focusWidget(), f->txtObservaciones());
  EXPECT_EQ(f->rpAjuste()->topLevelItemCount(), 0);
  EXPECT_EQ(f->rpAjuste()->columnCount(), 10);
  EXPECT_EQ(f->rpAjuste()->headerItem()->text(7), QStringLiteral("Teórica"));
  EXPECT_TRUE(avisos_->preguntas().empty());
}

TEST_P(VentanaAjuste, EnterEnLaDescripcionAbreElEditorYLosTotalesSiguenLasLineas) {
  auto f = abrir();
  comenzar(*f);
  QTest::keyClicks(f->txtObservaciones(), QStringLiteral("Conteo de junio"));
  // The lines are set before Return because that key opens the scripted editor, which delivers
  // them at once.
  porAgregar_ = {{QStringLiteral("A"), QStringLiteral("12.5")}, {QStringLiteral("B"), QStringLiteral("4")}};
  QTest::keyClick(f->txtObservaciones(), Qt::Key_Return);
  EXPECT_EQ(editorAbierto_, 1);
  ASSERT_EQ(f->RenglonesF().Renglones(), 2);
  ASSERT_EQ(f->rpAjuste()->topLevelItemCount(), 2);
  EXPECT_EQ(f->rpAjuste()->topLevelItem(0)->text(0), QStringLiteral("A"));
  EXPECT_EQ(f->rpAjuste()->topLevelItem(1)->text(0), QStringLiteral("B"));
  // The cells of A, counted at 12.5 against 10 on the books with a unit cost of 2: the difference
  // in column 8 is 2.5 and its cost in column 9 is 2.5 x 2 = 5.
  const struct {
    int columna;
    QString texto;
  } celdas[] = {{1, QStringLiteral("ITEM A")}, {2, FormatoValores::formatear(Monto(2), "#,##0.00")},
                {3, QStringLiteral("DEF")},    {4, QStringLiteral("UND")},
                {5, QStringLiteral("DEF")},    {6, FormatoValores::formatear(*Monto::leerInvariante(u"12.5"), "#,##0.00")},
                {7, FormatoValores::formatear(Monto(10), "#,##0.00")},
                {8, FormatoValores::formatear(*Monto::leerInvariante(u"2.5"), "#,##0.00")},
                {9, FormatoValores::formatear(Monto(5), "#,##0.00")}};
  for (const auto& c : celdas) {
    SCOPED_TRACE(c.columna);
    EXPECT_EQ(f->rpAjuste()->topLevelItem(0)->text(c.columna), c.texto);
  }
  // 16.5 counted against 15, at 25 + 12 against 20 + 15.
  EXPECT_EQ(f->lblCReal()->text(), FormatoValores::formatear(*Monto::leerInvariante(u"16.5"), "#,##0.00"));
  EXPECT_EQ(f->LblCInventario()->text(), FormatoValores::formatear(Monto(15), "#,##0.00"));
  EXPECT_EQ(f->lblCDiferencia()->text(), FormatoValores::formatear(*Monto::leerInvariante(u"1.5"), "#,##0.00"));
  EXPECT_EQ(f->lblBSReal()->text(), FormatoValores::formatear(Monto(37), "#,##0.00"));
  EXPECT_EQ(f->lblBSInventario()->text(), FormatoValores::formatear(Monto(35), "#,##0.00"));
  EXPECT_EQ(f->lblBSDiferencia()->text(), FormatoValores::formatear(Monto(2), "#,##0.00"));
  EXPECT_TRUE(f->bValidar()->isEnabled());
  EXPECT_TRUE(f->bElim()->isEnabled());
}

TEST_P(VentanaAjuste, ElDobleClicCorrigeLaLineaElegidaYQuitarPideUnaSeleccion) {
  auto f = abrir();
  comenzar(*f);
  agregar(*f, {{QStringLiteral("A"), QStringLiteral("12")}, {QStringLiteral("B"), QStringLiteral("4")}});
  ASSERT_EQ(f->RenglonesF().Renglones(), 2);

  // Two rows selected: neither the editor nor the removal take one.
  f->rpAjuste()->topLevelItem(0)->setSelected(true);
  f->rpAjuste()->topLevelItem(1)->setSelected(true);
  // The count of openings so far, as agregar has already opened the editor; the checks below
  // compare against it.
  const int antes = editorAbierto_;
  f->EditarLineaSeleccionada();
  EXPECT_EQ(editorAbierto_, antes);
  f->bElim()->click();
  EXPECT_EQ(avisos_->ultima().texto, frmAjusteInventario::TextoSeleccioneElemento());
  EXPECT_EQ(f->RenglonesF().Renglones(), 2);

  // Brings the choice back to a single row. With both still selected the double click would open
  // nothing, as was just seen.
  f->ResaltarLineaAjuste(1);
  EXPECT_EQ(f->ClaveLineaActual(), 1);
  // The count the scripted editor will give to the line it is asked to correct.
  corregida_ = QStringLiteral("9");
  emit f->rpAjuste()->itemDoubleClicked(f->rpAjuste()->topLevelItem(0), 0);
  EXPECT_EQ(editorAbierto_, antes + 1);
  EXPECT_EQ(f->RenglonesF().Linea(1).CantidadActual, Monto(9));
  EXPECT_EQ(f->rpAjuste()->topLevelItem(0)->text(6), FormatoValores::formatear(Monto(9), QStringLiteral("#,##0.00")));
  EXPECT_EQ(f->lblCReal()->text(), FormatoValores::formatear(Monto(13), "#,##0.00"));

  f->ResaltarLineaAjuste(2);
  f->bElim()->click();
  ASSERT_EQ(f->RenglonesF().Renglones(), 1);
  EXPECT_EQ(f->RenglonesF().Linea(1).idItem, QStringLiteral("A"));
  EXPECT_EQ(f->rpAjuste()->topLevelItemCount(), 1);
  EXPECT_EQ(f->lblCReal()->text(), FormatoValores::formatear(Monto(9), "#,##0.00"));
}

TEST_P(VentanaAjuste, ValidarPosteaUnaVezConElAutorConectadoYPreguntaAntes) {
  auto f = abrir();
  comenzar(*f);
  f->txtObservaciones()->setText(QStringLiteral("Conteo de junio"));
  agregar(*f, {{QStringLiteral("A"), QStringLiteral("12")}, {QStringLiteral("B"), QStringLiteral("4.5")}});
  // The clock moves on between the start and the validation, so that the stored date tells which
  // of the two moments was used.
  ahora_ = QDateTime(QDate(2026, 6, 1), QTime(11, 15));
  validar(*f);
  // The size is asserted before the questions are read by index.
  ASSERT_GE(avisos_->preguntas().size(), 2u);
  EXPECT_EQ(avisos_->preguntas()[0].texto, frmAjusteInventario::TextoPreguntaValidar());
  // The second button is the default, so a careless Enter cancels instead of posting.
  EXPECT_EQ(avisos_->preguntas()[0].estilo, vb::OKCancel | vb::Exclamation | vb::DefaultButton2);
  EXPECT_EQ(avisos_->preguntas()[1].texto, frmAjusteInventario::TextoExito());
  // A question asked inside a transaction would keep it open, with its locks, for as long as the
  // user takes to answer.
  EXPECT_FALSE(avisos_->algunaEnTransaccion());

  EXPECT_EQ(stock("A"), QStringLiteral("12"));
  EXPECT_EQ(stock("B"), QStringLiteral("4.5"));
  // C has no line in the document, so its negative stock must stay as it was.
  EXPECT_EQ(stock("C"), QStringLiteral("-3"));
  ASSERT_EQ(cuantos(QStringLiteral("AjusteInventario")), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT RealizadoPor FROM AjusteInventario")).toString(), QStringLiteral("ANA"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Motivo FROM AjusteInventario")).toString(), QStringLiteral("Conteo de junio"));
  EXPECT_EQ(valor(QStringLiteral("SELECT Estacion FROM AjusteInventario")).toString(), reales::Estacion());
  // Dated by the server's clock at validation, not at the start.
  {
    // The block closes the recordset before the next queries use the connection.
    clsRecordset rs;
    ASSERT_TRUE(db_.AbrirRs(rs, QStringLiteral("SELECT Fecha FROM AjusteInventario")));
    EXPECT_EQ(rs.FechaHora(QStringLiteral("Fecha")), ahora_);
  }
  EXPECT_EQ(f->NumeroAjuste(), valor(QStringLiteral("SELECT idAjuste FROM AjusteInventario")).toInt());
  // The condition travels with the table name. Two lines give two movements.
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A WHERE Tipo = 5")), 2);

  // Shown read-only, to be printed; validating again posts nothing.
  EXPECT_FALSE(f->Agregar());
  EXPECT_TRUE(f->CampoMostrar());
  EXPECT_TRUE(f->bEmitir()->isEnabled());
  EXPECT_FALSE(f->bValidar()->isEnabled());
  EXPECT_FALSE(f->bAgregar()->isEnabled());
  EXPECT_FALSE(f->txtObservaciones()->isEnabled());
  EXPECT_EQ(f->rpAjuste()->topLevelItemCount(), 2);
  avisos_->limpiar();
  // Called directly, because the disabled button would not let a click through: the method itself
  // must refuse a document already posted, and do so without asking.
  EXPECT_FALSE(f->ValidarAjuste(true));
  EXPECT_TRUE(avisos_->preguntas().empty());
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), 1);
  EXPECT_EQ(cuantos(QStringLiteral("MovimientoInventario_A")), 2);

  f->bEmitir()->click();
  ASSERT_EQ(reportes_->pedidos.size(), 1u);
  EXPECT_EQ(reportes_->pedidos[0].Numero, 12);
  EXPECT_EQ(reportes_->pedidos[0].Titulo, QStringLiteral("Ajuste de Inventario"));
  EXPECT_TRUE(reportes_->pedidos[0].VistaPrevia);
  // The report receives the number of the adjustment as its one parameter, so it prints what is
  // stored and not what the grid holds.
  EXPECT_EQ(ValoresReporte(reportes_->pedidos[0].Parametros),
            QStringList{QStringLiteral("idAjuste:Entero=%1").arg(f->NumeroAjuste())});
}

TEST_P(VentanaAjuste, UnaValidacionQueNoSeHaceDejaElDocumentoComoEstaba) {
  // Three ways for a validation to come to nothing. In the last one A is a good line placed before
  // the composite K, so whatever was written for A has to be undone when K is refused.
  const struct {
    const char* caso;
    std::vector<Contado> lineas;
    int respuesta;
    QString aviso;
  } casos[] = {
      {"the question cancelled", {{QStringLiteral("A"), QStringLiteral("12")}}, vb::Cancel, QString()},
      {"no lines", {}, vb::OK, QStringLiteral("Esta operación no tiene renglones")},
      {"a composite item rolls back with the hint",
       {{QStringLiteral("A"), QStringLiteral("12")}, {QStringLiteral("K"), QStringLiteral("1")}},
       vb::OK,
       QStringLiteral("no sea un artículo compuesto o servicio")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto f = abrir();
    comenzar(*f);
    agregar(*f, c.lineas);
    // Taken after the lines are added and before Validar, so any difference afterwards comes from
    // the attempt itself.
    const QString antes = foto();
    avisos_->limpiar();
    avisos_->niveles.clear();
    avisos_->responder(c.respuesta);
    f->bValidar()->click();
    EXPECT_EQ(foto(), antes);
    EXPECT_TRUE(f->Agregar());
    EXPECT_TRUE(f->CampoMostrar());
    EXPECT_EQ(f->RenglonesF().Renglones(), static_cast<qint32>(c.lineas.size()));
    // The number stays at 0 until a posting succeeds.
    EXPECT_EQ(f->NumeroAjuste(), 0);
    EXPECT_FALSE(avisos_->hubo(frmAjusteInventario::TextoExito()));
    if (!c.aviso.isEmpty()) {
      EXPECT_TRUE(avisos_->hubo(c.aviso));
    }
    EXPECT_FALSE(avisos_->algunaEnTransaccion());
  }
  // Corrected, the same document posts once.
  auto f = abrir();
  comenzar(*f);
  agregar(*f, {{QStringLiteral("A"), QStringLiteral("12")}, {QStringLiteral("K"), QStringLiteral("1")}});
  avisos_->responder(vb::OK);
  f->bValidar()->click();
  // A failed posting leaves the window composing with its lines in place, which is what allows the
  // bad one to be removed and the rest validated.
  ASSERT_TRUE(f->Agregar());
  f->ResaltarLineaAjuste(2);
  f->bElim()->click();
  validar(*f);
  EXPECT_FALSE(f->Agregar());
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), 1);
  EXPECT_EQ(stock("A"), QStringLiteral("12"));
  // The removed line leaves no trace: K keeps the 3 it had.
  EXPECT_EQ(stock("K"), QStringLiteral("3"));
}

TEST_P(VentanaAjuste, DespuesDelCommitSeListanLasLineasCuyaExistenciaCambio) {
  auto f = abrir();
  comenzar(*f);
  agregar(*f, {{QStringLiteral("A"), QStringLiteral("12")}, {QStringLiteral("B"), QStringLiteral("4")}});
  // Another station sells two of A after it was counted.
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 8 WHERE Inv = 'DEF' AND idItem = 'A'"));
  validar(*f);
  ASSERT_FALSE(f->Agregar());
  ASSERT_EQ(f->LibrosMovidos().size(), 1u);
  // Three figures for one line: 10 on the books when counted, 8 when posted, 12 counted. The stock
  // ends at 12 because the count is set as the new stock; adding the old difference of 2 to the 8
  // would give 10.
  const AjustesGuardados::LibroMovido& m = f->LibrosMovidos()[0];
  EXPECT_EQ(m.Renglon, 1);
  EXPECT_EQ(m.idItem, QStringLiteral("A"));
  EXPECT_EQ(m.AlContar, Monto(10));
  EXPECT_EQ(m.AlPostear, Monto(8));
  EXPECT_EQ(m.Contado, Monto(12));
  EXPECT_EQ(stock("A"), QStringLiteral("12"));
  // Told after the success, outside the transaction.
  ASSERT_EQ(avisos_->preguntas().size(), 3u);
  EXPECT_EQ(avisos_->preguntas()[1].texto, frmAjusteInventario::TextoExito());
  EXPECT_EQ(avisos_->preguntas()[2].texto, AjustesGuardados::AvisoLibrosMovidos(f->LibrosMovidos()));
  EXPECT_TRUE(avisos_->preguntas()[2].texto.contains(QStringLiteral("Renglón 1: A")));
  EXPECT_FALSE(avisos_->preguntas()[2].texto.contains(QStringLiteral("Renglón 2")));
  EXPECT_FALSE(avisos_->algunaEnTransaccion());
}

// Another station sells while the count waits to be validated: 16 on the
// books when the shelf was counted at 15, 14 when it is validated. The
// document books a gain of one (15,00 at 15 a unit) and, once validated,
// shows that, as it shows when opened again: not the loss the books of the
// counting time would make of it. A row whose books did not move shows
// the same either way.
TEST_P(VentanaAjuste, ElAjusteValidadoMuestraLoQueAsentoAunqueLosLibrosSeMovieran) {
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 16 WHERE Inv = 'DEF' AND idItem = 'A'"));
  sql(QStringLiteral("UPDATE ItemsUnidadesInvCapas SET CostoActual = 15 WHERE Inv = 'DEF' AND idItem = 'A'"));
  // The cost given to the scripted line has to agree with the one just written to the database, or
  // the amounts below would not match.
  costos_.insert(QStringLiteral("A"), Monto(15));
  auto f = abrir();
  comenzar(*f);
  agregar(*f, {{QStringLiteral("A"), QStringLiteral("15")}, {QStringLiteral("B"), QStringLiteral("4")}});
  // While composing, the line still speaks of the books at counting time: 15 - 16 = -1.
  ASSERT_EQ(f->RenglonesF().Linea(1).Diferencia, Monto(-1));
  sql(QStringLiteral("UPDATE Cantidades SET Cantidad = 14 WHERE Inv = 'DEF' AND idItem = 'A'"));
  validar(*f);
  ASSERT_FALSE(f->Agregar());
  EXPECT_EQ(stock("A"), QStringLiteral("15"));
  ASSERT_EQ(f->LibrosMovidos().size(), 1u);
  EXPECT_EQ(f->LibrosMovidos()[0].AlContar, Monto(16));
  EXPECT_EQ(f->LibrosMovidos()[0].AlPostear, Monto(14));

  // Reads an invariant number and writes it as the grid does, so the expected texts follow the
  // locale of the machine.
  const auto M = [](const char* t) { return FormatoValores::formatear(*Monto::leerInvariante(QString::fromLatin1(t)), "#,##0.00"); };
  // Each row: unit cost, counted, books, difference, cost of it.
  const auto fila = [&](QTreeWidgetItem* it) {
    QStringList r;
    // Joining the amount columns into one text lets a whole row be compared at once, and a failure
    // prints all of its amounts.
    for (int c : clsRenglonAjuste::kColumnasMonto) r << it->text(c);
    return r.join(u'|');
  };
  // A: 15 counted less 14 on the books is 1, at 15 a unit 15. B did not move: 4 - 5 = -1, at 3 a
  // unit -3.
  const QStringList esperadas{M("15") + u'|' + M("15") + u'|' + M("14") + u'|' + M("1") + u'|' + M("15"),
                              M("3") + u'|' + M("4") + u'|' + M("5") + u'|' + M("-1") + u'|' + M("-3")};
  ASSERT_EQ(f->rpAjuste()->topLevelItemCount(), 2);
  EXPECT_EQ(fila(f->rpAjuste()->topLevelItem(0)), esperadas[0]);
  EXPECT_EQ(fila(f->rpAjuste()->topLevelItem(1)), esperadas[1]);
  // The line in memory is brought up to date as well, not just the text in the grid: its books go
  // from 16 to 14 and its difference from -1 to 1.
  EXPECT_EQ(f->RenglonesF().Linea(1).CantidadAnterior, Monto(14));
  EXPECT_EQ(f->RenglonesF().Linea(1).Diferencia, Monto(1));
  EXPECT_EQ(f->RenglonesF().Linea(1).CostoTotal, Monto(15));
  // The totals: counted 19, books 19, no difference; in money 237 counted
  // against 225 on the books, 12 gained.
  EXPECT_EQ(f->lblCReal()->text(), M("19"));
  EXPECT_EQ(f->LblCInventario()->text(), M("19"));
  EXPECT_EQ(f->lblCDiferencia()->text(), M("0"));
  // Counted 15 x 15 + 4 x 3 = 237, books 14 x 15 + 5 x 3 = 225. The units cancel out, +1 and -1,
  // while the money does not, because the unit costs differ.
  EXPECT_EQ(f->lblBSReal()->text(), M("237"));
  EXPECT_EQ(f->lblBSInventario()->text(), M("225"));
  EXPECT_EQ(f->lblBSDiferencia()->text(), M("12"));
  // The rows it stored say the same.
  EXPECT_EQ(Monto::desdeVariant(valor(QStringLiteral("SELECT CostoTotalNeto FROM MovimientoInventario_A WHERE "
                                                     "idAjuste = %1 AND idItem = 'A'")
                                          .arg(f->NumeroAjuste())))
                .value_or(Monto()),
            Monto(15));

  // Opened again, the same document shows the same.
  const qint32 id = f->NumeroAjuste();
  // The first window is destroyed, so the second has nothing but the stored rows to show.
  f.reset();
  auto g = abrir();
  ASSERT_TRUE(g->AbrirAjuste(id));
  ASSERT_EQ(g->rpAjuste()->topLevelItemCount(), 2);
  EXPECT_EQ(fila(g->rpAjuste()->topLevelItem(0)), esperadas[0]);
  EXPECT_EQ(fila(g->rpAjuste()->topLevelItem(1)), esperadas[1]);
  EXPECT_EQ(g->lblBSDiferencia()->text(), M("12"));
}

TEST_P(VentanaAjuste, LasTomasConstruyenElAjusteYSeOfreceBorrarlasSoloDespues) {
  // The two counts of A in DEF add up to 3 + 4 = 7; the 9 of INV2 belongs to another inventory and
  // must be neither added nor deleted.
  contar("DEF", "PASILLO1", "A", "3");
  contar("DEF", "PASILLO2", "A", "4");
  contar("DEF", "PASILLO1", "B", "5");
  contar("INV2", "PASILLO1", "A", "9");
  auto f = abrir();
  // F4 while waiting: nothing asked, nothing built.
  QTest::keyClick(f.get(), Qt::Key_F4);
  EXPECT_TRUE(avisos_->preguntas().empty());
  EXPECT_TRUE(desdeTomas_.isEmpty());
  comenzar(*f);
  // A line typed by hand, to see that No leaves it and that Yes takes it away: C is not among the
  // counts.
  agregar(*f, {{QStringLiteral("C"), QStringLiteral("0")}});
  // No keeps the lines.
  avisos_->responder(vb::No);
  QTest::keyClick(f->rpAjuste(), Qt::Key_F4);
  EXPECT_EQ(avisos_->ultima().texto, frmAjusteInventario::TextoPreguntaTomas());
  EXPECT_EQ(avisos_->ultima().estilo, vb::YesNo | vb::Exclamation | vb::DefaultButton2);
  EXPECT_TRUE(desdeTomas_.isEmpty());
  EXPECT_EQ(f->RenglonesF().Renglones(), 1);
  // Yes replaces them by the counts.
  avisos_->responder(vb::Yes);
  QTest::keyClick(f->rpAjuste(), Qt::Key_F4);
  // One entry is kept for each build, so a list with a single element also shows that the answer
  // No built nothing.
  ASSERT_EQ(desdeTomas_, QList<bool>{false});
  ASSERT_EQ(f->RenglonesF().Renglones(), 2);
  EXPECT_EQ(f->RenglonesF().Linea(1).CantidadActual, Monto(7));
  EXPECT_EQ(f->rpAjuste()->topLevelItemCount(), 2);
  EXPECT_TRUE(f->rpAjuste()->isVisible());
  EXPECT_FALSE(f->lbTomaFisica()->isVisible());
  EXPECT_TRUE(f->DesdeTomas());

  avisos_->limpiar();
  // Answers for the validation, the success message and the offer to delete the counts, in that
  // order. Without the last Yes the counts would not go.
  avisos_->responder(vb::OK).responder(vb::OK).responder(vb::Yes);
  f->bValidar()->click();
  ASSERT_FALSE(f->Agregar());
  EXPECT_EQ(stock("A"), QStringLiteral("7"));
  ASSERT_EQ(avisos_->preguntas().size(), 3u);
  EXPECT_EQ(avisos_->preguntas()[2].texto, frmAjusteInventario::TextoEliminarTomas());
  // No is the default button, so Enter by itself keeps the counts.
  EXPECT_EQ(avisos_->preguntas()[2].estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
  EXPECT_FALSE(avisos_->algunaEnTransaccion());
  // Only this inventory's counts went.
  EXPECT_EQ(tomas("DEF"), 0);
  EXPECT_EQ(tomas("INV2"), 1);
}

TEST_P(VentanaAjuste, UnAjusteHechoAManoNoOfreceBorrarLasTomas) {
  // A stored count exists in both cases, so the missing offer is due to where the lines came from
  // and not to there being nothing to delete.
  contar("DEF", "PASILLO1", "A", "3");
  const struct {
    const char* caso;
    bool negativos;
  } casos[] = {{"by hand", false}, {"from the negative stock", true}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto f = abrir();
    comenzar(*f);
    if (c.negativos) {
      avisos_->responder(vb::Yes);
      f->bNegativos()->click();
      EXPECT_EQ(avisos_->ultima().texto, frmAjusteInventario::TextoPreguntaNegativos());
      ASSERT_EQ(f->RenglonesF().Renglones(), 1);
      EXPECT_EQ(f->RenglonesF().Linea(1).idItem, QStringLiteral("C"));
      // From -3 up to 0 the difference is 3.
      EXPECT_EQ(f->RenglonesF().Linea(1).Diferencia, Monto(3));
    } else {
      // B is counted at exactly what the books hold; a line without a difference is still accepted
      // and posted.
      agregar(*f, {{QStringLiteral("B"), QStringLiteral("5")}});
    }
    avisos_->limpiar();
    validar(*f);
    ASSERT_FALSE(f->Agregar());
    EXPECT_FALSE(avisos_->hubo(frmAjusteInventario::TextoEliminarTomas()));
    EXPECT_EQ(tomas("DEF"), 1);
  }
  // Checked after the loop because it is the second case that brings C from -3 to 0.
  EXPECT_EQ(stock("C"), QStringLiteral("0"));
}

TEST_P(VentanaAjuste, F5PreguntaSoloPorLasTomasDelInventarioYPideElDerecho) {
  auto f = abrir();
  // Counts of another inventory only: nothing to ask.
  contar("INV2", "PASILLO1", "A", "9");
  QTest::keyClick(f.get(), Qt::Key_F5);
  EXPECT_TRUE(avisos_->preguntas().empty());

  contar("DEF", "PASILLO1", "A", "3");
  avisos_->responder(vb::No);
  QTest::keyClick(f.get(), Qt::Key_F5);
  EXPECT_EQ(avisos_->ultima().texto, frmAjusteInventario::TextoEliminarTomas());
  EXPECT_EQ(tomas("DEF"), 1);

  // The right is the window's: without it nothing is asked or deleted.
  negados_.insert(20057);
  avisos_->limpiar();
  f->EliminarTomas();
  // The refusal is the one message shown. A second would mean that the deletion was offered as
  // well.
  ASSERT_EQ(avisos_->preguntas().size(), 1u);
  EXPECT_TRUE(avisos_->ultima().texto.contains(QStringLiteral("No tiene permiso")));
  EXPECT_EQ(tomas("DEF"), 1);
  // Given back before the last step, where Yes must delete the counts of DEF and leave those of
  // INV2.
  negados_.clear();

  avisos_->responder(vb::Yes);
  QTest::keyClick(f.get(), Qt::Key_F5);
  EXPECT_EQ(tomas("DEF"), 0);
  EXPECT_EQ(tomas("INV2"), 1);
}

TEST_P(VentanaAjuste, ElMenuDeConteoYF3) {
  auto f = abrir();
  // Waiting: F3 and option 1 open nothing.
  QTest::keyClick(f.get(), Qt::Key_F3);
  EXPECT_EQ(tomasAbiertas_, 0);
  comenzar(*f);
  QTest::keyClick(f->txtObservaciones(), Qt::Key_F3);
  EXPECT_EQ(tomasAbiertas_, 1);
  // The figures are running totals over the loop. F3 has already opened the counts once, so option
  // 0, which does nothing, still shows 1; option 1 makes it 2; option 2 adds the one build; and
  // option 3 changes neither.
  const struct {
    qint32 opcion;
    int tomas;
    QList<bool> construidas;
    QString pregunta;
  } casos[] = {
      {0, 1, {}, QString()},
      {1, 2, {}, QString()},
      {2, 2, {false}, frmAjusteInventario::TextoPreguntaTomas()},
      {3, 2, {false}, QString()},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.opcion);
    opcion_ = c.opcion;
    avisos_->limpiar();
    if (c.opcion == 2) avisos_->responder(vb::Yes);
    f->bConteo()->click();
    // The menu is recorded as its title and options joined by a bar; the options are numbered from
    // 1 in that order.
    EXPECT_EQ(menus_.back(), QStringLiteral("¿Qué desea hacer?|Ver / Realizar conteo físico|Validar el conteo "
                                            "físico|Eliminar conteo físico"));
    EXPECT_EQ(tomasAbiertas_, c.tomas);
    EXPECT_EQ(desdeTomas_, c.construidas);
    if (!c.pregunta.isEmpty()) {
      EXPECT_EQ(avisos_->ultima().texto, c.pregunta);
    }
    // No counts stored: deleting them asks nothing.
    if (c.opcion == 3) {
      EXPECT_TRUE(avisos_->preguntas().empty());
    }
  }
}

TEST_P(VentanaAjuste, RevisarMuestraUnAjustePosteadoDeSoloLectura) {
  auto f = abrir();
  comenzar(*f);
  f->txtObservaciones()->setText(QStringLiteral("Primero"));
  agregar(*f, {{QStringLiteral("A"), QStringLiteral("12")}, {QStringLiteral("B"), QStringLiteral("4")}});
  validar(*f);
  const qint32 id = f->NumeroAjuste();
  ASSERT_GT(id, 0);
  // The window that posted is destroyed, so what the next one shows must come from the database.
  f.reset();
  avisos_->limpiar();

  auto g = abrir();
  // The number the scripted review hands back when Revisar is pressed.
  revision_ = id;
  g->bAbrir()->click();
  ASSERT_TRUE(g->CampoMostrar());
  EXPECT_FALSE(g->Agregar());
  EXPECT_EQ(g->NumeroAjuste(), id);
  EXPECT_EQ(g->txtObservaciones()->text(), QStringLiteral("Primero"));
  EXPECT_EQ(g->cmbCodigo()->currentText(), QStringLiteral("ANA"));
  ASSERT_EQ(g->RenglonesF().Renglones(), 2);
  EXPECT_EQ(g->rpAjuste()->topLevelItemCount(), 2);
  EXPECT_EQ(g->lblCReal()->text(), FormatoValores::formatear(Monto(16), "#,##0.00"));
  EXPECT_FALSE(g->bNegativos()->isVisible());
  EXPECT_FALSE(g->bConteo()->isVisible());
  EXPECT_TRUE(g->bEmitir()->isEnabled());
  EXPECT_FALSE(g->bAgregar()->isEnabled());
  // Commands of a document being composed do nothing here.
  const int antes = editorAbierto_;
  // Both are called directly, as their buttons are hidden or disabled here; the methods must hold
  // back by themselves, without even asking a question.
  g->AgregarLineas();
  g->ConstruirDesdeTomas(false);
  EXPECT_EQ(editorAbierto_, antes);
  EXPECT_TRUE(desdeTomas_.isEmpty());
  EXPECT_TRUE(avisos_->preguntas().empty());

  // Revisar again over a shown adjustment asks first; No keeps it.
  avisos_->responder(vb::No);
  g->bAbrir()->click();
  EXPECT_EQ(avisos_->ultima().texto, frmAjusteInventario::TextoAbandonar());
  EXPECT_EQ(g->NumeroAjuste(), id);
  // A posted adjustment whose lines were archived is not shown empty.
  sql(QStringLiteral("UPDATE AjusteInventario SET RenglonesArchivados = 1"));
  // Yes lets go of the adjustment on screen before the other is read. The opening then fails, so
  // the window ends up waiting and not back on the earlier document.
  avisos_->responder(vb::Yes);
  g->bAbrir()->click();
  EXPECT_FALSE(g->CampoMostrar());
  EXPECT_TRUE(avisos_->hubo(QStringLiteral("no está disponible en esta instalación")));
  sql(QStringLiteral("UPDATE AjusteInventario SET RenglonesArchivados = 0"));
  // Opens it again so that the next attempt also starts from a shown adjustment and has something
  // to abandon.
  ASSERT_TRUE(g->AbrirAjuste(id));
  // Another inventory's or an unknown number shows nothing.
  revision_ = id + 50;
  avisos_->responder(vb::Yes);
  g->bAbrir()->click();
  EXPECT_FALSE(g->CampoMostrar());
  // The lines go too; keeping those of the earlier adjustment would show them without a document.
  EXPECT_EQ(g->RenglonesF().Renglones(), 0);
}

TEST_P(VentanaAjuste, SalirDeUnDocumentoCompuestoSiemprePregunta) {
  // The button and Escape part ways on Yes: the button closes the window, while Escape clears it
  // for the next adjustment unless it was opened for a single record. On No both leave the
  // document as it was.
  const struct {
    const char* caso;
    bool boton;
    bool registroUnico;
    int respuesta;
    bool visible;
    bool componiendo;
  } casos[] = {
      {"click, No", true, false, vb::No, true, true},
      {"click, Yes closes", true, false, vb::Yes, false, true},
      {"Escape, No", false, false, vb::No, true, true},
      {"Escape, Yes waits for the next", false, false, vb::Yes, true, false},
      {"Escape, Yes, single record closes", false, true, vb::Yes, false, true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    auto f = abrir();
    f->RegistroUnico(c.registroUnico);
    comenzar(*f);
    agregar(*f, {{QStringLiteral("A"), QStringLiteral("12")}});
    avisos_->limpiar();
    avisos_->responder(c.respuesta);
    if (c.boton) {
      QTest::mouseClick(f->bCancelar(), Qt::LeftButton);
    } else {
      QTest::keyClick(f->rpAjuste(), Qt::Key_Escape);
    }
    ASSERT_EQ(avisos_->preguntas().size(), 1u);
    EXPECT_EQ(avisos_->ultima().texto, frmAjusteInventario::TextoAbandonar());
    // No is the default, so a stray Enter does not throw the document away.
    EXPECT_EQ(avisos_->ultima().estilo, vb::YesNo | vb::DefaultButton2 | vb::Question);
    EXPECT_EQ(f->isVisible(), c.visible);
    // For a window that has closed, the state of the document is not compared, so componiendo has
    // no effect in those rows.
    if (!c.visible) continue;
    EXPECT_EQ(f->CampoMostrar() && f->Agregar(), c.componiendo);
    EXPECT_EQ(f->RenglonesF().Renglones(), c.componiendo ? 1 : 0);
    if (!c.componiendo) {
      EXPECT_TRUE(f->cmbCodigo()->isEnabled());
      EXPECT_TRUE(f->lbIntro()->isVisible());
    }
  }
  // Waiting, or showing a posted adjustment, it closes without a question.
  auto f = abrir();
  avisos_->limpiar();
  QTest::mouseClick(f->bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(avisos_->preguntas().empty());
  // Abandoning never posts: after the five cases the table is still empty.
  EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), 0);
}

TEST_P(VentanaAjuste, SinDescargarLaRespuestaDespuesDeGuardarDecide) {
  // With Descargar(false) the yes or no question gives way to accionSalida, whose number decides:
  // -1 stays, 0 validates, 1 clears, 2 puts on hold and 3 closes. Just 0 leaves an adjustment
  // stored.
  const struct {
    const char* caso;
    qint32 accion;
    bool visible;
    bool componiendo;
    int ajustes;
  } casos[] = {
      {"cancelled", -1, true, true, 0},
      {"validate", 0, true, false, 1},
      {"abandon and clear", 1, true, false, 0},
      {"put on hold", 2, false, true, 0},
      {"close", 3, false, true, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // The cases share one database. Emptying both tables, the movements before their headers,
    // makes the number of adjustments that of the current case.
    sql(QStringLiteral("DELETE FROM MovimientoInventario_A"));
    sql(QStringLiteral("DELETE FROM AjusteInventario"));
    int preguntas = 0;
    // Counts how often it is asked, so that a second question for the same click would be noticed.
    // It is set before abrir, so the window starts with it.
    e_.accionSalida = [&](QWidget*) {
      ++preguntas;
      return c.accion;
    };
    auto f = abrir();
    f->Descargar(false);
    comenzar(*f);
    agregar(*f, {{QStringLiteral("A"), QStringLiteral("12")}});
    avisos_->limpiar();
    // The click asks too: a composed document is never dropped unasked.
    QTest::mouseClick(f->bCancelar(), Qt::LeftButton);
    EXPECT_EQ(preguntas, 1);
    EXPECT_EQ(f->isVisible(), c.visible);
    // On hold or closed, the window is hidden but the document is still being composed; after 0 it
    // is posted and after 1 it is gone, so both give false.
    EXPECT_EQ(f->CampoMostrar() && f->Agregar(), c.componiendo);
    EXPECT_EQ(cuantos(QStringLiteral("AjusteInventario")), c.ajustes);
    // Validating without the question.
    if (c.accion == 0) {
      EXPECT_FALSE(avisos_->hubo(frmAjusteInventario::TextoPreguntaValidar()));
    }
  }
}

TEST_P(VentanaAjuste, UnaVentanaMasChicaQueSuMinimoVuelveAEl) {
  auto f = abrir();
  // The first size is too small both ways, the second in height alone and the third in width
  // alone, so each limit is also tried by itself.
  const struct {
    int ancho, alto;
  } tamanos[] = {{300, 200}, {754, 100}, {100, 329}};
  for (const auto& t : tamanos) {
    f->resize(t.ancho, t.alto);
    EXPECT_GE(f->width(), 754);
    EXPECT_GE(f->height(), 329);
  }
}

TEST_P(VentanaAjuste, SinServicioDeReportesLaImpresionLoDice) {
  // A report service that says it is not available, put in place before the window is opened.
  e_.reportes = std::make_shared<ReportesAjuste>(false);
  auto f = abrir();
  comenzar(*f);
  agregar(*f, {{QStringLiteral("A"), QStringLiteral("12")}});
  // Nothing to print while composing.
  f->Emitir();
  EXPECT_TRUE(avisos_->preguntas().empty());
  validar(*f);
  avisos_->limpiar();
  f->bEmitir()->click();
  // The adjustment is already posted at this point; the missing printer service costs the user one
  // message and nothing else.
  ASSERT_EQ(avisos_->preguntas().size(), 1u);
  EXPECT_EQ(avisos_->ultima().texto, QStringLiteral("La impresión de reportes no está disponible en esta instalación."));
}

VELMORA_EN_CADA_MOTOR(VentanaAjuste);

}  // namespace
