// The code-table card itself: set-up by number, rights, the code box, New,
// Save, Delete, Cancel and the keys, on each engine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "ServicioPrestado.h"
#include "PruebaFichaTipo2.h"
#include "tablas/ui/PanelCajas.h"
#include "tablas/ui/PanelFormasDePago.h"
#include "tablas/ui/PanelPuntosDePago.h"
#include "ServiciosCaja.h"

namespace {

// Fixture for the tests below: on top of the base set-up it leaves the Cajas table with three
// known rows, A1 "UNO", B2 "DOS" and DEF "CAJA". The list shows them in that order, so tests use
// row 0 for A1, row 1 for B2 and row 2 for DEF, and expect a count of 3. DEF is updated rather
// than inserted because the base set-up already provides it.
class FichaTipo2 : public PruebaFichaTipo2 {
 protected:
  void SetUp() override {
    PruebaFichaTipo2::SetUp();
    // A skip or a fatal failure inside the base SetUp only returns from that function, so it has
    // to be checked here or the inserts would still run.
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* s : {"INSERT INTO Cajas (idCaja, Descripcion, RecibeEfectivo) VALUES ('A1', 'UNO', 1)",
                          "INSERT INTO Cajas (idCaja, Descripcion, RecibeEfectivo) VALUES ('B2', 'DOS', 1)",
                          "UPDATE Cajas SET Descripcion = 'CAJA', RecibeEfectivo = 1 WHERE idCaja = 'DEF'"})
      ejecutar(s);
  }
  // A row that does not exist gives an empty string, and a null QString equals an empty one, so
  // comparing with QString() is how the tests check that a desk is gone.
  QString descripcionCaja(const char* caja) {
    return fila(QStringLiteral("SELECT Descripcion FROM Cajas WHERE idCaja = '%1'").arg(QLatin1String(caja)));
  }
  // The cast is unchecked: it holds only for a card opened with number 69, whose panel is a
  // PanelCajas.
  PanelCajas* cajas(frmFichasTipo2& f) { return static_cast<PanelCajas*>(f.Panel()); }
};

struct CasoMontaje {
  qint32 ficha;
  const char* titulo;
  // Longest code the box accepts, in characters.
  int largo;
  // Code as the user types it; normalizado is what the box must hold after validation.
  const char* escrito;
  const char* normalizado;
};

TEST_P(FichaTipo2, SeMontaPorNumeroConSuTituloYSuCodigo) {
  // All three cards trim the ends and turn the code to upper case, but inner spaces differ. Card
  // 59 keeps them, so "  pos  uno " becomes "POS  UNO". Cards 69 and 95 put one underscore for
  // each space after trimming, so " zel  ee " becomes "ZEL__EE", with two underscores inside and
  // none at the ends.
  const CasoMontaje casos[] = {
      {59, "Puntos de Pago Bancarios", 36, "  pos  uno ", "POS  UNO"},
      {69, "Cajas", 12, "caja uno", "CAJA_UNO"},
      {95, "Configurar medios de pago", 12, " zel  ee ", "ZEL__EE"},
  };
  for (const CasoMontaje& c : casos) {
    SCOPED_TRACE(c.ficha);
    auto f = abrir(c.ficha);
    ASSERT_NE(f->Panel(), nullptr);
    EXPECT_EQ(f->windowTitle(), QString::fromUtf8(c.titulo));
    EXPECT_EQ(f->cmbCodigo()->lineEdit()->maxLength(), c.largo);
    EXPECT_TRUE(f->PermisoOK());
    ASSERT_TRUE(f->LlenarCodigo());
    f->bNuevo_Click();
    f->cmbCodigo()->setEditText(QString::fromUtf8(c.escrito));
    bool cancelar = false;
    // Setting the text from code does not leave the box as a user would, so the validation handler
    // is called directly.
    f->cmbCodigo_Validate(cancelar);
    EXPECT_EQ(f->CodigoActual(), QString::fromUtf8(c.normalizado));
  }
}

