// The window of the previous month's amounts, driven as a user would:
// its controls and captions, boxes left empty or holding no amount refused
// with the amount box's message, the accepted amounts kept once the window
// is gone, Cancelar and Escape leaving nothing accepted; and the VAT return
// asking through it on each engine.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <vector>

#include "../PruebaDeclaracion.h"
#include "AyudaModal.h"
#include "PaisDePrueba.h"
#include "computed/ui/DeclaracionManualQt.h"
#include "computed/ui/frmDeclaracionManual.h"
#include "ui/CamposFormulario.h"

using prueba_declaracion::guionOpciones;
using prueba_declaracion::m;

namespace {

const QString kMontoInvalido = QStringLiteral("Debe introducir un monto válido, sin dejar la casilla en blanco.");

// Balloon tips of the amount boxes, recorded instead of shown.
class Globos {
 public:
  struct Globo {
    QString caja, texto;
  };
  Globos() {
    CamposFormulario::establecerGlobo([this](QWidget* caja, const QString& texto, const QString&, int) {
      vistos.push_back({caja ? caja->objectName() : QString(), texto});
    });
  }
  ~Globos() { CamposFormulario::establecerGlobo({}); }
  std::vector<Globo> vistos;
};

// Types into a box through the keyboard, as a user does: tabbed into, its
// text selected, typed over.
void teclear(QLineEdit* caja, const QString& texto) {
  caja->setFocus(Qt::TabFocusReason);
  QCoreApplication::processEvents();
  QTest::keyClicks(caja, texto);
}

}  // namespace

TEST(frmDeclaracionManual, ControlesYTextos) {
  frmDeclaracionManual f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Datos del periodo anterior"));
  EXPECT_TRUE(f.isModal());
  EXPECT_FALSE(f.Aceptado);
  EXPECT_EQ(f.Label2()->text(), QStringLiteral("Favor, tenga a mano la declaración del periodo anterior e introduzca "
                                               "aquí la información solicitada:"));
  EXPECT_EQ(f.lbInfo(0)->text(), QStringLiteral("Excedente Crédito Fiscal Mes Anterior:"));
  EXPECT_EQ(f.lbInfo(1)->text(), QStringLiteral("Saldo de Retenciones de IVA no aplicado:"));
  EXPECT_EQ(f.bAceptar()->text(), QStringLiteral("&Aceptar"));
  EXPECT_EQ(f.Command1()->text(), QStringLiteral("&Cancelar"));
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    // Nothing carried over until the user says otherwise: the box with
    // the focus shows it plain and selected, to be typed over.
    EXPECT_EQ(f.txtInfo(i)->text(), f.txtInfo(i)->hasFocus() ? QStringLiteral("0") : QStringLiteral("0,00"));
    // Each box beside its label, on the label's row.
    EXPECT_GT(f.txtInfo(i)->geometry().left(), f.lbInfo(i)->geometry().right());
    EXPECT_LT(std::abs(f.txtInfo(i)->geometry().center().y() - f.lbInfo(i)->geometry().center().y()), 8);
  }
  EXPECT_GT(f.lbInfo(1)->geometry().top(), f.lbInfo(0)->geometry().bottom());
  EXPECT_LE(f.width(), 1366);
  EXPECT_LE(f.height(), 768);
}

// The withholdings' caption names the tax as the company's country does:
// Venezuela keeps "IVA", the Dominican Republic says "ITBIS", Panama
// "ITBMS"; the other caption speaks of no tax by name.
TEST(frmDeclaracionManual, CadaPaisNombraSuImpuesto) {
  PaisDePrueba compania;
  const struct {
    const char* pais;
    const char* retenciones;
  } casos[] = {{"VE", "Saldo de Retenciones de IVA no aplicado:"},
               {"DO", "Saldo de Retenciones de ITBIS no aplicado:"},
               {"MX", "Saldo de Retenciones de IVA no aplicado:"},
               {"CO", "Saldo de Retenciones de IVA no aplicado:"},
               {"PA", "Saldo de Retenciones de ITBMS no aplicado:"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pais);
    frmDeclaracionManual f(nullptr, QString::fromLatin1(c.pais));
    EXPECT_EQ(f.lbInfo(1)->text(), QString::fromLatin1(c.retenciones));
    EXPECT_EQ(f.lbInfo(0)->text(), QStringLiteral("Excedente Crédito Fiscal Mes Anterior:"));
    // Without a country of its own the window takes the current company's.
    compania.pais = QString::fromLatin1(c.pais);
    EXPECT_EQ(frmDeclaracionManual().lbInfo(1)->text(), QString::fromLatin1(c.retenciones));
    compania.pais = QStringLiteral("VE");
  }
}

