// The till's windows under the keyboard and the mouse: the cash tender on
// the point of sale's keypad, the amount prompt and the count of notes and
// coins, with what the caller gets back from each.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <string>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "campos/AjustesCampos.h"
#include "companias/PaisesCompania.h"
#include "formato/FormatoValores.h"
#include "comunes/ui/TecladoNumericoPos.h"
#include "RegistroServicios.h"
#include "reportes/IVistaTextoCaja.h"
#include "reportes/ReportesCaja.h"
#include "ui/frmContarDinero.h"
#include "ui/frmVistaTextoCaja.h"
#include "ui/frmPedirEfectivo.h"
#include "ui/frmPedirMonto.h"

namespace {

// Dereferences the parse result without checking it, so each literal passed in has to be readable
// in the invariant notation: a dot for the decimals, as in "12.50", whatever the regional settings
// are.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
// Expected label texts go through the same regional mask setting as the formatter, so the checks
// don't depend on one separator or currency sign.
QString enMoneda(const char* t) { return FormatoValores::formatear(M(t), AjustesCampos::regionales().sDefaultMascaraMoneda); }

// ---- cash tender

struct CasoEfectivo {
  // Shown only in failure output. The test's own name is built from the case index ("caso0"),
  // because GoogleTest names can't hold spaces, commas or dots such as those in "5,05 as keyed".
  const char* nombre;
  const char* aPagar;
  std::string teclas;  // keyboard: digits, ',' keypad decimal, '<' Backspace, 'D' Delete, 'E' Enter
  // Compared both with APagar() and with the text of label 3, so it is the amount in force after
  // the keys, which is the amount due while nothing is keyed.
  const char* recibido;
  // Received less due, negative while the cash falls short: 10 against 12.50 gives -2.50, and 20
  // gives 7.50.
  const char* vuelto;
  bool visible;
  bool aceptado;
  // Number of messages expected. When it isn't zero, the last one must be the insufficient amount
  // notice.
  int avisos;
};

class TecladoEfectivo : public ::testing::TestWithParam<CasoEfectivo> {};

TEST_P(TecladoEfectivo, TeclasDelTeclado) {
  const CasoEfectivo& c = GetParam();
  // Built before the window so that it is in place when Enter raises a message; the count and
  // texts checked at the end are read from it.
  MensajesGuionados mensajes;
  frmPedirEfectivo f;
  f.FijarMonto(M(c.aPagar));
  f.show();
  // Keys are sent to the window itself, not to a child box. The decimal goes as the keypad's
  // period, and the window has to turn that into the decimal mark. A character outside the listed
  // ones sends nothing.
  for (char k : c.teclas) {
    if (k >= '0' && k <= '9')
      QTest::keyClick(&f, static_cast<Qt::Key>(Qt::Key_0 + (k - '0')));
    else if (k == ',')
      QTest::keyClick(&f, Qt::Key_Period, Qt::KeypadModifier);
    else if (k == '<')
      QTest::keyClick(&f, Qt::Key_Backspace);
    else if (k == 'D')
      QTest::keyClick(&f, Qt::Key_Delete);
    else if (k == 'E')
      QTest::keyClick(&f, Qt::Key_Return);
  }
  // APagar() gives the amount received, not the amount due: after "20E" on 12.50 it is 20, while
  // label 1 still shows 12.50.
  EXPECT_EQ(f.APagar(), M(c.recibido)) << c.nombre;
  EXPECT_EQ(f.lbl(1)->text(), enMoneda(c.aPagar)) << c.nombre;
  EXPECT_EQ(f.lbl(3)->text(), enMoneda(c.recibido)) << c.nombre;
  EXPECT_EQ(f.lbl(5)->text(), enMoneda(c.vuelto)) << c.nombre;
  EXPECT_EQ(f.isVisible(), c.visible) << c.nombre;
  EXPECT_EQ(f.SeAcepto(), c.aceptado) << c.nombre;
  // An ASSERT, so that a missing message ends the case here instead of going on to read the last
  // message of an empty list.
  ASSERT_EQ(static_cast<int>(mensajes.preguntas().size()), c.avisos) << c.nombre;
  if (c.avisos) {
    EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("El monto a pagar no es suficiente"));
    EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Monto insuficiente"));
  }
}