TEST_P(FichaTipo2, UnNumeroSinTablaNoSeMonta) {
  auto f = abrir(58);
  EXPECT_EQ(f->Panel(), nullptr);
  EXPECT_FALSE(f->vNombreTabla().has_value());
  // Checked before LlenarCodigo is called, so the single message comes from opening the card and
  // not from filling its list.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No implementado para esta ficha"));
  EXPECT_FALSE(f->LlenarCodigo());
  // Through the card registry the number opens nothing.
  EXPECT_EQ(FabricaFichas::CrearFormFicha(58, 0), nullptr);
}

struct CasoDerechos {
  qint32 ficha;
  // The complete set of rights granted in the case; anything absent from it is denied.
  QSet<qint32> concedidos;
  bool abre;
  bool edita;
};

TEST_P(FichaTipo2, LosDerechosSonLosDeSuTituloOLosDeSuComando) {
  // Opening and editing are separate rights. For card 69, 26108 alone opens it read-only, 26108
  // with 26109 also allows editing, and an empty set does not open it. Card 95 follows the same
  // pattern with 26180 and 26181.
  const CasoDerechos casos[] = {
      {69, {26108, 26109}, true, true},
      {69, {26108}, true, false},
      {69, {}, false, false},
      {59, {26077}, true, false},
      {95, {}, false, false},
      {95, {26180}, true, false},
      {95, {26180, 26181}, true, true},
  };
  // With every right granted by default the sets below would make no difference, so the blanket
  // grant is switched off first.
  derechos_.todos = false;
  for (const CasoDerechos& c : casos) {
    SCOPED_TRACE(c.ficha);
    // Set before the card is opened, so that rights read while it is being mounted are already
    // those of this case.
    derechos_.concedidos = c.concedidos;
    auto f = abrir(c.ficha);
    EXPECT_EQ(f->PermisoOK(), c.abre);
    EXPECT_EQ(f->PermitirEdicion(), c.edita);
    if (!c.abre) continue;
    ASSERT_TRUE(f->LlenarCodigo());
    // Card 59 has no payment points in this test, so there is no record to load and the button
    // states below do not apply to it.
    if (f->cmbCodigos()->count() == 0) continue;
    EXPECT_TRUE(f->CampoMostrar());
    EXPECT_EQ(f->bNuevo()->isEnabled(), c.edita);
    EXPECT_EQ(f->bGuardar()->isEnabled(), c.edita);
    EXPECT_EQ(f->bElim()->isEnabled(), c.edita);
    // The panel is disabled as a whole, so a user who may only look cannot type in its fields
    // either.
    EXPECT_EQ(f->Panel()->isEnabled(), c.edita);
  }
}

TEST_P(FichaTipo2, ListaYContadorDeRegistros) {
  auto f = abrir(69);
  ASSERT_TRUE(f->LlenarCodigo());
  EXPECT_EQ(f->lblRegistros()->text(), QStringLiteral("Registros: 3"));
  // The first code is loaded.
  EXPECT_EQ(f->cmbCodigos()->currentRow(), 0);
  EXPECT_TRUE(f->CampoMostrar());
  // The code of a stored record is locked; only a new record takes one from the user.
  EXPECT_FALSE(f->cmbCodigo()->isEnabled());
  auto unico = abrir(69);
  // Set before the list is filled, because that is when the counter text is written; in this mode
  // it stays blank.
  unico->RegistroUnico(true);
  ASSERT_TRUE(unico->LlenarCodigo());
  EXPECT_EQ(unico->lblRegistros()->text(), QString());
}

