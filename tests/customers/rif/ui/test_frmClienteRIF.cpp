// The quick capture driven as a cashier drives it: the number padded on
// Enter, a cédula typed with or without its check digit finding one
// customer, refused ids, juridical ids, the pre-filled number, cancel and
// Escape, the rights, the restart that forgets the last look-up, and a
// customer registered meanwhile at another station.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include <memory>

#include "../../support/PruebaFichasClientes.h"
#include "FabricaTecladoTouch.h"
#include "ICajaTexto.h"
#include "TecladoTouch.h"
#include "busqueda/IVentanaBusquedaTouch.h"
#include "busqueda/ServiciosBusquedaTouch.h"
#include "IListaSeleccion.h"
#include "rif/ui/frmClienteRIF.h"

namespace {

// The touch search as the cashier would use it: it hands back the code
// given (empty: cancelled).
struct BusquedaTouchGuionada : ServiciosBusquedaTouch {
  // Mode and display do nothing, so a search is over as soon as it is shown and the form reads the
  // scripted code back.
  struct Ventana : IVentanaBusquedaTouch {
    QString elegido;
    void ModoBusquedaTouch(qint16) override {}
    void Mostrar(QObject*) override {}
    QString ElementoSeleccionado() const override { return elegido; }
    QString ElementoSecundarioSeleccionado() const override { return {}; }
  };
  std::unique_ptr<IVentanaBusquedaTouch> CrearVentana() override {
    auto v = std::make_unique<Ventana>();
    v->elegido = elegido;
    return v;
  }
  QString elegido;
};

class CapturaRIFVentana : public PruebaFichasClientes {
 protected:
  // The online query is installed on the class, not on one form, and one test's hook holds a
  // reference to its own local counter, so it must not outlast that test. The tooltip is shared by
  // the whole application too, and one test reads its text.
  void TearDown() override {
    frmClienteRIF::InstalarConsultaEnLinea({});
    QToolTip::hideText();
    PruebaFichasClientes::TearDown();
  }
  std::unique_ptr<frmClienteRIF> abrir() {
    auto f = std::make_unique<frmClienteRIF>();
    f->show();
    QApplication::setActiveWindow(f.get());
    // Key events and focusWidget() depend on an active window, hence the wait. EXPECT rather than
    // ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    return f;
  }
  // Picks the prefix as the cashier does, then types the number and the
  // digit; an empty digit is Enter in the digit box.
  void teclear(frmClienteRIF& f, const QString& prefijo, const QString& numero, const QString& digito = {}) {
    // Focus on the prefix list starts a new capture when one is already on show, which lets a test
    // call this twice on the same form.
    f.cmb()->setFocus();
    const int i = f.cmb()->findText(prefijo);
    f.cmb()->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which Qt sends for a user's choice, so it is
    // emitted by hand for the form to react as it would to the cashier.
    emit f.cmb()->activated(i);
    QTest::keyClicks(f.txtCliente(0), numero);
    // A short number ends with Enter in its own box, which pads it, and the digit argument is
    // ignored. With eight digits the entry goes on in the digit box instead.
    if (numero.size() < 8) {
      QTest::keyClick(f.txtCliente(0), Qt::Key_Return);
      return;
    }
    // Typing the digit is enough to finish: the tests that pass one check the result right after,
    // with no Enter sent.
    if (digito.isEmpty())
      QTest::keyClick(f.txtCliente(1), Qt::Key_Return);
    else
      QTest::keyClicks(f.txtCliente(1), digito);
  }
  // The surname is set even when its box is hidden. The company test uses this to leave a surname,
  // SOBRANTE, that must not reach the stored name.
  void completar(frmClienteRIF& f, const QString& nombre, const QString& apellido) {
    f.txtCliente(2)->setText(nombre);
    f.txtCliente(3)->setText(apellido);
    f.txtDireccion()->setPlainText(QStringLiteral("AV. URDANETA"));
  }
  bool hubo(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }
};

// The id is built from the padded number: 1234567 gives 01234567 and then V01234567. The panel
// opens although nobody was found, and the empty CodigoExistente marks a new customer.
TEST_P(CapturaRIFVentana, UnNumeroCortoSeRellenaConCerosAlPulsarEnter) {
  auto f = abrir();
  teclear(*f, QStringLiteral("V"), QStringLiteral("1234567"));
  EXPECT_EQ(f->txtCliente(0)->text(), QStringLiteral("01234567"));
  EXPECT_TRUE(f->CampoMostrar());
  EXPECT_TRUE(f->CodigoExistente().isEmpty());
  EXPECT_EQ(f->txtRIF()->text(), QStringLiteral("V01234567"));
}

// The key is the prefix plus eight digits, with no check digit, and the RIF column gets the same
// text. Name and surname are joined by one blank into Descripcion, and a branch DEF is written
// along with the customer.
TEST_P(CapturaRIFVentana, UnaCedulaNuevaSeGuardaConNueveCaracteresYTipoCero) {
  auto f = abrir();
  teclear(*f, QStringLiteral("V"), QStringLiteral("12345678"));
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_TRUE(f->pb()->isVisible());
  EXPECT_TRUE(f->txtCliente(3)->isVisible());
  completar(*f, QStringLiteral("ANA"), QStringLiteral("PEREZ"));
  QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->cmbCodigo()->currentText(), QStringLiteral("V12345678"));
  EXPECT_EQ(texto(QStringLiteral("RIF"), QStringLiteral("V12345678")), QStringLiteral("V12345678"));
  EXPECT_EQ(texto(QStringLiteral("Descripcion"), QStringLiteral("V12345678")), QStringLiteral("ANA PEREZ"));
  EXPECT_EQ(valor(QStringLiteral("SELECT TipoCliente FROM Clientes WHERE idCliente = 'V12345678'")).toInt(), 0);
  EXPECT_EQ(cuantos(QStringLiteral("ClientesSedes WHERE idCliente = 'V12345678' AND idSede = 'DEF'")), 1);
}

