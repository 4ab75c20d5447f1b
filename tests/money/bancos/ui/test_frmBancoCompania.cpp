// The company bank set-up window on a fresh database of each engine
// (offscreen): the wizard in new-bank mode, the list of the company's banks,
// the first run's "Configurar más tarde" (also Esc and closing), the
// opening again from the ribbon's command, the balloons of what is missing,
// and a terminal that cannot be created: the save fails naming it, no
// success is announced and nothing is written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <memory>
#include <vector>

#include "../PruebaBancosCompania.h"
#include "AyudaModal.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServiciosBancos.h"
#include "ServiciosBusquedaFichas.h"
#include "ServiciosSeguridad.h"
#include "bancos/ui/ServiciosBancosCompania.h"
#include "bancos/ui/frmBancoCompania.h"
#include "cambios/UsuarioActual.h"
#include "comandos/DespachadorComandos.h"
#include "comandos/IAnfitrionComandos.h"
#include "entorno/RegionalVelmora.h"
#include "nucleo/Core.h"
#include "ui/CamposFormulario.h"
#include "ui/DialogosCajaQt.h"
#include "ui/frmPedirMonto.h"

namespace {

using Config = ConfiguracionBancosCompania;

// The command number the ribbon test sends through the dispatcher, and the one it expects the
// permission callback to receive.
constexpr qint32 kComandoAsistente = 26184;

// Kept in one place because some tests expect this message and another checks that it does not
// appear.
QString exito() { return QStringLiteral("Datos Guardados con éxito"); }

// The session's company and the ribbon's rights as security gives them.
class SeguridadDePrueba : public ServiciosSeguridad {
 public:
  bool concedido = true;
  std::vector<qint32> preguntados;
  // Notes each permission asked for and answers them all with the one switch, so a test grants or
  // refuses everything by setting concedido. The output text is left untouched.
  bool VerificarPermiso(qint32 permiso, const QString&, const QString&, bool, bool, QString*) override {
    preguntados.push_back(permiso);
    return concedido;
  }
  // The company code and the seat differ on purpose: the accounts saved are expected under C1, so
  // a window that took DEF by mistake would be noticed.
  QString CodigoCompania() const override { return QStringLiteral("C1"); }
  QString SedeCompania() const override { return QStringLiteral("DEF"); }
};

// Stands in for the service that opens cards from a combo. It stores the request and opens
// nothing, so a test can check the card number, the combo and the key field asked for.
class FichasCombo : public ServiciosBusquedaFichas {
 public:
  std::vector<PeticionFichaCombo> peticiones;
  void AbrirFichaCombo(const PeticionFichaCombo& p) override { peticiones.push_back(p); }
};

// The least a command dispatcher needs to run: a parent object for what it opens, no owner window,
// and empty bodies for the rest.
class AnfitrionMinimo : public IAnfitrionComandos {
 public:
  QObject padre;
  QWidget* VentanaDueno() override { return nullptr; }
  QObject* PadreFichas() override { return &padre; }
  void Mostrar_PuntoDeVenta() override {}
  void Reporte(qint32, const QString&) override {}
  void AbrirOpcionesSistema() override {}
  void CerrarFormularioPrincipal() override {}
  void ReiniciarSesion() override {}
  void OcultarVentana() override {}
  void RecargarVentana() override {}
  void MostrarVentana() override {}
};

// Fixture for the set-up window. It replaces what would wait for a user: message boxes are
// answered from mensajes_, balloons are collected in globos_ and commission prompts are served
// from comisiones_. Tests drive the window with mouse and keys, then compare the stored accounts
// and terminals, or take huella before and after to show that the database did not change.
class VentanaBancosCompania : public PruebaBancosCompania {
 protected:
  void SetUp() override {
    PruebaBancosCompania::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Balloons are recorded with the object name of their box instead of being shown. The function
    // captures this fixture, so TearDown has to replace it before the fixture goes away.
    CamposFormulario::establecerGlobo([this](QWidget* caja, const QString& texto, const QString& titulo, int) {
      globos_.push_back({caja ? caja->objectName() : QString(), texto, titulo});
    });
    seguridad_ = std::make_shared<SeguridadDePrueba>();
    RegistroServicios::Instalar<ServiciosSeguridad>(seguridad_);
    fichas_ = std::make_shared<FichasCombo>();
    RegistroServicios::Instalar<ServiciosBusquedaFichas>(fichas_);
    // Tests that open the window through Core or the ribbon command do not pass it a database
    // themselves, so the program is given this test's one.
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    // Core lets go of the database before the base TearDown runs. The services are withdrawn as
    // well, ServiciosBancos included, which just the tests that call
    // ServiciosBancosCompania::Instalar put there.
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosBancos>();
    RegistroServicios::Retirar<ServiciosBusquedaFichas>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    CamposFormulario::establecerGlobo({});
    PruebaBancosCompania::TearDown();
  }