TEST_P(FichaTipo2, LosPuntosSonLosDeLaCompaniaDeLaSesion) {
  // The two points carry no company of their own and differ only in name and destination account,
  // so it is the account that decides which one the session sees: CB1 passes and CB2 does not.
  ejecutar("INSERT INTO PuntosDePago (idPunto, idCBDestino, Comision) VALUES ('P EMP1', 'CB1', 0.03)");
  ejecutar("INSERT INTO PuntosDePago (idPunto, idCBDestino, Comision) VALUES ('P OTRA', 'CB2', 0.03)");
  auto f = abrir(59);
  ASSERT_TRUE(f->LlenarCodigo());
  ASSERT_EQ(f->cmbCodigos()->count(), 1);
  EXPECT_EQ(f->cmbCodigos()->item(0)->text(), QStringLiteral("P EMP1"));
}

TEST_P(FichaTipo2, LasFormasDelSistemaNoSeListanNiSeCambian) {
  ejecutar("INSERT INTO FormasDePago (idFormaDePago, Descripcion, Sistema) VALUES ('INT', 'INTERNA', 1)");
  auto f = abrir(95);
  ASSERT_TRUE(f->LlenarCodigo());
  QStringList codigos;
  for (int i = 0; i < f->cmbCodigos()->count(); ++i) codigos << f->cmbCodigos()->item(i)->text();
  for (const char* fuera : {"EFECTIVO", "VUE", "INT"}) EXPECT_FALSE(codigos.contains(QLatin1String(fuera))) << fuera;
  // Without this check an empty list would pass the loop above.
  EXPECT_TRUE(codigos.contains(QStringLiteral("CHQ")));

  // Made a system form meanwhile, the update finds no row: nothing is
  // said to be saved.
  ArgumentosLlenarForm a;
  a.id = QStringLiteral("CHQ");
  // The record is loaded while CHQ is still an ordinary form. The flag is then changed straight in
  // the database, so the card goes on to save a record it believes it may edit.
  ASSERT_TRUE(f->Local_LlenarForm(a));
  ejecutar("UPDATE FormasDePago SET Sistema = 1 WHERE idFormaDePago = 'CHQ'");
  static_cast<PanelFormasDePago*>(f->Panel())->txtDescripcion()->setText(QStringLiteral("OTRO"));
  mensajes_.limpiar();
  f->bGuardar_Click();
  // The stored text is read back as well as the message: "OTRO" must not have reached the row.
  EXPECT_EQ(fila(QStringLiteral("SELECT Descripcion FROM FormasDePago WHERE idFormaDePago = 'CHQ'")),
            QStringLiteral("CHEQUE"));
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Error al intentar actualizar esta ficha o registro"));
}