// Other tests here have V12345678 accepted with digit 1 and J12345678 with 4, so 5 and 9 are wrong
// digits. A missing digit is refused for J, though a V number goes through without one.
TEST_P(CapturaRIFVentana, UnIdQueLaIdentidadRechazaNoAbreElPanel) {
  struct Caso {
    const char* prefijo;
    const char* numero;
    const char* digito;
    const char* mensaje;
  };
  const Caso casos[] = {
      // A check digit that does not verify.
      {"V", "12345678", "5", "Este RIF introducido V123456785 es inválido"},
      {"J", "12345678", "9", "Este RIF introducido J123456789 es inválido"},
      // A juridical id needs its digit.
      {"J", "12345678", "", "Favor Ingrese un RIF Completo"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    mensajes_.limpiar();
    auto f = abrir();
    teclear(*f, QString::fromLatin1(c.prefijo), QString::fromLatin1(c.numero), QString::fromLatin1(c.digito));
    EXPECT_TRUE(hubo(QString::fromUtf8(c.mensaje)));
    EXPECT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_FALSE(f->CampoMostrar());
    EXPECT_FALSE(f->pb()->isVisible());
    EXPECT_TRUE(f->txtCliente(0)->text().isEmpty());
  }
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente <> 'DEF'")), 0);
}

// The stored key has no digit and the entry has one. V12345678 typed with 1 must come down to the
// nine-character key, or the same person would be registered again under a longer one.
TEST_P(CapturaRIFVentana, UnaPersonaEscritaConYSinDigitoEsUnSoloCliente) {
  cliente(QStringLiteral("V12345678"), QStringLiteral("ANA PEREZ"), QStringLiteral("V12345678"));
  auto f = abrir();
  // Now typed with its check digit.
  teclear(*f, QStringLiteral("V"), QStringLiteral("12345678"), QStringLiteral("1"));
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->CodigoExistente(), QStringLiteral("V12345678"));
  EXPECT_EQ(f->txtCliente(2)->text(), QStringLiteral("ANA"));
  EXPECT_EQ(f->txtCliente(3)->text(), QStringLiteral("PEREZ"));
  EXPECT_EQ(QApplication::focusWidget(), f->bAceptar());
  f->txtCliente(5)->setText(QStringLiteral("0414-1234567"));
  QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->cmbCodigo()->currentText(), QStringLiteral("V12345678"));
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente <> 'DEF'")), 1);
  EXPECT_EQ(texto(QStringLiteral("Telefonos"), QStringLiteral("V12345678")), QStringLiteral("0414-1234567"));
  // Credit terms and zone are not the capture's to change.
  EXPECT_EQ(valor(QStringLiteral("SELECT DiasCredito FROM Clientes WHERE idCliente = 'V12345678'")).toInt(), 30);
}

