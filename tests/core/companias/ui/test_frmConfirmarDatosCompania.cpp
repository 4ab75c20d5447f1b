// The confirmation of the company data printed on withholding documents,
// driven offscreen as its owning windows use it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <vector>

#include "ServicioPrestado.h"
#include "MensajesGuionados.h"
#include "VentanaModal.h"
#include "companias/ui/frmConfirmarDatosCompania.h"
#include "IdentificacionesDePaises.h"
#include "PaisDePrueba.h"
#include "ServiciosIdentidadFiscal.h"

namespace {

// Venezuelan tax ids printed as "J-12345678-9"; anything else is not one.
class IdentidadVenezolana : public ServiciosIdentidadFiscal {
 public:
  IdentidadVenezolana() { PrestarServicio<ServiciosIdentidadFiscal>(this); }
  ~IdentidadVenezolana() override { RegistroServicios::Retirar<ServiciosIdentidadFiscal>(); }
  QString FormatoImpreso(const QString& pais, const QString& texto) override {
    paises << pais;
    QString t = texto.toUpper();
    t.remove(QRegularExpression(QStringLiteral("[^A-Z0-9]")));
    const auto m = QRegularExpression(QStringLiteral("^([VEJPG])(\\d{8})(\\d)$")).match(t);
    return m.hasMatch() ? m.captured(1) + u'-' + m.captured(2) + u'-' + m.captured(3) : QString();
  }
  QStringList paises;
};

class PruebaFrmConfirmarDatosCompania : public ::testing::Test {
 protected:
  PruebaFrmConfirmarDatosCompania() {
    compania.Descripcion = QStringLiteral("INVERSIONES EL SOL, C.A.");
    compania.RIF = QStringLiteral("J123456789");
    compania.Direccion = QStringLiteral("AV. BOLIVAR");
    compania.idPais = QStringLiteral("VE");
  }
  static QWidget* txt(QWidget& w, int i) { return w.findChild<QWidget*>(QStringLiteral("txt_%1").arg(i)); }
  static void boton(QWidget& w, const char* n) {
    QTest::mouseClick(w.findChild<QPushButton*>(QString::fromLatin1(n)), Qt::LeftButton);
  }
  // Shows the window as its owner does, doing `accion` in it; false when
  // the owner may not go on.
  bool pedir(frmConfirmarDatosCompania& w, std::function<void(frmConfirmarDatosCompania&)> accion) {
    modal.alAbrirse([&w, accion](QWidget*) { accion(w); });
    return w.Confirmar();
  }

  MensajesGuionados mensajes;
  IdentidadVenezolana identidad;
  VentanaModal modal;
  typeDatosCompania compania;
};

TEST_F(PruebaFrmConfirmarDatosCompania, AbreConLosDatosDeLaCompaniaYElRIFImpreso) {
  frmConfirmarDatosCompania w(compania);
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Favor confirme los datos de la Empresa"));
  EXPECT_EQ(w.Texto(0), QStringLiteral("INVERSIONES EL SOL, C.A."));
  EXPECT_EQ(w.Texto(1), QStringLiteral("J-12345678-9"));
  EXPECT_EQ(w.Texto(2), QStringLiteral("AV. BOLIVAR"));
  EXPECT_TRUE(w.Texto(3).isEmpty());
  EXPECT_EQ(identidad.paises.first(), QStringLiteral("ve"));
  // As long as any country's tax id may be (it was 12, which cut a
  // Dominican cédula or a Panamanian RUC with its check digits).
  EXPECT_EQ(qobject_cast<QLineEdit*>(txt(w, 1))->maxLength(), IInfoFiscalCliente::kLongitudRIF);
  EXPECT_EQ(qobject_cast<QLineEdit*>(txt(w, 3))->maxLength(), 10);
  EXPECT_NE(qobject_cast<QPlainTextEdit*>(txt(w, 2)), nullptr);
  EXPECT_FALSE(w.SeAcepto());
  EXPECT_FALSE(w.NoVolverAMostrar());
}

TEST_F(PruebaFrmConfirmarDatosCompania, ConfirmarConElNombreVacioLoRestauraYElRIFSeNormaliza) {
  frmConfirmarDatosCompania w(compania);
  EXPECT_TRUE(pedir(w, [](frmConfirmarDatosCompania& v) {
    qobject_cast<QLineEdit*>(txt(v, 0))->clear();
    auto* rif = qobject_cast<QLineEdit*>(txt(v, 1));
    // Focus is given only inside the active window; a test process of its
    // own has no window manager to activate the dialog.
    QApplication::setActiveWindow(&v);
    rif->setFocus();
    ASSERT_TRUE(rif->hasFocus());
    rif->setText(QStringLiteral(" v876543210 "));
    qobject_cast<QLineEdit*>(txt(v, 3))->setText(QStringLiteral(" d01 "));
    boton(v, "bGuardar");
  }));
  EXPECT_TRUE(w.SeAcepto());
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.Texto(0), QStringLiteral("INVERSIONES EL SOL, C.A."));
  EXPECT_EQ(w.Texto(1), QStringLiteral("V-87654321-0"));
}

