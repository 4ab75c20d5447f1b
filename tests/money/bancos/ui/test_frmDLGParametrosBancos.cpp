// The bank movement parameters dialog driven offscreen as the builder
// drives it, on each engine: the company's accounts, what it refuses and
// with which words, what it hands back, and an obligatory dialog that only
// a valid acceptance leaves.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "FixtureDialogosBancos.h"
#include "bancos/ui/frmDLGParametrosBancos.h"
#include "campos/AjustesCampos.h"
#include "formato/FormatoValores.h"

namespace {

using D = frmDLGParametrosBancos;

// Reads an amount written with a decimal point, whatever the locale. The result is dereferenced
// unchecked, so the text must be a readable number.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

class ParametrosBancos : public PruebaDialogosBancos {
 protected:
  // A skip or fatal failure in the base SetUp only returns from that function, so it has to be
  // tested here before any row is inserted. CB-2 goes in before CB-1 on purpose: the lists are
  // expected as CB-1, CB-2, which insertion order would not give. Of the company's two accounts
  // only CB-1 takes cash, and CB-OTRA belongs to another company.
  void SetUp() override {
    PruebaDialogosBancos::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    cuentaBancaria("CB-2", "DEF", false);
    cuentaBancaria("CB-1", "DEF", true);
    cuentaBancaria("CB-OTRA", "OTRA", true);
  }
  // Keeps the order of the list, so comparing the result checks the sorting as well as the
  // contents.
  static QStringList entradas(const QComboBox* c) {
    QStringList r;
    for (int i = 0; i < c->count(); ++i) r << c->itemText(i);
    return r;
  }
  // Asks what a cash deposit asks: account, amount and concept.
  static void comoDeposito(D& d) {
    // The title is set because the refusals carry it as their own title. Each call below enables
    // its field even when the value given is empty; beneficiary and document are not asked, so a
    // test that needs them asks for them itself.
    d.setWindowTitle(QString::fromUtf8("Depósito en efectivo"));
    d.idCB(QString());
    d.Monto(Monto());
    d.InfoAdic(QStringLiteral("DEPOSITO"));
    d.HabilitarDiferimiento(true);
  }
};

TEST_P(ParametrosBancos, AbreConCadaCampoDeshabilitadoYSusTextos) {
  D d(db_, sesion_);
  const QStringList etiquetas{"Cuenta:", "Beneficiario:", QString::fromUtf8("Emisión / Liberación:"),
                              "Num. Cheque/Planilla/Lote:", "Monto:", "Concepto:", QString::fromUtf8("Tipo Erogación:")};
  for (int i = 0; i < etiquetas.size(); ++i) {
    // Labels and boxes do not share an index: label 3 names the document and label 4 the amount,
    // while the boxes are reached through the dialog's own constants. Label 6 goes with
    // cmbErogacion.
    EXPECT_EQ(d.lbl(i)->text(), etiquetas[i]);
    EXPECT_FALSE(d.lbl(i)->isEnabled()) << i;
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(d.cmb(i)->isEnabled()) << i;
    EXPECT_FALSE(d.txt(i)->isEnabled()) << i;
  }
  EXPECT_FALSE(d.cmbErogacion()->isEnabled());
  EXPECT_EQ(entradas(d.cmb(D::kDisponibilidad)),
            QStringList({"Inmediatamente", "12 horas", "24 horas", "36 horas", "48 horas", "60 horas", "72 horas",
                         "Establecer Fecha!"}));
  // The last entry carries -1 instead of a number of hours. That is the mark by which a caller
  // knows that the release date counts and not a delay.
  EXPECT_EQ(d.cmb(D::kDisponibilidad)->itemData(7).toInt(), -1);
  EXPECT_TRUE(d.cmb(D::kBeneficiario)->isEditable());
  EXPECT_FALSE(d.cmb(D::kCuenta)->isEditable());
  EXPECT_EQ(d.lbFecha()->text(), QStringLiteral("Fecha: "));
  EXPECT_TRUE(d.dtFecha()->isHidden());
  EXPECT_EQ(d.bAceptar()->text(), QStringLiteral("&Aceptar"));
  EXPECT_EQ(d.bCancelar()->text(), QStringLiteral("&Cancelar"));
  // Cancel is the exception to the disabled start: a dialog is optional until Obligado says
  // otherwise.
  EXPECT_TRUE(d.bCancelar()->isEnabled());
  EXPECT_FALSE(d.SeAcepto());
  EXPECT_FALSE(d.windowIcon().isNull());
}

TEST_P(ParametrosBancos, LaListaDeCuentasEsLaDeLaCompaniaYSoloLasDeCajaCuandoSePiden) {
  {
    D d(db_, sesion_);
    d.idCB(QStringLiteral("CB-1"));
    EXPECT_TRUE(d.cmb(D::kCuenta)->isEnabled());
    EXPECT_TRUE(d.lbl(0)->isEnabled());
    EXPECT_EQ(entradas(d.cmb(D::kCuenta)), QStringList({"CB-1", "CB-2"})) << "another company's account is listed";
    EXPECT_EQ(d.cmb(D::kCuenta)->currentIndex(), 0);
  }
  {
    D d(db_, sesion_);
    // Set before the account is asked for, since asking is what fills the list.
    d.SoloDepositosCaja(true);
    d.idCB(QString());
    EXPECT_EQ(entradas(d.cmb(D::kCuenta)), QStringList({"CB-1"}));
  }
  // No account of the company takes cash: every one of them is offered.
  sql("UPDATE CuentasBancos SET RecibeDesdeCaja = 0 WHERE idCompania = 'DEF'");
  // The restriction gives way when it would leave nothing to choose: with no cash account in the
  // company, both accounts come back instead of an empty list.
  D d(db_, sesion_);
  d.SoloDepositosCaja(true);
  d.idCB(QString());
  EXPECT_EQ(entradas(d.cmb(D::kCuenta)), QStringList({"CB-1", "CB-2"}));
}

TEST_P(ParametrosBancos, LoPrellenadoNoHabilitaNadaYUnPlazoNoOfrecidoSeOfrece) {
  D d(db_, sesion_);
  // The account was not asked: the list stays empty and disabled.
  d.MostrarTodosLosDetalles(QStringLiteral("CB-9"), M("-1"), QStringLiteral("CHQ-1"), QStringLiteral("JUAN"), 24,
                            QStringLiteral("PAGO"));
  // Prefilling alone does not load the accounts, so CB-9 is not put in the list either.
  EXPECT_EQ(d.cmb(D::kCuenta)->count(), 0);
  EXPECT_TRUE(d.txt(D::kMonto)->text().isEmpty()) << "an amount of -1 is none";
  EXPECT_EQ(d.txt(D::kDocumento)->text(), QStringLiteral("CHQ-1"));
  EXPECT_EQ(d.Beneficiario(), QStringLiteral("JUAN"));
  EXPECT_EQ(d.txt(D::kConcepto)->text(), QStringLiteral("PAGO"));
  EXPECT_EQ(d.cmb(D::kDisponibilidad)->currentText(), QStringLiteral("24 horas"));
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(d.txt(i)->isEnabled()) << i;
    EXPECT_FALSE(d.cmb(i)->isEnabled()) << i;
  }

