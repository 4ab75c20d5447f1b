// The warranty exchange window driven as a user would, on each engine: the
// entry row with its checks and its add command (enabled only for the pair
// that passed together), removing lines, Escape, validating and viewing
// the stored exchange with its goods documents. The serial look-ups answer
// from the test's own list of serials in stock.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

#include "../cambios/PruebaCambios.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosSincronizacion.h"
#include "cambios/ui/frmCambioSerialGarantia.h"
#include "fichas/ArgumentosLlenarForm.h"

namespace {

// Drives a real window through synthetic key presses and clicks, then checks both the widgets and
// the database rows. The window's services are lambdas over this fixture's members, so a test
// steers a look-up by changing a member and reads back what the window asked for. A typical test
// calls ventana(), then empezar(), then fila() or teclear(); that order matters because the entry
// row appears only once an exchange has started. Messages are answered from the script in
// mensajes_, which has to be loaded before the action that asks.
class VentanaCambio : public PruebaCambios {
 protected:
  void SetUp() override {
    PruebaCambios::SetUp();
    // A skip or fatal failure in the base SetUp returns only from that function, so it has to be
    // tested again here before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    enExistencia_ = {QStringLiteral("S-OUT1"), QStringLiteral("S-OUT2"), QStringLiteral("S-OUT3")};
    // This item exists but is inactive, so the serial S-VIEJO can be found by the look-up and
    // still be refused for its item.
    item(QStringLiteral("VIEJO"));
    sql(QStringLiteral("UPDATE Items SET Activo = 0 WHERE idItem = 'VIEJO'"));
    traer(salientes(3));
  }

  // The lambdas capture this and read the members when called, so regla_ or elegido_ may change
  // after the window is built. The window must not outlive the fixture.
  EntornoCambioGarantia entorno() {
    EntornoCambioGarantia e;
    e.documento = entornoEn(db_, {}, &posteo_);
    e.buscarItemPorSerial = [this](QWidget*, const QString& serial, QString& item, QString& guardado) {
      ++busquedas_;
      // Tested before the general prefix: S-VIEJO also starts with "S-" and would otherwise be
      // answered as the active item S.
      if (serial == QStringLiteral("S-VIEJO")) {
        item = QStringLiteral("VIEJO");
        guardado = serial;
        return true;
      }
      // A serial without the prefix belongs to no item, as with X-1; the output arguments are then
      // left as they came.
      if (!serial.startsWith(QStringLiteral("S-"))) return false;
      item = QStringLiteral("S");
      guardado = serial;
      return true;
    };
    // The outgoing unit has to be in stock. Code 3 comes back through textoEstado as "código 3",
    // which is how a test recognises in the message which check refused.
    e.verificarDisponible = [this](const QString& serial, const QString&, QString& deposito, qint32& codigo) {
      if (!enExistencia_.contains(serial)) {
        codigo = 3;
        return false;
      }
      deposito = QStringLiteral("PRINCIPAL");
      return true;
    };
    // The opposite condition for the incoming unit: being in stock refuses it, with code 6. A
    // serial such as S-IN1 therefore passes just by being absent from the set.
    e.verificarEntrada = [this](const QString& serial, const QString&, qint32& codigo) {
      if (enExistencia_.contains(serial)) {
        codigo = 6;
        return false;
      }
      return true;
    };
    e.reglaDepartamento = [this](const QString&) { return regla_; };
    e.textoEstado = [](qint32 c) { return QStringLiteral("código %1").arg(c); };
    e.depositos = [] { return QStringList{QStringLiteral("PRINCIPAL"), QStringLiteral("OTRO")}; };
    e.elegirCambio = [this](QWidget*, const QString&) { return elegido_; };
    // Only notes the request, for example "salida 7" for exit 7, so a test can compare both the
    // kind of document and its number.
    e.abrirDocumento = [this](QWidget*, bool salida, qint32 n) {
      abiertos_ << (salida ? QStringLiteral("salida ") : QStringLiteral("entrada ")) + QString::number(n);
    };
    return e;
  }