// Aceptar with a box empty or holding no amount (pasted, past the key
// filter): refused with the amount box's message, the focus in that box,
// the window still up and nothing accepted.
TEST(frmDeclaracionManual, CajasRechazadas) {
  struct Caso {
    const char* nombre;
    const char* excedente;
    const char* retencion;
    const char* rechazada;
  };
  const Caso casos[] = {
      {"both empty", "", "", "txtInfo_0"},
      {"second empty", "12.5", "", "txtInfo_1"},
      {"first not an amount", "5x", "4", "txtInfo_0"},
      {"second not an amount", "4", "abc", "txtInfo_1"},
      {"first blanks only", "   ", "4", "txtInfo_0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Globos globos;
    frmDeclaracionManual f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.txtInfo(0)->setText(QString::fromLatin1(c.excedente));
    f.txtInfo(1)->setText(QString::fromLatin1(c.retencion));
    QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
    EXPECT_FALSE(f.Aceptado);
    EXPECT_TRUE(f.isVisible());
    ASSERT_FALSE(globos.vistos.empty());
    EXPECT_EQ(globos.vistos.back().caja, QString::fromLatin1(c.rechazada));
    EXPECT_EQ(globos.vistos.back().texto, kMontoInvalido);
    EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
              QString::fromLatin1(c.rechazada));
  }
}

// Enter in the second box, never left: the first box emptied is still
// refused.
TEST(frmDeclaracionManual, EnterSinSalirDeLaCaja) {
  Globos globos;
  frmDeclaracionManual f;
  f.txtInfo(0)->clear();
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  teclear(f.txtInfo(1), QStringLiteral("3"));
  QTest::keyClick(f.txtInfo(1), Qt::Key_Return);
  EXPECT_FALSE(f.Aceptado);
  ASSERT_FALSE(globos.vistos.empty());
  EXPECT_EQ(globos.vistos.back().caja, QStringLiteral("txtInfo_0"));
}

// Typed through the keyboard and accepted: the window hides, and the
// amounts stay with it after its boxes change or go.
TEST(frmDeclaracionManual, AceptarGuardaLosMontos) {
  auto f = std::make_unique<frmDeclaracionManual>();
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  teclear(f->txtInfo(0), QStringLiteral("1234.56"));
  teclear(f->txtInfo(1), QStringLiteral("0"));
  QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
  ASSERT_TRUE(f->Aceptado);
  EXPECT_FALSE(f->isVisible());
  delete f->txtInfo(0);
  delete f->txtInfo(1);
  EXPECT_EQ(f->Excedente(), m("1234.56"));
  EXPECT_EQ(f->Retencion(), m("0"));
}

// The boxes behave as the program's amount boxes: 0,00 accepted as it
// comes, the plain amount while in the box and the mask again on leaving,
// an amount read back from its masked text (grouping and decimal comma).
TEST(frmDeclaracionManual, CajasDeMonto) {
  {
    Globos globos;
    frmDeclaracionManual f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
    ASSERT_TRUE(f.Aceptado);
    EXPECT_TRUE(globos.vistos.empty());
    EXPECT_EQ(f.Excedente(), m("0"));
    EXPECT_EQ(f.Retencion(), m("0"));
  }
  frmDeclaracionManual f;
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  ASSERT_TRUE(f.txtInfo(0)->hasFocus());
  EXPECT_EQ(f.txtInfo(0)->text(), QStringLiteral("0"));
  EXPECT_TRUE(QTest::qWaitFor([&f] { return f.txtInfo(0)->selectedText() == QStringLiteral("0"); }, 1000));
  QTest::keyClicks(f.txtInfo(0), QStringLiteral("1234,5"));
  QTest::keyClick(f.txtInfo(0), Qt::Key_Tab);
  EXPECT_EQ(f.txtInfo(0)->text(), QStringLiteral("1.234,50"));
  ASSERT_TRUE(f.txtInfo(1)->hasFocus());
  EXPECT_TRUE(QTest::qWaitFor([&f] { return f.txtInfo(1)->selectedText() == QStringLiteral("0"); }, 1000));
  f.txtInfo(1)->setText(QStringLiteral("2.000,75"));
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  ASSERT_TRUE(f.Aceptado);
  EXPECT_EQ(f.Excedente(), m("1234.5"));
  EXPECT_EQ(f.Retencion(), m("2000.75"));
}