TEST_P(FichaTipo2, UnCodigoVacioNoSeGuarda) {
  auto f = abrir(69);
  ASSERT_TRUE(f->LlenarCodigo());
  f->bNuevo_Click();
  // Three spaces trim to nothing, so this counts as no code at all. The save is dropped without a
  // message, the table keeps its 3 rows and the card stays on the new record.
  f->cmbCodigo()->setEditText(QStringLiteral("   "));
  mensajes_.limpiar();
  f->bGuardar_Click();
  EXPECT_EQ(fila(QStringLiteral("SELECT COUNT(*) FROM Cajas")), QStringLiteral("3"));
  EXPECT_TRUE(f->Agregar());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(FichaTipo2, NuevoSobreUnNuevoPreguntaSiGuardarlo) {
  struct Caso {
    int respuesta;
    const char* guardado;  // description stored for "N1"
    bool sigueElMismo;     // the first new record is still on screen
  };
  // Cancel stores nothing and keeps the first new record, No discards it and starts a blank one,
  // and Yes stores it as N1 "NUEVA" before starting the blank one.
  const Caso casos[] = {{vb::Cancel, "", true}, {vb::No, "", false}, {vb::Yes, "NUEVA", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.respuesta);
    // The cases share one database, so N1 is removed first and no case depends on what an earlier
    // one stored.
    ejecutar("DELETE FROM Cajas WHERE idCaja = 'N1'");
    auto f = abrir(69);
    ASSERT_TRUE(f->LlenarCodigo());
    f->bNuevo_Click();
    f->cmbCodigo()->setEditText(QStringLiteral("n1"));
    cajas(*f)->txtDescripcion()->setText(QStringLiteral("nueva"));
    mensajes_.limpiar();
    // The answer is queued before the click because the question is asked, and answered, inside
    // bNuevo_Click.
    mensajes_.responder(c.respuesta);
    f->bNuevo_Click();
    ASSERT_FALSE(mensajes_.preguntas().empty());
    EXPECT_EQ(mensajes_.preguntas().front().texto,
              QStringLiteral("¿Desea guardar este nuevo registro antes de crear otro?"));
    // Saved on the way, the card does not say so.
    for (const auto& p : mensajes_.preguntas()) EXPECT_NE(p.texto, QStringLiteral("Cambios guardados con éxito"));
    EXPECT_EQ(descripcionCaja("N1"), QString::fromUtf8(c.guardado));
    // True after all three answers: the card is either still on the first new record or already on
    // the second.
    EXPECT_TRUE(f->Agregar());
    // After Cancel the code is still the lower-case "n1" as typed, since it has been neither
    // validated nor saved; otherwise the box of the fresh record is empty.
    EXPECT_EQ(f->CodigoActual(), c.sigueElMismo ? QStringLiteral("n1") : QString());
  }
}

TEST_P(FichaTipo2, EliminarRespetaElPredeterminadoYLaPregunta) {
  auto f = abrir(69);
  ASSERT_TRUE(f->LlenarCodigo());
  // "def" is the default code whatever its case.
  f->cmbCodigos()->setCurrentRow(2);
  ASSERT_EQ(f->CodigoActual(), QStringLiteral("DEF"));
  f->cmbCodigo()->setEditText(QStringLiteral("def"));
  mensajes_.limpiar();
  f->bElim_Click();
  // Exactly one message means the refusal comes before any request for confirmation.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se puede eliminar el elemento predeterminado del sistema.\r"
                                                     "Si desea puede cambiar los datos del mismo."));
  EXPECT_EQ(descripcionCaja("DEF"), QStringLiteral("CAJA"));

  f->cmbCodigos()->setCurrentRow(0);
  mensajes_.limpiar();
  mensajes_.responder(vb::No);
  f->bElim_Click();
  EXPECT_EQ(descripcionCaja("A1"), QStringLiteral("UNO"));
  // The question being the last message shows that answering No ends the deletion with no further
  // notice.
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("¿Seguro desea eliminar este elemento?"));

  mensajes_.responder(vb::Yes);
  f->bElim_Click();
  EXPECT_EQ(descripcionCaja("A1"), QString());
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Elemento eliminado con éxito"));
  // The list is read again and its last code shown.
  EXPECT_EQ(f->cmbCodigos()->count(), 2);
  // With A1 gone the list holds B2 and DEF, so the last row is 1.
  EXPECT_EQ(f->cmbCodigos()->currentRow(), 1);
  EXPECT_EQ(f->lblRegistros()->text(), QStringLiteral("Registros: 2"));

  derechos_.todos = false;
  // This right opens the card for viewing but does not allow editing, and deleting needs the
  // latter.
  derechos_.concedidos = {26108};
  auto soloVer = abrir(69);
  ASSERT_TRUE(soloVer->LlenarCodigo());
  mensajes_.limpiar();
  soloVer->bElim_Click();
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("No se permite eliminar"));
}