  // The window open with its code box filled, as the framework leaves it.
  std::unique_ptr<frmCambioSerialGarantia> ventana() {
    auto v = std::make_unique<frmCambioSerialGarantia>(entorno());
    // EXPECT is used because the function returns a value, and the fatal ASSERT forms compile only
    // in functions returning void.
    EXPECT_TRUE(v->PermisoOK());
    EXPECT_TRUE(v->LlenarCodigo());
    v->show();
    v->activateWindow();
    // Keyboard focus exists only in an active window; without this wait the focusWidget() checks
    // could fail depending on timing.
    EXPECT_TRUE(QTest::qWaitForWindowActive(v.get()));
    return v;
  }
  // A new exchange for the supplier, as Enter in the code box starts it.
  void empezar(frmCambioSerialGarantia& v, const char* proveedor = "P01") {
    // Setting the text starts nothing by itself; Return does. Nothing is asserted here, so the
    // helper also serves suppliers that are expected to be refused.
    v.cmbCodigo()->setFocus();
    v.cmbCodigo()->setEditText(QString::fromLatin1(proveedor));
    QTest::keyClick(v.cmbCodigo(), Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  // Selecting everything makes the typed text replace the old one. An empty text sends no keys and
  // would leave the old serial in place, so clearing a box needs its own Backspace.
  static void teclear(QLineEdit* caja, const QString& texto, Qt::Key fin = Qt::Key_Return) {
    caja->setFocus();
    caja->selectAll();
    QTest::keyClicks(caja, texto);
    QTest::keyClick(caja, fin);
  }
  // One pair through the row, added by Enter in the warehouse list.
  void fila(frmCambioSerialGarantia& v, const QString& sale, const QString& entra, const char* deposito = "PRINCIPAL") {
    // The outgoing serial goes first because the incoming box stays hidden until it is accepted.
    // The warehouse chosen afterwards is the one for the incoming unit.
    teclear(v.txtSerial(0), sale);
    teclear(v.txtSerial(1), entra);
    v.cmbDeposito()->setCurrentText(QString::fromLatin1(deposito));
    QTest::keyClick(v.cmbDeposito(), Qt::Key_Return);
  }
  // Joins each row's key with its outgoing column, giving "_1=PRINCIPAL: S-OUT1", so one
  // comparison covers numbering, order and content.
  static QStringList claves(const frmCambioSerialGarantia& v) {
    QStringList c;
    for (int i = 0; i < v.lvCPG()->topLevelItemCount(); ++i)
      c << v.lvCPG()->topLevelItem(i)->data(0, Qt::UserRole).toString() + QLatin1Char('=') +
               v.lvCPG()->topLevelItem(i)->text(2);
    return c;
  }

  MensajesGuionados mensajes_;
  QSet<QString> enExistencia_;
  qint32 elegido_ = 0;
  // The rule given for whatever department is asked: 0 for none, 1 for the ESN case and 2 for the
  // IMEI cases.
  qint32 regla_ = 0;
  int busquedas_ = 0;
  QStringList abiertos_;
};

TEST_P(VentanaCambio, SinCambioElCodigoMuestraDEFYNadaMas) {
  auto v = ventana();
  EXPECT_EQ(v->cmbCodigo()->currentText(), "DEF");
  // The list leaves the occasional supplier out, but the box is editable, so typing it has to be
  // refused separately.
  EXPECT_EQ(v->cmbCodigo()->findText(QStringLiteral("OCA")), -1);
  EXPECT_NE(v->cmbCodigo()->findText(QStringLiteral("P01")), -1);
  // These checks mean something only because ventana() has shown the window: a child of a hidden
  // window is never visible.
  EXPECT_FALSE(v->pbPanel(0)->isVisible());
  EXPECT_FALSE(v->pbPanel(1)->isVisible());
  EXPECT_FALSE(v->lvCPG()->isVisible());
  EXPECT_FALSE(v->bValidar()->isVisible());
}

// Only an existing supplier that is not an occasional one starts an
// exchange, whatever is typed in the box.
TEST_P(VentanaCambio, UnProveedorOcasionalOInexistenteNoEmpiezaNada) {
  // One window serves both refusals and the accepted supplier, which also shows that a refusal
  // leaves the code box usable.
  auto v = ventana();
  for (const char* p : {"OCA", "NADIE"}) {
    SCOPED_TRACE(p);
    mensajes_.limpiar();
    empezar(*v, p);
    EXPECT_FALSE(v->CampoMostrar());
    EXPECT_FALSE(v->pbPanel(0)->isVisible());
    ASSERT_FALSE(mensajes_.preguntas().empty());
    EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("ocasional")));
  }
  empezar(*v);
  EXPECT_TRUE(v->CampoMostrar());
  EXPECT_TRUE(v->pbPanel(0)->isVisible());
  EXPECT_FALSE(v->cmbCodigo()->isEnabled());
}

TEST_P(VentanaCambio, UnaFilaPasaSusPruebasYSeAgrega) {
  auto v = ventana();
  empezar(*v);
  EXPECT_FALSE(v->txtSerial(1)->isVisible());
  EXPECT_FALSE(v->bAgregar()->isEnabled());
  // The blanks are trimmed and the letters upper-cased before the check, so "  s-out1 " matches
  // the stock entry S-OUT1.
  teclear(v->txtSerial(0), QStringLiteral("  s-out1 "));
  EXPECT_EQ(v->txtSerial(0)->text(), "S-OUT1");
  EXPECT_TRUE(v->MostrarEntrante());
  EXPECT_TRUE(v->txtSerial(1)->isVisible());
  EXPECT_EQ(v->txtDepositoSalida()->text(), "PRINCIPAL");
  EXPECT_EQ(v->lbDescripcionItem()->text(), "ITEM S");
  EXPECT_EQ(QApplication::focusWidget(), v->txtSerial(1));
  // Half a pair is not enough: the outgoing serial has passed, but there is no incoming one yet.
  EXPECT_FALSE(v->bAgregar()->isEnabled());
  // Space validates instead of typing a blank.
  teclear(v->txtSerial(1), QStringLiteral("s-in1"), Qt::Key_Space);
  EXPECT_EQ(v->txtSerial(1)->text(), "S-IN1");
  EXPECT_TRUE(v->bAgregar()->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), v->cmbDeposito());
  v->cmbDeposito()->setCurrentText(QStringLiteral("OTRO"));
  QTest::keyClick(v->cmbDeposito(), Qt::Key_Return);
  ASSERT_EQ(v->Renglones().Renglones(), 1);
  // OTRO is the warehouse picked for the incoming unit, while PRINCIPAL was supplied by the stock
  // check for the outgoing one. Swapping the two would move goods in the wrong warehouses.
  EXPECT_EQ(v->Renglones().Linea(1), (LineaCambio{"S", "ITEM S", "OTRO", "S-IN1", "PRINCIPAL", "S-OUT1"}));
  EXPECT_EQ(claves(*v), QStringList{QStringLiteral("_1=PRINCIPAL: S-OUT1")});
  EXPECT_EQ(v->lvCPG()->topLevelItem(0)->text(3), "OTRO: S-IN1");
  EXPECT_TRUE(v->txtSerial(0)->text().isEmpty());
  EXPECT_TRUE(v->txtSerial(1)->text().isEmpty());
  EXPECT_FALSE(v->bAgregar()->isEnabled());
  EXPECT_TRUE(v->bValidar()->isEnabled());
  EXPECT_TRUE(v->bElim()->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), v->txtSerial(0));
  EXPECT_FALSE(v->MostrarEntrante());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// Add follows the pair that passed: a serial changed on screen afterwards,
