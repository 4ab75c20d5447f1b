// The number prompt driven by keys: Enter accepts or moves on as the rows
// asked for say, an empty box is 0, a prefix comes back trimmed in
// capitals, and a number the counters cannot hold keeps the window open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "MensajesGuionados.h"
#include "numeracion/TextoNumeroCorrelativo.h"
#include "ui/CamposFormulario.h"
#include "ui/frmPedirCorrelativo.h"

namespace {

// Drives a real frmPedirCorrelativo through its boxes and buttons, then reads the outcome through
// SeCancelo, Datos and Monto. The fixture installs a balloon handler before each test and records
// the box and text of every balloon in globos, so a refused number can be checked without looking
// at the screen. A refusal shows as one balloon and a window still open; an accepted window leaves
// the list empty. The last test needs no window and gives texts straight to the parser,
// TextoNumeroCorrelativo::Leer.
class PedirCorrelativoUI : public ::testing::Test {
 protected:
  void SetUp() override {
    CamposFormulario::establecerGlobo([this](QWidget* caja, const QString& texto, const QString&, int) {
      globos.push_back({caja, texto});
    });
  }
  // The installed handler holds a pointer to this fixture and outlives the test unless replaced; a
  // later balloon would then write to a destroyed list.
  void TearDown() override { CamposFormulario::establecerGlobo({}); }

  // The starting numbers, 120 and 7, differ from those the tests type, so an untouched value
  // cannot pass for a typed one. The argument decides whether the second row is asked for.
  DatosPedirCorrelativo datos(bool control) {
    DatosPedirCorrelativo d;
    d.Numero = 120;
    d.Prefijo = QStringLiteral("A-");
    d.NumeroControl = 7;
    d.ControlHabilitado = control;
    return d;
  }
  // Selecting everything first makes the typed keys replace the starting text; otherwise 15 would
  // be added to the 120 already there.
  static void escribir(QLineEdit* c, const QString& t) {
    c->setFocus();
    c->selectAll();
    QTest::keyClicks(c, t);
  }
  struct Globo {
    QWidget* caja;
    QString texto;
  };
  std::vector<Globo> globos;
  MensajesGuionados mensajes;
};

TEST_F(PedirCorrelativoUI, EnterEnElNumeroAceptaSoloCuandoNoSePideControl) {
  {
    frmPedirCorrelativo f(datos(false));
    f.show();
    escribir(f.txtMonto(0), QStringLiteral("15"));
    QTest::keyClick(f.txtMonto(0), Qt::Key_Return);
    EXPECT_FALSE(f.SeCancelo());
    EXPECT_EQ(f.Datos().Numero, 15);
  }
  frmPedirCorrelativo f(datos(true));
  f.show();
  // Keyboard focus belongs to the active window, so without this the focus check below could fail
  // though the form moved on correctly.
  QApplication::setActiveWindow(&f);
  escribir(f.txtMonto(0), QStringLiteral("16"));
  QTest::keyClick(f.txtMonto(0), Qt::Key_Return);
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(QApplication::focusWidget(), f.txtMonto(1));
  escribir(f.txtMonto(1), QStringLiteral("8"));
  QTest::keyClick(f.txtMonto(1), Qt::Key_Return);
  EXPECT_FALSE(f.SeCancelo());
  EXPECT_EQ(f.Datos().Numero, 16);
  EXPECT_EQ(f.Datos().NumeroControl, 8);
}

TEST_F(PedirCorrelativoUI, CajasVaciasValenCeroYElPrefijoVuelveEnMayusculas) {
  frmPedirCorrelativo f(datos(true));
  f.show();
  f.txtMonto(0)->clear();
  f.txtMonto(1)->clear();
  f.txtSerie(0)->setText(QStringLiteral("  b-07 "));
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  ASSERT_FALSE(f.SeCancelo());
  EXPECT_EQ(f.Datos().Numero, 0);
  EXPECT_EQ(f.Datos().NumeroControl, 0);
  EXPECT_EQ(f.Datos().Prefijo, QStringLiteral("B-07"));
  // The zero comes from the window: the parser gives no value for an empty text, as the last test
  // expects.
  EXPECT_TRUE(globos.empty());
}

TEST_F(PedirCorrelativoUI, CancelarTrasVaciarLasCajasDejaLeerCeros) {
  frmPedirCorrelativo f(datos(true));
  f.show();
  f.txtMonto(0)->clear();
  // A lone sign is no number, yet after cancelling Monto must still answer 0.
  f.txtMonto(1)->setText(QStringLiteral("-"));
  QTest::mouseClick(f.bCancelar(), Qt::LeftButton);
  EXPECT_TRUE(f.SeCancelo());
  EXPECT_EQ(f.Monto(0), 0);
  EXPECT_EQ(f.Monto(1), 0);
}

TEST_F(PedirCorrelativoUI, UnNumeroQueNoCabeNoSeAcepta) {
  struct Caso {
    const char* texto;
    bool aceptado;
    qint32 numero;
  };
  // 2147483647 is the largest qint32, so one more is refused. The numero of a refused case is not
  // looked at.
  const Caso casos[] = {{"-5", false, 0},  {"2147483648", false, 0},         {"99999999999", false, 0},
                        {"12a", false, 0}, {"2147483647", true, 2147483647}, {" 42 ", true, 42}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.texto);
    globos.clear();
    frmPedirCorrelativo f(datos(true));
    f.show();
    f.txtMonto(1)->setText(QString::fromLatin1(k.texto));
    QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
    EXPECT_EQ(f.result() == QDialog::Accepted, k.aceptado);
    if (k.aceptado) {
      EXPECT_EQ(f.Datos().NumeroControl, k.numero);
      EXPECT_TRUE(globos.empty());
    } else {
      EXPECT_TRUE(f.isVisible());
      // This has to stop the test on failure, since the next lines index the first balloon.
      ASSERT_EQ(globos.size(), 1u);
      EXPECT_EQ(globos[0].caja, f.txtMonto(1));
      EXPECT_EQ(globos[0].texto, TextoNumeroCorrelativo::MensajeFueraDeRango());
    }
  }
  // The row not asked for is shown only: its value is not judged.
  DatosPedirCorrelativo d = datos(false);
  frmPedirCorrelativo f(d);
  f.show();
  f.txtMonto(1)->setText(QStringLiteral("-3"));
  QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  EXPECT_FALSE(f.SeCancelo());
}

TEST(TextoNumeroCorrelativo, SoloDigitosAgrupadosPorMiles) {
  struct Caso {
    const char* texto;
    std::optional<qint32> numero;
  };
  const Caso casos[] = {{"1234", 1234},
                        {"1.234", 1234},
                        {"1,234", 1234},
                        {" 12.345.678 ", 12345678},
                        {"0", 0},
                        {"007", 7},
                        {"", std::nullopt},
                        {"1.23", std::nullopt},
                        {"1.234,5", std::nullopt},
                        {"-1", std::nullopt},
                        {"+1", std::nullopt},
                        {"2147483647", 2147483647},
                        {"2.147.483.648", std::nullopt},
                        {"1e3", std::nullopt},
                        {"12 34", std::nullopt}};
  for (const Caso& k : casos)
    EXPECT_EQ(TextoNumeroCorrelativo::Leer(QString::fromLatin1(k.texto)), k.numero) << k.texto;
}

}  // namespace