  // Asked, an account that is not the company's is added and selected.
  d.idCB(QString());
  // The six-hour delay is not among the offered ones, which go in steps of twelve. It is inserted
  // in order of hours, between 0 and 12, and so lands at index 1.
  d.MostrarTodosLosDetalles(QStringLiteral("CB-9"), M("15.5"), QString(), QString(), 6, QString());
  EXPECT_EQ(entradas(d.cmb(D::kCuenta)), QStringList({"CB-1", "CB-2", "CB-9"}));
  EXPECT_EQ(d.cmb(D::kCuenta)->currentText(), QStringLiteral("CB-9"));
  EXPECT_EQ(d.cmb(D::kDisponibilidad)->currentText(), QStringLiteral("6 horas"))
      << "a delay the list lacks would come back as 0";
  EXPECT_EQ(d.cmb(D::kDisponibilidad)->currentIndex(), 1);
  // Prefilling the delay did not enable its box. It is enabled here so that DevolverValores hands
  // the 6 back.
  d.HabilitarDiferimiento(true);
  ValoresDialogoBanco v;
  d.DevolverValores(v);
  EXPECT_EQ(v.Diferimiento, 6);
  EXPECT_EQ(v.idCB, QStringLiteral("CB-9"));
  // The box holds 15.5 at this point, yet the amount comes back as zero: what decides is whether
  // the field was enabled, not what it shows.
  EXPECT_TRUE(v.Monto.esCero()) << "the amount box was not asked for";
  EXPECT_TRUE(v.Documento.isEmpty());