// or a new outgoing serial accepted, disables it until the incoming serial
// passes again against the outgoing one on screen.
TEST_P(VentanaCambio, AgregarSeDeshabilitaCuandoCambiaUnSerial) {
  // The field caja is the box changed after a good pair, and validar tells whether Return follows.
  // With validar false the edit alone must disable the command. In the last case S-OUT2 is valid,
  // but S-IN1 was checked against S-OUT1, so the pair no longer counts.
  const struct {
    const char* caso;
    int caja;
    const char* texto;
    bool validar;
  } casos[] = {{"incoming typed over", 1, "S-IN9", false},
               {"incoming cleared and checked", 1, "", true},
               {"outgoing typed over", 0, "S-OUT2", false},
               {"new outgoing accepted", 0, "S-OUT2", true}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    auto v = ventana();
    empezar(*v);
    teclear(v->txtSerial(0), QStringLiteral("S-OUT1"));
    teclear(v->txtSerial(1), QStringLiteral("S-IN1"));
    ASSERT_TRUE(v->bAgregar()->isEnabled());
    QLineEdit* caja = v->txtSerial(caso.caja);
    caja->setFocus();
    caja->selectAll();
    // Typing an empty string would send no key at all; Backspace deletes the selected text
    // instead.
    if (QString::fromLatin1(caso.texto).isEmpty())
      QTest::keyClick(caja, Qt::Key_Backspace);
    else
      QTest::keyClicks(caja, QString::fromLatin1(caso.texto));
    if (caso.validar) QTest::keyClick(caja, Qt::Key_Return);
    EXPECT_FALSE(v->bAgregar()->isEnabled());
    // Whatever reaches the add command now adds nothing.
    v->cmbDeposito()->setFocus();
    // Called directly because a disabled button ignores clicks; the method itself has to refuse
    // the stale pair.
    v->AgregarRenglonActual();
    EXPECT_EQ(v->Renglones().Renglones(), 0);
  }
}

