// The fingerprint service on libfprint's virtual reader with its own
// storage, on each engine: three people enrolled in two modules through the
// enrolment window (samples counted in its status), then the login's
// readers identify among the users' fingers by libfprint's identify; a user
// without access is refused by the login, a staff member's or an unknown
// finger is no user, and a reader lost is told without a message.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QTimer>

#include <functional>

#include "LectorVirtual.h"
#include "PruebaHuellas.h"
#include "huellas/GRFinger.h"
#include "huellas/ui/LectoresHuellas.h"
#include "huellas/ui/clsZelBioID.h"
#include "huellas/ui/frmGuardar.h"
#include "seguridad/LoginUsuario.h"

namespace {

// libfprint's virtual reader keeps what it enrolled in the memory of the
// opened reader and identifies only among that: every window here reaches
// one reader kept open for the whole test through this stand-in, which
// lets go of nothing when its window ends.
class LectorCompartido : public ILectorHuellas {
 public:
  explicit LectorCompartido(GRFinger& real) : real_(real) {
    for (auto [senal, propia] : {std::pair{&ILectorHuellas::SensorPlugged, &ILectorHuellas::SensorPlugged},
                                 std::pair{&ILectorHuellas::SensorUnPlugged, &ILectorHuellas::SensorUnPlugged},
                                 std::pair{&ILectorHuellas::FingerDown, &ILectorHuellas::FingerDown},
                                 std::pair{&ILectorHuellas::FingerUp, &ILectorHuellas::FingerUp}})
      connect(&real_, senal, this, propia);
    connect(&real_, &ILectorHuellas::MuestraLeida, this, &ILectorHuellas::MuestraLeida);
    connect(&real_, &ILectorHuellas::MuestraRechazada, this, &ILectorHuellas::MuestraRechazada);
    connect(&real_, &ILectorHuellas::EnrolamientoTerminado, this, &ILectorHuellas::EnrolamientoTerminado);
    connect(&real_, &ILectorHuellas::IdentificacionTerminada, this, &ILectorHuellas::IdentificacionTerminada);
    connect(&real_, &ILectorHuellas::VerificacionTerminada, this, &ILectorHuellas::VerificacionTerminada);
    connect(&real_, &ILectorHuellas::ErrorLector, this, &ILectorHuellas::ErrorLector);
  }
  int Initialize() override { return real_.Initialize(); }
  void Finalize() override { Cancelar(); }
  bool IsInitialized() const override { return real_.IsInitialized(); }
  bool IsSensorPlugged() const override { return real_.IsSensorPlugged(); }
  QString SensorActual() const override { return real_.SensorActual(); }
  int MuestrasRequeridas() const override { return real_.MuestrasRequeridas(); }
  bool Ocupado() const override { return real_.Ocupado(); }
  int Enrolar(int dedo) override { return real_.Enrolar(dedo); }
  int Match(const QVector<PlantillaGaleria>& galeria) override { return real_.Match(galeria); }
  int Verificar(const QByteArray& plantilla) override { return real_.Verificar(plantilla); }
  void Cancelar() override {
    if (real_.Ocupado()) real_.Cancelar();
  }

 private:
  GRFinger& real_;
};

class HuellasVirtuales : public PruebaHuellas {
 protected:
  void SetUp() override {
    qunsetenv("FP_VIRTUAL_DEVICE");
    PruebaHuellas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    grupo(QStringLiteral("G"));
    usuario(QStringLiteral("ANA"), QStringLiteral("G"));
    usuario(QStringLiteral("LUIS"), QStringLiteral("G"), {}, false);
    sql(QStringLiteral("INSERT INTO Personal (idPersonal, Nombre) VALUES ('P1', 'PEDRO')"));
  }
  void TearDown() override {
    // The windows let go of their stand-ins before the reader goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    real_.reset();
    QTest::qWait(20);  // lets libfprint close the reader
    virtual_.reset();
    PruebaHuellas::TearDown();
  }

  // libfprint's one virtual reader for each window.
  clsZelBioID::CreadorLector virtuales() {
    return [this]() -> std::unique_ptr<ILectorHuellas> {
      if (!virtual_) {
        virtual_ = std::make_unique<LectorVirtual>("FP_VIRTUAL_DEVICE_STORAGE", entorno_.ruta(QStringLiteral("v.sock")));
        real_ = std::make_unique<GRFinger>();
      }
      return std::make_unique<LectorCompartido>(*real_);
    };
  }

  // Runs `guion` once the modal window is up (the reader's start may turn
  // the event loop before it is shown); a script that stops half-way
  // leaves the window to be closed after a while, so nothing hangs.
  static void alAbrirse(std::function<void(QWidget*)> guion) {
    auto* t = new QTimer;
    t->setInterval(10);
    QObject::connect(t, &QTimer::timeout, [t, guion] {
      QWidget* v = QApplication::activeModalWidget();
      if (!v) return;
      t->stop();
      t->deleteLater();
      QPointer<QWidget> ventana(v);
      guion(v);
      QTimer::singleShot(20000, [ventana] {
        if (ventana && ventana->isVisible()) ventana->close();
      });
    });
    t->start();
  }

