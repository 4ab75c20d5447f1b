// The clinical record's window: its pages and buttons, "&Siguiente" taking
// the focus to the next page's first field, the required lists asked for
// in order, a record saved and shown again as it was (texts cut to their
// boxes, an unknown answer apart from an unanswered one, a birth date not
// given left empty), the chart versions with their pictures, the first
// chart made from the window becoming the initial one, printing that waits
// for the report engine, and the right that opens it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include "../PruebaFichaClinica.h"
#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"
#include "clinica/ui/FichaClinicaQt.h"
#include "clinica/ui/VentanasClinica.h"
#include "clinica/ui/frmClientePacienteHistoria.h"

namespace {

using C = CamposFichaClinica;
using V = frmClientePacienteHistoria;

// Stands in for the security service: it notes each request and answers with concedido, leaving
// the last QString* argument untouched. A request for right 26179 with mostrar true is kept as
// "26179 avisando", so one string shows both the right and whether the user was to be told.
class SeguridadFicha : public ServiciosSeguridad {
 public:
  bool concedido = true;
  QStringList pedidos;
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool mostrar, QString*) override {
    pedidos << QStringLiteral("%1%2").arg(permiso).arg(mostrar ? QStringLiteral(" avisando") : QString());
    return concedido;
  }
};

// Opens the window on the base fixture's station and environment, with the chart editor replaced
// by a callback. Requests for the editor pile up in pedidosOdontograma_, and the callback uses the
// fixture itself, so a window must not outlive its test.
class VentanaFicha : public PruebaFichaClinica {
 protected:
  // The caller owns the window returned. Checks here are EXPECT and not ASSERT because a gtest
  // ASSERT can only be used in a function returning void.
  std::unique_ptr<V> abrir(bool mostrar = false) {
    auto f = std::make_unique<V>(estacion_, entorno_);
    // Notes customer, patient and selected version as "C1/ANA 0", where 0 means no version
    // selected. A test that sets no editor_ gets 0 back, as if no chart had been made.
    f->abrirOdontograma = [this](const QString& c, const QString& p, qint32 codigo, QWidget*) {
      pedidosOdontograma_ << QStringLiteral("%1/%2 %3").arg(c, p).arg(codigo);
      return editor_ ? editor_() : 0;
    };
    EXPECT_TRUE(f->CargarForm(C1(), ANA()));
    if (mostrar) {
      f->show();
      // QApplication::focusWidget() reports a widget only while a window of the application is
      // active, so the tests about focus need this and must open with mostrar true.
      QApplication::setActiveWindow(f.get());
      EXPECT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    }
    return f;
  }
  // The required lists answered: marital status, user type, family answers.
  static void responder(V& f) {
    // Index 0 is "(Seleccionar)" in these lists, so each gets a higher one: 2 is "Casado(a)" here
    // and 3 is "Otro (Especificar)" in the next list.
    f.cmb(0)->setCurrentIndex(2);
    f.cmb(1)->setCurrentIndex(3);
    // The formula stays within 1 to 3 and so never leaves a list unanswered: list 2 gets 3 ("No
    // sabe"), list 3 gets 1 ("Si"), list 4 gets 2 ("No").
    for (int i = 2; i <= 13; ++i) f.cmb(i)->setCurrentIndex(1 + (i % 3));
  }
  // Gives an empty text when nothing was asked, so a missing message fails the comparison instead
  // of reading the last entry of an empty list.
  QString ultimoMensaje() const { return mensajes_.preguntas().empty() ? QString() : mensajes_.ultima().texto; }
  // Needs a picture that is not null, since a null one has no valid pixel. The tests compare one
  // colour channel with a threshold because JPEG does not keep colours exactly.
  static QRgb centro(const QImage& i) { return i.pixel(i.width() / 2, i.height() / 2); }

  QStringList pedidosOdontograma_;
  // What the chart editor would do, returning a version's code; it is called at each request, so
  // one function can make several charts.
  std::function<qint32()> editor_;
};

