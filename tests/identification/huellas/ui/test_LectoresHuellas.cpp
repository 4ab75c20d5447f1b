// The fingerprint devices as the program reaches them, on a played reader
// and each engine: the credentials window enrols a user's fingers through
// the identification services, the user's sealed code lands in his row,
// and the login's fingerprint half then hands that user to the login, which
// refuses a user without access.
#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>

#include "PruebaHuellas.h"
#include "ServicioPrestado.h"
#include "ServiciosCompania.h"
#include "huellas/ui/LectoresHuellas.h"
#include "huellas/ui/frmGuardar.h"
#include "seguridad/EdicionCredenciales.h"
#include "seguridad/LoginUsuario.h"
#include "servicios/ui/ServiciosIdentificacionBioID.h"

namespace {

// Follows a user's fingerprint from the credentials window to the login, using services registered
// the way the program finds them and a played reader instead of hardware. SetUp gives the
// identification service the fixture's reader creator and lends it to the registry along with a
// fixed company. The main test enrols ANA and LUIS, opens ANA's sealed code from her row, then
// reads with LectoresHuellas and passes each identified user to a new LoginUsuario. Fingers are
// laid through the fixture's `lector`, with atender() called before results are checked.
class CompaniaFija : public ServiciosCompania {
 public:
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.idCompania = QStringLiteral("EMP01");
    d.Descripcion = QStringLiteral("COMERCIAL EJEMPLO, C.A.");
    return d;
  }
};

class HuellasDelPrograma : public PruebaHuellas {
 protected:
  void SetUp() override {
    PruebaHuellas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    grupo(QStringLiteral("G"));
    usuario(QStringLiteral("ANA"), QStringLiteral("G"));
    usuario(QStringLiteral("LUIS"), QStringLiteral("G"), {}, false);
    // The creator has to be in place before the credentials window asks this service for an
    // enrolment, so that `lector` and `estado` reach the reader being used.
    servicios_.EstablecerCreadorLectorHuellas(creador());
    PrestarServicio<ServiciosCompania>(&compania_);
    PrestarServicio<ServiciosIdentificacion>(&servicios_);
  }
  void TearDown() override {
    // Both services are members of the fixture, so the registry must give them up before they are
    // destroyed. GoogleTest also runs TearDown when SetUp returned early, so this can be reached
    // with nothing lent.
    RegistroServicios::Retirar<ServiciosIdentificacion>();
    RegistroServicios::Retirar<ServiciosCompania>();
    PruebaHuellas::TearDown();
  }
  // The credentials window's fingerprint button for the user: the enrolment
  // window takes the right thumb and is accepted.
  void registrarPulgar(const QString& usuarioId, const QByteArray& plantilla) {
    // Queued before RegistrarHuellas, which stays inside the modal window's event loop until the
    // window closes; the script runs in that loop. Its captures by reference hold because this
    // method has not returned yet.
    QTimer::singleShot(0, [&] {
      auto* v = qobject_cast<frmGuardar*>(QApplication::activeModalWidget());
      ASSERT_NE(v, nullptr);
      v->findChild<QRadioButton*>(QStringLiteral("opDedo10"))->click();
      atender();
      for (int i = 0; i < estado->requeridas; ++i) {
        lector->poner(plantilla);
        atender();
      }
      v->findChild<QPushButton*>(QStringLiteral("bAceptar"))->click();
    });
    EdicionCredenciales e(*seguridadEstacion_);
    QString u = usuarioId;
    e.EstablecerUsuario(u);
    ASSERT_EQ(e.RegistrarHuellas(QString()), EdicionCredenciales::Resultado::Hecho);
  }

  CompaniaFija compania_;
  ServiciosIdentificacionBioID servicios_;
};

TEST_P(HuellasDelPrograma, UnUsuarioEnroladoEnSusCredencialesEntraPorSuHuella) {
  // An ASSERT inside the helper ends only the helper, so this wrapper is what stops the test when
  // an enrolment fails.
  ASSERT_NO_FATAL_FAILURE(registrarPulgar(QStringLiteral("ANA"), "ana"));
  ASSERT_NO_FATAL_FAILURE(registrarPulgar(QStringLiteral("LUIS"), "luis"));
  const QString codigoAna = BioHuellas::DescifrarHuella(
      QStringLiteral("ANA"), valor(QStringLiteral("SELECT BioHuella FROM Usuarios WHERE idUsuario = 'ANA'")).toString());
  ASSERT_EQ(codigoAna.size(), 38);
  EXPECT_EQ(filas(QStringLiteral("SELECT Modulo FROM BioHuellas WHERE idBioHuella = '") + codigoAna + u'\''),
            QStringList{QStringLiteral("USUARIO")});
  EXPECT_EQ(dedosGuardados(codigoAna), QStringList{QStringLiteral("10:ana")});

  LectoresHuellas lectores(creador(), &estacion_);
  QSignalSpy conexion(&lectores, &LectoresIdentificacion::ConexionLector);
  QStringList entraron;
  QObject::connect(&lectores, &LectoresIdentificacion::HuellaIdentificada, [&](const QString& id) {
    LoginUsuario login(*seguridadEstacion_, false);
    entraron << (login.IngresarConHuella(id) == LoginUsuario::Resultado::Identificado ? id : QStringLiteral("-"));
  });
  ASSERT_TRUE(lectores.HabilitarLectura());
  atender();
  ASSERT_EQ(conexion.count(), 1);
  EXPECT_TRUE(conexion[0][0].toBool());
  // Three fingers give two entries: "ana" is let in, "luis" is identified but refused and becomes
  // "-", and "nadie" is never reported.
  for (const char* dedo : {"ana", "luis", "nadie"}) {
    lector->poner(dedo);
    atender();
  }
  EXPECT_EQ(entraron, (QStringList{QStringLiteral("ANA"), QStringLiteral("-")}));
  // The refused login of LUIS came after ANA's and must not replace her as the current user.
  EXPECT_EQ(UsuarioActual::nombre(), QStringLiteral("ANA"));
  lectores.DeshabilitarLectura();
  // Carries out pending deleteLater calls now, so that `vivo` is checked after the reader has
  // really gone.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(estado->vivo);
}

TEST_P(HuellasDelPrograma, SinBaseDeDatosNadaSeLee) {
  LectoresHuellas lectores(creador(), nullptr);
  EXPECT_FALSE(lectores.HabilitarLectura());
  // `lector` still null shows that the creator was never called: the missing database stops
  // reading before a reader is made.
  EXPECT_EQ(lector, nullptr);
}

VELMORA_EN_CADA_MOTOR(HuellasDelPrograma);

}  // namespace