// With "4<<" the first Backspace removes the 4 and the received amount falls back to the 3 due,
// with change 0; the second finds nothing keyed and must leave that as it is. With "5,7D" Delete
// takes away the mark and the 7 together, leaving 5 and a change of 4. Only an Enter that covers
// the amount hides the window.
INSTANTIATE_TEST_SUITE_P(
    Casos, TecladoEfectivo,
    ::testing::Values(CasoEfectivo{"20 covers 12.50", "12.50", "20E", "20", "7.50", false, true, 0},
                      CasoEfectivo{"10 does not", "12.50", "10E", "10", "-2.50", true, false, 1},
                      CasoEfectivo{"Enter at once", "12.50", "E", "12.50", "0", false, true, 0},
                      CasoEfectivo{"5,05 as keyed", "1", "5,05", "5.05", "4.05", true, false, 0},
                      CasoEfectivo{"Delete drops the decimals", "1", "5,7D", "5", "4", true, false, 0},
                      CasoEfectivo{"Backspace back to the amount to pay", "3", "4<<", "3", "0", true, false, 0}),
    [](const ::testing::TestParamInfo<CasoEfectivo>& i) { return "caso" + std::to_string(i.index); });

TEST(VentanaEfectivo, LasTeclasDelTecladoEnPantalla) {
  MensajesGuionados mensajes;
  frmPedirEfectivo f;
  f.FijarMonto(M("3"));
  f.show();
  TecladoNumericoPos* t = f.Teclado();
  // Keys are looked up by their caption, and the decimal key's caption follows the regional
  // separator; a dot stands in when that setting is empty.
  const QString decimal = AjustesCampos::regionales().sSepDecimal;
  for (const QString& e : {QStringLiteral("5"), decimal.isEmpty() ? QStringLiteral(".") : decimal, QStringLiteral("0"),
                           QStringLiteral("5")}) {
    // Checked before the click, since the lookup result is handed straight to mouseClick and a
    // null button can't be clicked.
    ASSERT_NE(t->Tecla(e), nullptr) << e.toStdString();
    QTest::mouseClick(t->Tecla(e), Qt::LeftButton);
  }
  EXPECT_EQ(f.APagar(), M("5.05"));
  // Clear drops what was keyed; pressed again with nothing keyed it does
  // nothing and the window stays.
  QTest::mouseClick(t->Tecla(TecladoNumericoPos::kBorrar), Qt::LeftButton);
  // Clearing doesn't leave zero: the received amount goes back to the 3 that is due, the same
  // state as before the first key.
  EXPECT_EQ(f.APagar(), M("3"));
  EXPECT_EQ(f.lbl(3)->text(), enMoneda("3"));
  EXPECT_TRUE(f.isVisible());
  QTest::mouseClick(t->Tecla(TecladoNumericoPos::kBorrar), Qt::LeftButton);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.APagar(), M("3"));
  QTest::mouseClick(f.bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(f.SeAcepto());
}