TEST_P(VentanaFicha, PaginasBotonesYListasAlAbrir) {
  auto f = abrir();
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Ficha ANA"));
  const QStringList paginas{QStringLiteral("Generales"),  QStringLiteral("Historia familiar"),
                            QStringLiteral("Historia personal"), QStringLiteral("Exam. Oral"),
                            QStringLiteral("Otros Exam."), QStringLiteral("Diag. Plan"),
                            QStringLiteral("Odontograma")};
  ASSERT_EQ(f->TabControl1()->count(), paginas.size());
  for (int i = 0; i < paginas.size(); ++i) EXPECT_EQ(f->TabControl1()->tabText(i), paginas[i]);
  // Six buttons for seven pages: button 5, on "Diag. Plan", already leads to the last one.
  for (int i = 0; i < 6; ++i) EXPECT_EQ(f->bSiguiente(i)->text(), QStringLiteral("&Siguiente"));
  EXPECT_EQ(f->bGuardar()->text(), QStringLiteral("&Guardar"));
  EXPECT_EQ(f->bEmitir()->text(), QStringLiteral("&Emitir"));
  EXPECT_EQ(f->bCerrar()->text(), QStringLiteral("&Cerrar"));
  EXPECT_EQ(f->bOdontograma(0)->text(), QStringLiteral("&Abrir odontograma"));
  EXPECT_EQ(f->bOdontograma(1)->text(), QStringLiteral("Establecer como &Inicial"));
  EXPECT_EQ(f->rbOdontoGrama(0)->text(), QStringLiteral("Odontograma &Inicial"));
  EXPECT_EQ(f->rbOdontoGrama(1)->text(), QStringLiteral("Odontograma &Final"));
  EXPECT_TRUE(f->rbOdontoGrama(0)->isChecked());
  f->rbOdontoGrama(1)->setChecked(true);
  // The second button's caption follows the chosen option, which also decides whether the click
  // sets the initial or the final chart.
  EXPECT_EQ(f->bOdontograma(1)->text(), QStringLiteral("Establecer como &Final"));

  struct Lista {
    int indice;
    QStringList entradas;
  };
  const QString elegir = QStringLiteral("(Seleccionar)");
  // List 14 has no "(Seleccionar)" entry, so its index 0 is already an answer, "Femenino". In the
  // others index 0 means unanswered. With lists 2 to 13 added below, indexes 0 to 14 are covered.
  std::vector<Lista> listas = {
      {14, {QStringLiteral("Femenino"), QStringLiteral("Masculino")}},
      {0, {elegir, QStringLiteral("Soltero(a)"), QStringLiteral("Casado(a)"), QStringLiteral("Divorciado(a)"),
           QStringLiteral("Viudo(a)")}},
      {1, {elegir, QStringLiteral("Particular"), QStringLiteral("Subsidiado"), QStringLiteral("Otro (Especificar)")}}};
  for (int i = 2; i <= 13; ++i)
    listas.push_back({i, {elegir, QStringLiteral("Si"), QStringLiteral("No"), QStringLiteral("No sabe")}});
  for (const Lista& l : listas) {
    SCOPED_TRACE(l.indice);
    QStringList hay;
    for (int k = 0; k < f->cmb(l.indice)->count(); ++k) hay << f->cmb(l.indice)->itemText(k);
    EXPECT_EQ(hay, l.entradas);
    EXPECT_EQ(f->cmb(l.indice)->currentIndex(), 0);
  }
  // Each box takes at most its column's width.
  for (int i = 0; i < C::kTextos; ++i) {
    // Box i must match entry i of Textos() in width and, through its "columna" property, in column
    // too. A box moved out of order would otherwise go unnoticed wherever two columns have the
    // same width.
    EXPECT_EQ(f->txtT(i)->maxLength(), C::Textos()[static_cast<size_t>(i)].ancho) << i;
    EXPECT_EQ(f->txtT(i)->property("columna").toString(), QLatin1String(C::Textos()[static_cast<size_t>(i)].columna));
  }
  // The patient has no birth date: none is shown, none made up.
  EXPECT_FALSE(f->chkFechaNacimiento()->isChecked());
  EXPECT_FALSE(f->dtFechaNacimiento()->isEnabled());
  // A QDateEdit holds some date even when nobody gave one, so the text shown is checked and not
  // only the state of the tick.
  EXPECT_EQ(f->dtFechaNacimiento()->text().trimmed(), QString());

  // The caption shows the patient's key as it is.
  V g(estacion_, entorno_);
  ASSERT_TRUE(g.CargarForm(C1(), QStringLiteral("LUZ [*] <b>&amp;")));
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  // Qt takes "[*]" in a window title as the place of the modified mark and removes it from what
  // the native window shows. windowTitle() would still return the text as set, so the native title
  // is read, which needs the window shown first.
  EXPECT_EQ(g.windowHandle()->title(), QStringLiteral("Ficha LUZ [*] <b>&amp;"));
}