TEST_P(FichaTipo2, LasPaginasRecorrenLaListaYPitanEnLosExtremos) {
  auto f = abrir(69);
  ASSERT_TRUE(f->LlenarCodigo());
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  f->cmbCodigos()->setFocus();
  QTest::keyClick(f->cmbCodigos(), Qt::Key_PageDown);
  EXPECT_EQ(f->cmbCodigos()->currentRow(), 1);
  EXPECT_EQ(f->CodigoActual(), QStringLiteral("B2"));
  QTest::keyClick(f->cmbCodigos(), Qt::Key_PageDown);
  // Two steps take the list from row 0 through 1 to 2, all inside its range, so there has been no
  // beep yet.
  EXPECT_EQ(pitidos_, 0);
  QTest::keyClick(f->cmbCodigos(), Qt::Key_PageDown);
  EXPECT_EQ(pitidos_, 1);
  // The press beyond the end beeps and leaves both the row and the loaded code as they were.
  EXPECT_EQ(f->cmbCodigos()->currentRow(), 2);
  EXPECT_EQ(f->CodigoActual(), QStringLiteral("DEF"));
  // With no row selected there is nowhere to move from, and that beeps as well, bringing the
  // running total to 2.
  f->cmbCodigos()->setCurrentRow(-1);
  f->NavegarLista(false);
  EXPECT_EQ(pitidos_, 2);
  f->hide();
}

TEST_P(FichaTipo2, EscapeSoloCierraSinRegistroOContraCancelar) {
  auto f = abrir(69);
  ASSERT_TRUE(f->LlenarCodigo());
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  cajas(*f)->txtDescripcion()->setFocus();
  // With a record on screen Escape in a field must not close the card.
  QTest::keyClick(cajas(*f)->txtDescripcion(), Qt::Key_Escape);
  EXPECT_TRUE(f->isVisible());
  // Takes the record off the screen, the state in which Escape is allowed to close the card.
  f->local_MostrarCampos(false);
  f->cmbCodigos()->setFocus();
  QTest::keyClick(f->cmbCodigos(), Qt::Key_Escape);
  EXPECT_FALSE(f->isVisible());
}

// Cancelar and closing the window ask before an edited record goes; Sí
// stores it, No drops it, Cancelar keeps the card open with the edit.
TEST_P(FichaTipo2, CambiosSinGuardarSePreguntanAlCancelarYCerrar) {
  const struct Caso {
    const char* nombre;
    bool cerrar;
    int respuesta;
    bool oculta;
    const char* guardado;
  } casos[] = {
      {"cancelar, si", false, vb::Yes, true, "UNO CAMBIADO"},
      {"cancelar, no", false, vb::No, true, "UNO"},
      {"cancelar, cancelar", false, vb::Cancel, false, "UNO"},
      {"cerrar, si", true, vb::Yes, true, "UNO CAMBIADO"},
      {"cerrar, cancelar", true, vb::Cancel, false, "UNO"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The cases that answer Yes leave "UNO CAMBIADO" behind, so A1 is put back to "UNO" before
    // each one.
    ejecutar("UPDATE Cajas SET Descripcion = 'UNO' WHERE idCaja = 'A1'");
    mensajes_.limpiar();
    auto f = abrir(69);
    ASSERT_TRUE(f->LlenarCodigo());
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    f->cmbCodigos()->setCurrentRow(0);
    ASSERT_TRUE(f->CampoMostrar());
    ASSERT_EQ(f->CodigoActual(), QStringLiteral("A1"));
    QLineEdit* d = cajas(*f)->txtDescripcion();
    // Loading the record is no edit: nothing to ask yet.
    EXPECT_FALSE(f->HayCambios());
    d->setFocus();
    // Moves the cursor to the end with nothing selected, so the typed text is appended instead of
    // replacing the description: "UNO" plus " cambiado" is stored as "UNO CAMBIADO".
    d->end(false);
    // Key presses make the line edit emit textEdited as real typing does, which setText would not.
    QTest::keyClicks(d, QStringLiteral(" cambiado"));
    mensajes_.responder(c.respuesta);
    if (c.cerrar) f->close();
    else f->bCancelar()->click();
    ASSERT_GE(mensajes_.preguntas().size(), 1u);
    // Only the first message is fixed here, since saving may add others after it.
    EXPECT_EQ(mensajes_.preguntas().front().texto, QStringLiteral("¿Desea guardar los cambios?"));
    EXPECT_EQ(f->isHidden(), c.oculta);
    EXPECT_EQ(descripcionCaja("A1"), QString::fromUtf8(c.guardado));
    // The cases answered with Cancel leave the card open with its edit; hide() sends no close
    // event, so the question is not asked again.
    f->hide();
  }
}

TEST_P(FichaTipo2, F9GuardaDesdeUnCampo) {
  auto f = abrir(69);
  ASSERT_TRUE(f->LlenarCodigo());
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  QLineEdit* d = cajas(*f)->txtDescripcion();
  d->setFocus();
  d->setText(QStringLiteral(" la primera "));
  QTest::keyClick(d, Qt::Key_F9);
  // The first code, A1, was loaded with the list, so F9 writes to it; the text is trimmed and put
  // in upper case on the way.
  EXPECT_EQ(descripcionCaja("A1"), QStringLiteral("LA PRIMERA"));
  f->hide();
}

TEST_P(FichaTipo2, UnaTeclaPulsadaEnOtraVentanaNoGuardaAlSoltarse) {
  auto f = abrir(69);
  ASSERT_TRUE(f->LlenarCodigo());
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  QLineEdit* d = cajas(*f)->txtDescripcion();
  const QString antes = descripcionCaja("A1");
  // A separate top-level window, not a child of the card. It owns the line edit created next,
  // which is destroyed with it.
  QWidget otra;
  auto* caja = new QLineEdit(&otra);
  otra.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&otra));
  caja->setFocus();
  QTest::keyPress(caja, Qt::Key_F9);
  // Hidden with F9 still down, so the release lands on the card, which never received the press.
  otra.hide();
  d->setFocus();
  d->setText(QStringLiteral(" la primera "));
  QTest::keyRelease(d, Qt::Key_F9);
  EXPECT_EQ(descripcionCaja("A1"), antes);
  // A full press and release inside the card saves the text still waiting in the field, which
  // shows that the stray release had not been ignored for lack of something to save.
  QTest::keyClick(d, Qt::Key_F9);
  EXPECT_EQ(descripcionCaja("A1"), QStringLiteral("LA PRIMERA"));
  f->hide();
}