// The keypad's clear key ("C") never closes the window, keyed or not, and
// Cancelar closes it without accepting at once, also with an amount keyed.
TEST(VentanaEfectivo, ElBorradoNuncaCierraYCancelarSiempreCancela) {
  struct Caso {
    const char* que;
    const char* teclas;  // on-screen keys: digits, 'C' clear, 'X' Cancelar, 'E' Entrar
    // After "20X" this is still 20: cancelling doesn't put the amount back, so a caller has to
    // look at SeAcepto() before using APagar().
    const char* recibido;
    bool visible;
  };
  const Caso casos[] = {
      {"clear with nothing keyed", "C", "12.5", true},
      {"clear twice with nothing keyed", "CC", "12.5", true},
      {"clear after keying", "20C", "12.5", true},
      {"clear, then key and accept", "C20E", "20", false},
      {"Cancelar with nothing keyed", "X", "12.5", false},
      {"Cancelar with an amount keyed", "20X", "20", false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // Messages and window are made anew for each case, so neither a keyed amount nor a recorded
    // message carries over to the next one.
    MensajesGuionados mensajes;
    frmPedirEfectivo f;
    f.FijarMonto(M("12.5"));
    f.show();
    TecladoNumericoPos* t = f.Teclado();
    for (const char* k = c.teclas; *k; ++k) {
      // Each letter is turned into the button it stands for; anything else is taken as a digit and
      // looked up by caption. Cancelar belongs to the window, the other keys to the keypad.
      QPushButton* b = *k == 'C'   ? t->Tecla(TecladoNumericoPos::kBorrar)
                       : *k == 'X' ? f.bCancelar()
                       : *k == 'E' ? t->Tecla(TecladoNumericoPos::kEntrar)
                                   : t->Tecla(QString(QLatin1Char(*k)));
      ASSERT_NE(b, nullptr) << *k;
      // The button must also be on screen, because the test is about what a cashier can really
      // press.
      ASSERT_TRUE(b->isVisible()) << *k;
      QTest::mouseClick(b, Qt::LeftButton);
    }
    EXPECT_EQ(f.isVisible(), c.visible);
    EXPECT_EQ(f.APagar(), M(c.recibido));
    // Acceptance is read off the last key: only "C20E" ends in Entrar. Calling back() needs a key
    // list that isn't empty, which holds for all the cases here.
    EXPECT_EQ(f.SeAcepto(), std::string(c.teclas).back() == 'E');
    EXPECT_TRUE(mensajes.preguntas().empty()) << "the window itself asks nothing";
  }
}

// ---- amount prompt

TEST(VentanaPedirMonto, PorcentajeConLaTecla) {
  frmPedirMonto f;
  f.sAceptarPorcentaje(true);
  f.show();
  f.txtMonto()->setFocus();
  f.txtMonto()->clear();
  // No Enter is sent: the percent sign itself closes the prompt and accepts. The 150 typed comes
  // back as 100, with Porcentaje telling the caller that it is a rate and not an amount.
  QTest::keyClicks(f.txtMonto(), QStringLiteral("150%"));
  EXPECT_FALSE(f.isVisible());
  const auto r = f.Respuesta();
  EXPECT_TRUE(r.Aceptada);
  EXPECT_TRUE(r.Porcentaje);
  EXPECT_EQ(r.Valor, M("100"));
}

TEST(VentanaPedirMonto, CancelarDevuelveCeroYFalso) {
  // Once with an amount typed and once with the box left empty, since cancelling must give the
  // same answer whatever the box holds.
  for (const char* tecleado : {"55", ""}) {
    frmPedirMonto f;
    f.show();
    f.txtMonto()->setFocus();
    f.txtMonto()->clear();
    QTest::keyClicks(f.txtMonto(), QString::fromLatin1(tecleado));
    QTest::mouseClick(f.bCancelar(), Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.SeCancelo());
    const auto r = f.Respuesta();
    EXPECT_FALSE(r.Aceptada) << tecleado;
    // The typed 55 must not leak out through the answer; a cancelled prompt returns a default
    // Monto.
    EXPECT_EQ(r.Valor, Monto()) << tecleado;
  }
}

TEST(VentanaPedirMonto, NumeroEnteroSinSignoNiLetras) {
  frmPedirMonto f;
  f.FormatoCampo(false, false, false);
  // The T is switched on here, yet with this field format the box still drops it. Of "-1T%2" only
  // the 1 and the 2 remain, and the prompt staying open shows that neither T nor % ended it.
  f.sAceptarT(true);
  f.show();
  f.txtMonto()->setFocus();
  f.txtMonto()->clear();
  QTest::keyClicks(f.txtMonto(), QStringLiteral("-1T%2"));
  EXPECT_EQ(f.txtMonto()->text(), QStringLiteral("12"));
  EXPECT_TRUE(f.isVisible());
  // One Enter accepts what the box took.
  QTest::keyClick(f.txtMonto(), Qt::Key_Return);
  EXPECT_FALSE(f.isVisible());
  const auto r = f.Respuesta();
  EXPECT_TRUE(r.Aceptada);
  EXPECT_EQ(r.Valor, M("12"));
  EXPECT_FALSE(r.Porcentaje);
}

// An instalment of 28,6667 is proposed as 28,67 and one Enter takes it; a
// typed amount with a third decimal is refused with a message saying why,
// and the box keeps it to be corrected.
TEST(VentanaPedirMonto, LaPropuestaSeAceptaYLosDecimalesDeMasSeDicen) {
  MensajesGuionados mensajes;
  const ReglasPedirMonto reglas;
  frmPedirMonto f;
  f.FijarValor(M("28.6667"));
  f.show();
  f.txtMonto()->setFocus();
  // The proposal is rounded before it is shown, 28.6667 to 28.67, so the default never trips over
  // the decimals check that a typed amount has to pass.
  EXPECT_EQ(f.txtMonto()->text(), reglas.Texto(M("28.67")));
  QTest::keyClick(f.txtMonto(), Qt::Key_Return);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(mensajes.preguntas().empty());
  auto r = f.Respuesta();
  EXPECT_TRUE(r.Aceptada);
  EXPECT_EQ(r.Valor, M("28.67"));

  frmPedirMonto g;
  g.show();
  g.txtMonto()->setFocus();
  // Put in with setText instead of keystrokes, using the locale's decimal point so that the box
  // reads it as a number with too many decimals and not as some other text.
  g.txtMonto()->setText(reglas.Texto(M("28")) + RegionalVelmora::locale().decimalPoint() + QStringLiteral("6667"));
  QTest::keyClick(g.txtMonto(), Qt::Key_Return);
  EXPECT_TRUE(g.isVisible());
  // The message list is shared with the first prompt, which was checked to have left it empty, so
  // this one message comes from the second prompt.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, ReglasPedirMonto::TextoDemasiadosDecimales());
  // The button has to apply the same check as Enter: the uncorrected text is refused again and the
  // count of messages goes to 2.
  QTest::mouseClick(g.bAceptar(), Qt::LeftButton);
  EXPECT_TRUE(g.isVisible());
  EXPECT_EQ(mensajes.preguntas().size(), 2u);
  g.txtMonto()->setText(reglas.Texto(M("28.67")));
  QTest::mouseClick(g.bAceptar(), Qt::LeftButton);
  EXPECT_FALSE(g.isVisible());
  r = g.Respuesta();
  EXPECT_TRUE(r.Aceptada);
  EXPECT_EQ(r.Valor, M("28.67"));
}

TEST(VentanaPedirMonto, ElTecladoEnPantallaEscribeEnElCuadro) {
  frmPedirMonto f;
  // Called before Teclado() is asked for; the rest of the test depends on the on-screen keypad
  // being there.
  f.PrepararTouch();
  f.FijarValor(M("9"));
  f.show();
  f.txtMonto()->setFocus();
  TecladoNumericoPos* t = f.Teclado();
  ASSERT_NE(t, nullptr);
  // The first key replaces the default.
  for (const char* k : {"4", "2"}) QTest::mouseClick(t->Tecla(QString::fromLatin1(k)), Qt::LeftButton);
  EXPECT_EQ(f.txtMonto()->text(), QStringLiteral("42"));
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  const auto r = f.Respuesta();
  EXPECT_TRUE(r.Aceptada);
  EXPECT_EQ(r.Valor, M("42"));
}

// ---- counting

class VentanaConteo : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure in the base SetUp returns only from that function, so it has to be
    // looked at here before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // The test's own notes and coins in place of the shipped ones.
    ASSERT_TRUE(QSqlQuery(db()).exec(QStringLiteral("DELETE FROM MonedasDenominaciones")));
    // The currency written must be the one the windows are opened with, or they would list none of
    // these. The first row is expected to be the 100 note.
    for (const auto& [monto, nombre] : {std::pair{"100", "BILLETE 100"}, {"20", "BILLETE 20"}, {"0.25", "MONEDA 0,25"}}) {
      QSqlQuery q(db());
      q.prepare(QStringLiteral("INSERT INTO MonedasDenominaciones (idMoneda, Monto, Descripcion) VALUES ('VES', ?, ?)"));
      q.addBindValue(QString::fromLatin1(monto));
      q.addBindValue(QString::fromLatin1(nombre));
      ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    }
  }
  MensajesGuionados mensajes_;
};

