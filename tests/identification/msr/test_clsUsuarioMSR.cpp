// Users identified by the card they swipe, on both engines: a known card
// names its user and ends the reading; an unknown card, a card of a user
// without access, a card without a key and a card value copied onto another
// user's row are told and the reader waits for the next swipe; without a
// connection a swipe is refused and reading goes on. No card data reaches a
// message or the reader's trace.
#include "PruebaSeguridad.h"

#include "EstacionDiaria.h"
#include "clsDB.h"

#include <QStringList>
#include <memory>

#include "msr/clsLectorMSR.h"
#include "msr/clsUsuarioMSR.h"
#include "opos/LectorOPOS.h"
#include "perifericos/ISerialPort.h"
#include "seguridad/CredencialesUsuario.h"

namespace {

const QString kNoAsociada = QStringLiteral("Esta tarjeta no está asociada a ningún usuario");
const QString kCuentaAna = QStringLiteral("4000123412341234");
const QString kCuentaLuis = QStringLiteral("5500000000000004");

std::unique_ptr<clsLectorMSR> lectorDeTeclado() {
  return std::make_unique<clsLectorMSR>(
      std::make_unique<LectorOPOS>(LectorOPOS::kClaseMSR, [] { return std::unique_ptr<ISerialPort>(); }),
      QStringLiteral("teclado"));
}

DatosMSR tarjeta(const QString& cuenta, const QString& pista2 = {}, const QString& pista1 = {}) {
  DatosMSR d;
  d.NumeroCuenta = cuenta;
  d.Track2 = pista2;
  d.Track1 = pista1;
  return d;
}

class UsuarioPorTarjeta : public PruebaSeguridad {
 protected:
  void SetUp() override {
    PruebaSeguridad::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    tmp_ = qgetenv("TMPDIR");
    qputenv("TMPDIR", entorno_.ruta().toLocal8Bit());
    grupo(QStringLiteral("CAJA"));
    usuario(QStringLiteral("ANA"), QStringLiteral("CAJA"));
    usuario(QStringLiteral("LUIS"), QStringLiteral("CAJA"), QString(), false);
    ASSERT_TRUE(seguridad_->Credenciales().EstablecerTarjeta(QStringLiteral("ANA"), kCuentaAna));
    ASSERT_TRUE(seguridad_->Credenciales().EstablecerTarjeta(QStringLiteral("LUIS"), kCuentaLuis));
    // The look-ups run where the program runs them: on MariaDB under a
    // login the program creates.
    QSqlDatabase q;
    QString error;
    ASSERT_TRUE(diaria_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("tarjeta"), q, error))
        << error.toStdString();
    estacion_.Conexion(q);
    msr_ = std::make_unique<clsUsuarioMSR>(lectorDeTeclado());
    QObject::connect(msr_.get(), &clsUsuarioMSR::UsuarioLeidoMSR, [this](QString& id) { leidos_ << id; });
  }
  void TearDown() override {
    msr_.reset();
    estacion_.Conexion(QSqlDatabase());
    diaria_.Cerrar(db());
    if (!tmp_.isNull()) qputenv("TMPDIR", tmp_);
    PruebaSeguridad::TearDown();
  }
  // A swipe as the reader hands it over; whether the reading is over.
  bool deslizar(DatosMSR d) {
    d.LecturaAceptada = true;
    emit msr_->Lector()->LecturaOK(d);
    return d.LecturaAceptada;
  }

  QByteArray tmp_;
  EstacionDiaria diaria_;
  clsDB estacion_;
  std::unique_ptr<clsUsuarioMSR> msr_;
  QStringList leidos_;
};