TEST_P(VentanaFicha, SiguienteLlevaAlPrimerCampoDeLaPaginaSiguiente) {
  auto f = abrir(true);
  // Entry p is the first field of page p + 1: from page 0 the focus goes to list 2, from page 4 to
  // box 69, from page 5 to the chart options.
  const std::vector<QWidget*> primeros = {f->cmb(2), f->txtT(9), f->txtT(35), f->txtT(50), f->txtT(69),
                                          f->rbOdontoGrama(0)};
  // A text box entered shows its whole text selected.
  f->txtT(35)->setText(QStringLiteral("ROSADOS"));
  for (int p = 0; p < 6; ++p) {
    SCOPED_TRACE(p);
    f->TabControl1()->setCurrentIndex(p);
    f->bSiguiente(p)->click();
    EXPECT_EQ(f->TabControl1()->currentIndex(), p + 1);
    EXPECT_EQ(QApplication::focusWidget(), primeros[static_cast<size_t>(p)]);
    if (p == V::HistoriaPersonal) {
      // The selection may come after the click has returned, so the event loop runs for up to two
      // seconds before this counts as a failure.
      EXPECT_TRUE(QTest::qWaitFor([&] { return f->txtT(35)->hasSelectedText(); }, 2000));
      EXPECT_EQ(f->txtT(35)->selectedText(), QStringLiteral("ROSADOS"));
    }
  }
  // On the chart page the focus goes to the option that is checked, not to the first one; focusing
  // the other could change the user's choice.
  f->rbOdontoGrama(1)->setChecked(true);
  f->bSiguiente(5)->click();
  EXPECT_EQ(QApplication::focusWidget(), f->rbOdontoGrama(1));
  // A page that cannot be shown is passed over.
  f->TabControl1()->setTabEnabled(V::ExamOral, false);
  f->TabControl1()->setCurrentIndex(V::HistoriaPersonal);
  // With page 3 disabled, the button of page 2 must land on page 4 and focus that page's own first
  // field, box 50.
  f->bSiguiente(2)->click();
  EXPECT_EQ(f->TabControl1()->currentIndex(), V::OtrosExam);
  EXPECT_EQ(QApplication::focusWidget(), f->txtT(50));
}

TEST_P(VentanaFicha, LasListasRequeridasSePidenEnOrdenYNadaSeGuarda) {
  auto f = abrir(true);
  // Starts on a page with none of the required lists, so reaching the right page proves that the
  // window itself turned to it.
  f->TabControl1()->setCurrentIndex(V::DiagPlan);
  struct Paso {
    int lista;
    const char* etiqueta;
    int pagina;
  };
  const std::vector<Paso> pasos = {{0, "Estado Civil:", V::Generales},
                                   {1, "Tipo Usuario:", V::Generales},
                                   {2, "Cáncer:", V::HistoriaFamiliar},
                                   {3, "Cardiopatías:", V::HistoriaFamiliar},
                                   {13, "Toma medicamentos:", V::HistoriaFamiliar}};
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.etiqueta);
    // Answers the lists before the one expected, which makes it the first unanswered: the step for
    // list 3 fills 0, 1 and 2. The last step fills 0 to 12 and leaves only 13.
    for (int i = 0; i < p.lista; ++i) f->cmb(i)->setCurrentIndex(1);
    mensajes_.limpiar();
    // Printing asks the same and prints nothing.
    f->bEmitir()->click();
    // Exactly one message: the first missing list stops the check, and neither the later ones nor
    // the report are mentioned.
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(ultimoMensaje(),
              QStringLiteral("Debe seleccionar un valor en el campo \"") + QString::fromUtf8(p.etiqueta) + u'"');
    EXPECT_EQ(mensajes_.ultima().estilo, vb::Exclamation);
    EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Velmora"));
    EXPECT_EQ(f->TabControl1()->currentIndex(), p.pagina);
    EXPECT_EQ(QApplication::focusWidget(), f->cmb(p.lista));
    // The direct save must refuse as well, so the rule does not hang on which button was pressed.
    EXPECT_FALSE(f->GuardarForm());
  }
  EXPECT_EQ(filasFicha(), 0);
  EXPECT_FALSE(f->SeGuardo());
}