TEST_P(VentanaConteo, TotalesPorDenominacionYEscape) {
  frmContarDinero f(&db_, QStringLiteral("VES"));
  f.show();
  EXPECT_EQ(f.txtDenominacion(0)->text(), QStringLiteral("BILLETE 100"));
  EXPECT_TRUE(f.txtDenominacion(0)->isReadOnly());
  const char* cantidades[] = {"3", "7", "13"};
  for (int i = 0; i < 3; ++i) {
    f.txtCantidad(i)->setFocus();
    // Selecting the content makes the typed digits replace the count already in the box; without
    // it they would be added to that text.
    f.txtCantidad(i)->selectAll();
    QTest::keyClicks(f.txtCantidad(i), QString::fromLatin1(cantidades[i]));
    QTest::keyClick(f.txtCantidad(i), Qt::Key_Return);
  }
  // Each row is count times denomination: 3 x 100 = 300, 7 x 20 = 140 and 13 x 0.25 = 3.25, which
  // add up to 443.25.
  EXPECT_EQ(f.lblTotal(0)->text(), enMoneda("300"));
  EXPECT_EQ(f.lblTotal(1)->text(), enMoneda("140"));
  EXPECT_EQ(f.lblTotal(2)->text(), enMoneda("3.25"));
  EXPECT_EQ(f.lblTotalGeneral()->text(), enMoneda("443.25"));
  EXPECT_EQ(f.TotalGeneral(), M("443.25"));
  // A letter is refused; the total stays.
  f.txtCantidad(3)->setFocus();
  QTest::keyClicks(f.txtCantidad(3), QStringLiteral("x"));
  EXPECT_EQ(f.txtCantidad(3)->text(), QStringLiteral("0"));
  // Up on the first row beeps and stays; Escape hides with the total kept.
  f.txtCantidad(0)->setFocus();
  QTest::keyClick(f.txtCantidad(0), Qt::Key_Up);
  EXPECT_EQ(f.focusWidget(), f.txtCantidad(0));
  QTest::keyClick(&f, Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(f.TotalGeneral(), M("443.25"));
}

TEST_P(VentanaConteo, EncabezadoGuardadoYRecuperadoPorTecla) {
  frmContarDinero f(&db_, QStringLiteral("VES"));
  f.show();
  f.txtEncabezadoReporte()->setPlainText(QStringLiteral("REMESA CAJA [] FECHA []"));
  // Shift with a function key stores the header, and the same key alone brings it back. F7 is kept
  // in the variable TPC07, which is read directly below to show that the text reached the
  // database.
  QTest::keyClick(&f, Qt::Key_F7, Qt::ShiftModifier);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.endsWith(QStringLiteral("F7"))) << mensajes_.ultima().texto.toStdString();
  qint32 tipo = 0;
  QString texto;
  qint32 largo = 0;
  ASSERT_TRUE(db_.Get_Variable(QStringLiteral("TPC07"), tipo, texto, largo));
  EXPECT_EQ(texto, QStringLiteral("REMESA CAJA [] FECHA []"));

  // A second window starts without the typed header, so the text it shows after F7 can only come
  // from what was stored.
  frmContarDinero otra(&db_, QStringLiteral("VES"));
  otra.show();
  QTest::keyClick(&otra, Qt::Key_F7);
  EXPECT_EQ(otra.txtEncabezadoReporte()->toPlainText(), QStringLiteral("REMESA CAJA [] FECHA []"));
  const QTextCursor c = otra.txtEncabezadoReporte()->textCursor();
  // The first "[]" is left selected so that typing fills it in. "REMESA CAJA " takes positions 0
  // to 11, the brackets are at 12 and 13, and the selection ends at 14.
  EXPECT_EQ(c.selectionStart(), 12);
  EXPECT_EQ(c.selectionEnd(), 14);
  // A key with nothing kept leaves the header as it was.
  QTest::keyClick(&otra, Qt::Key_F9);
  EXPECT_EQ(otra.txtEncabezadoReporte()->toPlainText(), QStringLiteral("REMESA CAJA [] FECHA []"));
}