  // Builds the window with a scripted commission prompt, prepares it for the first run or for
  // normal use, and returns it once it is active. The caller owns it and must let it go before the
  // fixture ends, because the prompt captures this.
  std::unique_ptr<frmBancoCompania> ventana(bool primeraVez = false) {
    auto f = std::make_unique<frmBancoCompania>(db_, sesion());
    f->establecerPeticionComision([this](const QString& texto, Monto& porcentaje) {
      promptsComision_ << texto;
      // An exhausted list answers as a user who cancels the prompt, so a test that wants a
      // cancellation simply supplies fewer percentages than ticks.
      if (comisiones_.empty()) return false;
      // The scripted percentages use a dot, as in 2.5, and are read without the regional separator
      // so that they mean the same on any machine.
      porcentaje = *Monto::leerInvariante(QString::fromLatin1(comisiones_.front()));
      comisiones_.erase(comisiones_.begin());
      return true;
    });
    f->Preparar(primeraVez);
    f->show();
    f->activateWindow();
    // Focus changes, and the clean-up that fields do on leaving, depend on the window being
    // active, so the tests wait for it here.
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
    return f;
  }
  // Replaces the field's content by real key presses, so length limits and validators apply as
  // they do for a user. The Tab at the end matters: fields tidy their text when they lose the
  // focus.
  static void teclear(QLineEdit* c, const QString& t) {
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, t);
    QTest::keyClick(c, Qt::Key_Tab);
  }
  // Ticks an option as the user does, with the mouse.
  static void marcar(frmBancoCompania& f, int i) {
    QCheckBox* c = f.chkOpciones(i);
    // The click lands near the left edge, on the box itself. A check box answers only over its box
    // and label, so a click in the middle of a wide one could miss.
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
  }
  // Looks through all the messages shown, not just the last, so a success announced before an
  // error would also be found.
  bool hayMensaje(const QString& texto) const {
    for (const auto& p : mensajes_.preguntas())
      if (p.texto.contains(texto)) return true;
    return false;
  }

  struct Globo {
    QString caja, texto, titulo;
  };
  MensajesGuionados mensajes_;
  std::vector<Globo> globos_;
  QStringList promptsComision_;
  // Percentages still to be handed out, as text; each prompt takes the first and removes it.
  std::vector<const char*> comisiones_;
  std::shared_ptr<SeguridadDePrueba> seguridad_;
  std::shared_ptr<FichasCombo> fichas_;
};