TEST_P(VentanaFicha, LoGuardadoSeVuelveAMostrarIgual) {
  auto f = abrir(true);
  responder(*f);
  f->cmb(2)->setCurrentIndex(3);  // "No sabe"
  f->cmb(14)->setCurrentIndex(1);
  // Typed: the box refuses what passes its width; leaving it upper-cases
  // and trims.
  f->txtT(2)->setFocus();
  // Forty characters are typed, ten of text and blanks and thirty nines, and the box keeps thirty.
  // Twenty nines remain, and trimming then gives "CELULAR " and those nines, 28 characters, which
  // is what the table must hold.
  QTest::keyClicks(f->txtT(2), QStringLiteral("  celular ") + QStringLiteral("9").repeated(30));
  EXPECT_EQ(f->txtT(2)->text().size(), 30);
  // Taking the focus away from the phone box is what sets off its trimming and upper-casing.
  f->txtT(0)->setFocus();
  QTest::keyClicks(f->txtT(0), QStringLiteral("  odontologa "));
  // Return has to move the focus on, and with it comes the same clean-up as on leaving the box by
  // other means.
  QTest::keyClick(f->txtT(0), Qt::Key_Return);
  EXPECT_EQ(f->txtT(0)->text(), QStringLiteral("ODONTOLOGA"));
  EXPECT_NE(QApplication::focusWidget(), f->txtT(0));
  // Set by code, without the box ever being left, yet expected back in upper case: the save cannot
  // count on the focus having cleaned the text. The markup characters must come back as plain
  // text.
  f->txtT(69)->setText(QStringLiteral("caries <b>16</b> & 'x'"));
  f->txtT(3)->setText(QStringLiteral("convenio"));
  mensajes_.limpiar();
  f->bGuardar()->click();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(ultimoMensaje(), QStringLiteral("Datos guardados con éxito"));
  EXPECT_EQ(mensajes_.ultima().estilo, vb::Information);
  // Saving does not close the window; SeGuardo() is what tells that a save took place.
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(f->SeGuardo());
  EXPECT_EQ(filas("SELECT Ocupacion, Celular, EstadoCivil FROM ClientesPacientesDatosPersonales"),
            QStringList{QStringLiteral("ODONTOLOGA|CELULAR ") + QStringLiteral("9").repeated(20) +
                        QStringLiteral("|Casado(a)")});
  // "No sabe" is stored as NULL in FamCancer. Loading must still tell it from a list never
  // answered, or the reopened window would show "(Seleccionar)" and ask for it again.
  EXPECT_EQ(filas("SELECT CondicionSeguroPacienteTipoUsuario, CondicionSeguroPacienteTipoUsuarioDescripcion, "
                  "FamCancer FROM ClientesPacientesHistoriaMedica"),
            QStringList{QStringLiteral("Otro (Especificar)|CONVENIO|NULL")});
  // The birth date nobody gave stays empty.
  EXPECT_EQ(nacimiento(), QStringLiteral("NULL"));
  EXPECT_EQ(valor("SELECT Sexo FROM ClientesPacientes WHERE idPaciente = 'ANA'").toInt(), 1);

  // A second window reads everything back from the database, so the comparison covers both saving
  // and loading. The first one stays open to compare with, its texts already as the save left
  // them.
  auto g = abrir();
  for (int i = 0; i < C::kTextos; ++i) EXPECT_EQ(g->txtT(i)->text(), f->txtT(i)->text()) << i;
  for (int i = 0; i < V::kListas; ++i) EXPECT_EQ(g->cmb(i)->currentText(), f->cmb(i)->currentText()) << i;
  EXPECT_EQ(g->cmb(2)->currentText(), QStringLiteral("No sabe"));
  EXPECT_EQ(g->txtT(69)->text(), QStringLiteral("CARIES <B>16</B> & 'X'"));
  EXPECT_FALSE(g->chkFechaNacimiento()->isChecked());

  // A date the user sets is stored, and shown again.
  g->chkFechaNacimiento()->setChecked(true);
  EXPECT_TRUE(g->dtFechaNacimiento()->isEnabled());
  g->dtFechaNacimiento()->setDate(QDate(1975, 3, 9));
  ASSERT_TRUE(g->GuardarForm());
  EXPECT_EQ(nacimiento(), QStringLiteral("1975-03-09"));
  auto h = abrir();
  EXPECT_TRUE(h->chkFechaNacimiento()->isChecked());
  EXPECT_EQ(h->dtFechaNacimiento()->date(), QDate(1975, 3, 9));

  // Ticked by hand and typed whole, as the desk gives it.
  h->chkFechaNacimiento()->setChecked(false);
  ASSERT_TRUE(h->GuardarForm());
  EXPECT_EQ(nacimiento(), QStringLiteral("NULL"));
  auto k = abrir();
  k->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(k.get()));
  // Clicks near the left edge, on the indicator, because a check box wider than its caption
  // ignores clicks on the empty space beside it.
  QTest::mouseClick(k->chkFechaNacimiento(), Qt::LeftButton, {}, QPoint(4, k->chkFechaNacimiento()->height() / 2));
  ASSERT_TRUE(k->dtFechaNacimiento()->isEnabled());
  // Lets any event left by the tick run before the first key, so that none of them moves the
  // cursor or the selection halfway through the date.
  QCoreApplication::processEvents();
  QTest::keyClicks(k->dtFechaNacimiento(), QStringLiteral("15/06/2015"));
  EXPECT_EQ(k->dtFechaNacimiento()->date(), QDate(2015, 6, 15));
  ASSERT_TRUE(k->GuardarForm());
  EXPECT_EQ(nacimiento(), QStringLiteral("2015-06-15"));
}