VELMORA_EN_CADA_MOTOR(VentanaConteo);

// A new company's till, straight from the shipped database: its currency
// (the bolívar) comes with its notes and coins, largest first, and the
// cashier counts them.
class ConteoEmpresaNueva : public PruebaConEsquema {};

TEST_P(ConteoEmpresaNueva, ListaLosBilletesYMonedasDelBolivarYLosCuenta) {
  QSqlQuery q(db());
  // next() has to succeed before value(0) is read, because a query stands before its first row
  // after exec().
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT idMoneda FROM Companias WHERE idCompania = 'DEF'")) && q.next());
  const QString moneda = q.value(0).toString();
  frmContarDinero f(&db_, moneda);
  f.show();
  const char* nombres[] = {"Billete de 100", "Billete de 50", "Billete de 20", "Billete de 10",
                           "Billete de 5",   "Moneda de 1",   "Moneda de 0,50"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(f.txtDenominacion(i)->text(), QString::fromUtf8(nombres[i])) << i;
  // The coins below the smallest are counted in cents on a row of their own.
  EXPECT_EQ(f.txtDenominacion(7)->text(), QStringLiteral("Menores de %1 (en céntimos)").arg(enMoneda("0.5")));
  // Seven denominations and the cents row fill rows 0 to 7, so row 8 is the first one left blank.
  EXPECT_TRUE(f.txtDenominacion(8)->text().isEmpty());
  struct Cuenta {
    int fila;
    const char* cantidad;
    const char* total;
  } cuentas[] = {{0, "2", "200"}, {4, "3", "15"}, {6, "5", "2.5"}};
  for (const Cuenta& c : cuentas) {
    f.txtCantidad(c.fila)->setFocus();
    f.txtCantidad(c.fila)->selectAll();
    QTest::keyClicks(f.txtCantidad(c.fila), QString::fromLatin1(c.cantidad));
    QTest::keyClick(f.txtCantidad(c.fila), Qt::Key_Return);
    EXPECT_EQ(f.lblTotal(c.fila)->text(), enMoneda(c.total)) << c.fila;
  }
  EXPECT_EQ(f.lblTotalGeneral()->text(), enMoneda("217.5"));
  EXPECT_EQ(f.TotalGeneral(), M("217.5"));
}

// With no report service the remittance is shown on screen as it would
// print; with nowhere to show it either, the cashier is told.
TEST_P(ConteoEmpresaNueva, SinServicioDeReportesLaRemesaSeVeEnPantallaOSeDice) {
  class Vista : public IVistaTextoCaja {
   public:
    // Keeps what it is given instead of opening a window, and returns true to report that the text
    // was shown. The second argument isn't needed by the checks.
    bool Mostrar(const QString& titulo, const QString&, const QStringList& lineas) override {
      titulos << titulo;
      texto = lineas.join(u'\n');
      return true;
    }
    QStringList titulos;
    QString texto;
  };
  MensajesGuionados mensajes;
  frmContarDinero f(&db_, QStringLiteral("VES"));
  f.show();
  f.txtCantidad(1)->setFocus();
  f.txtCantidad(1)->selectAll();
  QTest::keyClicks(f.txtCantidad(1), QStringLiteral("4"));
  QTest::keyClick(f.txtCantidad(1), Qt::Key_Return);
  // The test holds its own shared pointer, so the captured text can still be read after the
  // service is withdrawn.
  auto vista = std::make_shared<Vista>();
  // Installed after the window was built and used, so the window has to look for the view when the
  // button is clicked.
  RegistroServicios::Instalar<IVistaTextoCaja>(vista);
  f.bImprimir()->click();
  // Withdrawn before the checks: a failing ASSERT leaves the function at once and would otherwise
  // leave the view registered for later tests. The second click also depends on it being gone.
  RegistroServicios::Retirar<IVistaTextoCaja>();
  ASSERT_EQ(vista->titulos, QStringList{QStringLiteral("Remesa de Dinero")});
  EXPECT_TRUE(vista->texto.contains(QStringLiteral("4     Billete de 50"))) << vista->texto.toStdString();
  EXPECT_TRUE(vista->texto.contains(QStringLiteral("SUMA MONTO")));
  EXPECT_TRUE(mensajes.preguntas().empty());

  // Same window and same count, but now there is nowhere to show the text, so this click must give
  // exactly one message.
  f.bImprimir()->click();
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto, ReportesCaja::TextoSinReportes(QStringLiteral("Remesa de Dinero")));
}