TEST_P(VentanaBancosCompania, ElAsistenteConUnBancoNuevo) {
  // The first percentage is ordinary and the second is above the limit: 150 must be shown as 100%
  // and stored as 1.
  comisiones_ = {"3", "150"};
  auto f = ventana(true);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Configurar Bancos y Medios de Pago"));
  // Only the built-in bank: the bank is typed.
  EXPECT_TRUE(f->BancoNuevo());
  EXPECT_TRUE(f->pBancoNuevo()->isVisible());
  EXPECT_FALSE(f->pBancoExistente()->isVisible());
  EXPECT_EQ(f->txtNombre()->maxLength(), 50);
  EXPECT_EQ(f->txtCodigo()->maxLength(), 12);
  EXPECT_EQ(f->txtCuenta()->maxLength(), 4);
  const char* titulos[] = {"Tarjetas de Débito (General)", "Tarjetas de Débito (de otros bancos)",
                           "Tarjetas de Crédito (General)", "Tarjetas de Crédito (de otros Bancos)"};
  for (int i = 0; i < Config::kOpciones; ++i) {
    EXPECT_EQ(f->chkOpciones(i)->text(), QString::fromUtf8(titulos[i]));
    EXPECT_FALSE(f->chkOpciones(i)->isChecked());
    EXPECT_TRUE(f->lComision(i)->text().isEmpty());
  }

  // Each change of the name proposes the code; leaving it upper-cases it.
  f->txtNombre()->setFocus();
  // The proposal drops spaces and punctuation and shortens BANCO to BAN, so this name gives
  // BANDELSURCA, eleven characters, within the limit of twelve.
  QTest::keyClicks(f->txtNombre(), QStringLiteral("Banco. del Sur, C.A."));
  EXPECT_EQ(f->txtCodigo()->text(), QStringLiteral("BANDELSURCA"));
  QTest::keyClick(f->txtNombre(), Qt::Key_Tab);
  EXPECT_EQ(f->txtNombre()->text(), QStringLiteral("BANCO. DEL SUR, C.A."));
  // A code typed by hand replaces the proposal; on leaving the field it is put in capitals and its
  // space becomes an underscore.
  teclear(f->txtCodigo(), QStringLiteral("ban sur"));
  EXPECT_EQ(f->txtCodigo()->text(), QStringLiteral("BAN_SUR"));
  teclear(f->txtCuenta(), QStringLiteral("4x5"));
  EXPECT_EQ(f->txtCuenta()->text(), QStringLiteral("45")) << "digits only";

  marcar(*f, 0);
  marcar(*f, 3);
  // Two ticks, two prompts, both with the same text.
  EXPECT_EQ(promptsComision_, QStringList(2, frmBancoCompania::TextoPromptComision()));
  EXPECT_TRUE(f->chkOpciones(0)->isChecked());
  EXPECT_TRUE(f->chkOpciones(3)->isChecked());
  // Labels are written with the machine's decimal separator, so the expected text is built with it
  // too.
  const QChar coma = RegionalVelmora::separadorDecimal();
  EXPECT_EQ(f->lComision(0)->text(), QStringLiteral("3") + coma + QStringLiteral("00%"));
  EXPECT_EQ(f->lComision(3)->text(), QStringLiteral("100") + coma + QStringLiteral("00%"));

  // Both answers are queued before the click, because the click does not return until the question
  // and the success message have been answered.
  mensajes_.responder(vb::Yes).responder(vb::OK);
  f->bGuardar()->click();
  ASSERT_EQ(mensajes_.preguntas().size(), 2u);
  EXPECT_EQ(mensajes_.preguntas()[0].texto, QStringLiteral("¿Seguro desea continuar con esta información?"));
  // The second button, No, is the default, so a stray Enter does not save.
  EXPECT_EQ(mensajes_.preguntas()[0].estilo, vb::YesNo | vb::Question | vb::DefaultButton2);
  EXPECT_EQ(mensajes_.ultima().texto, exito());
  EXPECT_EQ(f->result(), QDialog::Accepted);
  EXPECT_FALSE(f->isVisible());

  EXPECT_EQ(filas(QStringLiteral("SELECT idBanco, Descripcion FROM Bancos WHERE idBanco <> 'DEF'")),
            QStringList{QStringLiteral("BAN_SUR|BANCO. DEL SUR, C.A.")});
  // The digits 45 are padded to four and follow the bank code to form the account's key, BAN_SUR
  // 0045. The company is the session's C1.
  EXPECT_EQ(cuentas(), QStringList{QStringLiteral("BAN_SUR 0045|C1|BAN_SUR")});
  // Terminal names start with the first five characters of the bank code, so BAN_SUR gives BAN_S.
  // Just the two ticked options have a terminal, and both point to the new account.
  EXPECT_EQ(puntos(), (QStringList{QStringLiteral("BAN_S DEBITO MISMO BANCO|BAN_SUR|TDEBITO|BAN_SUR 0045|24|~|1"),
                                   QStringLiteral("BAN_S TDC OTRO BANCO|BAN_SUR|TCREDITO|BAN_SUR 0045|24|DEF|1")}));
  // Commissions are stored as fractions: 3% becomes 0.03, and the 150 cut to 100% becomes 1.
  EXPECT_EQ(comision(QStringLiteral("BAN_S DEBITO MISMO BANCO")), QStringLiteral("0.03"));
  EXPECT_EQ(comision(QStringLiteral("BAN_S TDC OTRO BANCO")), QStringLiteral("1"));
}

