// The economic-event picker on each engine: one type with one concept is a
// single Accept; the most used concept comes first; a typed concept is
// asked for and added, or is the listed one of the same text; nothing
// chosen is warned; a picker that may not be cancelled stays up; the
// purchase window's seam opens it and gives back the pair.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include "AyudaModal.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "asientos/CatalogoHechoEconomico.h"
#include "asientos/clsClasificacionContable.h"
#include "asientos/ui/ClasificacionContableAplicacion.h"
#include "asientos/ui/frmClasificacion.h"
#include "mensajes/ServicioMensajes.h"

namespace {

// Drives the real window with clicks and keys, then checks both the pair it gives back and the use
// count it leaves in the database.
class Selector : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // The base may have skipped the test or failed, and a return from its SetUp() does not end
    // this one. The inserts below need a working database.
    if (IsSkipped() || HasFatalFailure()) return;
    sql(
        QStringLiteral("INSERT INTO TipoHechoEconomico (idTipo, Descripcion, "
                       "PermiteAdicionesUsuario, MRU) VALUES "
                       "('TP', 'PRUEBA', 1, 0)"));
    // The one argument fills both marks: A gives 'A' and 'CONCEPTO A'.
    for (const char* s : {"A", "B", "C"})
      sql(QStringLiteral("INSERT INTO SubTipoHechoEconomico (idTipo, "
                         "idSubTipo, Descripcion, MRU) VALUES ('TP', '%1', "
                         "'CONCEPTO %1', 0)")
              .arg(QLatin1String(s)));
  }
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // Gives -1 when the row does not exist, so a missing concept is not confused with one never
  // used, which has 0.
  int mru(const char* tipo, const QString& sub) {
    QSqlQuery q(db());
    q.exec(QStringLiteral("SELECT MRU FROM SubTipoHechoEconomico WHERE idTipo "
                          "= '%1' AND idSubTipo = '%2'")
               .arg(QLatin1String(tipo), sub));
    return q.next() ? q.value(0).toInt() : -1;
  }
  QStringList textos(QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
  }
  // Answers the messages from a script and records them. Without an answer set beforehand, a test
  // could not get past a question that waits for the user.
  MensajesGuionados guion_;
};

TEST_P(Selector, UnTipoConUnConceptoSeEligeConUnSoloAceptar) {
  CatalogoHechoEconomico c(db_);
  frmClasificacion f(c);
  f.AgregarInfoTipo(QStringLiteral("ARIF"));
  f.AgregarInfoTipo(QStringLiteral("NOESTA"));
  f.PrepararForm();
  f.show();
  EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Clasificación del Hecho Económico"));
  // Two types were offered but NOESTA is not in the catalogue, so it gets no row and ARIF is left
  // as the only choice.
  EXPECT_EQ(f.listaTipos()->count(), 1);
  EXPECT_EQ(f.listaTipos()->currentRow(), 0);
  // With a single type holding a single concept, both come selected, which is what makes one click
  // enough.
  EXPECT_EQ(f.listaSubTipos()->currentRow(), 0);
  // ARIF takes no new concepts.
  EXPECT_FALSE(f.cajaNuevo()->isEnabled());
  QTest::mouseClick(f.botonAceptar(), Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.tipo(), QStringLiteral("ARIF"));
  EXPECT_EQ(f.SubTipo(), QStringLiteral("IF"));
  // Accepting also counts the use, which later moves the concept up in the picking order.
  EXPECT_EQ(mru("ARIF", QStringLiteral("IF")), 1);
  EXPECT_TRUE(guion_.preguntas().empty());
}