TEST_P(VentanaCambio, LosSerialesQueNoPasanSeQuedanEnSuCaja) {
  // Here caja is the box that must keep the focus. S-VIEJO is not in stock either, yet the
  // expected message is about the inactive item, so that check has to come before the stock check.
  const struct {
    const char* caso;
    const char* sale;
    const char* entra;  // null: only the outgoing serial is typed
    const char* aviso;
    int caja;
  } casos[] = {
      {"no item carries it", "X-1", nullptr, "La búsqueda no arrojo resultados", 0},
      {"its item is not active", "S-VIEJO", nullptr, "No se encuentra este artículo como activo", 0},
      {"not in stock", "S-OUT9", nullptr, "El serial ingresado no es válido: S-OUT9\r\nRazón: código 3", 0},
      {"replacement already in stock", "S-OUT1", "S-OUT2",
       "El serial ingresado no es válido: S-OUT2\r\nRazón: código 6", 1},
      // The replacement equal to the defective unit is in stock too.
      {"replacement is the defective unit", "S-OUT1", "S-OUT1",
       "El serial ingresado no es válido: S-OUT1\r\nRazón: código 6", 1},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    auto v = ventana();
    empezar(*v);
    mensajes_.limpiar();
    teclear(v->txtSerial(0), QString::fromLatin1(caso.sale));
    if (caso.entra) teclear(v->txtSerial(1), QString::fromLatin1(caso.entra));
    ASSERT_FALSE(mensajes_.preguntas().empty());
    EXPECT_EQ(mensajes_.ultima().texto, QString::fromUtf8(caso.aviso));
    EXPECT_EQ(QApplication::focusWidget(), v->txtSerial(caso.caja));
    EXPECT_FALSE(v->bAgregar()->isEnabled());
    EXPECT_EQ(v->Renglones().Renglones(), 0);
    // A refused outgoing serial must not open the incoming half; when the incoming one is refused,
    // that half is already open.
    if (caso.caja == 0) EXPECT_FALSE(v->MostrarEntrante());
  }
}

