// What the callers get through the seams the till installs: the count's
// total, the cash tendered, and the amount prompt's answer (nothing when
// cancelled), each window driven while it runs modally; the sale's own
// questions and quick cash tender reach the same windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <functional>

#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "ServiciosMonedas.h"
#include "ServiciosPerifericos.h"
#include "cobros/PreguntasCobro.h"
#include "cobros/ui/VentanasCobroQt.h"
#include "preguntas/IDialogosVenta.h"
#include "preguntas/PreguntasDocumento.h"
#include "texto/TablaCadenas.h"
#include "preguntas/PeticionMonto.h"
#include "nucleo/Core.h"
#include "ui/DialogosCajaQt.h"
#include "ui/ServiciosCajaConteo.h"
#include "ui/VentanasCobroCaja.h"
#include "ui/frmContarDinero.h"
#include "ui/frmPedirEfectivo.h"
#include "ui/frmPedirMonto.h"

namespace {

// Shorthand for expected amounts. The parse result is dereferenced without a check, so pass only
// literals that leerInvariante accepts, such as "12.50".
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// Runs `pasos` on the modal window once it is up.
void AlAbrirse(std::function<void(QWidget*)> pasos) {
  // A zero-delay timer fires only when an event loop runs, and here that is the loop of the modal
  // window. So AlAbrirse has to be called before the blocking call that opens the window. The
  // steps are captured by copy because this function returns before they run. A failed ASSERT
  // inside them leaves only the lambda, and the test itself carries on.
  QTimer::singleShot(0, [pasos] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    pasos(w);
  });
}

// Pins the current currency to the same code as the denomination row inserted in SetUp, so the
// count does not depend on any configured currency.
class MonedaVes : public ServiciosMonedas {
 public:
  QString MonedaActual() const override { return QStringLiteral("VES"); }
};

class SeamsCaja : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // The base SetUp may have skipped or failed, and a return inside it does not stop this one.
    // Without this check the queries below would run with no prepared database.
    if (IsSkipped() || HasFatalFailure()) return;
    QSqlQuery q(db());
    // The test's own note in place of the shipped ones.
    ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM MonedasDenominaciones"))) << q.lastError().text().toStdString();
    // With this as the only denomination, row 0 of the count window is the 50 note and every
    // expected total is a multiple of 50.
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO MonedasDenominaciones (idMoneda, Monto, Descripcion) VALUES "
                                      "('VES', 50, 'BILLETE 50')")))
        << q.lastError().text().toStdString();
    // The registry is lent a pointer to a fixture member, and Core a pointer to db_. TearDown
    // takes both back before the base class tears down and the fixture is destroyed.
    PrestarServicio<ServiciosMonedas>(&monedas_);
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    Core::EstablecerAplicacion(nullptr, nullptr);
    RegistroServicios::Retirar<ServiciosMonedas>();
    PruebaConEsquema::TearDown();
  }
  MonedaVes monedas_;
  MensajesGuionados mensajes_;
};

// Leaving the count with Escape still hands over what was counted: 3 notes of 50 give 150.
TEST_P(SeamsCaja, ElConteoDevuelveLoContadoAlCerrarConEscape) {
  AlAbrirse([](QWidget* w) {
    auto* f = qobject_cast<frmContarDinero*>(w);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->txtDenominacion(0)->text(), QStringLiteral("BILLETE 50"));
    f->txtCantidad(0)->setFocus();
    f->txtCantidad(0)->selectAll();
    QTest::keyClicks(f->txtCantidad(0), QStringLiteral("3"));
    QTest::keyClick(f->txtCantidad(0), Qt::Key_Return);
    QTest::keyClick(f, Qt::Key_Escape);
  });
  ServiciosCajaConteo s(nullptr);
  EXPECT_EQ(s.ContarDinero(nullptr), M("150"));
}

TEST_P(SeamsCaja, SoloContarDaLoContadoOElPredeterminado) {
  DialogosCajaQt d;
  RegistroServicios::Instalar<ServiciosCaja>(std::make_shared<ServiciosCajaConteo>(nullptr));
  // One round types a quantity, 2 x 50 = 100. The other leaves the count untouched and must fall
  // back to the default of 7. Both are accepted through bCopiar, so the call returns true each
  // time.
  for (const char* cantidad : {"2", ""}) {
    AlAbrirse([cantidad](QWidget* w) {
      auto* f = qobject_cast<frmContarDinero*>(w);
      ASSERT_NE(f, nullptr);
      if (*cantidad) {
        f->txtCantidad(0)->setFocus();
        f->txtCantidad(0)->selectAll();
        QTest::keyClicks(f->txtCantidad(0), QString::fromLatin1(cantidad));
        QTest::keyClick(f->txtCantidad(0), Qt::Key_Return);
      }
      QTest::mouseClick(f->bCopiar(), Qt::LeftButton);
    });
    PeticionMonto p;
    // With this flag the request is answered by the counting window, which is why the steps above
    // cast to frmContarDinero and not to the amount prompt.
    p.AbrirContarDinero = true;
    p.MontoPredeterminado = M("7");
    EXPECT_TRUE(d.PedirMontoDocumento(p));
    EXPECT_EQ(p.Valor, *cantidad ? M("100") : M("7")) << cantidad;
  }
  // Installed services stay in the registry after the test body ends, so they are withdrawn here
  // to keep them out of later tests.
  RegistroServicios::Retirar<ServiciosCaja>();
}