// The shipped types are capitals with accents: each row, the selected one
// too, holds its letters whole, the accent over a capital included, with
// the text the catalogue stores.
TEST_P(Selector, LasTildesDeLasMayusculasCabenEnSuRenglon) {
  CatalogoHechoEconomico c(db_);
  frmClasificacion f(c);
  for (const char* t : {"CAF", "GSI", "CM"}) f.AgregarInfoTipo(QString::fromLatin1(t));
  f.PrepararForm(QStringLiteral("CAF"), QString());
  f.show();
  // The rows get their final geometry when the window is laid out and shown, so heights are
  // measured only after that.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  QListWidget* tipos = f.listaTipos();
  ASSERT_EQ(tipos->count(), 3);
  EXPECT_EQ(tipos->currentRow(), 0);
  EXPECT_EQ(tipos->item(0)->text(), QString::fromUtf8("COMPRAS CON CRÉDITO FISCAL"));
  EXPECT_EQ(tipos->item(1)->text(), QString::fromUtf8("GASTOS SIN CRÉDITO FISCAL"));
  const QFontMetrics fm(tipos->font());
  // The letters' own height, accent to descender, and some air around it.
  const int letras = fm.boundingRect(QString::fromUtf8("ÉÍÓÚÑg")).height();
  for (QListWidget* l : {tipos, f.listaSubTipos()})
    for (int i = 0; i < l->count(); ++i) {
      SCOPED_TRACE(l->item(i)->text().toStdString());
      // Takes the larger of the two heights and adds 4 pixels. With letters of 15 and a font
      // height of 17, a row must have at least 21.
      EXPECT_GE(l->visualItemRect(l->item(i)).height(), std::max(letras, fm.height()) + 4);
    }
}

TEST_P(Selector, ElMasUsadoPrimeroYUnConceptoNuevoSePreguntaYSeAgrega) {
  sql(
      QStringLiteral("UPDATE SubTipoHechoEconomico SET MRU = 5 WHERE idTipo = "
                     "'TP' AND idSubTipo = 'A'"));
  CatalogoHechoEconomico c(db_);
  {
    frmClasificacion f(c);
    f.AgregarInfoTipo(QStringLiteral("TP"));
    f.AgregarInfoTipo(QStringLiteral("G"));
    f.PrepararForm();
    f.show();
    // With two types to choose from, nothing is preselected, so the Accept below really has no
    // choice to take.
    EXPECT_EQ(f.listaTipos()->currentRow(), -1);
    // Nothing chosen: the warning, and the window stays.
    QTest::mouseClick(f.botonAceptar(), Qt::LeftButton);
    ASSERT_EQ(guion_.preguntas().size(), 1u);
    EXPECT_EQ(guion_.ultima().texto, frmClasificacion::TextoFaltaSeleccion());
    EXPECT_TRUE(f.isVisible());
    f.listaTipos()->setCurrentRow(0);
    // A leads with 5 uses. C and B both have 0 and follow by description from Z to A.
    EXPECT_EQ(textos(f.listaSubTipos()),
              (QStringList{QStringLiteral("CONCEPTO A"), QStringLiteral("CONCEPTO C"), QStringLiteral("CONCEPTO B")}));
    EXPECT_TRUE(f.cajaNuevo()->isEnabled());
    // The text of a listed concept in another case is that concept.
    f.cajaNuevo()->setEditText(QStringLiteral(" concepto b "));
    QTest::mouseClick(f.botonAceptar(), Qt::LeftButton);
    // Still the one message from before: a text that matches a listed concept is taken without
    // asking whether to add it.
    EXPECT_EQ(guion_.preguntas().size(), 1u);
    EXPECT_EQ(f.SubTipo(), QStringLiteral("B"));
    EXPECT_EQ(mru("TP", QStringLiteral("B")), 1);
  }
  {
    frmClasificacion f(c);
    f.AgregarInfoTipo(QStringLiteral("TP"));
    f.PrepararForm();
    f.show();
    // Picking a concept empties the new one; typing a new one and saying No
    // keeps the window.
    f.cajaNuevo()->setEditText(QStringLiteral("Fletes"));
    // Clears the messages of the first window, so that the counts below start from zero.
    guion_.limpiar();
    // The answer has to be set before the click, because the question is asked while the click is
    // being handled.
    guion_.responder(vb::No);
    QTest::mouseClick(f.botonAceptar(), Qt::LeftButton);
    ASSERT_EQ(guion_.preguntas().size(), 1u);
    EXPECT_EQ(guion_.ultima().texto, frmClasificacion::TextoConfirmarNuevo() + QStringLiteral("Fletes"));
    EXPECT_TRUE(f.isVisible());
    guion_.responder(vb::Yes);
    // The text is not typed again: after the No, the window kept "Fletes", and the same Accept now
    // adds it.
    QTest::mouseClick(f.botonAceptar(), Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.tipo(), QStringLiteral("TP"));
    // The underscore marks an id drawn for a new concept; the listed ones here are single letters.
    EXPECT_TRUE(f.SubTipo().startsWith(u'_')) << f.SubTipo().toStdString();
    // Adding and accepting are one step for the user, and the new concept leaves with its first
    // use counted.
    EXPECT_EQ(mru("TP", f.SubTipo()), 1);
  }
}

