// The descriptor form laid out from a mask and filled as a user does: each
// field at its place in field-number order, a required field that keeps the
// form open, a serial's details landing in the fields they came from, the
// IMEI button that asks for a number first, and a cancelled form that gives
// no text to its caller.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

#include "../PruebaParametros.h"
#include "RegistroServicios.h"
#include "ServiciosVentanasModulos.h"
#include "catalogo/ui/DescriptorServicioQt.h"
#include "catalogo/ui/FormularioDatosSerialQt.h"
#include "catalogo/ui/frmDescriptorServicio.h"
#include "ui/CamposFormulario.h"

namespace {

class IMEIPrueba : public ServiciosVentanasModulos {
 public:
  QStringList consultados;
  bool VerificarIMEI(QWidget*, const QString& imei) override {
    consultados << imei;
    return true;
  }
};

class FormDescriptor : public PruebaParametros {
 protected:
  void SetUp() override {
    PruebaParametros::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    CamposFormulario::establecerGlobo([this](QWidget*, const QString& t, const QString&, int) { globos_ << t; });
  }
  void TearDown() override {
    CamposFormulario::establecerGlobo(nullptr);
    PruebaParametros::TearDown();
  }
  template <class T>
  T* control(frmDescriptorServicio& f, qint32 id) {
    T* c = qobject_cast<T*>(f.Control(id));
    EXPECT_NE(c, nullptr) << id;
    return c;
  }
  QStringList globos_;
};

TEST_P(FormDescriptor, CadaCampoEnSuLugarYEnElOrdenDeSuNumero) {
  frmDescriptorServicio f(estacion_);
  ASSERT_TRUE(f.CargarMascara(QStringLiteral("EQUIPO")));
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Datos del equipo"));
  // Twips to pixels, with the form's 180-twip margin; inputs right of their label.
  QLabel* l = f.Etiqueta(20);
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->text(), QStringLiteral("Modelo:"));
  EXPECT_EQ(l->pos(), QPoint(12, (400 + 180) / 15 + 4));
  QLineEdit* modelo = control<QLineEdit>(f, 20);
  ASSERT_NE(modelo, nullptr);
  EXPECT_EQ(modelo->geometry(), QRect(12 + 113 + 4, (400 + 180) / 15, 735 / 15, 285 / 15));
  EXPECT_EQ(modelo->maxLength(), 15);
  EXPECT_EQ(control<QLineEdit>(f, 40)->width(), 3000 / 15);
  EXPECT_EQ(control<QCheckBox>(f, 30)->geometry(), QRect(12, (900 + 180) / 15, 2715 / 15, 255 / 15));
  EXPECT_EQ(control<QCheckBox>(f, 30)->text(), QStringLiteral("Cargador"));
  EXPECT_EQ(f.Control(50), nullptr);
  QPushButton* imei = f.BotonIMEI(60);
  ASSERT_NE(imei, nullptr);
  EXPECT_EQ(imei->x(), control<QLineEdit>(f, 60)->geometry().right() + 1 + 4);
  EXPECT_TRUE(f.Lienzo()->rect().contains(imei->geometry()));
  // Tab goes through the fields in their numbers' order.
  QList<QWidget*> orden;
  for (QWidget* w = control<QComboBox>(f, 10); w && !orden.contains(w); w = w->nextInFocusChain())
    if (w->parentWidget() == f.Lienzo() && w->focusPolicy() & Qt::TabFocus) orden << w;
  EXPECT_EQ(orden.mid(0, 5), (QList<QWidget*>{f.Control(10), f.Control(20), f.Control(30), f.Control(40), f.Control(60)}));
  // The brand list: every brand, "DEF" chosen.
  auto* marca = control<QComboBox>(f, 10);
  EXPECT_EQ(marca->count(), 2);
  EXPECT_EQ(marca->currentText(), QStringLiteral("DEF"));
  // Everything lies inside the scrolled canvas.
  EXPECT_TRUE(f.Lienzo()->rect().contains(control<QLineEdit>(f, 40)->geometry()));
  EXPECT_EQ(f.Desplazamiento()->widget(), f.Lienzo());
}

// A mask taller than the screen scrolls inside a window the screen holds.
TEST_P(FormDescriptor, UnaMascaraMasAltaQueLaPantallaSeDesplaza) {
  sql("INSERT INTO MascarasServiciosCampos (idMascara, idCampo, Caption, TipoCampo, cY) VALUES ('AUTO', 2, 'Notas', 1, "
      "60000)");
  frmDescriptorServicio f(estacion_);
  ASSERT_TRUE(f.CargarMascara(QStringLiteral("AUTO")));
  EXPECT_GE(f.Lienzo()->height(), 60000 / 15);
  ASSERT_NE(f.screen(), nullptr);
  EXPECT_LE(f.height(), f.screen()->availableSize().height());
  EXPECT_TRUE(f.Lienzo()->rect().contains(f.Control(2)->geometry()));
}