VELMORA_EN_CADA_MOTOR(SeamsCaja);

TEST(SeamsCajaSinBase, ElEfectivoEntregado) {
  VentanasCobroCaja v(nullptr);
  AlAbrirse([](QWidget* w) {
    // The keys go to the window itself, not to a text field: 2, 0 and Return tender 20 against
    // 12.50.
    for (Qt::Key k : {Qt::Key_2, Qt::Key_0, Qt::Key_Return}) QTest::keyClick(w, k);
  });
  Monto recibido;
  // Starts as true so that the false expected below can only come from the call writing it.
  bool coma = true;
  ASSERT_TRUE(v.Efectivo(M("12.50"), recibido, coma));
  EXPECT_EQ(recibido, M("20"));
  EXPECT_FALSE(coma);

  AlAbrirse([](QWidget* w) { w->close(); });  // the title bar: not accepted
  EXPECT_FALSE(v.Efectivo(M("12.50"), recibido, coma));
}

TEST(SeamsCajaSinBase, ElPromptCanceladoNoDevuelveLoTecleado) {
  DialogosCajaQt d;
  AlAbrirse([](QWidget* w) {
    auto* f = qobject_cast<frmPedirMonto*>(w);
    ASSERT_NE(f, nullptr);
    f->txtMonto()->selectAll();
    QTest::keyClicks(f->txtMonto(), QStringLiteral("55"));
    QTest::mouseClick(f->bCancelar(), Qt::LeftButton);
  });
  PeticionMonto p;
  p.MontoPredeterminado = M("3");
  p.PermitirPorcentaje = true;
  // A leftover answer. After the cancel the value must be zero: not this 9, nor the default 3, nor
  // the 55 that was typed.
  p.Valor = M("9");
  EXPECT_FALSE(d.PedirMontoDocumento(p));
  EXPECT_EQ(p.Valor, Monto());
  EXPECT_FALSE(p.EsPorcentaje);

  AlAbrirse([](QWidget* w) {
    auto* f = qobject_cast<frmPedirMonto*>(w);
    ASSERT_NE(f, nullptr);
    f->txtMonto()->selectAll();
    // No Return or click follows: the trailing plus sign both marks the 40 as a percentage and
    // accepts the prompt. If it stopped closing the window, the modal call below would not return.
    QTest::keyClicks(f->txtMonto(), QStringLiteral("40+"));
  });
  EXPECT_TRUE(d.PedirMontoDocumento(p));
  EXPECT_EQ(p.Valor, M("40"));
  EXPECT_TRUE(p.EsPorcentaje);
}