// The incoming serial follows its department's rule and is shown as the
// rule stores it.
TEST_P(VentanaCambio, ElSerialEntranteSigueLaReglaDelDepartamento) {
  // The 14-digit IMEI is the 15-digit one without its last digit. The hexadecimal ESN is split
  // before conversion: 80 becomes 128 and ABCDEF becomes 11259375, which joined give 12811259375.
  const struct {
    const char* caso;
    qint32 regla;
    const char* entra;
    const char* queda;  // null: refused
  } casos[] = {{"IMEI of 14 digits", 2, "49015420323751", nullptr},
               {"IMEI of 15 digits", 2, "490154203237518", "490154203237518"},
               {"ESN typed in hexadecimal", 1, "80ABCDEF", "12811259375"},
               {"no rule", 0, "ABC-1", "ABC-1"}};
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.caso);
    regla_ = caso.regla;
    auto v = ventana();
    empezar(*v);
    mensajes_.limpiar();
    teclear(v->txtSerial(0), QStringLiteral("S-OUT1"));
    teclear(v->txtSerial(1), QString::fromLatin1(caso.entra));
    if (caso.queda) {
      EXPECT_EQ(v->txtSerial(1)->text(), QString::fromLatin1(caso.queda));
      EXPECT_TRUE(v->bAgregar()->isEnabled());
    } else {
      EXPECT_FALSE(v->bAgregar()->isEnabled());
      EXPECT_FALSE(mensajes_.preguntas().empty());
      EXPECT_EQ(QApplication::focusWidget(), v->txtSerial(1));
    }
  }
}

// S-IN1 is still absent from the stock set after the first row is added, so the stock check
// accepts it again and only the comparison with the entered lines can refuse it.
TEST_P(VentanaCambio, UnParQueRepiteUnRenglonNoSeAgrega) {
  auto v = ventana();
  empezar(*v);
  fila(*v, QStringLiteral("S-OUT1"), QStringLiteral("S-IN1"));
  ASSERT_EQ(v->Renglones().Renglones(), 1);
  mensajes_.limpiar();
  teclear(v->txtSerial(0), QStringLiteral("S-OUT2"));
  teclear(v->txtSerial(1), QStringLiteral("S-IN1"));
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, "El serial de entrada está duplicado respecto al renglón 1");
  EXPECT_FALSE(v->bAgregar()->isEnabled());
  EXPECT_EQ(QApplication::focusWidget(), v->txtSerial(1));
}

TEST_P(VentanaCambio, QuitarRepintaConClavesSeguidas) {
  auto v = ventana();
  empezar(*v);
  for (int n = 1; n <= 3; ++n) fila(*v, QStringLiteral("S-OUT%1").arg(n), QStringLiteral("S-IN%1").arg(n));
  ASSERT_EQ(v->Renglones().Renglones(), 3);
  // With neither a selection nor a current row, the command has nothing to remove and must ask for
  // a row instead of taking a default one.
  v->lvCPG()->clearSelection();
  v->lvCPG()->setCurrentItem(nullptr);
  v->bElim_Click();
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto, "Seleccione primero un elemento de la lista");
  EXPECT_EQ(v->Renglones().Renglones(), 3);
  // Index 1 is the second line, S-OUT2. S-OUT3 then moves from key _3 to _2, keeping the keys
  // equal to the line numbers.
  v->lvCPG()->setCurrentItem(v->lvCPG()->topLevelItem(1));
  v->bElim()->click();
  EXPECT_EQ(claves(*v), (QStringList{QStringLiteral("_1=PRINCIPAL: S-OUT1"), QStringLiteral("_2=PRINCIPAL: S-OUT3")}));
  // Index 0 works both times because the remaining line moves to the top after the first removal.
  for (int i = 0; i < 2; ++i) {
    v->lvCPG()->setCurrentItem(v->lvCPG()->topLevelItem(0));
    v->bElim()->click();
  }
  EXPECT_EQ(v->Renglones().Renglones(), 0);
  EXPECT_FALSE(v->bValidar()->isEnabled());
  EXPECT_FALSE(v->bElim()->isEnabled());
  // S-OUT2 was removed earlier, so it is no longer a duplicate, and numbering starts again at 1.
  fila(*v, QStringLiteral("S-OUT2"), QStringLiteral("S-IN2"));
  EXPECT_EQ(claves(*v), QStringList{QStringLiteral("_1=PRINCIPAL: S-OUT2")});
}