TEST_F(PruebaFrmConfirmarDatosCompania, ConfirmadoConLaCasillaMarcadaNoSeVuelveAMostrar) {
  frmConfirmarDatosCompania w(compania);
  EXPECT_TRUE(pedir(w, [](frmConfirmarDatosCompania& v) {
    qobject_cast<QLineEdit*>(txt(v, 3))->setText(QStringLiteral("D01"));
    v.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    boton(v, "bGuardar");
  }));
  EXPECT_EQ(modal.abiertas, 1);
  EXPECT_TRUE(w.Confirmar());
  EXPECT_TRUE(w.Confirmar());
  EXPECT_EQ(modal.abiertas, 1);
  EXPECT_EQ(w.Texto(3), QStringLiteral("D01"));
}

TEST_F(PruebaFrmConfirmarDatosCompania, TrasCancelarSeVuelveAMostrarConLoUltimoEscrito) {
  frmConfirmarDatosCompania w(compania);
  // The box is checked but the showing was cancelled: it shows again.
  EXPECT_FALSE(pedir(w, [](frmConfirmarDatosCompania& v) {
    qobject_cast<QLineEdit*>(txt(v, 0))->setText(QStringLiteral("OTRO NOMBRE"));
    v.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(true);
    boton(v, "bCancelar");
  }));
  QString visto;
  EXPECT_FALSE(pedir(w, [&visto](frmConfirmarDatosCompania& v) {
    visto = v.Texto(0);
    QTest::keyClick(&v, Qt::Key_Escape);
  }));
  EXPECT_EQ(modal.abiertas, 2);
  EXPECT_EQ(visto, QStringLiteral("OTRO NOMBRE"));
  // A showing that was confirmed before starts unconfirmed again.
  EXPECT_TRUE(pedir(w, [](frmConfirmarDatosCompania& v) {
    EXPECT_FALSE(v.SeAcepto());
    v.findChild<QCheckBox*>(QStringLiteral("Check1"))->setChecked(false);
    boton(v, "bGuardar");
  }));
  EXPECT_FALSE(pedir(w, [](frmConfirmarDatosCompania& v) {
    EXPECT_FALSE(v.SeAcepto());
    v.reject();
  }));
}

TEST_F(PruebaFrmConfirmarDatosCompania, CerrarDesdeElCodigoMientrasSeVeSeRehusa) {
  frmConfirmarDatosCompania w(compania);
  pedir(w, [](frmConfirmarDatosCompania& v) {
    v.close();
    EXPECT_TRUE(v.isVisible());
    v.reject();
  });
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().texto,
            QStringLiteral("Favor cierre primero esta ventana: Favor confirme los datos de la Empresa"));
}

// Under a display (VELMORA_CAPTURA=folder), the screen as it stands.
void captura(const QString& nombre) {
  const QByteArray carpeta = qgetenv("VELMORA_CAPTURA");
  if (carpeta.isEmpty()) return;
  for (int i = 0; i < 20; ++i) {
    QCoreApplication::processEvents();
    QTest::qWait(25);
  }
  QProcess::execute(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                               QString::fromLocal8Bit(carpeta) + u'/' + nombre + QStringLiteral(".png")});
}

// A company of each country with the program's own identities: its whole
// tax id typed key by key fits the box, and leaving it gives the id in its
// country's printed form, nothing cut off.
TEST(FrmConfirmarDatosCompaniaPaises, CadaPaisEscribeSuIdentificacionCompleta) {
  MensajesGuionados mensajes;
  struct Caso {
    const char* pais;
    const char* tecleado;
    const char* impreso;
  };
  std::vector<Caso> casos;
  for (const IdentificacionDePais& i : kIdentificacionesDePaises) casos.push_back({i.pais, i.valido, i.guardado});
  // A Dominican company may be a person with a cédula, its dashes kept.
  casos.push_back({"DO", "001-1234567-3", "001-1234567-3"});
  int vistas = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    PaisDePrueba pais(QString::fromLatin1(c.pais));
    typeDatosCompania compania;
    compania.Descripcion = QStringLiteral("LA EMPRESA");
    compania.idPais = QString::fromLatin1(c.pais);
    frmConfirmarDatosCompania w(compania);
    w.show();
    QApplication::setActiveWindow(&w);
    auto* rif = qobject_cast<QLineEdit*>(w.findChild<QWidget*>(QStringLiteral("txt_1")));
    ASSERT_NE(rif, nullptr);
    rif->setFocus();
    rif->selectAll();
    QTest::keyClicks(rif, QString::fromLatin1(c.tecleado));
    EXPECT_EQ(rif->text(), QString::fromLatin1(c.tecleado)) << "the box cut the id";
    QTest::keyClick(rif, Qt::Key_Tab);
    EXPECT_EQ(w.Texto(1), QString::fromLatin1(c.impreso));
    captura(QStringLiteral("confirmar-%1-%2").arg(QString::fromLatin1(c.pais)).arg(++vistas));
  }
}

}  // namespace