TEST_P(UsuarioPorTarjeta, CadaTarjetaIdentificaASuUsuarioOSeAvisaYSeEsperaOtra) {
  ASSERT_TRUE(msr_->EstablecerConexion(estacion_));
  ASSERT_TRUE(msr_->HabilitarLectura());
  struct Caso {
    const char* nombre;
    DatosMSR datos;
    const char* usuario;  // nullptr: told, and the reader waits again
  };
  const Caso casos[] = {
      {"cuenta", tarjeta(kCuentaAna, QStringLiteral("OTRA"), QStringLiteral("OTRA")), "ANA"},
      {"sin_cuenta_pista2", tarjeta(QString(), kCuentaAna, QStringLiteral("OTRA")), "ANA"},
      {"solo_pista1_con_blancos", tarjeta(QString(), QString(), QStringLiteral("  ") + kCuentaAna + u' '), "ANA"},
      {"desconocida", tarjeta(QStringLiteral("4999999999999999")), nullptr},
      {"usuario_sin_acceso", tarjeta(kCuentaLuis), nullptr},
      {"sin_clave", tarjeta(QString(), QStringLiteral("  ")), nullptr},
  };
  for (const Caso& c : casos) {
    leidos_.clear();
    const size_t antes = mensajes_.preguntas().size();
    const bool terminada = deslizar(c.datos);
    if (c.usuario) {
      EXPECT_TRUE(terminada) << c.nombre;
      EXPECT_EQ(leidos_, QStringList{QString::fromLatin1(c.usuario)}) << c.nombre;
      EXPECT_EQ(mensajes_.preguntas().size(), antes) << c.nombre;
    } else {
      EXPECT_FALSE(terminada) << c.nombre;
      EXPECT_TRUE(leidos_.isEmpty()) << c.nombre;
      ASSERT_EQ(mensajes_.preguntas().size(), antes + 1) << c.nombre;
      EXPECT_EQ(mensajes_.ultima().texto, kNoAsociada) << c.nombre;
      EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Error de validación"));
      EXPECT_EQ(mensajes_.ultima().estilo, vb::Exclamation);
    }
  }
  for (const auto& m : mensajes_.preguntas()) {
    EXPECT_FALSE(m.texto.contains(QStringLiteral("4000"))) << m.texto.toStdString();
    EXPECT_FALSE(m.texto.contains(QStringLiteral("5500"))) << m.texto.toStdString();
  }
}

TEST_P(UsuarioPorTarjeta, UnaTarjetaDeslizadaLlegaAlUsuarioYUnaRechazadaDejaElLectorEsperando) {
  ASSERT_TRUE(msr_->EstablecerConexion(estacion_));
  ASSERT_TRUE(msr_->HabilitarLectura());
  clsLectorMSR& lector = *msr_->Lector();
  lector.Lector()->EntradaTeclado(QStringLiteral("%B4999999999999999^DOE/JOHN^2812?;4999999999999999=2812?\r"));
  lector.Entregar();
  EXPECT_TRUE(lector.DataEventEnabled());
  EXPECT_TRUE(leidos_.isEmpty());
  lector.Lector()->EntradaTeclado(QStringLiteral("%B") + kCuentaAna + QStringLiteral("^PEREZ/ANA^2812?;") + kCuentaAna +
                                  QStringLiteral("=2812?\r"));
  lector.Entregar();
  EXPECT_EQ(leidos_, QStringList{QStringLiteral("ANA")});
  EXPECT_FALSE(lector.DataEventEnabled());
  EXPECT_FALSE(lector.UC().contains(QStringLiteral("4999")));
  EXPECT_FALSE(lector.UC().contains(kCuentaAna));
  EXPECT_FALSE(lector.UC().contains(QStringLiteral("PEREZ")));
}

// Staff and loyalty cards carry the number alone on one track: read, such
// a card is assigned to a user as the credentials window stores it and
// then logs that user in; another number-only card is told apart.
TEST_P(UsuarioPorTarjeta, UnaTarjetaDeSoloNumeroSeAsignaYIdentificaASuUsuario) {
  usuario(QStringLiteral("PEDRO"), QStringLiteral("CAJA"));
  ASSERT_TRUE(msr_->EstablecerConexion(estacion_));
  clsLectorMSR& lector = *msr_->Lector();
  DatosMSR leida;
  QObject::connect(&lector, &clsLectorMSR::LecturaOK, [&leida](DatosMSR& d) { leida = d; });
  const auto deslizarTexto = [&](const char* pistas) {
    leida = DatosMSR{};
    // A swipe taken ends the reading; a refused one leaves it waiting.
    if (!lector.DataEventEnabled()) ASSERT_TRUE(msr_->HabilitarLectura());
    lector.Lector()->EntradaTeclado(QString::fromLatin1(pistas));
    lector.Entregar();
  };
  // Not assigned yet: told, the reading waits for another swipe.
  deslizarTexto(";123456789?\r");
  EXPECT_EQ(leida.NumeroCuenta, QStringLiteral("123456789"));
  EXPECT_EQ(leida.Track2, QStringLiteral("123456789"));
  EXPECT_EQ(leida.NombreCompleto, QString());
  EXPECT_TRUE(leidos_.isEmpty());
  EXPECT_EQ(mensajes_.ultima().texto, kNoAsociada);
  ASSERT_TRUE(seguridad_->Credenciales().EstablecerTarjeta(QStringLiteral("PEDRO"), clsUsuarioMSR::ClaveTarjeta(leida)));

  const struct {
    const char* pistas;
    const char* usuario;
  } casos[] = {
      {";123456789?\r", "PEDRO"},
      {";123456789?;555?\r", "PEDRO"},
      {";987654321?\r", nullptr},
      {";12345678?\r", nullptr},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.pistas);
    leidos_.clear();
    const size_t antes = mensajes_.preguntas().size();
    deslizarTexto(c.pistas);
    if (c.usuario) {
      EXPECT_EQ(leidos_, QStringList{QString::fromLatin1(c.usuario)});
      EXPECT_FALSE(lector.DataEventEnabled());
      EXPECT_EQ(mensajes_.preguntas().size(), antes);
    } else {
      EXPECT_TRUE(leidos_.isEmpty());
      ASSERT_EQ(mensajes_.preguntas().size(), antes + 1);
      EXPECT_EQ(mensajes_.ultima().texto, kNoAsociada);
    }
  }
  EXPECT_FALSE(lector.UC().contains(QStringLiteral("123456789")));
}

