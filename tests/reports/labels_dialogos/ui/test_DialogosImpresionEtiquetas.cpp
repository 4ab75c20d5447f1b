// The two print dialogs as their openers show them: the price lists, the
// formats and options they start from, the number box, the discount box,
// the native definition list of the engine's nature, and what comes back to
// the caller and the engine after accept and after cancel; the options are
// written only on accept.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>

#include "AyudaModal.h"
#include "PruebaDialogosEtiquetas.h"
#include "labels/ui/DialogosImpresionEtiquetas.h"
#include "labels/ui/frmDlgEtiquetas_01.h"
#include "labels/ui/frmDlgEtiquetas_02.h"
#include "ui/CamposFormulario.h"

namespace {

// Dereferences the parse result unchecked, so the text must be a valid amount in invariant form,
// with a point: "0.125", where the discount box shows "12,50".
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// Fills four fields and leaves the others at their defaults. The description is derived from the
// name, which is why the expected rows below read "ZEBRA|Etiqueta ZEBRA".
typeModoImpresionEtiquetasN definicion(const char* nombre, bool activo) {
  typeModoImpresionEtiquetasN d;
  d.Nombre = QString::fromUtf8(nombre);
  d.Descripcion = QStringLiteral("Etiqueta ") + d.Nombre;
  d.Lenguaje = QStringLiteral("ZPL");
  d.Activo = activo;
  return d;
}

// Adds to the label fixture a count of the form beeps, a way to store native definitions, and two
// readers that turn the definition list into plain strings for comparison.
class DialogosImpresion : public PruebaDialogosEtiquetas {
 protected:
  // A skip or fatal failure inside the base SetUp returns from that function alone, so it is
  // tested again here before going on.
  void SetUp() override {
    PruebaDialogosEtiquetas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // The hook is set through a static call and captures this fixture, so it must not outlive it;
    // TearDown replaces it.
    CamposFormulario::establecerPitido([this] { ++pitidos; });
  }
  void TearDown() override {
    // Dropped before the base tears down, so that no later beep reaches a fixture that is gone.
    CamposFormulario::establecerPitido({});
    PruebaDialogosEtiquetas::TearDown();
  }
  // The native definitions of a nature, stored as the configuration
  // window stores them (entry 0 empty).
  void definiciones(clsEtiquetas::eNaturalezaEtiqueta naturaleza, QList<typeModoImpresionEtiquetasN> lista) {
    // The permission is granted around the save and withdrawn afterwards, so the dialogs under
    // test open without it.
    app->Conceder(25025);
    // The empty entry shifts the definitions to start at 1: ZEBRA, VIEJA, ROLLO are stored as 1,
    // 2, 3, and these are the numbers the native dialog hands back as the format. The list is
    // taken by value, so the caller's copy keeps its own positions.
    lista.prepend(typeModoImpresionEtiquetasN());
    ASSERT_TRUE(etiquetas->GuardarConfiguracionEtiquetasN(lista, naturaleza));
    app->Conceder(25025, false);
  }
  // One string per top-level row in display order, name and description joined by a bar, so that a
  // whole list is compared at once.
  static QStringList filas(const QTreeWidget* lv) {
    QStringList r;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
      r << lv->topLevelItem(i)->text(0) + QLatin1Char('|') + lv->topLevelItem(i)->text(1);
    return r;
  }
  // Name of the first selected row, or an empty string when nothing is selected.
  static QString seleccionada(const QTreeWidget* lv) {
    const auto s = lv->selectedItems();
    return s.isEmpty() ? QString() : s.first()->text(0);
  }