TEST_P(Selector, UnConceptoQueNoSePuedeGuardarDejaLaVentanaAbierta) {
  CatalogoHechoEconomico c(db_);
  frmClasificacion f(c);
  f.AgregarInfoTipo(QStringLiteral("TP"));
  f.PrepararForm();
  f.show();
  // The table goes only after the window has filled its lists, so the failure happens when the
  // concept is saved and not on opening.
  sql(QStringLiteral("DROP TABLE SubTipoHechoEconomico"));
  f.cajaNuevo()->setEditText(QStringLiteral("Fletes"));
  guion_.responder(vb::Yes);
  QTest::mouseClick(f.botonAceptar(), Qt::LeftButton);
  // Two messages in order: the question whether to add the concept, then the failure.
  ASSERT_EQ(guion_.preguntas().size(), 2u);
  EXPECT_TRUE(guion_.ultima().texto.startsWith(QStringLiteral("No se pudo agregar el concepto")));
  EXPECT_TRUE(f.isVisible());
  // The result is set only by a completed Accept. After the failure the window gives back no type.
  EXPECT_TRUE(f.tipo().isEmpty());
}

TEST_P(Selector, EnterPasaAlSiguienteYDobleClicAcepta) {
  CatalogoHechoEconomico c(db_);
  frmClasificacion f(c);
  f.AgregarInfoTipo(QStringLiteral("TP"));
  f.PrepararForm();
  f.show();
  // A widget reports focus only while its window is the active one, and the focus check below
  // depends on that.
  QApplication::setActiveWindow(&f);
  f.listaTipos()->setFocus();
  // Enter in the list moves the focus on and must not accept, or the window would be gone at the
  // next line.
  QTest::keyClick(f.listaTipos(), Qt::Key_Return);
  EXPECT_TRUE(f.isVisible());
  EXPECT_FALSE(f.listaTipos()->hasFocus());
  // No concept of TP has been used, so the rows are C, B, A and the third one is A.
  QListWidgetItem* b = f.listaSubTipos()->item(2);
  ASSERT_EQ(b->text(), QStringLiteral("CONCEPTO A"));
  const QRect r = f.listaSubTipos()->visualItemRect(b);
  // The list receives its mouse events in the viewport, and visualItemRect() gives coordinates of
  // that viewport, so the clicks are sent there.
  QTest::mouseClick(f.listaSubTipos()->viewport(), Qt::LeftButton, {}, r.center());
  QTest::mouseDClick(f.listaSubTipos()->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.SubTipo(), QStringLiteral("A"));
}

// TP itself allows additions, so the disabled box can only come from the setting of the
// installation.
TEST_P(Selector, SinAdicionesEnLaInstalacionLaCajaNuevaNoSeHabilita) {
  CatalogoHechoEconomico c(db_);
  frmClasificacion f(c);
  f.PermitirAdiciones(false);
  f.AgregarInfoTipo(QStringLiteral("TP"));
  f.PrepararForm();
  EXPECT_FALSE(f.cajaNuevo()->isEnabled());
}