// The sale's questions reach the till's amount window through the dialogs
// the till installs: a final sign only where the question allows it, and a
// whole number under the window's own caption and label.
TEST(SeamsCajaSinBase, LasPreguntasDeLaVentaLleganALaVentanaDeMontos) {
  RegistroServicios::Instalar<IDialogosVenta>(std::make_shared<DialogosCajaQt>());
  const struct {
    const char* caso;
    bool entero;
    bool porcentaje;
    const char* tecleado;
    const char* valor;
    bool esPorcentaje;
  } casos[] = {
      {"percentage allowed", false, true, "25%", "25", true},
      {"percentage not allowed: the sign is refused", false, false, "25%", "25", false},
      {"whole number", true, false, "30", "30", false},
      {"whole number: no sign", true, false, "-30", "30", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    QString titulo, etiqueta;
    AlAbrirse([&](QWidget* w) {
      auto* f = qobject_cast<frmPedirMonto*>(w);
      ASSERT_NE(f, nullptr);
      // Caption and label are copied while the window is up, because the comparison happens after
      // the modal call has returned.
      titulo = f->windowTitle();
      if (auto* l = f->findChild<QLabel*>(QStringLiteral("Label1"))) etiqueta = l->text();
      f->txtMonto()->selectAll();
      QTest::keyClicks(f->txtMonto(), QString::fromLatin1(c.tecleado));
      // An allowed percent sign can already have closed the window, hence the check before
      // clicking. The cancel after it ends the modal loop if accepting was refused, so the case
      // fails instead of hanging.
      if (f->isVisible()) QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
      if (f->isVisible()) QTest::mouseClick(f->bCancelar(), Qt::LeftButton);
    });
    PreguntasDocumento preguntas;
    if (c.entero) {
      qint32 numero = 0;
      ASSERT_TRUE(preguntas.PedirNumeroEntero(numero, 7, QStringLiteral("¿Cuántos?")));
      EXPECT_EQ(Monto(numero), M(c.valor));
      // The caption and label the sale asks for are the window's own.
      EXPECT_FALSE(titulo.isEmpty());
      EXPECT_EQ(titulo, TablaCadenas::zelVuzazir().texto(35415));
      EXPECT_EQ(etiqueta, TablaCadenas::zelVuzazir().texto(35416));
    } else {
      Monto monto;
      // porcentaje works both ways: it goes in as permission for the sign and comes back telling
      // whether one was typed. "25%" without permission gives plain 25 and false.
      bool porcentaje = c.porcentaje, total = false;
      ASSERT_TRUE(preguntas.PedirMonto(monto, M("7"), QStringLiteral("Monto:"), porcentaje, total));
      EXPECT_EQ(monto, M(c.valor));
      EXPECT_EQ(porcentaje, c.esPorcentaje);
      EXPECT_FALSE(total);
    }
  }
  RegistroServicios::Retirar<IDialogosVenta>();
}

// The quick cash tender of a sale, with the till's window installed over
// the sale's payment windows as the program does: the drawer opens, then
// the keypad window takes only cash that covers the amount to pay (less is
// told and not taken); cancelled, nothing is taken. Nothing to collect
// opens nothing. A cancel is told as the payment window's is.
TEST(SeamsCajaSinBase, ElEfectivoRapidoDeLaVentaSoloCubriendoElMonto) {
  // Counts drawer openings. It is a local lent by pointer, so the service must be retired before
  // the test returns.
  struct Gaveta : ServiciosPerifericos {
    int aperturas = 0;
    bool AbrirGaveta(bool, bool) override {
      ++aperturas;
      return true;
    }
  } gaveta;
  PrestarServicio<ServiciosPerifericos>(&gaveta);
  RegistroServicios::Instalar<IVentanasCobro>(std::make_shared<VentanasCobroCaja>(std::make_shared<VentanasCobroQt>()));
  MensajesGuionados mensajes;
  const struct {
    const char* caso;
    const char* monto;
    const char* tecleado;  // nullptr: cancelled at once
    bool resultado;
    // Where nothing is taken, the amount passed in must come back unchanged: 80 against 100 still
    // reads 100.
    const char* recibido;
    bool insuficiente;
    int aperturas;
  } casos[] = {
      {"above the amount", "100", "150", true, "150", false, 1},
      {"the amount itself", "100", "100", true, "100", false, 1},
      {"below the amount, then cancelled", "100", "80", false, "100", true, 1},
      {"cancelled", "100", nullptr, false, "100", false, 1},
      {"nothing to collect", "0", nullptr, true, "0", false, 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    gaveta.aperturas = 0;
    mensajes.limpiar();
    bool vista = false;
    // Steps are queued only for rows that open a window. In the zero row they would find no modal
    // window and fail.
    if (c.aperturas > 0) AlAbrirse([&](QWidget* w) {
      auto* f = qobject_cast<frmPedirEfectivo*>(w);
      ASSERT_NE(f, nullptr);
      vista = true;
      // Checked from inside the window to prove the order: the drawer is already open when the
      // keypad appears.
      EXPECT_EQ(gaveta.aperturas, 1);
      if (c.tecleado) {
        // Turns each digit character into its key code: '5' - '0' is 5, and Key_0 + 5 is Key_5.
        for (const char* d = c.tecleado; *d; ++d) QTest::keyClick(f, Qt::Key(Qt::Key_0 + (*d - '0')));
        QTest::keyClick(f, Qt::Key_Return);
      }
      // Still visible when nothing was typed or when Return refused a short amount. The cancel
      // then lets the modal call return.
      if (f->isVisible()) QTest::mouseClick(f->bCancelar(), Qt::LeftButton);
      EXPECT_FALSE(f->isVisible());
    });
    Monto monto = M(c.monto);
    bool coma = true;
    EXPECT_EQ(PreguntasCobro::PedirEfectivo(monto, coma), c.resultado);
    EXPECT_EQ(vista, c.aperturas > 0);
    EXPECT_EQ(monto, M(c.recibido));
    EXPECT_EQ(gaveta.aperturas, c.aperturas);
    bool insuficiente = false, cancelada = false;
    // The whole list is scanned because one row can produce both messages: 80 against 100 is first
    // refused as insufficient, then cancelled.
    for (const auto& m : mensajes.preguntas()) {
      insuficiente = insuficiente || m.texto == QStringLiteral("El monto a pagar no es suficiente");
      if (m.texto == QStringLiteral("Operación cancelada por el Usuario")) {
        cancelada = true;
        EXPECT_EQ(m.titulo, QStringLiteral("Pagos"));
      }
    }
    EXPECT_EQ(insuficiente, c.insuficiente);
    EXPECT_EQ(cancelada, !c.resultado) << "a cancelled cash tender is told, the sale is not stored";
    // With nothing to collect no window answers, so coma is checked only where one was accepted.
    if (c.resultado && c.aperturas > 0) EXPECT_FALSE(coma);
  }
  RegistroServicios::Retirar<IVentanasCobro>();
  RegistroServicios::Retirar<ServiciosPerifericos>();
}

}  // namespace