TEST_P(UsuarioPorTarjeta, SinConexionUnaTarjetaSeRechazaYSeSigueLeyendo) {
  // Never connected: reading is not enabled, and a swipe that comes anyway
  // is refused without a look-up.
  EXPECT_FALSE(msr_->HabilitarLectura());
  EXPECT_FALSE(deslizar(tarjeta(kCuentaAna)));
  // Connected to a database that is not open.
  clsDB cerrada;
  EXPECT_FALSE(msr_->EstablecerConexion(cerrada));
  EXPECT_FALSE(msr_->Conectado());
  EXPECT_FALSE(msr_->HabilitarLectura());
  EXPECT_FALSE(deslizar(tarjeta(kCuentaAna)));
  EXPECT_TRUE(leidos_.isEmpty());
  EXPECT_TRUE(mensajes_.preguntas().empty());

  // Through the reader: the swipe is refused and data events are on again.
  ASSERT_TRUE(msr_->EstablecerConexion(estacion_));
  ASSERT_TRUE(msr_->HabilitarLectura());
  msr_->EstablecerConexion(cerrada);
  clsLectorMSR& lector = *msr_->Lector();
  lector.Lector()->EntradaTeclado(QStringLiteral(";") + kCuentaAna + QStringLiteral("=2812?\r"));
  lector.Entregar();
  EXPECT_TRUE(lector.DataEventEnabled());
  EXPECT_TRUE(leidos_.isEmpty());
}

TEST_P(UsuarioPorTarjeta, UnValorDeTarjetaCopiadoDeOtroUsuarioNoIdentifica) {
  // ANA's card value moved onto LUIS, who is then allowed in.
  const QString deAna = valor(QStringLiteral("SELECT MSRID FROM Usuarios WHERE idUsuario = 'ANA'")).toString();
  sql(QStringLiteral("UPDATE Usuarios SET MSRID = NULL WHERE idUsuario = 'ANA'"));
  sql(QStringLiteral("UPDATE Usuarios SET MSRID = '%1', PermitirAcceso = 1 WHERE idUsuario = 'LUIS'").arg(deAna));
  ASSERT_TRUE(msr_->EstablecerConexion(estacion_));
  EXPECT_FALSE(deslizar(tarjeta(kCuentaAna)));
  EXPECT_TRUE(leidos_.isEmpty());
  EXPECT_EQ(mensajes_.ultima().texto, kNoAsociada);
}

TEST_P(UsuarioPorTarjeta, UnErrorDelLectorPideOtraLectura) {
  ASSERT_TRUE(msr_->EstablecerConexion(estacion_));
  int errores = 0;
  QObject::connect(msr_.get(), &clsUsuarioMSR::ErrorLector, [&] { ++errores; });
  bool reintentar = false;
  emit msr_->Lector()->LecturaError(reintentar);
  EXPECT_TRUE(reintentar);
  EXPECT_EQ(errores, 1);
}

TEST(ClaveTarjeta, LaCuentaLaPistaDosOLaPistaUno) {
  struct Caso {
    DatosMSR datos;
    const char* clave;
  };
  const Caso casos[] = {
      {tarjeta(QStringLiteral("C"), QStringLiteral("P2"), QStringLiteral("P1")), "C"},
      {tarjeta(QString(), QStringLiteral("P2"), QStringLiteral("P1")), "P2"},
      {tarjeta(QStringLiteral(" "), QString(), QStringLiteral(" P1 ")), "P1"},
      {tarjeta(QString(), QString(), QString()), ""},
  };
  for (const Caso& c : casos) EXPECT_EQ(clsUsuarioMSR::ClaveTarjeta(c.datos), QString::fromLatin1(c.clave));
}

VELMORA_EN_CADA_MOTOR(UsuarioPorTarjeta);

}  // namespace