  // A delay of -1 leaves the choice alone; a delay already offered is not
  // offered twice.
  d.MostrarTodosLosDetalles(QString(), M("-1"), QString(), QString(), -1, QString());
  EXPECT_EQ(d.cmb(D::kDisponibilidad)->currentText(), QStringLiteral("6 horas"));
  d.MostrarTodosLosDetalles(QString(), M("-1"), QString(), QString(), 6, QString());
  // Eight original entries and the six-hour one make nine; a repeated 6 would have made ten.
  EXPECT_EQ(d.cmb(D::kDisponibilidad)->count(), 9);
  // Of the four delays only 96 is new. 0 and 6 are in the list already, and -1 is the date entry,
  // which stays last even after a longer delay is added.
  d.OfrecerDiferimientos({0, 6, 96, -1});
  EXPECT_EQ(entradas(d.cmb(D::kDisponibilidad)),
            QStringList({"Inmediatamente", "6 horas", "12 horas", "24 horas", "36 horas", "48 horas", "60 horas",
                         "72 horas", "96 horas", "Establecer Fecha!"}));
}

TEST_P(ParametrosBancos, CadaCampoQueFaltaSeRehusaConSuMensaje) {
  const QString mascara = AjustesCampos::regionales().sDefaultMascaraMoneda;
  // Each case spoils one field of a dialog that would otherwise be accepted, so the refusal has a
  // single possible cause.
  struct Caso {
    const char* nombre;
    std::function<void(D&)> preparar;
    const char* caja;  // empty: a message box
    QString texto;
  };
  const std::vector<Caso> casos = {
      {"monto cero", [](D& d) { d.txt(D::kMonto)->setText(QStringLiteral("0")); }, "txt_1",
       QStringLiteral("Monto debe ser mayor que ") + FormatoValores::formatear(Monto(), mascara)},
      {"monto negativo", [](D& d) { d.txt(D::kMonto)->setText(QStringLiteral("-5")); }, "txt_1",
       QStringLiteral("Monto debe ser mayor que ") + FormatoValores::formatear(Monto(), mascara)},
      {"monto en blanco", [](D& d) { d.txt(D::kMonto)->clear(); }, "txt_1",
       QString::fromUtf8("Debe introducir un monto válido, sin dejar la casilla en blanco.")},
      {"monto ilegible", [](D& d) { d.txt(D::kMonto)->setText(QStringLiteral("1x")); }, "txt_1",
       QString::fromUtf8("Debe introducir un monto válido, sin dejar la casilla en blanco.")},
      {"concepto", [](D& d) { d.txt(D::kConcepto)->setText(QStringLiteral("   ")); }, "txt_2",
       QStringLiteral("Debe introducir texto en el campo Concepto")},
      {"documento", [](D& d) { d.Documento(QStringLiteral("  ")); }, "txt_0",
       QString::fromUtf8("Debe introducir número de cheque o planilla")},
      {"beneficiario", [](D& d) { d.Beneficiario(QStringLiteral(" ")); }, "",
       QStringLiteral("Favor indique el beneficiario")},
      // Last: the company keeps no account from here on.
      {"sin cuentas",
       [this](D& d) {
         // The list is already filled when this runs, so the account has to be asked for again
         // after the rows are gone for the dialog to see none.
         sinCuentas();
         d.idCB(QString());
       },
       "cmb_0", QStringLiteral("Debe seleccionar una cuenta bancaria")},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Balloons and prompts pile up in the fixture. Clearing both for each case is what makes the
    // counts of one below belong to this case.
    globos_.clear();
    guion_.limpiar();
    D d(db_, sesion_);
    comoDeposito(d);
    // Written in the local format, because the box reads what a user would type. The amount goes
    // in before `preparar`, which may overwrite it.
    d.txt(D::kMonto)->setText(M("10").aTextoLocal());
    c.preparar(d);
    d.show();
    // The answer is queued before the click, since the message box asks for it while the click is
    // still running.
    if (!*c.caja) guion_.responder(vb::OK);
    d.bAceptar()->click();
    EXPECT_FALSE(d.SeAcepto());
    EXPECT_TRUE(d.isVisible());
    if (*c.caja) {
      ASSERT_EQ(globos_.size(), 1u);
      EXPECT_EQ(globos_[0].caja, QString::fromLatin1(c.caja));
      EXPECT_EQ(globos_[0].texto, c.texto);
      EXPECT_EQ(globos_[0].titulo, QString::fromUtf8("Depósito en efectivo"));
      EXPECT_TRUE(guion_.preguntas().empty());
    } else {
      EXPECT_TRUE(globos_.empty());
      ASSERT_EQ(guion_.preguntas().size(), 1u);
      EXPECT_EQ(guion_.ultima().texto, c.texto);
      EXPECT_EQ(guion_.ultima().titulo, QString::fromUtf8("Depósito en efectivo"));
      // The mask 0x70 keeps the icon bits of the message box style and drops those for its
      // buttons.
      EXPECT_EQ(guion_.ultima().estilo & 0x70, vb::Exclamation);
    }
    d.hide();
  }
}