// The first Escape discards only the incoming half and asks nothing. The next one would lose the
// whole exchange, so it asks: No keeps it and Yes frees the code box.
TEST_P(VentanaCambio, EscapeCierraPrimeroLaMitadEntrante) {
  auto v = ventana();
  empezar(*v);
  teclear(v->txtSerial(0), QStringLiteral("S-OUT1"));
  ASSERT_TRUE(v->MostrarEntrante());
  QTest::keyClick(v->txtSerial(1), Qt::Key_Escape);
  EXPECT_FALSE(v->MostrarEntrante());
  EXPECT_TRUE(mensajes_.preguntas().empty());
  mensajes_.responder(vb::No);
  QTest::keyClick(v->txtSerial(0), Qt::Key_Escape);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, frmCambioSerialGarantia::TextoAbandonar());
  EXPECT_TRUE(v->CampoMostrar());
  mensajes_.responder(vb::Yes);
  QTest::keyClick(v->txtSerial(0), Qt::Key_Escape);
  EXPECT_FALSE(v->CampoMostrar());
  EXPECT_TRUE(v->cmbCodigo()->isEnabled());
}

// The window's close box and its close button ask first, whatever is on
// screen; Cancel keeps the window and the exchange being entered.
TEST_P(VentanaCambio, CerrarLaVentanaPreguntaPrimero) {
  auto v = ventana();
  empezar(*v);
  fila(*v, QStringLiteral("S-OUT1"), QStringLiteral("S-IN1"));
  mensajes_.responder(vb::Cancel);
  v->close();
  EXPECT_TRUE(v->isVisible());
  EXPECT_EQ(v->Renglones().Renglones(), 1);
  mensajes_.responder(vb::Cancel);
  v->bCancelar()->setFocus();
  v->bCancelar()->click();
  EXPECT_TRUE(v->isVisible());
  // One question for each attempt: the close box and the close button must neither skip the
  // question nor ask it twice.
  EXPECT_EQ(mensajes_.preguntas().size(), 2u);
  mensajes_.responder(vb::OK);
  v->bCancelar()->click();
  EXPECT_FALSE(v->isVisible());
  EXPECT_FALSE(v->Cargado());
  EXPECT_EQ(cuantos(QStringLiteral("CambiosPorGarantia")), 0);
}

