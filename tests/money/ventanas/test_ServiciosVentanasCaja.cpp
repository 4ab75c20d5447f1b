// What the callers get through the seams the till installs: the count's
// total, the cash tendered, and the amount prompt's answer (nothing when
// cancelled), each window driven while it runs modally.
#include <gtest/gtest.h>

#include <QApplication>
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
#include "preguntas/PeticionMonto.h"
#include "nucleo/Core.h"
#include "ui/DialogosCajaQt.h"
#include "ui/ServiciosCajaConteo.h"
#include "ui/VentanasCobroCaja.h"
#include "ui/frmContarDinero.h"
#include "ui/frmPedirMonto.h"

namespace {

Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

// Runs `pasos` on the modal window once it is up.
void AlAbrirse(std::function<void(QWidget*)> pasos) {
  QTimer::singleShot(0, [pasos] {
    QWidget* w = QApplication::activeModalWidget();
    ASSERT_NE(w, nullptr);
    pasos(w);
  });
}

class MonedaVes : public ServiciosMonedas {
 public:
  QString MonedaActual() const override { return QStringLiteral("VES"); }
};

class SeamsCaja : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    QSqlQuery q(db());
    // The test's own note in place of the shipped ones.
    ASSERT_TRUE(q.exec(QStringLiteral("DELETE FROM MonedasDenominaciones"))) << q.lastError().text().toStdString();
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO MonedasDenominaciones (idMoneda, Monto, Descripcion) VALUES "
                                      "('VES', 50, 'BILLETE 50')")))
        << q.lastError().text().toStdString();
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
    p.AbrirContarDinero = true;
    p.MontoPredeterminado = M("7");
    EXPECT_TRUE(d.PedirMontoDocumento(p));
    EXPECT_EQ(p.Valor, *cantidad ? M("100") : M("7")) << cantidad;
  }
  RegistroServicios::Retirar<ServiciosCaja>();
}

VELMORA_EN_CADA_MOTOR(SeamsCaja);

TEST(SeamsCajaSinBase, ElEfectivoEntregado) {
  VentanasCobroCaja v(nullptr);
  AlAbrirse([](QWidget* w) {
    for (Qt::Key k : {Qt::Key_2, Qt::Key_0, Qt::Key_Return}) QTest::keyClick(w, k);
  });
  Monto recibido;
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
  p.Valor = M("9");
  EXPECT_FALSE(d.PedirMontoDocumento(p));
  EXPECT_EQ(p.Valor, Monto());
  EXPECT_FALSE(p.EsPorcentaje);

  AlAbrirse([](QWidget* w) {
    auto* f = qobject_cast<frmPedirMonto*>(w);
    ASSERT_NE(f, nullptr);
    f->txtMonto()->selectAll();
    QTest::keyClicks(f->txtMonto(), QStringLiteral("40+"));
  });
  EXPECT_TRUE(d.PedirMontoDocumento(p));
  EXPECT_EQ(p.Valor, M("40"));
  EXPECT_TRUE(p.EsPorcentaje);
}

}  // namespace