  // Beeps counted since the last reset; a test that checks them sets it to 0 before each case.
  int pitidos = 0;
};

// The in-out arguments of both openers. The starting values are chosen to stand out: format 9 is
// outside the four formats of the graphic dialog and "previo" is no price list, so an argument
// left untouched can be told from one written back.
struct Entrada {
  qint32 Copias = 7;
  QString Precio = QStringLiteral("previo");
  qint32 Pred = 1;
  qint32 Formato = 9;
  bool Tallas = false;
};

// The graphic dialog: what it starts from and what comes back.
TEST_P(DialogosImpresion, TheGraphicDialogHandsBackTheChoices) {
  // Each row runs in this order: the three options are stored, the dialog opens and its state is
  // recorded, the user's action runs, and one button is clicked. The remaining columns are what
  // the caller must then hold.
  const struct Caso {
    const char* nombre;
    qint64 formatoGuardado, mostrarPatrones, masCorto;
    Entrada entrada;
    // Runs after the opening state has been recorded and before the button; an empty function
    // means the user changes nothing.
    std::function<void(frmDlgEtiquetas_01*)> usuario;
    bool aceptar;
    // Seen when it opened.
    const char* numeroVisto;
    // Expected of the number box and of its label alike. It is false for Pred 0, where the box is
    // also empty and the caller's own 7 copies come back.
    bool numeroHabilitado;
    int formatoVisto;
    // The sizes box starts from the caller's flag and not from the stored MOSTRARPATRONES: the
    // rows that store 1 and pass false expect it unticked. The shortest-code box does start from
    // its stored option.
    bool tallasVisto, masCortoVisto;
    // Handed back.
    bool resultado;
    qint32 copias;
    const char* precio;
    // The caller's format 9 is not a starting point either: on accept it is replaced by the
    // combo's index, and on cancel it comes back as 9.
    qint32 formato;
    bool tallas;
  } casos[] = {
      {"proposed number kept", 0, 0, 0, {}, {}, true, "1", true, 0, false, false, true, 1, "DEF", 0, false},
      {"Pred 3 and 5 typed", 1, 0, 1, {7, "x", 3, 9, false},
       [](frmDlgEtiquetas_01* d) {
         // Replaces the proposed 3, so 5 copies come back; choosing MAY replaces the preselected
         // DEF in the same way.
         d->txtNumero->setText(QStringLiteral("5"));
         d->cmbPrecio->setCurrentIndex(d->cmbPrecio->findText(QStringLiteral("MAY")));
       },
       true, "3", true, 1, false, true, true, 5, "MAY", 1, false},
      {"Pred 0: the caller's number", 2, 1, 0, {7, "x", 0, 9, false}, {}, true, "", false, 2, false, false, true, 7,
       "DEF", 2, false},
      {"stored format 3", 3, 0, 0, {}, {}, true, "1", true, 3, false, false, true, 1, "DEF", 3, false},
      {"stored format 7 is the generic one", 7, 0, 0, {}, {}, true, "1", true, 0, false, false, true, 1, "DEF", 0,
       false},
      {"sizes asked by the caller", 0, 0, 0, {7, "x", 1, 9, true},
       [](frmDlgEtiquetas_01* d) { d->chkMostrarPatrones->click(); }, true, "1", true, 0, true, false, true, 1, "DEF",
       0, false},
      {"format chosen", 0, 1, 0, {},
       [](frmDlgEtiquetas_01* d) {
         // Both controls are moved away from what was recorded at opening: format 0 becomes 2 and
         // the unticked sizes box becomes ticked.
         d->cmbFormato->setCurrentIndex(2);
         d->chkMostrarPatrones->click();
       },
       true, "1", true, 0, false, false, true, 1, "DEF", 2, true},
      {"cancel", 1, 0, 0, {7, "x", 3, 9, true}, [](frmDlgEtiquetas_01* d) { d->txtNumero->setText("8"); }, false, "3",
       true, 1, true, false, false, 0, "", 9, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Stored again for every case, because an accepted dialog in the previous one has overwritten
    // all three options.
    opciones->poner("PREDETERMINARFORMATO", c.formatoGuardado);
    opciones->poner("MOSTRARPATRONES", c.mostrarPatrones);
    opciones->poner("BUSCARMASCORTO", c.masCorto);
    QString numero;
    bool habilitado = false, etiquetaHabilitada = false, tallas = false, masCorto = false;
    // A combo's index is never below -1, so -2 would show that the dialog was not reached.
    int formato = -2;
    QStringList listas;
    // Must be set up before the opener is called: the opener returns after the dialog closes, and
    // it is this function that clicks the closing button.
    auto guia = alAbrir<frmDlgEtiquetas_01>([&](frmDlgEtiquetas_01* d) {
      numero = d->txtNumero->text();
      habilitado = d->txtNumero->isEnabled();
      etiquetaHabilitada = d->lblNumero->isEnabled();
      formato = d->cmbFormato->currentIndex();
      tallas = d->chkMostrarPatrones->isChecked();
      masCorto = d->chkPredeterminar->isChecked();
      for (int i = 0; i < d->cmbPrecio->count(); ++i) listas << d->cmbPrecio->itemText(i);
      if (c.usuario) c.usuario(d);
      (c.aceptar ? d->bAceptar : d->bCancelar)->click();
    });
    // Works on a copy, so the case keeps the original values for the check of Pred further down.
    Entrada e = c.entrada;
    const bool r =
        DialogosImpresionEtiquetas::VentanaImprimirModoGrafico(*etiquetas, e.Copias, e.Precio, e.Pred, e.Formato, e.Tallas);
    // Every list, the default one chosen even when it is not the first.
    ASSERT_EQ(listas.size(), 3);
    // Guards the premise of the case: if DEF were the first list, finding it chosen would not
    // prove that it is preferred.
    EXPECT_NE(listas.front(), QStringLiteral("DEF"));
    // Sorted because, beyond the first place, the order of the lists is not what is being checked.
    listas.sort();
    EXPECT_EQ(listas, (QStringList{"AAA", "DEF", "MAY"}));
    EXPECT_EQ(numero, QString::fromLatin1(c.numeroVisto));
    EXPECT_EQ(habilitado, c.numeroHabilitado);
    EXPECT_EQ(etiquetaHabilitada, c.numeroHabilitado);
    EXPECT_EQ(formato, c.formatoVisto);
    EXPECT_EQ(tallas, c.tallasVisto);
    EXPECT_EQ(masCorto, c.masCortoVisto);
    EXPECT_EQ(r, c.resultado);
    // Cancel still writes to the caller: copies become 0 and the price list empty, while the
    // format and the sizes flag keep the values passed in.
    EXPECT_EQ(e.Copias, c.copias);
    EXPECT_EQ(e.Precio, QString::fromLatin1(c.precio));
    EXPECT_EQ(e.Formato, c.formato);
    EXPECT_EQ(e.Tallas, c.tallas);
    // Pred is passed by reference too, yet it must come back unchanged in every case, accepted or
    // cancelled.
    EXPECT_EQ(e.Pred, c.entrada.Pred);
    // Accept writes the three options as left; cancel writes none.
    if (c.aceptar) {
      EXPECT_EQ(opciones->numero("PREDETERMINARFORMATO"), c.formato);
      // The option follows the box, not its old value: with 1 stored and the box left unticked,
      // accept writes 0.
      EXPECT_EQ(opciones->numero("MOSTRARPATRONES"), c.tallas ? 1 : 0);
      // The value seen at opening serves as the expected one because no case clicks this box.
      EXPECT_EQ(opciones->numero("BUSCARMASCORTO"), c.masCortoVisto ? 1 : 0);
    } else {
      EXPECT_EQ(opciones->numero("PREDETERMINARFORMATO"), c.formatoGuardado);
      EXPECT_EQ(opciones->numero("MOSTRARPATRONES"), c.mostrarPatrones);
      EXPECT_EQ(opciones->numero("BUSCARMASCORTO"), c.masCorto);
    }
  }
  EXPECT_TRUE(mensajes->preguntas().empty());
}

// The number box of both dialogs: digits only, below 1 becomes 1 with a
// beep, and an empty box accepted counts as 1 (the opener never meets a
// text that is no number).
TEST_P(DialogosImpresion, TheNumberBoxKeepsAWholeNumberOfAtLeastOne) {
  // What is typed, what remains after Return, and the beeps heard. "0" is a digit and gets in, but
  // is raised to 1 on leaving; in "-3" and "a7" the first key is refused with a beep and the digit
  // stays.
  const struct Caso {
    const char* tecleado;
    const char* queda;
    int pitidos;
  } casos[] = {{"0", "1", 1}, {"12", "12", 0}, {"-3", "3", 1}, {"a7", "7", 1}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    pitidos = 0;
    frmDlgEtiquetas_01 d;
    // Without the opener the test does the preparation itself: the engine first, then the lists,
    // then show.
    d.ClasePadre(etiquetas.get());
    d.LlenarCodigos();
    d.show();
    // Typed keys and focus changes need a window that is really on screen and active.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QApplication::setActiveWindow(&d);
    d.txtNumero->setFocus();
    // With everything selected, the first accepted key replaces the proposed text instead of
    // adding to it.
    d.txtNumero->selectAll();
    QTest::keyClicks(d.txtNumero, QString::fromLatin1(c.tecleado));
    QTest::keyClick(d.txtNumero, Qt::Key_Return);
    EXPECT_FALSE(d.txtNumero->hasFocus());
    EXPECT_EQ(d.txtNumero->text(), QString::fromLatin1(c.queda));
    EXPECT_EQ(pitidos, c.pitidos);
  }
  Entrada e;
  // The box would propose 4, so the 1 expected at the end can come neither from the proposal nor
  // from the 7 copies passed in.
  e.Pred = 4;
  auto guia = alAbrir<frmDlgEtiquetas_01>([&](frmDlgEtiquetas_01* d) {
    d->txtNumero->clear();
    d->bAceptar->click();
  });
  EXPECT_TRUE(DialogosImpresionEtiquetas::VentanaImprimirModoGrafico(*etiquetas, e.Copias, e.Precio, e.Pred, e.Formato,
                                                                     e.Tallas));
  EXPECT_EQ(e.Copias, 1);
}

// The native dialog: the active definitions of the engine's nature, the
// selection it starts with, and what accept hands back.
TEST_P(DialogosImpresion, TheNativeDialogListsTheActiveDefinitionsOfTheNature) {
  // VIEJA is inactive and gets no row, but it keeps its stored position, so the second row, ROLLO,
  // is format 3. The second call stores under another nature and must leave these definitions as
  // they are.
  definiciones(clsEtiquetas::eItem, {definicion("ZEBRA", true), definicion("VIEJA", false), definicion("ROLLO", true)});
  definiciones(clsEtiquetas::eNumeroSimple, {definicion("SERVICIO", true)});
  // Differs from the date the dialog opens with, so a chosen date can be told from the default
  // one.
  const QDate manana = QDate::currentDate().addDays(1);
  const struct Caso {
    const char* nombre;
    clsEtiquetas::eNaturalezaEtiqueta naturaleza;
    std::function<void(frmDlgEtiquetas_02*)> usuario;
    QStringList filas;
    const char* seleccion;
    qint32 formato;
    // A fraction in invariant form, as the engine holds it: 10 typed in the percentage box is
    // "0.1" here.
    const char* descuento;
    bool fechaManana;
  } casos[] = {
      {"item labels", clsEtiquetas::eItem, {}, {"ZEBRA|Etiqueta ZEBRA", "ROLLO|Etiqueta ROLLO"}, "ZEBRA", 1, "0",
       false},
      {"third chosen, a discount and a date", clsEtiquetas::eItem,
       [&](frmDlgEtiquetas_02* d) {
         // Row 1 of the visible list, which is the third stored definition.
         d->lvPlantillas->setCurrentItem(d->lvPlantillas->topLevelItem(1));
         d->txtPorcentaje->setText(QStringLiteral("10"));
         d->DTPicker1->setDate(manana);
       },
       {"ZEBRA|Etiqueta ZEBRA", "ROLLO|Etiqueta ROLLO"}, "ZEBRA", 3, "0.1", true},
      {"a discount that is no number", clsEtiquetas::eItem,
       [](frmDlgEtiquetas_02* d) { d->txtPorcentaje->setText(QStringLiteral("abc")); },
       {"ZEBRA|Etiqueta ZEBRA", "ROLLO|Etiqueta ROLLO"}, "ZEBRA", 1, "0", false},
      {"service labels", clsEtiquetas::eNumeroSimple, {}, {"SERVICIO|Etiqueta SERVICIO"}, "SERVICIO", 1, "0", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Set on the engine before opening, since the dialog takes its list of definitions from the
    // engine's nature.
    etiquetas->NaturalezaEtiqueta(c.naturaleza);
    // A value no case expects, so a result of 0 proves that accept wrote the discount and did not
    // just leave it alone.
    etiquetas->DescuentoAlicuota(M("0.5"));
    QStringList vistas;
    QString vistaSeleccion, primeraLista;
    auto guia = alAbrir<frmDlgEtiquetas_02>([&](frmDlgEtiquetas_02* d) {
      primeraLista = d->cmbPrecio->itemText(0);
      vistas = filas(d->lvPlantillas);
      vistaSeleccion = seleccionada(d->lvPlantillas);
      if (c.usuario) c.usuario(d);
      d->bAceptar->click();
    });
    Entrada e;
    // The number box is not touched in any case, so the proposed 2 must come back as the copies.
    e.Pred = 2;
    ASSERT_TRUE(DialogosImpresionEtiquetas::VentanaImprimirModoNativo(*etiquetas, e.Copias, e.Precio, e.Pred,
                                                                      e.Formato, e.Tallas));
    EXPECT_EQ(vistas, c.filas);
    EXPECT_EQ(vistaSeleccion, QString::fromLatin1(c.seleccion));
    EXPECT_EQ(e.Formato, c.formato);
    EXPECT_EQ(e.Copias, 2);
    // The first list, with no preference for the default one.
    EXPECT_NE(primeraLista, QStringLiteral("DEF"));
    EXPECT_EQ(e.Precio, primeraLista);
    EXPECT_EQ(etiquetas->DescuentoAlicuota(), M(c.descuento));
    EXPECT_EQ(etiquetas->FechaEtiqueta().date(), c.fechaManana ? manana : QDate::currentDate());
  }
  EXPECT_TRUE(mensajes->preguntas().empty());
}

// The third case is the subtle one: NUEVA is active, but the inactive VIEJA is stored ahead of it
// and the dialog opens with nothing selected. Accept must then warn and stay open.
TEST_P(DialogosImpresion, WithoutASelectedDefinitionTheNativeDialogCannotBeAccepted) {
  const struct Caso {
    const char* nombre;
    QList<typeModoImpresionEtiquetasN> guardadas;  // empty: no file at all
  } casos[] = {
      {"no file", {}},
      {"none active", {definicion("VIEJA", false)}},
      {"the first inactive", {definicion("VIEJA", false), definicion("NUEVA", true)}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The stored definitions outlast a case, so the file is removed first; otherwise a case
    // without definitions would find the earlier ones.
    QFile::remove(clsEtiquetas::RutaEtiquetasN());
    if (!c.guardadas.isEmpty()) definiciones(clsEtiquetas::eItem, c.guardadas);
    mensajes->limpiar();
    // Reset to 0 so that the 1 found at the end can only have been written during this case.
    opciones->poner("BUSCARMASCORTO", 0);
    const QDateTime fecha = etiquetas->FechaEtiqueta();
    etiquetas->DescuentoAlicuota(M("0.25"));
    // Not empty, so the check for an empty selection fails if the dialog is never reached.
    QString seleccion = QStringLiteral("?");
    bool siguioAbierta = false;
    auto guia = alAbrir<frmDlgEtiquetas_02>([&](frmDlgEtiquetas_02* d) {
      seleccion = seleccionada(d->lvPlantillas);
      // Gives the refused accept something to write: the option goes from 0 to 1 although the
      // dialog stays open.
      d->chkPredeterminar->setChecked(true);
      d->bAceptar->click();
      // Read between the two clicks: accept must leave the dialog open, and the cancel that
      // follows is what lets the opener return.
      siguioAbierta = d->isVisible();
      d->bCancelar->click();
    });
    Entrada e;
    e.Pred = 3;
    EXPECT_FALSE(DialogosImpresionEtiquetas::VentanaImprimirModoNativo(*etiquetas, e.Copias, e.Precio, e.Pred,
                                                                       e.Formato, e.Tallas));
    EXPECT_TRUE(seleccion.isEmpty());
    EXPECT_TRUE(siguioAbierta);
    ASSERT_EQ(mensajes->preguntas().size(), 1u);
    EXPECT_EQ(mensajes->ultima().texto, QStringLiteral("Seleccione primero un elemento de la lista"));
    // The mask keeps the icon bits of the message style, so the buttons are not part of the
    // comparison.
    EXPECT_EQ(mensajes->ultima().estilo & 0x70, vb::Exclamation);
    EXPECT_EQ(mensajes->ultima().titulo, QStringLiteral("Imprimir Etiquetas"));
    // The failed accept still wrote its option (item labels).
    EXPECT_EQ(opciones->numero("BUSCARMASCORTO"), 1);
    // Cancel: nothing back to the caller but the copies and price, and the
    // engine keeps its date and discount.
    EXPECT_EQ(e.Copias, 0);
    EXPECT_TRUE(e.Precio.isEmpty());
    EXPECT_EQ(e.Formato, 9);
    EXPECT_EQ(etiquetas->FechaEtiqueta(), fecha);
    EXPECT_EQ(etiquetas->DescuentoAlicuota(), M("0.25"));
  }
}

// Only the service nature has a definition stored. The item pass therefore has nothing to select
// and its accept is refused, while the service pass is accepted.
TEST_P(DialogosImpresion, SimpleNumberLabelsKeepOnlyTheNumberAndTheList) {
  definiciones(clsEtiquetas::eNumeroSimple, {definicion("SERVICIO", true)});
  for (clsEtiquetas::eNaturalezaEtiqueta n : {clsEtiquetas::eItem, clsEtiquetas::eNumeroSimple}) {
    SCOPED_TRACE(n);
    opciones->poner("BUSCARMASCORTO", 0);
    frmDlgEtiquetas_02 d;
    // The nature is given straight to the dialog, before its lists and definitions are loaded,
    // because no opener does it here.
    d.NaturalezaEtiqueta(n);
    d.ClasePadre(etiquetas.get());
    d.LlenarCodigos();
    d.CargarDefiniciones();
    d.show();
    // A child widget counts as visible only while its window is shown, so the checks below must
    // wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    const bool item = n == clsEtiquetas::eItem;
    for (QWidget* w : std::initializer_list<QWidget*>{d.Label2, d.cmbPrecio, d.Label1, d.DTPicker1, d.Label3,
                                                      d.txtPorcentaje, d.chkPredeterminar, d.chkMostrarPatrones})
      EXPECT_EQ(w->isVisible(), item) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{d.lblNumero, d.txtNumero, d.lbl3, d.lvPlantillas})
      EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    // Ticked in both passes, even where the box is hidden, so an option still at 0 shows that the
    // dialog did not write it, not that the box was clear.
    d.chkPredeterminar->setChecked(true);
    d.bAceptar->click();
    EXPECT_EQ(d.Aceptado, !item);
    // Item labels have no definition here, yet write the option; service
    // labels never do.
    EXPECT_EQ(opciones->numero("BUSCARMASCORTO"), item ? 1 : 0);
  }
}

// The discount box: an amount from 0 to 100; above is refused on leaving
// and the focus stays; the opener turns the percentage into a fraction.
TEST_P(DialogosImpresion, TheDiscountBoxTakesZeroToAHundred) {
  // A refused text, "150" or "-5", stays as typed and keeps the focus; an accepted one is
  // rewritten with a comma and two decimals, so "12,5" becomes "12,50".
  const struct Caso {
    const char* tecleado;
    bool sale;
    const char* queda;
  } casos[] = {{"150", false, "150"}, {"100", true, "100,00"}, {"0", true, "0,00"},
               {"12,5", true, "12,50"}, {"-5", false, "-5"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    mensajes->limpiar();
    frmDlgEtiquetas_02 d;
    d.ClasePadre(etiquetas.get());
    d.LlenarCodigos();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QApplication::setActiveWindow(&d);
    EXPECT_EQ(d.txtPorcentaje->text(), QStringLiteral("0,00"));
    d.txtPorcentaje->setFocus();
    d.txtPorcentaje->selectAll();
    QTest::keyClicks(d.txtPorcentaje, QString::fromLatin1(c.tecleado));
    // Return tries to leave the box, and that is when the range is checked.
    QTest::keyClick(d.txtPorcentaje, Qt::Key_Return);
    EXPECT_EQ(d.txtPorcentaje->hasFocus(), !c.sale);
    EXPECT_EQ(d.txtPorcentaje->text(), QString::fromLatin1(c.queda));
  }
  // The percentage is divided by 100: "12,50" gives 0.125. Text that is no number, or no text at
  // all, gives 0 and so no discount.
  const struct {
    const char* texto;
    const char* fraccion;
  } fracciones[] = {{"10", "0.1"}, {"15", "0.15"}, {"12,50", "0.125"}, {"abc", "0"}, {"", "0"}, {"0,00", "0"}};
  for (const auto& f : fracciones)
    EXPECT_EQ(DialogosImpresionEtiquetas::FraccionDescuento(QString::fromLatin1(f.texto)), M(f.fraccion)) << f.texto;
}

// The preview as an image of its own, which a later redraw does not change; without a pixmap it is
// a null image.
QImage vista(const frmDlgEtiquetas_01& d) { return d.pbBArcode->pixmap().toImage(); }
// Counts the pixels darker than mid grey as a measure of how much is printed on the label. A null
// image has no rows and gives 0.
int oscuros(const QImage& i) {
  int n = 0;
  for (int y = 0; y < i.height(); ++y)
    for (int x = 0; x < i.width(); ++x) n += qGray(i.pixel(x, y)) < 128;
  return n;
}

// The sample label: nothing before the lists are filled, then drawn in the
// stored format, and drawn again when the format or the sizes box change.
TEST_P(DialogosImpresion, ThePreviewFollowsTheFormatAndTheSizes) {
  opciones->poner("PREDETERMINARFORMATO", 3);
  frmDlgEtiquetas_01 d;
  d.ClasePadre(etiquetas.get());
  // Called on purpose before the lists are filled: it must return without drawing, not fail.
  d.DibujarMuestra();
  EXPECT_TRUE(d.pbBArcode->pixmap().isNull());
  // Filling the lists also selects the stored format, and that is enough to draw the sample; there
  // is no further call to DibujarMuestra.
  d.LlenarCodigos();
  EXPECT_EQ(d.cmbFormato->currentText(), QStringLiteral("Precio (Solamente Precio)"));
  const QImage soloPrecio = vista(d);
  EXPECT_GT(oscuros(soloPrecio), 0);
  // The engine's format constant serves directly as the combo's index, so the order of the combo's
  // entries must match the constants.
  d.cmbFormato->setCurrentIndex(clsEtiquetas::eFormatoEtiquetasGenerico);
  const QImage generico = vista(d);
  // The generic label adds the description and the bars to the price.
  EXPECT_GT(oscuros(generico), oscuros(soloPrecio));
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  d.chkMostrarPatrones->click();
  EXPECT_NE(vista(d), generico);
  d.chkMostrarPatrones->click();
  // A second click must give back exactly the same pixels, so the drawing may depend on nothing
  // but the current choices.
  EXPECT_EQ(vista(d), generico);
}

TEST_P(DialogosImpresion, CaptionsOfBothDialogs) {
  frmDlgEtiquetas_01 g;
  g.ClasePadre(etiquetas.get());
  // Needed for the format names checked below, which are in the combo once the lists are filled.
  g.LlenarCodigos();
  EXPECT_EQ(g.windowTitle(), QStringLiteral("Imprimir Etiquetas"));
  EXPECT_EQ(g.lblNumero->text(), QStringLiteral("Número de Etiquetas:"));
  EXPECT_EQ(g.Label2->text(), QStringLiteral("Mostrar precio:"));
  EXPECT_EQ(g.Label1->text(), QStringLiteral("Formato Etiqueta:"));
  EXPECT_EQ(g.chkPredeterminar->text(), QStringLiteral("Buscar el alterno más corto"));
  EXPECT_EQ(g.chkMostrarPatrones->text(), QStringLiteral("Mostrar Tallas o Patrones"));
  EXPECT_EQ(g.lbl3->text(), QStringLiteral("Previsualización:"));
  EXPECT_EQ(g.bAceptar->text(), QStringLiteral("&Aceptar"));
  EXPECT_EQ(g.bCancelar->text(), QStringLiteral("&Cancelar"));
  QStringList formatos;
  // The order matters as much as the wording: the index is what PREDETERMINARFORMATO stores and
  // what the caller receives, so moving an entry would change the meaning of stored options.
  for (int i = 0; i < g.cmbFormato->count(); ++i) formatos << g.cmbFormato->itemText(i);
  EXPECT_EQ(formatos, (QStringList{QStringLiteral("Genérico (Descripción, Precio y Barras)"),
                                   QStringLiteral("Hablador (Descripción y Precio)"),
                                   QStringLiteral("Manufactura (Código de Barras solamente)"),
                                   QStringLiteral("Precio (Solamente Precio)")}));
  EXPECT_TRUE(g.cmbFormato->isEnabled());
  // Neither given an engine nor filled, so its captions and today's date must already be there
  // once it is constructed.
  frmDlgEtiquetas_02 n;
  EXPECT_EQ(n.windowTitle(), QStringLiteral("Imprimir Etiquetas"));
  EXPECT_EQ(n.lbl3->text(), QStringLiteral("Seleccione Etiqueta:"));
  EXPECT_EQ(n.Label1->text(), QStringLiteral("Fecha:"));
  EXPECT_EQ(n.Label3->text(), QStringLiteral("Aplicar Descuento:"));
  EXPECT_EQ(n.lvPlantillas->headerItem()->text(0), QStringLiteral("Nombre:"));
  EXPECT_EQ(n.lvPlantillas->headerItem()->text(1), QStringLiteral("Descripción:"));
  EXPECT_EQ(n.DTPicker1->date(), QDate::currentDate());
}

// Tests written with TEST_P run only through an instantiation of their fixture, so without this
// line none of the tests above would run.
VELMORA_EN_CADA_MOTOR(DialogosImpresion);

}  // namespace