TEST_P(Selector, ElQueNoSePuedeCancelarNoSeCierraSinElegir) {
  CatalogoHechoEconomico c(db_);
  clsClasificacionContable campo(db_);
  campo.EstablecerTipoSubTipo(QStringLiteral("TP"), QStringLiteral("C"));
  campo.FormularioNoCancelar = true;
  // Set inside the lambda. If the window never opened, none of the checks in there would run, and
  // this flag shows it.
  bool probado = false;
  // Registered before MostrarVentana(), which does not return until the window closes. The lambda
  // runs on the open window and has to close it.
  auto al = alAbrir<frmClasificacion>([&](frmClasificacion* f) {
    EXPECT_FALSE(f->botonCancelar()->isEnabled());
    // The current pair is preselected.
    EXPECT_EQ(f->listaSubTipos()->currentItem()->text(), QStringLiteral("CONCEPTO C"));
    // Escape and close() are ways out other than the Cancel button, and each must be refused as
    // well.
    QTest::keyClick(f, Qt::Key_Escape);
    EXPECT_TRUE(f->isVisible());
    f->close();
    EXPECT_TRUE(f->isVisible());
    probado = true;
    // Row 0 is CONCEPTO C while all three are unused, which is why the field holds C after the
    // Accept.
    f->listaSubTipos()->setCurrentRow(0);
    QTest::mouseClick(f->botonAceptar(), Qt::LeftButton);
  });
  EXPECT_TRUE(frmClasificacion::MostrarVentana(campo, c, {QStringLiteral("TP")}, nullptr));
  EXPECT_TRUE(probado);
  EXPECT_EQ(campo.CampoSubTipo(), QStringLiteral("C"));

  // Cancelled: the field keeps what it had.
  campo.FormularioNoCancelar = false;
  auto cancelar = alAbrir<frmClasificacion>([&](frmClasificacion* f) {
    // C now has one use and stays first, so row 1 is another concept, B. Finding C in the field
    // afterwards shows that the cancelled choice was dropped.
    f->listaSubTipos()->setCurrentRow(1);
    QTest::mouseClick(f->botonCancelar(), Qt::LeftButton);
  });
  EXPECT_FALSE(frmClasificacion::MostrarVentana(campo, c, {QStringLiteral("TP")}, nullptr));
  EXPECT_EQ(campo.CampoSubTipo(), QStringLiteral("C"));
}

TEST_P(Selector, LaCompraLoAbrePorSuCostura) {
  // The connection is passed as a function, so the object asks for it instead of holding one from
  // the start.
  ClasificacionContableAplicacion a([this] { return &db_; });
  EXPECT_TRUE(a.TieneSelector());
  auto al = alAbrir<frmClasificacion>([&](frmClasificacion* f) {
    EXPECT_EQ(f->listaTipos()->count(), 2);
    // The types keep the order they were passed in, so row 1 is CAF. Its only concept is not
    // clicked: it comes selected with the type.
    f->listaTipos()->setCurrentRow(1);
    QTest::mouseClick(f->botonAceptar(), Qt::LeftButton);
  });
  const auto r = a.Elegir(nullptr, {QStringLiteral("G"), QStringLiteral("CAF")}, true, {}, {});
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->first, QStringLiteral("CAF"));
  EXPECT_EQ(r->second, QStringLiteral("DEF"));
  // The type the purchase proposes comes chosen, with its one concept: a
  // single Accept takes it.
  auto propuesto = alAbrir<frmClasificacion>([&](frmClasificacion* f) {
    // CAF was proposed, so row 1 is already current and the lambda only accepts. In the call
    // before, without a proposal, it had to pick the row.
    EXPECT_EQ(f->listaTipos()->currentRow(), 1);
    QTest::mouseClick(f->botonAceptar(), Qt::LeftButton);
  });
  const auto p = a.Elegir(nullptr, {QStringLiteral("G"), QStringLiteral("CAF")}, true, QStringLiteral("CAF"), {});
  ASSERT_TRUE(p.has_value());
  EXPECT_EQ(*p, std::make_pair(QStringLiteral("CAF"), QStringLiteral("DEF")));
  // No type of the catalogue: nothing, and a quiet one says nothing.
  EXPECT_FALSE(a.Elegir(nullptr, {QStringLiteral("ZZ")}, true, {}, {}).has_value());
  EXPECT_TRUE(guion_.preguntas().empty());
  EXPECT_FALSE(a.Elegir(nullptr, {QStringLiteral("ZZ")}, false, {}, {}).has_value());
  // The third argument makes the difference: with true the unknown type ends in silence, with
  // false the user gets one message. Both calls return no pair.
  EXPECT_EQ(guion_.preguntas().size(), 1u);
}

VELMORA_EN_CADA_MOTOR(Selector);

}  // namespace