  static QString textoEstado(QWidget* v) { return v->findChild<QLabel*>(QStringLiteral("lblDedoSeleccionado"))->text(); }

  // The person's right thumb enrolled in two samples as the virtual print
  // `huella`; his code comes back.
  QString enrolar(const char* modulo, const char* huella) {
    clsZelBioID bio(virtuales());
    EXPECT_TRUE(bio.EstablecerConexion(estacion_, false));
    QStringList estados;
    alAbrirse([&](QWidget* v) {
      // Sent once the reader is open (the reader's socket is there).
      ASSERT_TRUE(virtual_->Enviar("SET_ENROLL_STAGES 2"));
      v->findChild<QRadioButton*>(QStringLiteral("opDedo10"))->click();
      ASSERT_TRUE(QTest::qWaitFor(
          [&] { return textoEstado(v) == frmGuardar::TextoSolicitudDedo(10); }, 5000))
          << textoEstado(v).toStdString();
      ASSERT_TRUE(virtual_->Enviar(QByteArray("SCAN ") + huella));
      ASSERT_TRUE(QTest::qWaitFor([&] { return textoEstado(v).startsWith(QStringLiteral("Muestras leidas: 1")); }, 5000));
      estados << textoEstado(v);
      const size_t antes = mensajes_.preguntas().size();
      ASSERT_TRUE(virtual_->Enviar(QByteArray("SCAN ") + huella));
      ASSERT_TRUE(QTest::qWaitFor([&] { return mensajes_.preguntas().size() > antes; }, 5000));
      estados << mensajes_.ultima().titulo;
      v->findChild<QPushButton*>(QStringLiteral("bAceptar"))->click();
    });
    QString codigo;
    EXPECT_TRUE(bio.Enrolar(QLatin1String(modulo), codigo));
    EXPECT_EQ(estados, (QStringList{QStringLiteral("Muestras leidas: 1, faltan: 1\nFavor retire el dedo del lector"),
                                    QStringLiteral("Dedo Pulgar Derecho registrado con éxito")}));
    return codigo;
  }

  std::unique_ptr<LectorVirtual> virtual_;
  std::unique_ptr<GRFinger> real_;
};

TEST_P(HuellasVirtuales, IdentificaEntreTresPersonasDeDosModulosYElLoginDecide) {
  const QString ana = enrolar("USUARIO", "ana");
  const QString luis = enrolar("USUARIO", "luis");
  const QString pedro = enrolar("PERSONAL", "pedro");
  ASSERT_FALSE(HasFailure());
  huellaUsuario(QStringLiteral("ANA"), ana);
  huellaUsuario(QStringLiteral("LUIS"), luis);
  sql(QStringLiteral("UPDATE Personal SET BioHuella = '%1' WHERE idPersonal = 'P1'")
          .arg(BioHuellas::CifrarHuella(QStringLiteral("P1"), pedro)));

  LectoresHuellas lectores(virtuales(), &estacion_);
  QList<bool> conexiones;
  QStringList entraron;
  QObject::connect(&lectores, &LectoresIdentificacion::ConexionLector, [&](bool c) { conexiones << c; });
  QObject::connect(&lectores, &LectoresIdentificacion::HuellaIdentificada, [&](const QString& id) {
    LoginUsuario login(*seguridadEstacion_, false);
    entraron << (login.IngresarConHuella(id) == LoginUsuario::Resultado::Identificado ? id : QStringLiteral("-"));
  });
  ASSERT_TRUE(lectores.HabilitarLectura());
  ASSERT_TRUE(QTest::qWaitFor([&] { return conexiones == QList<bool>{true}; }, 5000));

  struct Caso {
    const char* comando;
    const char* entro;    // who the login let in ("-": refused), "" nobody reported
    const char* mensaje;  // "" none
  } casos[] = {
      {"SCAN ana", "ANA", ""},
      {"SCAN luis", "-", ""},
      {"SCAN pedro", "", "Huella dactilar no reconocida"},
      {"SCAN zoe", "", "Huella dactilar no reconocida"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.comando);
    entraron.clear();
    mensajes_.limpiar();
    ASSERT_TRUE(virtual_->Enviar(c.comando));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !entraron.isEmpty() || !mensajes_.preguntas().empty(); }, 5000));
    QTest::qWait(20);
    EXPECT_EQ(entraron.join(u';'), QLatin1String(c.entro));
    QStringList textos;
    for (const auto& p : mensajes_.preguntas()) textos << p.texto;
    EXPECT_EQ(textos.join(u';'), QLatin1String(c.mensaje));
  }

  // The reader lost: told, no message, and nothing is read any more (the
  // fake reader's tests plug one again).
  mensajes_.limpiar();
  ASSERT_TRUE(virtual_->Enviar("UNPLUG"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return conexiones == (QList<bool>{true, false}); }, 5000));
  QTest::qWait(50);
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_FALSE(real_->Ocupado());
  lectores.DeshabilitarLectura();
}

VELMORA_EN_CADA_MOTOR(HuellasVirtuales);

}  // namespace
