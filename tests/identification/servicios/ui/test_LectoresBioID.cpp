// The login dialog's readers from the identification service, on both
// engines and offscreen: a card typed by a keyboard reader through the
// wedge filter (with the test's clock) logs its user in and never lands in
// the password box; an unknown card and the card of a user without access
// are told and the dialog goes on waiting for the next swipe; the
// fingerprint half is passed on when there is one and missing otherwise;
// the filter lets the reader go with the dialog.
#include "PruebaSeguridad.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "EntornoTemporal.h"
#include "LectoresIdentificacion.h"
#include "ServicioPrestado.h"
#include "ServiciosIdentificacion.h"
#include "clsDB.h"
#include "cuna/ui/FiltroCunaTeclado.h"
#include "msr/clsLectorMSR.h"
#include "msr/clsUsuarioMSR.h"
#include "opos/LectorOPOS.h"
#include "perifericos/ISerialPort.h"
#include "seguridad/ui/frmDLGLogin.h"
#include "servicios/LectoresBioID.h"
#include "servicios/ui/ServiciosIdentificacionBioID.h"

namespace {

const QString kNoAsociada = QStringLiteral("Esta tarjeta no está asociada a ningún usuario");

QString tarjeta(const QString& cuenta) {
  return QStringLiteral("%B") + cuenta + QStringLiteral("^PEREZ/ANA^2812?;") + cuenta + QStringLiteral("=2812?");
}

ServiciosIdentificacionBioID::CreadorLector lectorDeTeclado(const QString& nombre) {
  return [nombre] {
    return std::make_unique<clsLectorMSR>(
        std::make_unique<LectorOPOS>(LectorOPOS::kClaseMSR, [] { return std::unique_ptr<ISerialPort>(); }), nombre);
  };
}

// A fingerprint half standing in for the fingerprint area's.
class HuellasDePrueba : public LectoresIdentificacion {
 public:
  bool HabilitarLectura() override {
    ++habilitadas;
    return true;
  }
  void DeshabilitarLectura() override { ++deshabilitadas; }
  int habilitadas = 0;
  int deshabilitadas = 0;
};

class LoginConLectores : public PruebaSeguridad {
 protected:
  void SetUp() override {
    PruebaSeguridad::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    tmp_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", entorno_.ruta().toLocal8Bit());
    grupo(QStringLiteral("CAJA"));
    usuario(QStringLiteral("ANA"), QStringLiteral("CAJA"), QStringLiteral("clave"));
    usuario(QStringLiteral("LUIS"), QStringLiteral("CAJA"), QStringLiteral("clave"), false);
    ASSERT_TRUE(seguridad_->Credenciales().EstablecerTarjeta(QStringLiteral("ANA"), QStringLiteral("4000123412341234")));
    ASSERT_TRUE(seguridad_->Credenciales().EstablecerTarjeta(QStringLiteral("LUIS"), QStringLiteral("5500000000000004")));
    servicio_.EstablecerBaseDatos([this] { return &db_; });
    PrestarServicio<ServiciosIdentificacion>(&servicio_);
    qApp->installEventFilter(&filtro_);
  }
  void TearDown() override {
    qApp->removeEventFilter(&filtro_);
    RegistroServicios::Retirar<ServiciosIdentificacion>();
    if (!tmp_.isNull()) qputenv("TMPDIR", tmp_);
    PruebaSeguridad::TearDown();
  }
  // Typed as a wedge reader types: every key at the same instant, then Enter.
  void deslizar(QWidget* w, const QString& texto) {
    for (QChar c : texto) QTest::keyClick(w, c.toLatin1());
    QTest::keyClick(w, Qt::Key_Return);
  }