TEST_P(FichaTipo2, TabPasaDeLosCamposALosBotones) {
  auto f = abrir(69);
  ASSERT_TRUE(f->LlenarCodigo());
  f->show();
  f->activateWindow();
  // QApplication::focusWidget() returns a widget only while one of the application's windows is
  // active, so being exposed is not enough here.
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  QLineEdit* d = cajas(*f)->txtDescripcion();
  d->setFocus();
  ASSERT_TRUE(f->CampoMostrar());
  QStringList visto;
  QWidget* guardar = f->findChild<QWidget*>(QStringLiteral("bGuardar"));
  ASSERT_TRUE(guardar);
  // The limit of 40 steps keeps the test from running forever if the Tab order never reaches the
  // Save button.
  for (int i = 0; i < 40 && QApplication::focusWidget() != guardar; ++i) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_TRUE(w);
    // The names passed on the way are kept so that a failure message shows the path the focus
    // took.
    visto << w->objectName();
    // Tab never leaves the fields for the list of codes on the way.
    ASSERT_NE(w, f->cmbCodigos()) << visto.join(QLatin1Char(' ')).toStdString();
    QTest::keyClick(w, Qt::Key_Tab);
  }
  EXPECT_EQ(QApplication::focusWidget(), guardar) << visto.join(QLatin1Char(' ')).toStdString();
  // Moving through the fields and out to the buttons must leave the record on screen.
  EXPECT_TRUE(f->CampoMostrar());
  f->hide();
}

// The workstation's desk as the cash registers would tell it.
class CajaDePrueba : public ServiciosCaja {
 public:
  // Returned as the workstation's desk whatever the argument; empty means that none is assigned.
  QString caja;
  // Has three states: true for an open shift, false for a closed one, and no value when the state
  // cannot be told.
  std::optional<bool> abierta;
  QString CajaEstacion(bool) override { return caja; }
  std::optional<bool> EstadoCaja(const QString&) override { return abierta; }
};