TEST_P(VentanaBancosCompania, LasComisionesAlMarcarYDesmarcar) {
  // One percentage for two ticks: the first prompt is answered and the second counts as cancelled.
  comisiones_ = {"2.5"};
  auto f = ventana();
  marcar(*f, 2);
  EXPECT_FALSE(f->lComision(2)->text().isEmpty());
  // Unticked: no commission, no terminal.
  marcar(*f, 2);
  EXPECT_FALSE(f->chkOpciones(2)->isChecked());
  EXPECT_TRUE(f->lComision(2)->text().isEmpty());
  EXPECT_FALSE(f->Pedido().Seleccionado[2]);
  EXPECT_TRUE(f->Pedido().Comision[2].esCero());
  // A cancelled prompt leaves the box ticked, without commission.
  marcar(*f, 1);
  EXPECT_TRUE(f->chkOpciones(1)->isChecked());
  EXPECT_TRUE(f->Pedido().Seleccionado[1]);
  EXPECT_TRUE(f->lComision(1)->text().isEmpty());
  // Three clicks made two prompts: ticking option 2, unticking it, ticking option 1.
  EXPECT_EQ(promptsComision_.size(), 2) << "unticking asks nothing";
}

// The program's own commission prompt: the amount window under a title that
// names the question (no colon, not the window's generic caption), with the
// window's text, taking a percentage.
TEST_P(VentanaBancosCompania, LaComisionSePideBajoSuPropioTitulo) {
  auto dialogos = std::make_shared<DialogosCajaQt>();
  RegistroServicios::Instalar<IDialogosVenta>(dialogos);
  // The window is built by hand here because ventana would replace the very prompt under test with
  // the scripted one.
  auto f = std::make_unique<frmBancoCompania>(db_, sesion());
  f->Preparar(false);
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  QString titulo, texto;
  // The action runs while marcar is still waiting for the amount window. It copies the title and
  // the text out, since they are checked after that window has closed.
  auto modal = alAbrir<frmPedirMonto>([&](frmPedirMonto* d) {
    titulo = d->windowTitle();
    if (auto* l = d->findChild<QLabel*>(QStringLiteral("lblPrompt"))) texto = l->text();
    d->txtMonto()->selectAll();
    QTest::keyClicks(d->txtMonto(), QStringLiteral("3"));
    QTest::mouseClick(d->bAceptar(), Qt::LeftButton);
  });
  marcar(*f, 0);
  // The watch for the amount window ends before the service that shows it is withdrawn.
  modal.reset();
  RegistroServicios::Retirar<IDialogosVenta>();
  EXPECT_EQ(titulo, QStringLiteral("Comisión bancaria"));
  EXPECT_FALSE(titulo.endsWith(u':'));
  EXPECT_EQ(texto, frmBancoCompania::TextoPromptComision());
  EXPECT_TRUE(f->chkOpciones(0)->isChecked());
  // The 3 typed must reach the request as the same fraction the program's own conversion gives,
  // not as the number 3.
  EXPECT_EQ(f->Pedido().Comision[0], Config::ComisionDesdePorcentaje(Monto(3)));
}