// Through the VAT return's window seam: accepted, the amounts come back
// after the window has gone; cancelled (after typing) or escaped, nothing.
TEST(frmDeclaracionManual, VentanaModal) {
  struct Caso {
    const char* nombre;
    std::function<void(frmDeclaracionManual*)> usuario;
    bool aceptado;
  };
  const Caso casos[] = {
      {"accepted",
       [](frmDeclaracionManual* f) {
         teclear(f->txtInfo(0), QStringLiteral("10"));
         teclear(f->txtInfo(1), QStringLiteral("5.25"));
         QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
       },
       true},
      {"Cancelar after typing",
       [](frmDeclaracionManual* f) {
         teclear(f->txtInfo(0), QStringLiteral("10"));
         teclear(f->txtInfo(1), QStringLiteral("5.25"));
         QTest::mouseClick(f->Command1(), Qt::LeftButton);
       },
       false},
      {"Escape",
       [](frmDeclaracionManual* f) {
         f->txtInfo(0)->setFocus();
         QTest::keyClick(f->txtInfo(0), Qt::Key_Escape);
       },
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Globos globos;
    Monto excedente = m("-1"), retencion = m("-1");
    // The user's own action ends the window, not the guard's timer.
    auto modal = alAbrir<frmDeclaracionManual>([&c](frmDeclaracionManual* f) {
      c.usuario(f);
      EXPECT_FALSE(f->isVisible());
    });
    DeclaracionManualQt ventana;
    EXPECT_EQ(ventana.Mostrar(excedente, retencion), c.aceptado);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(excedente, c.aceptado ? m("10") : m("-1"));
    EXPECT_EQ(retencion, c.aceptado ? m("5.25") : m("-1"));
  }
}

// The VAT return asking for the previous month through the window on each
// engine: the amounts typed there are the month's stored, flagged row.
class DeclaracionConVentana : public PruebaDeclaracion {
 protected:
  void SetUp() override {
    PruebaDeclaracion::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    DeclaracionManualQt::Instalar();
  }
};

TEST_P(DeclaracionConVentana, LoTecleadoEsLaFilaDelMesAnterior) {
  guionOpciones().respuestas = {2};
  auto modal = alAbrir<frmDeclaracionManual>([](frmDeclaracionManual* f) {
    teclear(f->txtInfo(0), QStringLiteral("1000.5"));
    teclear(f->txtInfo(1), QStringLiteral("20"));
    QTest::keyClick(f->txtInfo(1), Qt::Key_Return);
  });
  clsReporteDeclaracionIVA d(estacion_);
  d.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 14));
  ASSERT_TRUE(d.DatosAnterioresListos());
  EXPECT_EQ(guardada(abril()), "1000.5 20 1");
  ASSERT_TRUE(d.Generar());
  EXPECT_EQ(d.ExcedenteCreditosFiscalesMesAnterior(), m("1000.5"));
  EXPECT_EQ(guardada(mayo()), "856.5 140 0");
}

// A new company with nothing carried over accepts the window as it opens:
// the previous month is stored with two zero amounts, flagged as typed.
TEST_P(DeclaracionConVentana, SinNadaArrastradoSeAceptaEnCero) {
  guionOpciones().respuestas = {2};
  auto modal = alAbrir<frmDeclaracionManual>(
      [](frmDeclaracionManual* f) { QTest::mouseClick(f->bAceptar(), Qt::LeftButton); });
  clsReporteDeclaracionIVA d(estacion_);
  d.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 14));
  ASSERT_TRUE(d.DatosAnterioresListos());
  EXPECT_EQ(guardada(abril()), "0 0 1");
}

// The return of a company of each country asks for the previous month in
// that country's words, whatever the current company's country is.
TEST_P(DeclaracionConVentana, LaVentanaNombraElImpuestoDelPaisDeLaCompania) {
  PaisDePrueba actual(QStringLiteral("VE"));
  const struct {
    const char* pais;
    const char* retenciones;
  } casos[] = {{"VE", "Saldo de Retenciones de IVA no aplicado:"},
               {"DO", "Saldo de Retenciones de ITBIS no aplicado:"},
               {"MX", "Saldo de Retenciones de IVA no aplicado:"},
               {"CO", "Saldo de Retenciones de IVA no aplicado:"},
               {"PA", "Saldo de Retenciones de ITBMS no aplicado:"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pais);
    sql(QStringLiteral("UPDATE Companias SET idPais = '%1' WHERE idCompania = 'DEF'").arg(QLatin1String(c.pais)));
    guionOpciones().respuestas = {2};
    QString leido;
    auto modal = alAbrir<frmDeclaracionManual>([&leido](frmDeclaracionManual* f) {
      leido = f->lbInfo(1)->text();
      QTest::mouseClick(f->Command1(), Qt::LeftButton);
    });
    clsReporteDeclaracionIVA d(estacion_);
    d.Preparar(QStringLiteral("DEF"), QDate(2026, 5, 14));
    EXPECT_FALSE(d.DatosAnterioresListos());
    EXPECT_EQ(leido, QString::fromLatin1(c.retenciones));
  }
}

VELMORA_EN_CADA_MOTOR(DeclaracionConVentana);