TEST_P(ParametrosBancos, AlAceptarDevuelveLoHabilitadoNormalizadoYDejaLoDemas) {
  D d(db_, sesion_);
  comoDeposito(d);
  // An empty beneficiary and document enable their boxes; the values are typed further down, as a
  // user would.
  d.Beneficiario(QString());
  d.Documento(QString());
  d.show();
  // The list is CB-1, CB-2, so index 1 is CB-2. In the same way index 4 of the delays, set below,
  // is 48 hours.
  d.cmb(D::kCuenta)->setCurrentIndex(1);
  d.txt(D::kMonto)->setText(M("1234.5").aTextoLocal());
  d.txt(D::kConcepto)->setText(QStringLiteral("  pago de luz "));
  // One space and 150 letters go in, and 120 capitals are expected back. The trimming has to come
  // before the cut: cutting first would keep the space and leave 119 letters.
  d.cmb(D::kBeneficiario)->setEditText(QStringLiteral(" ") + QString(150, u'b'));
  d.txt(D::kDocumento)->setText(QStringLiteral("dep-9 "));
  d.cmb(D::kDisponibilidad)->setCurrentIndex(4);
  d.bAceptar()->click();
  ASSERT_TRUE(d.SeAcepto());
  EXPECT_FALSE(d.isVisible());
  EXPECT_TRUE(globos_.empty());

  ValoresDialogoBanco v;
  // The caller's values are filled beforehand to tell two treatments apart. Erogacion is an input
  // that was not enabled, so it is left alone; Retencion and CodigoIVA are reset even though
  // nobody asked for them.
  v.Erogacion = QStringLiteral("LLEVADA");
  v.CodigoIVA = QStringLiteral("X");
  v.Retencion = M("3");
  d.DevolverValores(v);
  EXPECT_EQ(v.idCB, QStringLiteral("CB-2"));
  EXPECT_EQ(v.Monto, M("1234.5"));
  EXPECT_EQ(v.Concepto, QStringLiteral("PAGO DE LUZ"));
  EXPECT_EQ(v.Beneficiario, QString(120, u'B'));
  // Unlike the concept and the beneficiary, the document is neither trimmed nor put in capitals.
  EXPECT_EQ(v.Documento, QStringLiteral("dep-9 ")) << "the number is taken as typed";
  EXPECT_EQ(v.Diferimiento, 48);
  EXPECT_EQ(v.Erogacion, QStringLiteral("LLEVADA")) << "a field not asked for changed the caller's value";
  EXPECT_TRUE(v.Retencion.esCero());
  EXPECT_TRUE(v.CodigoIVA.isEmpty());
  // The document reached the duplicate check as typed.
  EXPECT_TRUE(duplicados_.mostrados.empty()) << "no movement carries it";
}