TEST_P(FichaTipo2, LaCajaDeEsteEquipo) {
  CajaDePrueba servicio;
  servicio.caja = QStringLiteral("B2");
  // Lent before the card is opened, so the panel finds the service when it loads its first record.
  PrestarServicio<ServiciosCaja>(&servicio);
  auto f = abrir(69);
  ASSERT_TRUE(f->LlenarCodigo());
  PanelCajas* p = cajas(*f);
  EXPECT_EQ(p->lblCaja()->text(), QStringLiteral("Este equipo está asignado a la caja B2"));
  // Row 0 shows A1 while the workstation belongs to B2, so there is something to change and the
  // button is offered.
  EXPECT_TRUE(p->bFijarCaja()->isEnabled());
  // A workstation with no desk yet reads a whole sentence.
  servicio.caja.clear();
  // The label is refreshed when a record loads, and selecting the current row again would not
  // signal a change, so the selection goes to row 1 and back.
  f->cmbCodigos()->setCurrentRow(1);
  f->cmbCodigos()->setCurrentRow(0);
  EXPECT_EQ(p->lblCaja()->text(), QStringLiteral("Este equipo todavía no está asignado a ninguna caja."));
  servicio.caja = QStringLiteral("B2");
  f->cmbCodigos()->setCurrentRow(1);
  f->cmbCodigos()->setCurrentRow(0);
  EXPECT_EQ(p->lblCaja()->text(), QStringLiteral("Este equipo está asignado a la caja B2"));
  f->cmbCodigos()->setCurrentRow(1);
  // B2 is already this workstation's desk, so it cannot be fixed again.
  EXPECT_FALSE(p->bFijarCaja()->isEnabled());
  f->bNuevo_Click();
  // The card is never shown in this test, so isVisible() would be false in any case; isHidden()
  // tells whether the button itself was hidden.
  EXPECT_TRUE(p->bFijarCaja()->isHidden());

  // Fixing is refused while this workstation's shift is open, and while
  // nobody can tell.
  f->cmbCodigos()->setCurrentRow(0);
  const std::pair<std::optional<bool>, const char*> casos[] = {
      {true, "Favor haga primero un cierre de la caja actual de este equipo"},
      {std::nullopt, "El estado de las cajas no está disponible en esta instalación."}};
  for (const auto& [abierta, texto] : casos) {
    servicio.abierta = abierta;
    mensajes_.limpiar();
    p->bFijarCaja_Click();
    // A single message means the refusal is given without asking for confirmation first.
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8(texto));
  }
  // The service is a local object, so it is withdrawn before it goes out of scope.
  RegistroServicios::Retirar<ServiciosCaja>();
}