// A new database whose company is set up in each of the five countries:
// the count window lists that country's notes and coins and counts the
// drawer's exact amount, cents included, typed row by row from the
// largest down.
TEST_P(ConteoEmpresaNueva, EnCadaPaisSeCuentaElMontoExactoDeLaGaveta) {
  const struct {
    const char* pais;
    const char* gaveta;
    const char* mayor;  // the first row's name
  } casos[] = {{"VE", "1234.57", "Billete de 100"},
               {"CO", "187650.37", "Billete de 100 mil"},
               {"MX", "2345.68", "Billete de 1000"},
               {"DO", "3456.79", "Billete de 2000"},
               {"PA", "456.78", "Billete de 100"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pais);
    // The country as the company card stores it, with its currency.
    QSqlQuery q(db());
    q.prepare(QStringLiteral("UPDATE Companias SET idPais = ?, idMoneda = ? WHERE idCompania = 'DEF'"));
    q.addBindValue(QString::fromLatin1(c.pais));
    // The currency is derived from the country by the program's own table, so the pair written to
    // the company is always a matching one.
    q.addBindValue(PaisesCompania::MonedaDePais(QString::fromLatin1(c.pais)));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT idMoneda FROM Companias WHERE idCompania = 'DEF'")) && q.next());
    // Built after the update, inside the loop, so that each country's window loads its own
    // currency's list.
    frmContarDinero f(&db_, q.value(0).toString());
    f.show();
    EXPECT_EQ(f.txtDenominacion(0)->text(), QString::fromUtf8(c.mayor));
    // Each name is shown whole, from its start.
    for (int i = 0; i < ConteoDinero::kFilas; ++i) {
      QLineEdit* d = f.txtDenominacion(i);
      EXPECT_GT(d->contentsRect().width(), d->fontMetrics().horizontalAdvance(d->text())) << d->text().toStdString();
      // A line edit scrolls to keep its cursor in sight, so a cursor at 0 keeps the beginning of
      // the name visible.
      EXPECT_EQ(d->cursorPosition(), 0) << d->text().toStdString();
    }
    // What is still to be counted. Each row takes as many whole pieces as fit and passes the rest
    // down, which works out only if the rows run from the largest to the smallest.
    Monto resto = M(c.gaveta);
    for (int i = 0; i < ConteoDinero::kFilas; ++i) {
      const Monto cara = f.Conteo().Fila(i).Denominacion;
      // The first row without a denomination ends the list. Stopping here also keeps the division
      // below from dividing by zero.
      if (cara.esCero()) break;
      // Integer division of the two amounts in ten-thousandths, so no rounding comes in. For
      // 1234.57 and the 100 note it is 12345700 / 1000000 = 12, and 34.57 goes on to the next
      // rows.
      const qint64 cuantas = resto.diezmilesimas() / cara.diezmilesimas();
      f.txtCantidad(i)->setFocus();
      f.txtCantidad(i)->selectAll();
      QTest::keyClicks(f.txtCantidad(i), QString::number(cuantas));
      QTest::keyClick(f.txtCantidad(i), Qt::Key_Return);
      resto -= cara * cuantas;
    }
    // Anything left over means that the rows can't make up the amount; in the first case the last
    // 0.07 has to fit in the row for the smallest coins.
    EXPECT_TRUE(resto.esCero()) << resto.toString().toStdString();
    EXPECT_EQ(f.TotalGeneral(), M(c.gaveta));
    EXPECT_EQ(f.lblTotalGeneral()->text(), enMoneda(c.gaveta));
  }
}