TEST_P(ParametrosBancos, EstablecerFechaAbreMananaALaHoraDelServidor) {
  D d(db_, sesion_);
  comoDeposito(d);
  d.txt(D::kMonto)->setText(M("20").aTextoLocal());
  d.show();
  QComboBox* c = d.cmb(D::kDisponibilidad);
  c->setCurrentIndex(7);
  // Setting the index from code does not emit `activated`, which Qt keeps for a choice made by the
  // user. It is emitted by hand so that the dialog reacts.
  emit c->activated(7);
  EXPECT_TRUE(d.dtFecha()->isVisible());
  EXPECT_TRUE(d.lbFecha()->isVisible());
  // The proposal is one day after the fixture's clock, so the check does not depend on when the
  // test runs.
  EXPECT_EQ(d.dtFecha()->dateTime(), reloj_.addDays(1));
  const QDateTime elegida = reloj_.addDays(3);
  d.dtFecha()->setDateTime(elegida);
  d.bAceptar()->click();
  ASSERT_TRUE(d.SeAcepto());
  ValoresDialogoBanco v;
  d.DevolverValores(v);
  // With a date chosen, the delay is the mark -1 and FechaLiberacion holds the value that counts.
  EXPECT_EQ(v.Diferimiento, -1);
  EXPECT_EQ(v.FechaLiberacion, elegida);

  // Any other choice hides the date again; no choice at all is no delay.
  d.show();
  c->setCurrentIndex(0);
  emit c->activated(0);
  EXPECT_FALSE(d.dtFecha()->isVisible());
  // An index of -1 means nothing is selected. It must give 0, because -1 as a delay would mean
  // that a date was set.
  c->setCurrentIndex(-1);
  EXPECT_EQ(d.DiferimientoSeleccionado(), 0);
}

TEST_P(ParametrosBancos, LaFechaDeLiberacionNoBajaDeLaMinimaDada) {
  D d(db_, sesion_);
  const QDateTime minima = reloj_.addDays(-2);
  // The minimum may lie in the past: here it is two days back, and a date thirty days back is
  // raised to it. The date is handed back even though the delay list was never set to the date
  // entry.
  d.FechaLiberacionMinima(minima);
  d.dtFecha()->setDateTime(reloj_.addDays(-30));
  ValoresDialogoBanco v;
  d.DevolverValores(v);
  EXPECT_EQ(v.FechaLiberacion, minima);
  // An invalid date lifts the limit, so the same thirty days back is now kept as given.
  d.FechaLiberacionMinima(QDateTime());
  d.dtFecha()->setDateTime(reloj_.addDays(-30));
  d.DevolverValores(v);
  EXPECT_EQ(v.FechaLiberacion, reloj_.addDays(-30));
}

TEST_P(ParametrosBancos, UnDialogoObligadoSoloSeDejaAceptando) {
  D d(db_, sesion_);
  comoDeposito(d);
  d.Obligado(true);
  EXPECT_FALSE(d.bCancelar()->isEnabled());
  d.show();
  QTest::keyClick(&d, Qt::Key_Escape);
  EXPECT_TRUE(d.isVisible());
  // Called directly because a disabled button ignores `click()`. The handler has to refuse by
  // itself as well.
  d.bCancelar_Click();
  EXPECT_TRUE(d.isVisible());
  // Only closing from the title bar asks something. The single prompt counted below also proves
  // that Escape and the cancel handler refused in silence.
  guion_.responder(vb::OK);
  d.close();
  EXPECT_TRUE(d.isVisible());
  ASSERT_EQ(guion_.preguntas().size(), 1u);
  EXPECT_EQ(guion_.ultima().texto, QString::fromUtf8("Favor cierre primero esta ventana: Depósito en efectivo"));
  // The amount was still zero, which is refused, so it has to be valid before acceptance can let
  // the user out.
  d.txt(D::kMonto)->setText(M("5").aTextoLocal());
  d.bAceptar()->click();
  EXPECT_TRUE(d.SeAcepto());
  EXPECT_FALSE(d.isVisible());

  // Not obligatory: Escape cancels.
  D e(db_, sesion_);
  comoDeposito(e);
  e.show();
  QTest::keyClick(&e, Qt::Key_Escape);
  EXPECT_FALSE(e.isVisible());
  EXPECT_FALSE(e.SeAcepto());
}