TEST_P(CapturaRIFVentana, ElNombreGuardadoSeReparteYSeRecompone) {
  cliente(QStringLiteral("V12345678"), QStringLiteral("MARIA"), QStringLiteral("V12345678"));
  auto f = abrir();
  teclear(*f, QStringLiteral("V"), QStringLiteral("12345678"));
  EXPECT_EQ(f->txtCliente(2)->text(), QStringLiteral("MARIA"));
  EXPECT_TRUE(f->txtCliente(3)->text().isEmpty());
  EXPECT_EQ(f->DescripcionCliente(), QStringLiteral("MARIA"));
  // Sixty and seventy letters are set, 131 with the joining blank; the description must come out
  // at exactly kLargoDescripcion.
  f->txtCliente(2)->setText(QString(60, u'N'));
  f->txtCliente(3)->setText(QString(70, u'A'));
  EXPECT_EQ(f->DescripcionCliente().size(), frmClienteRIF::kLargoDescripcion);
}

// A juridical id keeps its digit in the key: J, eight digits and 4 make J123456784, while the RIF
// column has J12345678-4. TipoCliente and PersoneriaCliente are stored as 1, where a V customer
// gets 0.
TEST_P(CapturaRIFVentana, UnaEmpresaNoLlevaApellidoYSeGuardaConSuRazonSocial) {
  auto f = abrir();
  teclear(*f, QStringLiteral("J"), QStringLiteral("12345678"), QStringLiteral("4"));
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->lblNombre()->text(), QStringLiteral("Razón Social:"));
  EXPECT_FALSE(f->txtCliente(3)->isVisible());
  EXPECT_EQ(f->txtCliente(2)->maxLength(), 125);
  EXPECT_TRUE(f->bIntVerificarContribuyente()->isVisible());
  completar(*f, QStringLiteral("INVERSIONES XYZ"), QStringLiteral("SOBRANTE"));
  QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
  const QString id = QStringLiteral("J123456784");
  EXPECT_EQ(texto(QStringLiteral("Descripcion"), id), QStringLiteral("INVERSIONES XYZ"));
  EXPECT_EQ(texto(QStringLiteral("RIF"), id), QStringLiteral("J12345678-4"));
  EXPECT_EQ(valor(QStringLiteral("SELECT TipoCliente FROM Clientes WHERE idCliente = 'J123456784'")).toInt(), 1);
  EXPECT_EQ(valor(QStringLiteral("SELECT PersoneriaCliente FROM Clientes WHERE idCliente = 'J123456784'")).toInt(),
            1);
}

TEST_P(CapturaRIFVentana, SinDigitoUnaEmpresaNoPasaLaValidacion) {
  auto f = abrir();
  teclear(*f, QStringLiteral("J"), QStringLiteral("12345678"), QStringLiteral("4"));
  ASSERT_TRUE(f->CampoMostrar());
  completar(*f, QStringLiteral("INVERSIONES XYZ"), QString());
  // With signals held the form is not told that the digit went, so ValidarDatos meets an open
  // panel with a J number that lacks it. The complaint comes as a tooltip.
  f->txtCliente(1)->blockSignals(true);
  f->txtCliente(1)->clear();
  f->txtCliente(1)->blockSignals(false);
  EXPECT_FALSE(f->ValidarDatos());
  EXPECT_TRUE(QToolTip::text().contains(QStringLiteral("Se requiere introducir el dígito al final del RIF")))
      << QToolTip::text().toStdString();
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente <> 'DEF'")), 0);
}