TEST_P(VentanaCambio, ValidarGuardaPosteaYMuestraElCambio) {
  auto v = ventana();
  empezar(*v);
  fila(*v, QStringLiteral("S-OUT1"), QStringLiteral("S-IN1"));
  // The incoming units go to different warehouses, yet the exchange must still produce a single
  // entry document.
  fila(*v, QStringLiteral("S-OUT2"), QStringLiteral("S-IN2"), "OTRO");
  EXPECT_TRUE(mensajes_.preguntas().empty());
  // Cancel leaves everything as it was.
  mensajes_.responder(vb::Cancel);
  // F9 acts when the key is released, so a release event is enough to start validating.
  QTest::keyRelease(v.get(), Qt::Key_F9);
  EXPECT_EQ(cuantos(QStringLiteral("CambiosPorGarantia")), 0);
  EXPECT_TRUE(v->Agregar());
  // Two answers: one for the confirmation and one for the success notice. With the earlier Cancel
  // at index 0, the notice is at index 2.
  mensajes_.responder(vb::OK).responder(vb::OK);
  v->bValidar()->click();
  const qint32 id = v->NumeroCambio();
  ASSERT_GT(id, 0) << (mensajes_.preguntas().empty() ? std::string() : mensajes_.ultima().texto.toStdString());
  ASSERT_GE(mensajes_.preguntas().size(), 3u);
  EXPECT_EQ(mensajes_.preguntas()[2].texto, "Transacción realizada con éxito");
  EXPECT_EQ(mensajes_.sinGuion(), 0);
  comprobarCoherente(id);
  EXPECT_EQ(salidasDe(id), 1);
  EXPECT_EQ(entradasDe(id), 1);
  EXPECT_FALSE(v->Agregar());
  EXPECT_TRUE(v->pbPanel(1)->isVisible());
  EXPECT_FALSE(v->pbPanel(0)->isVisible());
  EXPECT_EQ(v->lbl(9)->text(), "2");
  EXPECT_EQ(v->lbl(6)->text(), "ALMACEN");
  EXPECT_EQ(v->lbl(11)->text(), QString::number(idSalida(id)));
  EXPECT_EQ(v->lbl(13)->text(), QString::number(idEntrada(id)));
  EXPECT_EQ(v->lvCPG()->topLevelItemCount(), 2);
  EXPECT_FALSE(v->bValidar()->isEnabled());
  EXPECT_FALSE(v->bElim()->isEnabled());
  EXPECT_TRUE(v->RegistroSincronizacion().contains(QStringLiteral("Procesando Entrada")));
  QTest::mouseDClick(v->lbl(11), Qt::LeftButton);
  QTest::mouseDClick(v->lbl(13), Qt::LeftButton);
  EXPECT_EQ(abiertos_, (QStringList{QStringLiteral("salida %1").arg(idSalida(id)),
                                    QStringLiteral("entrada %1").arg(idEntrada(id))}));
  // Reviewing it again writes nothing.
  const int llamadas = posteo_->llamadas;
  // The picker now returns the exchange just stored. Opening it asks one more question, the fourth
  // in all, and the posting count must stay at 2.
  elegido_ = id;
  mensajes_.responder(vb::Yes);
  v->bAbrir()->click();
  EXPECT_EQ(v->NumeroCambio(), id);
  EXPECT_EQ(posteo_->llamadas, llamadas);
  EXPECT_EQ(llamadas, 2);
  EXPECT_EQ(salidasDe(id), 1);
  EXPECT_TRUE(mensajes_.preguntas().size() == 4u && mensajes_.sinGuion() == 0);
  // Into the code box and on to a new exchange: an empty list, numbered
  // from 1 again.
  ASSERT_TRUE(v->cmbCodigo()->isEnabled());
  // Clicking the code box leaves the stored exchange, which has to be closed before another can be
  // started.
  QTest::mouseClick(v->cmbCodigo()->lineEdit(), Qt::LeftButton);
  EXPECT_FALSE(v->CampoMostrar());
  empezar(*v);
  EXPECT_TRUE(v->Agregar());
  EXPECT_EQ(v->lvCPG()->topLevelItemCount(), 0);
  fila(*v, QStringLiteral("S-OUT3"), QStringLiteral("S-IN3"));
  EXPECT_EQ(claves(*v), QStringList{QStringLiteral("_1=PRINCIPAL: S-OUT3")});
}