TEST_P(ParametrosBancos, EnterPasaAlSiguienteCampoYEnLaFechaVaAAceptar) {
  D d(db_, sesion_);
  comoDeposito(d);
  d.Documento(QString());
  d.show();
  // Focus is only reported inside the active window, and offscreen no window manager activates it.
  // Without this the `hasFocus` checks would fail.
  QApplication::setActiveWindow(&d);
  d.txt(D::kDocumento)->setFocus();
  ASSERT_TRUE(d.txt(D::kDocumento)->hasFocus());
  QTest::keyClick(d.txt(D::kDocumento), Qt::Key_Return);
  EXPECT_TRUE(d.txt(D::kMonto)->hasFocus());
  EXPECT_TRUE(d.isVisible()) << "Enter accepted the dialog";
  // Choosing the date entry shows the date box and moves the focus to it, which is the starting
  // point for the second Enter.
  emit d.cmb(D::kDisponibilidad)->activated(7);
  ASSERT_TRUE(d.dtFecha()->hasFocus());
  QTest::keyClick(d.dtFecha(), Qt::Key_Return);
  EXPECT_TRUE(d.bAceptar()->hasFocus());
  EXPECT_FALSE(d.SeAcepto());
}

TEST_P(ParametrosBancos, UnNumeroYaUsadoPasaPorLaListaDeDuplicadosAunqueNoSePidiera) {
  // The same document in two companies: only the first row may reach the list.
  movimientoBanco({.documento = "CHQ-0077"});
  movimientoBanco({.documento = "CHQ-0077", .compania = "OTRA", .idCB = "CB-OTRA"});
  D d(db_, sesion_);
  comoDeposito(d);
  d.txt(D::kMonto)->setText(M("5").aTextoLocal());
  // The number came from the caller; its box stays disabled.
  d.MostrarTodosLosDetalles(QString(), M("-1"), QStringLiteral("0077"), QString(), -1, QString());
  d.show();
  duplicados_.continuar = false;
  d.bAceptar()->click();
  EXPECT_FALSE(d.SeAcepto());
  EXPECT_TRUE(d.isVisible()) << "a refused number closed the dialog";
  ASSERT_EQ(duplicados_.mostrados.size(), 1u);
  // The number is passed on as given, "0077", while the movement found carries "CHQ-0077". The
  // search therefore accepts more than an exact match.
  EXPECT_EQ(duplicados_.mostrados[0].first, QStringLiteral("0077"));
  ASSERT_EQ(duplicados_.mostrados[0].second.size(), 1u) << "another company's movement was listed";
  EXPECT_EQ(duplicados_.mostrados[0].second[0].Documento, QStringLiteral("CHQ-0077"));
  // The refusal left the dialog usable, so a second click repeats the check and this time goes
  // through.
  duplicados_.continuar = true;
  d.bAceptar()->click();
  EXPECT_TRUE(d.SeAcepto());
  EXPECT_FALSE(d.isVisible());
}

TEST_P(ParametrosBancos, LasErogacionesSonLasActivasConDEFElegida) {
  // Both rows go in before the dialog is built, so its list can contain them. They differ in
  // Activo, which is what leaves VIEJA out.
  sql("INSERT INTO ErogacionBancos (idErogacion, Descripcion, Activo) VALUES ('LUZ', 'LUZ', 1)");
  sql("INSERT INTO ErogacionBancos (idErogacion, Descripcion, Activo) VALUES ('VIEJA', 'VIEJA', 0)");
  D d(db_, sesion_);
  d.HabilitarErogacion();
  EXPECT_TRUE(d.cmbErogacion()->isEnabled());
  EXPECT_TRUE(d.lbl(6)->isEnabled());
  EXPECT_FALSE(entradas(d.cmbErogacion()).contains(QStringLiteral("VIEJA")));
  EXPECT_TRUE(entradas(d.cmbErogacion()).contains(QStringLiteral("LUZ")));
  EXPECT_EQ(d.cmbErogacion()->currentText(), QStringLiteral("DEF"));
  // Enabling the field is what lets DevolverValores replace the caller's value; without it
  // Erogacion would stay as the caller had it.
  d.cmbErogacion()->setCurrentText(QStringLiteral("LUZ"));
  ValoresDialogoBanco v;
  d.DevolverValores(v);
  EXPECT_EQ(v.Erogacion, QStringLiteral("LUZ"));
}

// Cases written with TEST_P run only once their suite is instantiated, which this does for each
// engine.
VELMORA_EN_CADA_MOTOR(ParametrosBancos);

}  // namespace