// A click lands on one part of the stored date; the date typed after it is
// taken whole, whatever part the click chose, and stored as typed.
TEST_P(VentanaFicha, LaFechaTecleadaTrasUnClicSeTomaEntera) {
  struct Caso {
    const char* antes;  // the text before the part clicked
    QDateTimeEdit::Section parte;
  };
  // Each text is the start of "15/06/2015" up to the point clicked: after "1" lies inside the day,
  // after "15/0" inside the month, after "15/06/20" inside the year.
  const Caso casos[] = {{"1", QDateTimeEdit::DaySection},
                        {"15/0", QDateTimeEdit::MonthSection},
                        {"15/06/20", QDateTimeEdit::YearSection}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.antes);
    // Each case saves a record and changes the birth date to 2014-07-20, so both are put back
    // before the next one.
    sql("DELETE FROM ClientesPacientesHistoriaMedica");
    sql("UPDATE ClientesPacientes SET FechaNacimiento = '2015-06-15' WHERE idPaciente = 'ANA'");
    auto f = abrir(true);
    QDateEdit* d = f->dtFechaNacimiento();
    ASSERT_TRUE(d->isEnabled());
    ASSERT_EQ(d->date(), QDate(2015, 6, 15));
    // The click must reach the line edit inside the QDateEdit, since that is the widget which
    // turns a position into a cursor place.
    auto* linea = d->findChild<QLineEdit*>();
    ASSERT_NE(linea, nullptr);
    // The width of the preceding text in the box's own font, plus a few pixels of margin, gives
    // the point to click whatever font is in use.
    const int x = 3 + linea->fontMetrics().horizontalAdvance(QString::fromLatin1(c.antes));
    QTest::mouseClick(linea, Qt::LeftButton, {}, QPoint(x, linea->height() / 2));
    QCoreApplication::processEvents();
    ASSERT_TRUE(d->hasFocus());
    // Had the click chosen another part, the typing below would pass without testing the case
    // meant, so the test stops here.
    ASSERT_EQ(d->currentSection(), c.parte) << "the click landed on another part";
    QTest::keyClicks(d, QStringLiteral("20/07/2014"));
    EXPECT_EQ(d->date(), QDate(2014, 7, 20));
    responder(*f);
    f->txtT(3)->setText(QStringLiteral("convenio"));
    ASSERT_TRUE(f->GuardarForm()) << ultimoMensaje().toStdString();
    EXPECT_EQ(nacimiento(), QStringLiteral("2014-07-20"));
  }
}