TEST_P(FormDescriptor, UnCampoRequeridoVacioDejaLaVentanaAbierta) {
  frmDescriptorServicio f(estacion_);
  ASSERT_TRUE(f.CargarMascara(QStringLiteral("EQUIPO")));
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  QLineEdit* modelo = control<QLineEdit>(f, 20);
  // Only blanks are no value.
  modelo->setText(QStringLiteral("   "));
  f.bAceptar()->click();
  EXPECT_FALSE(f.SeAcepto());
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.UltimoAviso(), QStringLiteral("Se requiere un valor en el campo \"Modelo\""));
  EXPECT_TRUE(modelo->hasFocus());
  EXPECT_TRUE(modelo->text().isEmpty());

  control<QComboBox>(f, 10)->setCurrentText(QStringLiteral("MARCA1"));
  modelo->setText(QStringLiteral(" X1 "));
  control<QCheckBox>(f, 30)->setChecked(true);
  f.bAceptar()->click();
  EXPECT_TRUE(f.SeAcepto());
  EXPECT_FALSE(f.isVisible());
  QStringList valores;
  qint32 n = 0;
  EXPECT_EQ(f.CadenaResultanteValor(valores, n), QStringLiteral("Marca: MARCA1, Modelo: X1, Cargador: Si, Falla: N/A"));
  EXPECT_EQ(n, 5);
  EXPECT_EQ(valores, (QStringList{"", "MARCA1", "X1", "Si", "", ""}));
  EXPECT_EQ(f.Aux01String(), QStringLiteral("MARCA1"));
}

TEST_P(FormDescriptor, LosDetallesDeUnSerialVanALosCamposDeTextoDeSuPosicion) {
  frmDescriptorServicio f(estacion_);
  ASSERT_TRUE(f.CargarMascara(QStringLiteral("EQUIPO")));
  f.CargarInfoSerial(QStringLiteral("S1"));
  // Position 1 is the brand list (not written), 2 the model, 4 the failure;
  // the sixth field never gets a value.
  EXPECT_EQ(control<QComboBox>(f, 10)->currentText(), QStringLiteral("DEF"));
  EXPECT_EQ(control<QLineEdit>(f, 20)->text(), QStringLiteral("X1"));
  EXPECT_EQ(control<QLineEdit>(f, 40)->text(), QStringLiteral("ROTA"));
  EXPECT_TRUE(control<QLineEdit>(f, 60)->text().isEmpty());
  f.CargarInfoSerial(QStringLiteral("NADA"));
  EXPECT_EQ(control<QLineEdit>(f, 20)->text(), QStringLiteral("X1"));
}

TEST_P(FormDescriptor, ElBotonIMEIPideUnNumeroYSoloInforma) {
  auto imei = std::make_shared<IMEIPrueba>();
  RegistroServicios::Instalar<ServiciosVentanasModulos>(imei);
  const auto fin = qScopeGuard([] { RegistroServicios::Retirar<ServiciosVentanasModulos>(); });
  frmDescriptorServicio f(estacion_);
  ASSERT_TRUE(f.CargarMascara(QStringLiteral("EQUIPO")));
  QLineEdit* caja = control<QLineEdit>(f, 60);
  caja->setText(QStringLiteral("  "));
  f.BotonIMEI(60)->click();
  EXPECT_EQ(f.UltimoAviso(), QStringLiteral("Favor Introduzca un IMEI Válido"));
  EXPECT_TRUE(imei->consultados.isEmpty());
  caja->setText(QStringLiteral(" 356938035643809 "));
  f.BotonIMEI(60)->click();
  EXPECT_EQ(imei->consultados, QStringList{"356938035643809"});
  EXPECT_EQ(caja->text(), QStringLiteral(" 356938035643809 "));
}

TEST_P(FormDescriptor, CancelarNoDaTextoAlQuePregunta) {
  for (const bool aceptar : {false, true}) {
    SCOPED_TRACE(aceptar ? "aceptar" : "cancelar");
    DescriptorServicioQt d([this] { return &estacion_; }, [aceptar](frmDescriptorServicio& f) {
      qobject_cast<QLineEdit*>(f.Control(1))->setText(QStringLiteral("AB123"));
      (aceptar ? f.bAceptar() : f.bCancelar())->click();
    });
    QString texto = QStringLiteral("antes"), aux = QStringLiteral("antes");
    EXPECT_EQ(d.PedirDescriptorServicio(nullptr, QStringLiteral("AUTO"), texto, aux), aceptar);
    EXPECT_EQ(texto, aceptar ? QStringLiteral("Placa: AB123") : QStringLiteral("antes"));
    EXPECT_EQ(aux, aceptar ? QStringLiteral("AB123") : QStringLiteral("antes"));
  }
}

// The serials' data form: the serial's stored values come preloaded and
// the accepted values go back in field order, the first one for V01.
TEST_P(FormDescriptor, ElFormularioDeUnSerialDevuelveSusValoresEnOrden) {
  for (const bool aceptar : {false, true}) {
    SCOPED_TRACE(aceptar ? "aceptar" : "cancelar");
    QString modelo;
    FormularioDatosSerialQt d([this] { return &estacion_; }, [&](frmDescriptorServicio& f) {
      modelo = qobject_cast<QLineEdit*>(f.Control(20))->text();
      qobject_cast<QLineEdit*>(f.Control(40))->setText(QStringLiteral("PANTALLA"));
      (aceptar ? f.bAceptar() : f.bCancelar())->click();
    });
    QStringList valores{QStringLiteral("antes")};
    EXPECT_EQ(d.Capturar(nullptr, QStringLiteral("EQUIPO"), QStringLiteral("S1"), valores), aceptar);
    EXPECT_EQ(modelo, QStringLiteral("X1"));
    if (aceptar) {
      ASSERT_GE(valores.size(), 4);
      EXPECT_EQ(valores.at(0), QStringLiteral("DEF"));
      EXPECT_EQ(valores.at(1), QStringLiteral("X1"));
      EXPECT_EQ(valores.at(3), QStringLiteral("PANTALLA"));
    } else {
      EXPECT_EQ(valores, QStringList{QStringLiteral("antes")});
    }
  }
}

VELMORA_EN_CADA_MOTOR(FormDescriptor);

}  // namespace