// The first run can be left by the button, by Esc or by closing the window. The three must end
// alike: rejected, hidden, nothing saved and no message.
TEST_P(VentanaBancosCompania, ConfigurarMasTardeNoEscribeNada) {
  const QString antes = huella();
  enum class Salida { Boton, Escape, Cerrar };
  for (Salida s : {Salida::Boton, Salida::Escape, Salida::Cerrar}) {
    SCOPED_TRACE(static_cast<int>(s));
    // Each round uses up its percentage, so the list is filled again.
    comisiones_ = {"3"};
    auto f = ventana(true);
    EXPECT_TRUE(f->lPrimeraVez()->isVisible());
    EXPECT_EQ(f->lPrimeraVez()->text(), frmBancoCompania::TextoPrimeraVez());
    EXPECT_TRUE(f->bCancelar()->isEnabled()) << "the first run's set-up is no dead end";
    // The ampersand that marks the keyboard shortcut is removed before the captions are compared.
    EXPECT_EQ(f->bCancelar()->text().remove(QLatin1Char('&')), QStringLiteral("Configurar más tarde"));
    // A name and an option are filled in first, so that leaving has something to discard.
    teclear(f->txtNombre(), QStringLiteral("BANCO DEL SUR"));
    marcar(*f, 0);
    switch (s) {
      case Salida::Boton: f->bCancelar()->click(); break;
      case Salida::Escape: QTest::keyClick(f->txtCuenta(), Qt::Key_Escape); break;
      case Salida::Cerrar: f->close(); break;
    }
    EXPECT_EQ(f->result(), QDialog::Rejected);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->SeGuardo());
  }
  EXPECT_TRUE(mensajes_.preguntas().empty()) << "leaving asks and says nothing";
  EXPECT_EQ(huella(), antes);
}

// With banks of its own in the table the window starts on the list instead of the typed bank. The
// built-in one is not offered, and none is chosen for the user.
TEST_P(VentanaBancosCompania, LosBancosDeLaListaYElBancoSinElegir) {
  sql(QStringLiteral("INSERT INTO Bancos (idBanco, Descripcion) VALUES ('BANSUR', 'BANCO DEL SUR')"));
  sql(QStringLiteral("INSERT INTO Bancos (idBanco, Descripcion) VALUES ('BOD', 'BANCO OCCIDENTAL')"));
  auto f = ventana();
  EXPECT_FALSE(f->BancoNuevo());
  EXPECT_TRUE(f->pBancoExistente()->isVisible());
  EXPECT_FALSE(f->pBancoNuevo()->isVisible());
  EXPECT_FALSE(f->lPrimeraVez()->isVisible());
  EXPECT_EQ(f->bCancelar()->text().remove(QLatin1Char('&')), QStringLiteral("Cancelar"));
  QStringList lista;
  for (int i = 0; i < f->cmbBanco()->count(); ++i) lista << f->cmbBanco()->itemText(i);
  EXPECT_EQ(lista, (QStringList{QStringLiteral("BANSUR"), QStringLiteral("BOD")}));
  EXPECT_EQ(f->cmbBanco()->currentIndex(), -1);

  const QString antes = huella();
  mensajes_.responder(vb::OK);
  f->bGuardar()->click();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u) << "what is missing is said before the question";
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Debe seleccionar un banco de la lista"));
  // The mask keeps the icon part of the style, so the check does not depend on which buttons the
  // box has.
  EXPECT_EQ(mensajes_.ultima().estilo & 0x70, vb::Exclamation);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(huella(), antes);

  // Space in the list opens the bank card bound to it; the mode stays.
  f->cmbBanco()->setFocus();
  QTest::keyClick(f->cmbBanco(), Qt::Key_Space);
  f->bAbrirBanco()->click();
  // One request from the space key and one from the button: both ways lead to the same card.
  ASSERT_EQ(fichas_->peticiones.size(), 2u);
  EXPECT_EQ(fichas_->peticiones[0].ficha, 20);
  EXPECT_EQ(fichas_->peticiones[0].combo, f->cmbBanco());
  EXPECT_EQ(fichas_->peticiones[0].claveLlenar, QStringLiteral("idBanco"));
  EXPECT_FALSE(f->BancoNuevo());

  // The first entry of the list is BANSUR, as checked above.
  f->cmbBanco()->setCurrentIndex(0);
  teclear(f->txtCuenta(), QStringLiteral("12"));
  mensajes_.limpiar();
  mensajes_.responder(vb::Yes).responder(vb::OK);
  f->bGuardar()->click();
  EXPECT_EQ(mensajes_.ultima().texto, exito());
  // The two digits typed, 12, are filled up to 0012 in the account's key.
  EXPECT_EQ(cuentas(), QStringList{QStringLiteral("BANSUR 0012|C1|BANSUR")});
  EXPECT_TRUE(puntos().isEmpty());
}