TEST_P(VentanaFicha, LasVersionesDelOdontogramaMuestranSuImagen) {
  // The two pictures differ in colour, so the centre pixel tells which version is on show.
  const qint32 v1 = version(jpeg(Qt::red), "DRA. O'HARA", "2026-12-01 10:00:00");
  const qint32 v2 = version(jpeg(Qt::blue), "<b>Dr</b> & Co", "2026-12-15 16:30:00");
  auto f = abrir(true);
  f->TabControl1()->setCurrentIndex(V::Odontograma);
  QListWidget* l = f->liOdontograma();
  ASSERT_EQ(l->count(), 2);
  EXPECT_EQ(l->item(0)->text(), QStringLiteral("Versión 01-dic-26 10:00 por DRA. O'HARA"));
  EXPECT_EQ(l->item(1)->text(), QStringLiteral("Versión 15-dic-26 16:30 por <b>Dr</b> & Co"));
  EXPECT_EQ(l->item(1)->data(Qt::UserRole).toInt(), v2);
  // With no chart saved for the patient, the window selects none by itself, even though versions
  // exist.
  EXPECT_TRUE(l->selectedItems().isEmpty());
  EXPECT_TRUE(f->ImagenOdontograma().isNull());

  // Nothing chosen yet: the set-chart button asks for one first.
  mensajes_.limpiar();
  f->bOdontograma(1)->click();
  EXPECT_EQ(ultimoMensaje(), QStringLiteral("Favor seleccione primero un odontograma de la lista"));
  EXPECT_EQ(f->OdontogramaInicial(), 0);

  // The first entry shows its picture like every other.
  l->setCurrentRow(0);
  ASSERT_FALSE(f->ImagenOdontograma().isNull());
  EXPECT_GT(qRed(centro(f->ImagenOdontograma())), 200);
  EXPECT_FALSE(f->pbOdontograma()->pixmap().isNull());
  // The click gives the selected version to the option checked at that moment, here the initial
  // one.
  f->bOdontograma(1)->click();
  EXPECT_EQ(ultimoMensaje(), QStringLiteral("Odontograma seleccionado con éxito"));
  EXPECT_EQ(f->OdontogramaInicial(), v1);

  // The final option shows the final chart: none yet.
  f->rbOdontoGrama(1)->setChecked(true);
  EXPECT_TRUE(f->ImagenOdontograma().isNull());
  EXPECT_TRUE(f->pbOdontograma()->pixmap().isNull());
  l->setCurrentRow(1);
  EXPECT_GT(qBlue(centro(f->ImagenOdontograma())), 200);
  f->bOdontograma(1)->click();
  EXPECT_EQ(f->OdontogramaFinal(), v2);
  // Going back to an option selects its own chart again: v1 was set as initial, so row 0 and the
  // red picture return.
  f->rbOdontoGrama(0)->setChecked(true);
  EXPECT_EQ(l->currentRow(), 0);
  EXPECT_GT(qRed(centro(f->ImagenOdontograma())), 200);

  // Chosen charts are written by the save only.
  EXPECT_EQ(filasFicha(), 0);
  responder(*f);
  ASSERT_TRUE(f->GuardarForm());
  EXPECT_EQ(filas("SELECT OdontogramaInicial, OdontogramaFinal FROM ClientesPacientesHistoriaOdontologica"),
            QStringList{QStringLiteral("%1|%2").arg(v1).arg(v2)});
  auto g = abrir();
  EXPECT_EQ(g->liOdontograma()->currentRow(), 0);
  g->rbOdontoGrama(1)->setChecked(true);
  EXPECT_EQ(g->liOdontograma()->currentRow(), 1);
  EXPECT_GT(qBlue(centro(g->ImagenOdontograma())), 200);

  // A version whose bytes are no picture shows none.
  sql(QStringLiteral("UPDATE tlvOdontograma SET Imagen = X'0102030405' WHERE idOdontograma = %1").arg(v2));
  // Row 1 is already current, and selecting it again would signal no change. Passing through row 0
  // makes the window read the altered picture.
  g->liOdontograma()->setCurrentRow(0);
  g->liOdontograma()->setCurrentRow(1);
  EXPECT_TRUE(g->ImagenOdontograma().isNull());
  EXPECT_TRUE(g->pbOdontograma()->pixmap().isNull());
}