// Table codes repeat across ambients: each ambient's table is its own
// entry (a repeated code shows its ambient) and opens its own record; a
// new table of a code another ambient has gets its own entry, selected.
TEST_P(FichaTipo2, UnCodigoRepetidoEnDosAmbientesSonDosEntradas) {
  // Existing tables are removed first because the list is compared whole, and the ambients are
  // inserted before the tables that refer to them.
  for (const char* s : {"DELETE FROM Mesas", "INSERT INTO Ambientes (idAmbiente, Tipo) VALUES ('SALON', 1)",
                        "INSERT INTO Ambientes (idAmbiente, Tipo) VALUES ('TERRAZA', 1)",
                        "INSERT INTO Ambientes (idAmbiente, Tipo) VALUES ('BAR', 1)",
                        "INSERT INTO Mesas (idMesa, idAmbiente, Descripcion, NumeroPuestos, Activa) VALUES ('1', "
                        "'SALON', 'JUNTO A LA VENTANA', 4, 1)",
                        "INSERT INTO Mesas (idMesa, idAmbiente, Descripcion, NumeroPuestos, Activa) VALUES ('1', "
                        "'TERRAZA', 'BAJO EL TOLDO', 2, 1)",
                        "INSERT INTO Mesas (idMesa, idAmbiente, Descripcion, NumeroPuestos, Activa) VALUES ('2', "
                        "'SALON', 'CENTRO', 6, 1)"})
    ejecutar(s);
  auto f = abrir(73);
  ASSERT_TRUE(f->LlenarCodigo());
  QStringList entradas;
  for (int i = 0; i < f->cmbCodigos()->count(); ++i) entradas << f->cmbCodigos()->item(i)->text();
  // The entries run by ambient and then by code. Table "2" exists in one ambient only, so it shows
  // no suffix.
  EXPECT_EQ(entradas, (QStringList{"1 (SALON)", "2", "1 (TERRAZA)"}));
  auto* descripcion = f->findChild<QLineEdit*>(QStringLiteral("txtD6"));
  ASSERT_NE(descripcion, nullptr);
  // Row 0 is visited straight after row 2, and both have code "1", so a load that went by the code
  // alone would show the wrong description.
  const struct {
    int fila;
    const char* descripcion;
  } filas[] = {{2, "BAJO EL TOLDO"}, {0, "JUNTO A LA VENTANA"}, {1, "CENTRO"}};
  for (const auto& c : filas) {
    f->cmbCodigos()->setCurrentRow(c.fila);
    EXPECT_EQ(descripcion->text(), QString::fromUtf8(c.descripcion)) << c.fila;
  }
  // The terrace's table changed on the card changes only that table.
  f->cmbCodigos()->setCurrentRow(2);
  descripcion->setText(QStringLiteral("junto al muro"));
  f->bGuardar_Click();
  EXPECT_EQ(fila(QStringLiteral("SELECT Descripcion FROM Mesas WHERE idAmbiente = 'TERRAZA' AND idMesa = '1'")),
            QStringLiteral("JUNTO AL MURO"));
  // The table with the same code in the other ambient must keep its text, which proves that the
  // update matched on both columns.
  EXPECT_EQ(fila(QStringLiteral("SELECT Descripcion FROM Mesas WHERE idAmbiente = 'SALON' AND idMesa = '1'")),
            QStringLiteral("JUNTO A LA VENTANA"));
  // A new table "1" in the bar.
  f->bNuevo_Click();
  f->cmbCodigo()->setEditText(QStringLiteral("1"));
  auto* ambiente = f->findChild<QComboBox*>(QStringLiteral("cmbC08"));
  ASSERT_NE(ambiente, nullptr);
  ambiente->setCurrentIndex(ambiente->findText(QStringLiteral("BAR")));
  descripcion->setText(QStringLiteral("barra"));
  f->findChild<QLineEdit*>(QStringLiteral("txtD5"))->setText(QStringLiteral("2"));
  f->bGuardar_Click();
  // One table "1" each in SALON, TERRAZA and BAR: the save added a row and overwrote neither of
  // the others.
  EXPECT_EQ(fila(QStringLiteral("SELECT COUNT(*) FROM Mesas WHERE idMesa = '1'")), QStringLiteral("3"));
  // Stops the test when nothing is selected, since currentItem() would then be null in the next
  // check.
  ASSERT_GE(f->cmbCodigos()->currentRow(), 0);
  EXPECT_EQ(f->cmbCodigos()->currentItem()->text(), QStringLiteral("1 (BAR)"));
  EXPECT_EQ(descripcion->text(), QStringLiteral("BARRA"));
  // The three tables inserted at the start plus the new one.
  EXPECT_EQ(f->lblRegistros()->text(), QStringLiteral("Registros: 4"));
}

}  // namespace

// A TEST_P body runs only for the parameters its suite is instantiated with; this line supplies
// the engines for all the tests above.
VELMORA_EN_CADA_MOTOR(FichaTipo2);