// Missing data is pointed out one field at a time, the name before the code, and before the
// confirmation question. The window stays open throughout, so the user can complete it.
TEST_P(VentanaBancosCompania, LoQueFaltaSeSenalaEnSuCampo) {
  auto f = ventana();
  const QString antes = huella();
  f->bGuardar()->click();
  EXPECT_TRUE(mensajes_.preguntas().empty()) << "nothing is asked while a field is missing";
  ASSERT_EQ(globos_.size(), 1u);
  EXPECT_EQ(globos_[0].caja, QStringLiteral("txtNombre"));
  EXPECT_EQ(globos_[0].texto, QStringLiteral("Favor introduzca aquí el nombre de su banco"));
  EXPECT_EQ(globos_[0].titulo, QStringLiteral("Error de Validación"));

  teclear(f->txtNombre(), QStringLiteral("BANCO DEL SUR"));
  // Typing the name has already proposed a code, so it must be cleared for the save to reach the
  // check on the code.
  f->txtCodigo()->clear();
  f->bGuardar()->click();
  ASSERT_EQ(globos_.size(), 2u);
  EXPECT_EQ(globos_[1].caja, QStringLiteral("txtCodigo"));
  EXPECT_EQ(globos_[1].texto, QStringLiteral("Favor introduzca aquí el código de su banco (por ejemplo las siglas o "
                                             "una abreviatura del mismo)"));
  EXPECT_TRUE(f->isVisible());
  EXPECT_TRUE(mensajes_.preguntas().empty());

  // "No" to the question: nothing happens.
  teclear(f->txtCodigo(), QStringLiteral("BANSUR"));
  mensajes_.limpiar();
  // One message means the question was asked and nothing followed it.
  mensajes_.responder(vb::No);
  f->bGuardar()->click();
  EXPECT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(huella(), antes);
}

// The save is all or nothing: one terminal that cannot be created must also undo the account and
// the other terminal, which by itself could have been stored.
TEST_P(VentanaBancosCompania, UnPuntoQueNoSePuedeCrearHaceFallarElGuardado) {
  sql(QStringLiteral("INSERT INTO Bancos (idBanco, Descripcion) VALUES ('BANSUR', 'BANCO DEL SUR')"));
  // The terminals below need an account to point to; this one belongs to another company, so it is
  // not the account the window is about to create.
  sql(QStringLiteral("INSERT INTO CuentasBancos (idCB, idCompania, idBanco) VALUES ('VIEJA', 'OTRA', 'BANSUR')"));
  // Takes every name the window may try: the plain one for 0, then the same with 1, 2 and so on
  // after a space, up to the number of attempts. BANSUR gives the prefix BANSU.
  for (int k = 0; k < Config::kIntentosCodigo; ++k)
    sql(QStringLiteral("INSERT INTO PuntosDePago (idPunto, idCBDestino) VALUES ('BANSU DEBITO MISMO BANCO%1', "
                       "'VIEJA')")
            .arg(k ? QStringLiteral(" ") + QString::number(k) : QString()));
  const QString antes = huella();
  comisiones_ = {"2", "3"};
  auto f = ventana();
  f->cmbBanco()->setCurrentIndex(f->cmbBanco()->findText(QStringLiteral("BANSUR")));
  teclear(f->txtCuenta(), QStringLiteral("4567"));
  // Option 0 needs one of the names taken above, while option 3 has its own name free.
  marcar(*f, 0);
  marcar(*f, 3);
  mensajes_.responder(vb::Yes).responder(vb::OK);
  f->bGuardar()->click();
  EXPECT_FALSE(hayMensaje(exito()));
  // The confirmation and then the error: two messages, with no success between them.
  ASSERT_EQ(mensajes_.preguntas().size(), 2u);
  EXPECT_TRUE(mensajes_.ultima().texto.contains(QStringLiteral("BANSU DEBITO MISMO BANCO")))
      << mensajes_.ultima().texto.toStdString();
  EXPECT_TRUE(mensajes_.ultima().texto.endsWith(QStringLiteral("No se guardó ningún dato.")));
  EXPECT_TRUE(f->isVisible());
  EXPECT_FALSE(f->SeGuardo());
  EXPECT_EQ(huella(), antes) << "neither the account nor the other terminal stays";
}