  QByteArray tmp_;
  qint64 ahora_ = 1000;
  FiltroCunaTeclado filtro_{[this] { return ahora_; }};
  ServiciosIdentificacionBioID servicio_{&filtro_, lectorDeTeclado(QStringLiteral("teclado"))};
};

TEST_P(LoginConLectores, UnaTarjetaDesconocidaSeAvisaYLaDeUnUsuarioLoIdentifica) {
  frmDLGLogin d(*seguridad_);
  d.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
  ASSERT_TRUE(d.LectorTarjetaListo());
  EXPECT_TRUE(d.pbCard()->isVisible());
  EXPECT_FALSE(d.pLlave()->isVisible());
  d.txtPassword()->setFocus();

  for (const char* cuenta : {"4999999999999999", "5500000000000004"}) {
    const size_t antes = mensajes_.preguntas().size();
    deslizar(d.txtPassword(), tarjeta(QString::fromLatin1(cuenta)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return mensajes_.preguntas().size() > antes; }, 2000)) << cuenta;
    EXPECT_EQ(mensajes_.ultima().texto, kNoAsociada);
    EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Error de validación"));
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.txtPassword()->text().isEmpty()) << cuenta;
    EXPECT_TRUE(UsuarioActual::nombre().isEmpty());
  }
  deslizar(d.txtPassword(), tarjeta(QStringLiteral("4000123412341234")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !d.isVisible(); }, 2000));
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.txtUserName()->text(), QStringLiteral("ANA"));
  EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("ANA"));
  EXPECT_TRUE(d.txtPassword()->text().isEmpty());
  EXPECT_EQ(mensajes_.preguntas().size(), 2u);
  for (const auto& m : mensajes_.preguntas()) EXPECT_FALSE(m.texto.contains(QStringLiteral("4")));

  // The dialog gone, its reader is out of the filter: typing passes at once.
  d.LimpiarAutenticacionBIO();
  QLineEdit campo;
  campo.show();
  campo.setFocus();
  QTest::keyClick(&campo, '%');
  EXPECT_FALSE(filtro_.Reteniendo());
  EXPECT_EQ(campo.text(), QStringLiteral("%"));
}

TEST_P(LoginConLectores, SinLectorDeTarjetaNiHuellasNoHayLectores) {
  ServiciosIdentificacionBioID sinLector(&filtro_, lectorDeTeclado(QString()));
  // The fingerprint half the program uses by default is always there.
  EXPECT_NE(sinLector.CrearLectores(), nullptr);
  sinLector.EstablecerCreadorHuellas([] { return std::unique_ptr<LectoresIdentificacion>(); });
  EXPECT_EQ(sinLector.CrearLectores(), nullptr);

  // Only fingerprints: the card half is missing, the fingerprint half is
  // started, stopped and passed on.
  HuellasDePrueba* huellas = nullptr;
  sinLector.EstablecerCreadorHuellas([&] {
    auto h = std::make_unique<HuellasDePrueba>();
    huellas = h.get();
    return h;
  });
  std::unique_ptr<LectoresIdentificacion> l = sinLector.CrearLectores();
  ASSERT_NE(l, nullptr);
  ASSERT_NE(huellas, nullptr);
  QStringList identificados;
  QList<bool> conexiones;
  QObject::connect(l.get(), &LectoresIdentificacion::HuellaIdentificada,
                   [&](const QString& id) { identificados << id; });
  QObject::connect(l.get(), &LectoresIdentificacion::ConexionLector, [&](bool c) { conexiones << c; });
  EXPECT_FALSE(l->HabilitarLectura());
  EXPECT_EQ(huellas->habilitadas, 1);
  emit huellas->ConexionLector(true);
  emit huellas->HuellaIdentificada(QStringLiteral("ANA"));
  EXPECT_EQ(identificados, QStringList{QStringLiteral("ANA")});
  EXPECT_EQ(conexiones, QList<bool>{true});
  l->DeshabilitarLectura();
  EXPECT_EQ(huellas->deshabilitadas, 1);
}

TEST_P(LoginConLectores, SinConexionElLectorNoSeHabilita) {
  clsDB cerrada;
  servicio_.EstablecerBaseDatos([&] { return &cerrada; });
  frmDLGLogin d(*seguridad_);
  d.show();
  EXPECT_FALSE(d.LectorTarjetaListo());
  EXPECT_TRUE(d.pLlave()->isVisible());
  d.LimpiarAutenticacionBIO();
}

VELMORA_EN_CADA_MOTOR(LoginConLectores);

}  // namespace