TEST_P(VentanaFicha, ElPrimerOdontogramaHechoDesdeLaFichaEsElInicial) {
  // Acts as the editor: each call stores one more chart and returns its code.
  editor_ = [this] { return version(jpeg(Qt::green)); };
  auto f = abrir();
  ASSERT_EQ(f->liOdontograma()->count(), 0);
  mensajes_.limpiar();
  // The request carries code 0 because the list is empty. Afterwards the window must reload the
  // list, select the new version and take it as the initial chart.
  f->bOdontograma(0)->click();
  EXPECT_EQ(pedidosOdontograma_, QStringList{QStringLiteral("C1/ANA 0")});
  ASSERT_EQ(f->liOdontograma()->count(), 1);
  const qint32 v = f->liOdontograma()->item(0)->data(Qt::UserRole).toInt();
  EXPECT_EQ(f->OdontogramaInicial(), v);
  EXPECT_EQ(f->liOdontograma()->currentRow(), 0);
  EXPECT_GT(qGreen(centro(f->ImagenOdontograma())), 150);
  EXPECT_EQ(ultimoMensaje(), QStringLiteral("Odontograma establecido como inicial. Haga clic en \"Guardar\" para "
                                            "guardar los cambios"));
  EXPECT_EQ(mensajes_.ultima().estilo, vb::Information);
  // The new initial chart is held by the window only, which is why the message tells the user to
  // save.
  EXPECT_EQ(filasFicha(), 0);
  // A second chart is not taken as the initial one; the editor opens the
  // version selected.
  mensajes_.limpiar();
  f->bOdontograma(0)->click();
  // The first chart is still selected, so its code goes to the editor and not 0.
  EXPECT_EQ(pedidosOdontograma_.last(), QStringLiteral("C1/ANA %1").arg(v));
  EXPECT_EQ(f->liOdontograma()->count(), 2);
  EXPECT_EQ(f->OdontogramaInicial(), v);
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_P(VentanaFicha, EmitirGuardaYEsperaAlMotorDeReportes) {
  auto f = abrir();
  responder(*f);
  mensajes_.limpiar();
  f->bEmitir()->click();
  // The save comes before the report is tried, so the record stays even though nothing can be
  // printed.
  EXPECT_EQ(filasFicha(), 3);
  // The one message is about the report; the notice of a successful save is not shown when
  // printing.
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(ultimoMensaje().contains(QStringLiteral("Historia clínica"))) << ultimoMensaje().toStdString();
  EXPECT_TRUE(ultimoMensaje().contains(QStringLiteral("no está disponible"))) << ultimoMensaje().toStdString();
}

TEST_P(VentanaFicha, UnaFallaAlGuardarSeDiceYNoDejaNada) {
  auto f = abrir();
  responder(*f);
  f->txtT(0)->setText(QStringLiteral("nuevo"));
  // The condition "1 = 1" makes every insert into this table fail. No row may remain in the
  // record's other tables either, so the save has to be undone as a whole.
  hacerFallar("ClientesPacientesHistoriaOdontologica", "INSERT", "1 = 1");
  mensajes_.limpiar();
  f->bGuardar()->click();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(ultimoMensaje().startsWith(QStringLiteral("No se pudo guardar la ficha clínica; no se guardó ningún dato.")))
      << ultimoMensaje().toStdString();
  EXPECT_EQ(filasFicha(), 0);
  EXPECT_FALSE(f->SeGuardo());
}

TEST_P(VentanaFicha, AbrirLaFichaPideSuDerecho) {
  SeguridadFicha seguridad;
  PrestarServicio<ServiciosSeguridad>(&seguridad);
  FichaClinicaQt::EstablecerEntorno(entorno_);
  int mostradas = 0;
  // Runs with the window in place of showing it to a user. It holds references to locals of this
  // test, so it is cleared at the end.
  FichaClinicaQt::Mostrar() = [&](V& f) {
    ++mostradas;
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Ficha ANA"));
    responder(f);
    f.bGuardar()->click();
  };
  seguridad.concedido = false;
  // Refused, the call returns false before any window is shown, and the single request must have
  // asked for the user to be told.
  EXPECT_FALSE(VentanasClinica::AbrirFichaClinica(C1(), ANA(), nullptr));
  EXPECT_EQ(mostradas, 0);
  EXPECT_EQ(seguridad.pedidos, QStringList{QStringLiteral("26179 avisando")});
  seguridad.concedido = true;
  EXPECT_TRUE(VentanasClinica::AbrirFichaClinica(C1(), ANA(), nullptr));
  EXPECT_EQ(mostradas, 1);
  EXPECT_EQ(filasFicha(), 3);
  FichaClinicaQt::Mostrar() = nullptr;
  FichaClinicaQt::EstablecerEntorno(nullptr);
  // The service lent is a local object, so it is withdrawn before it is destroyed. The checks of
  // this test are all EXPECT, so a failed one still reaches this clean-up.
  RegistroServicios::Retirar<ServiciosSeguridad>();
}

// The bodies of a TEST_P suite run only once the suite is instantiated with its parameters.
VELMORA_EN_CADA_MOTOR(VentanaFicha);

}  // namespace