TEST_P(VentanaBancosCompania, ElBotonDeLaCintaLaAbreOtraVez) {
  ServiciosBancosCompania::Instalar();
  ASSERT_TRUE(RegistroServicios::Instalado<ServiciosBancos>());
  sql(QStringLiteral("INSERT INTO Bancos (idBanco, Descripcion) VALUES ('BANSUR', 'BANCO DEL SUR')"));
  AnfitrionMinimo anfitrion;
  DespachadorComandos d(anfitrion);
  bool ribbonPreguntado = false;
  // The dispatcher asks through this callback before it runs the command; it answers with the same
  // switch as the security service.
  d.establecerPermiso([&](qint32 comando, const QString&) {
    ribbonPreguntado = comando == kComandoAsistente;
    return seguridad_->concedido;
  });

  // Refused: no window.
  seguridad_->concedido = false;
  mensajes_.responder(vb::OK);
  EXPECT_EQ(d.EjecutarComando(kComandoAsistente), DespachadorComandos::Resultado::Rechazado);
  EXPECT_TRUE(ribbonPreguntado);
  EXPECT_EQ(mensajes_.ultima().texto,
            QStringLiteral("No se tiene acceso a esta ventana. Favor consulte al administrador del sistema."));

  seguridad_->concedido = true;
  mensajes_.limpiar();
  bool vista = false;
  // The action is armed first, because the command opens the window and does not return until it
  // is closed. The save made inside closes it.
  auto buscador = alAbrir<frmBancoCompania>([&](frmBancoCompania* f) {
    vista = true;
    EXPECT_FALSE(f->lPrimeraVez()->isVisible()) << "asked for: no first-run note";
    EXPECT_EQ(f->bCancelar()->text().remove(QLatin1Char('&')), QStringLiteral("Cancelar"));
    EXPECT_FALSE(f->BancoNuevo());
    f->cmbBanco()->setCurrentIndex(0);
    f->txtCuenta()->setText(QStringLiteral("9"));
    mensajes_.responder(vb::Yes).responder(vb::OK);
    f->bGuardar()->click();
  });
  EXPECT_EQ(d.EjecutarComando(kComandoAsistente), DespachadorComandos::Resultado::Ejecutado);
  EXPECT_TRUE(vista);
  EXPECT_EQ(mensajes_.ultima().texto, exito());
  // No company was passed with the command, so C1 can come only from the security service.
  EXPECT_EQ(cuentas(), QStringList{QStringLiteral("BANSUR 0009|C1|BANSUR")}) << "the session's company";
}

TEST_P(VentanaBancosCompania, LaPrimeraVezSeAbreSolaYSePuedeDejarParaMasTarde) {
  ServiciosBancosCompania::Instalar();
  const QString antes = huella();
  bool vista = false;
  // The database has no bank but the built-in one, so the window opens on the typed bank and with
  // the first-run note. Leaving it lets MostrarBancosCompania return.
  auto buscador = alAbrir<frmBancoCompania>([&](frmBancoCompania* f) {
    vista = true;
    EXPECT_TRUE(f->lPrimeraVez()->isVisible());
    EXPECT_TRUE(f->BancoNuevo());
    ASSERT_TRUE(f->bCancelar()->isEnabled());
    f->bCancelar()->click();
  });
  Core::MostrarBancosCompania(true);
  EXPECT_TRUE(vista);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(huella(), antes);
}

VELMORA_EN_CADA_MOTOR(VentanaBancosCompania);

}  // namespace