VELMORA_EN_CADA_MOTOR(ConteoEmpresaNueva);

// ---- a print-out on screen

TEST(VentanaVistaTexto, MuestraElTextoComoSeImprimeSinDejarloCambiar) {
  const QStringList lineas{QStringLiteral("-----REPORTE JORNADA 4-----"), QStringLiteral("Saldo a cuadrar:   142,02")};
  frmVistaTextoCaja v(QStringLiteral("Cierre Jornada Caja"), QStringLiteral("Fecha: 28/12/2026 18:00:00"), lineas);
  v.show();
  EXPECT_EQ(v.windowTitle(), QStringLiteral("Cierre Jornada Caja"));
  EXPECT_TRUE(v.lblSubtitulo()->isVisible());
  EXPECT_EQ(v.txtTexto()->toPlainText(), lineas.join(u'\n'));
  EXPECT_TRUE(v.txtTexto()->isReadOnly());
  // The lines are aligned with runs of spaces, as in "Saldo a cuadrar:   142,02", and columns made
  // that way only line up in a fixed-pitch font.
  EXPECT_TRUE(v.txtTexto()->font().fixedPitch());
  QTest::mouseClick(v.bCerrar(), Qt::LeftButton);
  EXPECT_FALSE(v.isVisible());
  frmVistaTextoCaja sinSubtitulo(QStringLiteral("Estado Caja"), QString(), lineas);
  // Shown before the check because a child of a hidden window is never visible; without this the
  // label would pass whether or not the empty subtitle hides it.
  sinSubtitulo.show();
  EXPECT_FALSE(sinSubtitulo.lblSubtitulo()->isVisible());
}

}  // namespace
