// The financing template window on each engine (offscreen): what it shows
// for a taxable and an exempt price, discard offered only for a row with a
// template, the check's balloons, the store and the discard with their
// messages, and no window for a row that is missing.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <vector>

#include "PruebaPlantillas.h"
#include "campos/AjustesCampos.h"
#include "cuentas/ui/frmPlantillaFinanciamiento.h"
#include "formato/FormatoValores.h"
#include "ui/CamposFormulario.h"

namespace {

class VentanaPlantilla : public PruebaPlantillas {
 protected:
  void SetUp() override {
    PruebaPlantillas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    CamposFormulario::establecerGlobo([this](QWidget* caja, const QString& texto, const QString&, int) {
      globos_.push_back({caja ? caja->objectName() : QString(), texto});
    });
  }
  void TearDown() override {
    CamposFormulario::establecerGlobo({});
    PruebaPlantillas::TearDown();
  }
  static QString dinero(const char* t) {
    return FormatoValores::formatear(M(t), AjustesCampos::regionales().sDefaultMascaraMoneda);
  }
  std::vector<std::pair<QString, QString>> globos_;
};

TEST_P(VentanaPlantilla, LoQueMuestraCadaPrecio) {
  const struct {
    const char* item;
    const char* base;
    const char* inicial;
    const char* rotulo;  // the price's caption, before the tax's letters
  } casos[] = {{"CAFE", "116", "58", "Precio del Item con "}, {"LIBRO", "100", "50", "Precio del Item sin "}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.item);
    frmPlantillaFinanciamiento f(db_);
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Predeterminar Condiciones de Financiamiento"));
    ASSERT_TRUE(f.Local_PrepararForm(QString::fromLatin1(c.item), "DEF", "UND", "DEF"));
    EXPECT_EQ(f.txtPrecioSinIVA()->text(), dinero(c.base));
    // A price with its tax is not captioned as one without it.
    const QLabel* rotulo = f.findChild<QLabel*>(QStringLiteral("lbl0"));
    ASSERT_NE(rotulo, nullptr);
    EXPECT_TRUE(rotulo->text().startsWith(QString::fromLatin1(c.rotulo))) << rotulo->text().toStdString();
    EXPECT_TRUE(rotulo->text().endsWith(u':'));
    EXPECT_EQ(f.txtInicial()->text(), dinero(c.inicial));
    EXPECT_EQ(f.txtCuotas()->text(), QStringLiteral("1"));
    EXPECT_EQ(f.lbMontoCuota()->text(), dinero(c.inicial));
    EXPECT_TRUE(f.lblPorcentaje()->text().startsWith(QStringLiteral("50")));
    EXPECT_TRUE(f.lblPorcentaje()->text().endsWith(QStringLiteral("%")));
    EXPECT_FALSE(f.bBorrar()->isEnabled()) << "discard offered for a price without a template";
  }
  frmPlantillaFinanciamiento f(db_);
  EXPECT_FALSE(f.Local_PrepararForm("NADA", "DEF", "UND", "DEF"));
}

TEST_P(VentanaPlantilla, GuardarConLoTecleado) {
  frmPlantillaFinanciamiento f(db_);
  ASSERT_TRUE(f.Local_PrepararForm("LIBRO", "DEF", "UND", "DEF"));
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  auto teclear = [](QLineEdit* c, const QString& t) {
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, t);
    QTest::keyClick(c, Qt::Key_Tab);
  };
  teclear(f.txtInicial(), QStringLiteral("150"));
  EXPECT_EQ(f.txtInicial()->text(), dinero("100")) << "a down payment above the base price";
  EXPECT_EQ(f.lbMontoCuota()->text(), QString()) << "nothing left shows nothing";
  teclear(f.txtInicial(), QStringLiteral("40"));
  teclear(f.txtCuotas(), QStringLiteral("0"));
  EXPECT_EQ(f.txtCuotas()->text(), QStringLiteral("1"));
  teclear(f.txtCuotas(), QStringLiteral("4"));
  EXPECT_EQ(f.lbMontoCuota()->text(), dinero("15"));
  mensajes_.responder(vb::OK);
  f.bGuardar()->click();
  EXPECT_EQ(plantilla("LIBRO"), "1 40 4");
  ASSERT_FALSE(mensajes_.preguntas().empty());
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Datos guardados con éxito"));
  EXPECT_FALSE(f.isVisible());

  // Opened again: the stored template, and discard offered; discarding
  // keeps the values and clears the flag.
  frmPlantillaFinanciamiento g(db_);
  ASSERT_TRUE(g.Local_PrepararForm("LIBRO", "DEF", "UND", "DEF"));
  EXPECT_EQ(g.txtInicial()->text(), dinero("40"));
  EXPECT_EQ(g.txtCuotas()->text(), QStringLiteral("4"));
  ASSERT_TRUE(g.bBorrar()->isEnabled());
  mensajes_.responder(vb::OK);
  g.bBorrar()->click();
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Datos eliminados con éxito"));
  EXPECT_EQ(plantilla("LIBRO"), "0 40 4");
}

TEST_P(VentanaPlantilla, NadaDeCuotaInicialNoSeGuarda) {
  frmPlantillaFinanciamiento f(db_);
  ASSERT_TRUE(f.Local_PrepararForm("CAFE", "DEF", "UND", "DEF"));
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  f.txtInicial()->setFocus();
  f.txtInicial()->selectAll();
  QTest::keyClicks(f.txtInicial(), QStringLiteral("0"));
  f.bGuardar()->click();
  ASSERT_FALSE(globos_.empty());
  EXPECT_EQ(globos_[0].first, QStringLiteral("txtInicial"));
  EXPECT_TRUE(globos_[0].second.startsWith(QStringLiteral("Monto debe ser mayor que ")));
  EXPECT_EQ(plantilla("CAFE"), "0 0 0");
  EXPECT_TRUE(f.isVisible());
}

TEST_P(VentanaPlantilla, ElLoteEsParteDeLaClave) {
  frmPlantillaFinanciamiento f(db_);
  ASSERT_TRUE(f.Local_PrepararForm("CAFE", "DEF", "UND", "DEF", "L1"));
  EXPECT_EQ(f.txtPrecioSinIVA()->text(), dinero("58"));
  mensajes_.responder(vb::OK);
  f.bGuardar_Click();
  EXPECT_EQ(plantilla("CAFE", "L1"), "1 29 1");
  EXPECT_EQ(plantilla("CAFE"), "0 0 0");
}

VELMORA_EN_CADA_MOTOR(VentanaPlantilla);

}  // namespace