// 1234 goes in unpadded, for padding waits until Enter. The eleven digits 00123456789 keep their
// last eight, 23456789. Letters give nothing, and neither do eleven nines, although they are no
// longer than the first key.
TEST_P(CapturaRIFVentana, LaClaveDelLlamadorRellenaElNumero) {
  const struct {
    const char* clave;
    const char* numero;
  } casos[] = {{"00123456789", "23456789"}, {"1234", "1234"}, {"ABC", ""}, {"99999999999", ""}};
  for (const auto& c : casos) {
    auto f = abrir();
    f->Local_EstablecerClaveAgregar(QString::fromLatin1(c.clave));
    EXPECT_EQ(f->txtCliente(0)->text(), QString::fromLatin1(c.numero)) << c.clave;
  }
}

// Escape works in two steps: in a field it restarts the capture and leaves the window open, on the
// prefix list it closes the window with DEF. The cancel button gives DEF at once, even with a
// capture on show.
TEST_P(CapturaRIFVentana, CancelarDevuelveDEFYEscapeEnUnCampoReiniciaLaCaptura) {
  auto f = abrir();
  teclear(*f, QStringLiteral("V"), QStringLiteral("12345678"));
  ASSERT_TRUE(f->CampoMostrar());
  f->txtCliente(2)->setFocus();
  QTest::keyClick(f->txtCliente(2), Qt::Key_Escape);
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(f->CampoMostrar());
  EXPECT_TRUE(f->txtCliente(0)->text().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), f->cmb());
  // Escape on the prefix list leaves.
  QTest::keyClick(f->cmb(), Qt::Key_Escape);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->cmbCodigo()->currentText(), QStringLiteral("DEF"));

  auto g = abrir();
  teclear(*g, QStringLiteral("V"), QStringLiteral("12345678"));
  QTest::mouseClick(g->bCancelar(), Qt::LeftButton);
  EXPECT_FALSE(g->isVisible());
  EXPECT_EQ(g->cmbCodigo()->currentText(), QStringLiteral("DEF"));
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente <> 'DEF'")), 0);
}

// The right to edit does not decide whether the window may be used: PermisoOK still holds and the
// look-up still finds the customer.
TEST_P(CapturaRIFVentana, SinDerechoDeEdicionSeBuscaPeroNoSeGuardaNiSeConsultaEnLinea) {
  seguridad_.permisos.remove(frmClienteRIF::kPermisoEdicion);
  int consultas = 0;
  frmClienteRIF::InstalarConsultaEnLinea([&consultas](ICajaTexto&, ICajaTexto&, IListaSeleccion*, IListaSeleccion*) {
    ++consultas;
    return true;
  });
  cliente(QStringLiteral("J123456784"), QStringLiteral("INVERSIONES XYZ"), QStringLiteral("J12345678-4"), 1, 1);
  auto f = abrir();
  EXPECT_TRUE(f->PermisoOK());
  teclear(*f, QStringLiteral("J"), QStringLiteral("12345678"), QStringLiteral("4"));
  ASSERT_TRUE(f->CampoMostrar());
  EXPECT_EQ(f->CodigoExistente(), QStringLiteral("J123456784"));
  EXPECT_FALSE(f->bAceptar()->isEnabled());
  EXPECT_FALSE(f->bIntVerificarContribuyente()->isVisible());
  // The handlers are called directly because a click on a disabled or hidden button would prove
  // nothing. They must hold back by themselves: no query is made and the window stays open.
  f->bIntVerificarContribuyente_Click();
  f->bAceptar_Click();
  EXPECT_EQ(consultas, 0);
  EXPECT_TRUE(f->isVisible());
}