// The stored exchange is shown even when its posting cannot finish: its
// exit waits for a user with the exit right, and the window says so.
TEST_P(VentanaCambio, UnCambioSinPostearSeMuestraYSePostearaAlAbrirlo) {
  const qint32 id = guardar(lineas(1));
  // Only the exit right is withheld. The exchange is already stored, so the window can show it
  // while its posting is refused.
  sinPermisos_ = {CambiosGarantia::kPermisoSalida};
  auto v = ventana();
  ArgumentosLlenarForm a;
  // The number is passed with a leading blank, and the window must still read it as the same id.
  a.id = QStringLiteral(" ") + QString::number(id);
  EXPECT_FALSE(v->Local_LlenarForm(a));
  EXPECT_EQ(v->NumeroCambio(), id);
  EXPECT_TRUE(v->pbPanel(1)->isVisible());
  // The label shows -1 while there is no exit document, and double-clicking it must then open
  // nothing.
  EXPECT_EQ(v->lbl(11)->text(), "-1");
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto, CambiosGarantia::TextoSinPermiso(true));
  EXPECT_EQ(salidasDe(id), 0);
  QTest::mouseDClick(v->lbl(11), Qt::LeftButton);
  EXPECT_TRUE(abiertos_.isEmpty());
  sinPermisos_.clear();
  // A second window opens the same exchange with the right restored, and this opening posts what
  // the first could not.
  auto w = ventana();
  ArgumentosLlenarForm b;
  b.id = QStringLiteral(" ") + QString::number(id);
  EXPECT_TRUE(w->Local_LlenarForm(b));
  EXPECT_EQ(w->lbl(11)->text(), QString::number(idSalida(id)));
  comprobarCoherente(id);
}

// With the synchronisation window installed, opening a stored exchange that
// is not posted hands it to that window's exchange process over this
// window, and the window's answer is the opening's result; nothing is
// posted here and no message of this window is shown.
class SincronizacionAnotada : public ServiciosSincronizacion {
 public:
  // Records the request and reports the service as available without posting anything, so any
  // goods document found afterwards would have come from the exchange window itself.
  bool EjecutarProceso(const Proceso& proceso, bool* disponible) override {
    procesos << proceso;
    if (disponible) *disponible = true;
    return respuesta;
  }
  QList<Proceso> procesos;
  bool respuesta = true;
};

TEST_P(VentanaCambio, UnCambioSinPostearSeSincronizaEnLaVentanaDeProcesos) {
  // One stored exchange serves both passes: the recorder posts nothing, so it is still pending the
  // second time.
  const qint32 id = guardar(lineas(1));
  for (const bool respuesta : {true, false}) {
    SCOPED_TRACE(respuesta);
    SincronizacionAnotada sincronizacion;
    sincronizacion.respuesta = respuesta;
    PrestarServicio<ServiciosSincronizacion>(&sincronizacion);
    auto v = ventana();
    // Counted after the window is open, so that only messages caused by opening the exchange would
    // change the number.
    const auto avisos = mensajes_.preguntas().size();
    ArgumentosLlenarForm a;
    a.id = QStringLiteral(" ") + QString::number(id);
    EXPECT_EQ(v->Local_LlenarForm(a), respuesta);
    // The lent pointer refers to a local of this pass. It is withdrawn before the ASSERT below,
    // which could leave the test early and keep a dangling service for later tests.
    PrestarServicio<ServiciosSincronizacion>(nullptr);
    ASSERT_EQ(sincronizacion.procesos.size(), 1);
    const auto& p = sincronizacion.procesos.front();
    EXPECT_EQ(p.codigo, 11);
    EXPECT_EQ(p.titulo, "Sincronizando Cambio por Garantía...");
    EXPECT_TRUE(p.modoExpreso);
    EXPECT_FALSE(p.desatendido);
    EXPECT_EQ(p.idDocumento, id);
    // The request names this window as owner, so the process window can be placed over it.
    EXPECT_EQ(p.propietario, v.get());
    EXPECT_EQ(v->NumeroCambio(), id);
    EXPECT_EQ(mensajes_.preguntas().size(), avisos);
    EXPECT_EQ(salidasDe(id), 0);
    EXPECT_EQ(entradasDe(id), 0);
  }
}

}  // namespace

// Parameterised tests run only once instantiated; this line gives the fixture its engines, and
// each test above runs on every one of them.
VELMORA_EN_CADA_MOTOR(VentanaCambio);