TEST_P(CapturaRIFVentana, ReiniciarOlvidaElRIFLasListasYLosBloqueosDeLaConsulta) {
  // The query fills both texts and picks entry 1 in both lists, so that each of them has something
  // to be reset. After it the name and the RIF are locked.
  frmClienteRIF::InstalarConsultaEnLinea([](ICajaTexto& rif, ICajaTexto& nombre, IListaSeleccion* personeria,
                                            IListaSeleccion* tipo) {
    rif.PonerTexto(QStringLiteral("J12345678-4"));
    nombre.PonerTexto(QStringLiteral("INVERSIONES EN LINEA"));
    personeria->Seleccionar(1);
    tipo->Seleccionar(1);
    return true;
  });
  auto f = abrir();
  teclear(*f, QStringLiteral("J"), QStringLiteral("12345678"), QStringLiteral("4"));
  ASSERT_TRUE(f->CampoMostrar());
  QTest::mouseClick(f->bIntVerificarContribuyente(), Qt::LeftButton);
  EXPECT_EQ(f->txtCliente(2)->text(), QStringLiteral("INVERSIONES EN LINEA"));
  EXPECT_TRUE(f->txtCliente(2)->isReadOnly());
  EXPECT_TRUE(f->txtRIF()->isReadOnly());
  // Back to the prefix list: a new capture.
  f->cmb()->setFocus();
  // Focus alone is enough to restart: the RIF text, the locks and the list choices go back, with
  // index 0 in both lists.
  EXPECT_FALSE(f->CampoMostrar());
  EXPECT_TRUE(f->txtRIF()->text().isEmpty());
  EXPECT_FALSE(f->txtRIF()->isReadOnly());
  EXPECT_FALSE(f->txtCliente(2)->isReadOnly());
  EXPECT_EQ(f->cmbTipoCliente()->currentIndex(), 0);
  EXPECT_EQ(f->cmbPersoneriaCliente()->currentIndex(), 0);
  EXPECT_TRUE(f->cmbTipoCliente()->isEnabled());
  // The next person is a natural one: nothing of the company is carried.
  teclear(*f, QStringLiteral("V"), QStringLiteral("12345678"));
  completar(*f, QStringLiteral("ANA"), QStringLiteral("PEREZ"));
  QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
  EXPECT_EQ(texto(QStringLiteral("RIF"), QStringLiteral("V12345678")), QStringLiteral("V12345678"));
  EXPECT_EQ(valor(QStringLiteral("SELECT PersoneriaCliente FROM Clientes WHERE idCliente = 'V12345678'")).toInt(), 0);
}

TEST_P(CapturaRIFVentana, UnClienteCreadoEntretantoEnOtraEstacionSeMuestraEnVezDeDuplicarse) {
  auto f = abrir();
  teclear(*f, QStringLiteral("V"), QStringLiteral("12345678"));
  ASSERT_TRUE(f->CampoMostrar());
  ASSERT_TRUE(f->CodigoExistente().isEmpty());
  // Another station registers the same person before this one accepts.
  cliente(QStringLiteral("V12345678"), QStringLiteral("ANA OTRA"), QStringLiteral("V12345678"));
  completar(*f, QStringLiteral("ANA"), QStringLiteral("PEREZ"));
  QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
  // The first accept saves nothing. It warns, loads the other station's row over what was typed,
  // so the surname box goes from PEREZ to OTRA, and leaves the window open for a second accept.
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(hubo(QStringLiteral("otra estación")));
  EXPECT_EQ(f->CodigoExistente(), QStringLiteral("V12345678"));
  EXPECT_EQ(f->txtCliente(3)->text(), QStringLiteral("OTRA"));
  EXPECT_EQ(texto(QStringLiteral("Descripcion"), QStringLiteral("V12345678")), QStringLiteral("ANA OTRA"));
  // Accepted again, it takes that customer.
  QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->cmbCodigo()->currentText(), QStringLiteral("V12345678"));
  EXPECT_EQ(cuantos(QStringLiteral("Clientes WHERE idCliente <> 'DEF'")), 1);
}

TEST_P(CapturaRIFVentana, UnClienteElegidoEnLaBusquedaTactilSeTomaTrasConfirmarlo) {
  // Picking needs no right to change customers.
  seguridad_.permisos.remove(frmClienteRIF::kPermisoEdicion);
  cliente(QStringLiteral("J123456784"), QStringLiteral("INVERSIONES XYZ"), QStringLiteral("J12345678-4"), 1, 1);
  BusquedaTouchGuionada touch;
  touch.elegido = QStringLiteral("J123456784");
  // The registry is lent the address of a local object, so the service is withdrawn at the end,
  // before touch goes out of scope.
  PrestarServicio<ServiciosBusquedaTouch>(&touch);
  auto f = abrir();
  // The answer is set before the click, because the question comes up while the click is handled.
  // With No the window stays open and the choice is not taken.
  mensajes_.responder(vb::No);
  QTest::mouseClick(f->bBuscarCliente(), Qt::LeftButton);
  EXPECT_TRUE(f->isVisible());
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("Código: J123456784")));
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("Nombre: INVERSIONES XYZ")));
  mensajes_.responder(vb::Yes);
  QTest::mouseClick(f->bBuscarCliente(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_EQ(f->cmbCodigo()->currentText(), QStringLiteral("J123456784"));
  // A search left without a choice asks nothing.
  touch.elegido.clear();
  auto g = abrir();
  const size_t antes = mensajes_.preguntas().size();
  QTest::mouseClick(g->bBuscarCliente(), Qt::LeftButton);
  EXPECT_TRUE(g->isVisible());
  EXPECT_EQ(mensajes_.preguntas().size(), antes);
  RegistroServicios::Retirar<ServiciosBusquedaTouch>();
}

// A touch station's keyboard as the window prepares it.
struct TecladoGrabado : TecladoTouch {
  // The record lives in the test, outside the keyboard that the factory makes. Its first values
  // are the opposite of what is expected: numerico true, and barra a non-null address that is
  // never followed. A Preparar that was not called is therefore noticed.
  struct Registro {
    QWidget* ventana = nullptr;
    bool numerico = true;
    QWidget* barra = reinterpret_cast<QWidget*>(1);
    int botones = 0;
  };
  explicit TecladoGrabado(Registro& r) : r_(r) {}
  bool Preparar(QWidget* ventana, bool numerico, QWidget* barra) override {
    r_.ventana = ventana;
    r_.numerico = numerico;
    r_.barra = barra;
    return true;
  }
  void AlinearBotones(const QList<QPushButton*>& botones) override { r_.botones = botones.size(); }
  bool Habilitado() const override { return r_.ventana != nullptr; }
  Registro& r_;
};

TEST_P(CapturaRIFVentana, EnUnaEstacionTactilPreparaUnTecladoDeLetrasSinBarra) {
  // Declared first because the keyboards hold a reference to it and must not outlive it.
  TecladoGrabado::Registro r;
  FabricaTecladoTouch fabrica([&r] { return std::make_unique<TecladoGrabado>(r); });
  PrestarServicio<FabricaTecladoTouch>(&fabrica);
  auto f = abrir();
  EXPECT_TRUE(f->ActivarTouch());
  EXPECT_EQ(r.ventana, f.get());
  EXPECT_FALSE(r.numerico);
  EXPECT_EQ(r.barra, nullptr);
  EXPECT_EQ(r.botones, 2);
  EXPECT_NE(f->findChild<QWidget*>(QStringLiteral("pbTeclado")), nullptr);
  // Typing still finds the customer.
  teclear(*f, QStringLiteral("V"), QStringLiteral("12345678"));
  EXPECT_TRUE(f->CampoMostrar());
  // The window goes while the factory is still registered, and the factory is withdrawn before it
  // leaves scope.
  f.reset();
  RegistroServicios::Retirar<FabricaTecladoTouch>();
}

VELMORA_EN_CADA_MOTOR(CapturaRIFVentana);

}  // namespace
