// Identification through the fingerprint service on a played reader, on
// each engine, as the login uses it: three people in two modules, a user
// without access whom the login refuses, fingers of nobody or of a code no
// record carries, errors and refused samples, a reader lost and plugged
// again, and two live services that never disturb each other.
#include <QSignalSpy>

#include <functional>
#include <utility>

#include "PruebaHuellas.h"
#include "huellas/ui/clsZelBioID.h"
#include "huellas/ui/frmRevisar.h"
#include "seguridad/LoginUsuario.h"

namespace {

// Checks that a finger laid on a played reader is matched within one module's gallery and reported
// as the key of a person's record. SetUp stores four enrolments, of which three belong to a user
// or staff record, and servicioLogin() builds a service whose reports are collected and passed to
// LoginUsuario. A test enables reading, calls atender() so identification starts, lays a finger
// and calls atender() again before checking. Others interrupt that path with errors, an unplugged
// reader, a message still open, a service destroyed during its own report, and a second service at
// work.
class Identificacion : public PruebaHuellas {
 protected:
  void SetUp() override {
    PruebaHuellas::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    grupo(QStringLiteral("G"));
    usuario(QStringLiteral("ANA"), QStringLiteral("G"));
    usuario(QStringLiteral("LUIS"), QStringLiteral("G"), {}, false);
    ana_ = enrolar(QStringLiteral("USUARIO"), {{10, "ana"}, {4, "ana indice"}});
    luis_ = enrolar(QStringLiteral("USUARIO"), {{10, "luis"}});
    pedro_ = enrolar(QStringLiteral("PERSONAL"), {{10, "pedro"}});
    // This code is stored for the module but written to no user's row, so its finger is in the
    // gallery and can match, yet leads to nobody.
    huerfano_ = enrolar(QStringLiteral("USUARIO"), {{10, "huerfano"}});
    huellaUsuario(QStringLiteral("ANA"), ana_);
    huellaUsuario(QStringLiteral("LUIS"), luis_);
    personal(QStringLiteral("P1"), QStringLiteral("PEDRO"), pedro_);
  }

  // The service as the login sets it up, its reports collected and each
  // user reported handed to the login.
  std::unique_ptr<clsZelBioID> servicioLogin() {
    auto bio = std::make_unique<clsZelBioID>(creador());
    bio->DatosCompania(QStringLiteral("EMPRESA"), QStringLiteral("Velmora"));
    EXPECT_TRUE(bio->EstablecerConexion(estacion_, false));
    EXPECT_TRUE(bio->DatosTabla(QStringLiteral("Usuarios"), QStringLiteral("idUsuario"), QStringLiteral("Descripcion"),
                                true, QStringLiteral("BioHuella")));
    // Each report gets its own LoginUsuario. In `logins`, "-" means reported but refused, while an
    // empty list means nobody was reported.
    QObject::connect(bio.get(), &clsZelBioID::HuellaEscaneadaTabla, [this](const QString& clave, const QString& d) {
      reportes << clave + u'|' + d;
      LoginUsuario login(*seguridadEstacion_, false);
      logins << (login.IngresarConHuella(clave) == LoginUsuario::Resultado::Identificado ? clave : QStringLiteral("-"));
    });
    QObject::connect(bio.get(), &clsZelBioID::ConexionLector,
                     [this](bool c) { conexiones << c; });
    return bio;
  }
  QStringList textos() const {
    QStringList r;
    for (const auto& p : mensajes_.preguntas()) r << p.texto;
    return r;
  }

  QString ana_, luis_, pedro_, huerfano_;
  QStringList reportes;
  QStringList logins;
  // One entry for each change the service reports: true for a reader plugged in, false for one
  // lost.
  QList<bool> conexiones;
};

TEST_P(Identificacion, CadaDedoSeIdentificaEntreLosDelModuloYElLoginSoloDejaEntrarAQuienTieneAcceso) {
  auto bio = servicioLogin();
  ASSERT_TRUE(bio->HabilitarLectura(QStringLiteral("USUARIO")));
  EXPECT_TRUE(bio->Listo());
  atender();
  ASSERT_TRUE(lector->identificando());
  // The gallery: the module's fingers, by code and finger.
  QStringList galeria;
  // The finger is padded to two digits, so finger 4 becomes "04" and sorts before "10"; plain text
  // order then equals order by code and finger.
  for (const auto& p : estado->ultimaGaleria) galeria << p.clave + QStringLiteral("%1").arg(p.dedo, 2, 10, QChar(u'0'));
  QStringList esperada{ana_ + QStringLiteral("04"), ana_ + QStringLiteral("10"), luis_ + QStringLiteral("10"),
                       huerfano_ + QStringLiteral("10")};
  // The codes come from the enrolments, so their order is not known when the list is written. Only
  // the expected list is sorted, which means the gallery itself must arrive in that order.
  std::sort(esperada.begin(), esperada.end());
  EXPECT_EQ(galeria, esperada);

  // The last three cases give the same message for different reasons: "pedro" is enrolled under
  // PERSONAL and so is not in this gallery, "nadie" is enrolled nowhere, and "huerfano" matches a
  // code that no user carries. "luis" gets no message, because he is identified and it is the
  // login that refuses him.
  struct Caso {
    const char* dedo;
    const char* reporte;  // "" none
    const char* login;    // who the login let in
    const char* mensaje;  // "" none
  } casos[] = {
      {"ana", "ANA|USUARIO ANA", "ANA", ""},
      {"ana indice", "ANA|USUARIO ANA", "ANA", ""},
      {"luis", "LUIS|USUARIO LUIS", "-", ""},
      {"pedro", "", "", "Huella dactilar no reconocida"},
      {"nadie", "", "", "Huella dactilar no reconocida"},
      {"huerfano", "", "", "Huella dactilar no reconocida"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.dedo);
    reportes.clear();
    logins.clear();
    mensajes_.limpiar();
    lector->poner(c.dedo);
    atender();
    // Joining with a semicolon makes a repeated report visible: reported twice, a user would give
    // two entries and fail the comparison.
    EXPECT_EQ(reportes.join(u';'), QLatin1String(c.reporte));
    EXPECT_EQ(logins.join(u';'), QLatin1String(c.login));
    EXPECT_EQ(textos().join(u';'), QLatin1String(c.mensaje));
    if (!mensajes_.preguntas().empty())
      EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Identificación de Huellas Dactilares"));
    EXPECT_TRUE(lector->identificando()) << "reading goes on";
  }
  // The last finger laid was the one without a user. Its code is still remembered, so a match is
  // recorded even when it leads to no report.
  EXPECT_EQ(bio->VentanaRevisar()->UltimoCodigo(), huerfano_);
}

TEST_P(Identificacion, ConElModuloDelPersonalSeIdentificaAlPersonal) {
  auto bio = std::make_unique<clsZelBioID>(creador());
  ASSERT_TRUE(bio->EstablecerConexion(estacion_, false));
  ASSERT_TRUE(bio->DatosTabla(QStringLiteral("Personal"), QStringLiteral("idPersonal"), QStringLiteral("Nombre"), true));
  QSignalSpy reportado(bio.get(), &clsZelBioID::HuellaEscaneadaTabla);
  ASSERT_TRUE(bio->HabilitarLectura(QStringLiteral("PERSONAL")));
  atender();
  // The reverse of the user's case: "ana" is enrolled, but under USUARIO, so the staff gallery
  // does not hold her. Reading must go on after the message for "pedro" to be identified next.
  lector->poner("ana");
  atender();
  EXPECT_EQ(reportado.count(), 0);
  EXPECT_EQ(textos(), QStringList{QStringLiteral("Huella dactilar no reconocida")});
  lector->poner("pedro");
  atender();
  ASSERT_EQ(reportado.count(), 1);
  EXPECT_EQ(reportado[0][0].toString(), QStringLiteral("P1"));
  EXPECT_EQ(reportado[0][1].toString(), QStringLiteral("PEDRO"));
}

TEST_P(Identificacion, ErroresRechazosYUnLectorPerdidoNoDetienenLaLectura) {
  auto bio = servicioLogin();
  ASSERT_TRUE(bio->HabilitarLectura(QStringLiteral("USUARIO")));
  atender();
  EXPECT_EQ(conexiones, QList<bool>{true}) << "the reader was plugged before";
  conexiones.clear();
  // One bad read arrives as two events, first the refused sample and then the end of the capture
  // below.
  lector->rechazar(ILectorHuellas::eReintentoGeneral);
  atender();
  EXPECT_EQ(textos(), QStringList{QStringLiteral("Favor vuelva a escanear la huella dactilar")});
  EXPECT_TRUE(lector->identificando());
  // The reader ends that capture as not good enough: told once.
  lector->terminarCon(ILectorHuellas::kExtraccionFallida);
  atender();
  // The messages were not cleared in between, so a list of one text proves that the second event
  // added none.
  EXPECT_EQ(textos(), QStringList{QStringLiteral("Favor vuelva a escanear la huella dactilar")});
  EXPECT_TRUE(lector->identificando());
  mensajes_.limpiar();
  // A capture error with no refused sample before it has its own message, and reading starts again
  // afterwards.
  lector->terminarCon(ILectorHuellas::kErrorCaptura);
  atender();
  EXPECT_EQ(textos(), QStringList{QStringLiteral("Error al intentar reconocer la huella dactilar")});
  EXPECT_TRUE(lector->identificando());
  mensajes_.limpiar();
  lector->desconectar();
  atender();
  EXPECT_EQ(conexiones, QList<bool>{false});
  EXPECT_TRUE(mensajes_.preguntas().empty()) << "a lost reader is told by its picture, not a message";
  EXPECT_FALSE(lector->identificando());
  // Plugging the reader in is enough: the service starts identifying again without another call to
  // HabilitarLectura.
  lector->conectar();
  atender();
  EXPECT_EQ(conexiones, (QList<bool>{false, true}));
  ASSERT_TRUE(lector->identificando());
  lector->poner("ana");
  atender();
  EXPECT_EQ(reportes, QStringList{QStringLiteral("ANA|USUARIO ANA")});
}

// A message box that stays open while the reader goes on: the finger laid
// meanwhile is handled while it is open.
class MensajesAbiertos : public IServicioMensajes {
 public:
  // Run from inside the first MsgBox, while the caller is still waiting for its answer.
  std::function<void()> mientrasAbierto;
  QStringList textos;
  int MsgBox(const QString& texto, int, const QString&) override {
    textos << texto;
    // The callback is taken out before it runs, so a message shown during it does not run it a
    // second time.
    if (auto f = std::exchange(mientrasAbierto, nullptr)) f();
    return vb::OK;
  }
  bool InputBox(const QString&, const QString&, QString&) override { return false; }
};

TEST_P(Identificacion, LoQueTerminaConUnMensajeAbiertoNoDetieneLaLectura) {
  auto bio = servicioLogin();
  ASSERT_TRUE(bio->HabilitarLectura(QStringLiteral("USUARIO")));
  atender();
  MensajesAbiertos abiertos;
  // `abiertos` is local to this test, so the fixture's service has to be put back before it goes
  // out of scope.
  ServicioMensajes::establecer(&abiertos);
  // The finger is identified while the handler of the refused sample is still waiting inside its
  // message. When the box closes, that handler resumes after a whole identification has ended, and
  // it must still leave the reader reading.
  abiertos.mientrasAbierto = [&] {
    lector->poner("ana");
    atender();
  };
  lector->rechazar(ILectorHuellas::eReintentoGeneral);
  atender();
  ServicioMensajes::establecer(&mensajes_);
  EXPECT_EQ(abiertos.textos, QStringList{QStringLiteral("Favor vuelva a escanear la huella dactilar")});
  EXPECT_EQ(reportes, QStringList{QStringLiteral("ANA|USUARIO ANA")});
  EXPECT_TRUE(lector->identificando()) << "reading goes on once the box is closed";
}

TEST_P(Identificacion, LaLecturaSeDetieneYSeReanudaConLaMismaVentana) {
  auto bio = servicioLogin();
  ASSERT_TRUE(bio->HabilitarLectura(QStringLiteral("USUARIO")));
  frmRevisar* ventana = bio->VentanaRevisar();
  EXPECT_FALSE(ventana->isVisible());
  // Asking for the same module while it is being read succeeds but keeps the window and starts
  // nothing new, hence the single identification counted below.
  ASSERT_TRUE(bio->HabilitarLectura(QStringLiteral("USUARIO")));
  EXPECT_EQ(bio->VentanaRevisar(), ventana);
  atender();
  EXPECT_EQ(estado->identificaciones, 1);
  bio->DeshabilitarLectura();
  EXPECT_FALSE(bio->Listo());
  // `estado` is shared with the reader and outlives it, so `vivo` and `finalizados` can still be
  // read once the pending deletion has destroyed the reader.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(estado->vivo) << "the reader is let go";
  EXPECT_GE(estado->finalizados, 1);
  ASSERT_TRUE(bio->HabilitarLectura(QStringLiteral("USUARIO")));
  atender();
  // `lector` now points to the reader created by the second HabilitarLectura; the earlier one is
  // gone.
  lector->poner("ana");
  atender();
  EXPECT_EQ(reportes, QStringList{QStringLiteral("ANA|USUARIO ANA")});
}

TEST_P(Identificacion, LosLoginsQueDetienenLaLecturaAlIdentificarNoRompenNada) {
  // The login closes on the first user reported, letting the service go
  // from inside its own report.
  auto bio = servicioLogin();
  // Qt calls slots in the order they were connected, so servicioLogin's slot records the report
  // first and this one then destroys the service while its signal is still being emitted. The code
  // that emits must not touch the service afterwards.
  QObject::connect(bio.get(), &clsZelBioID::HuellaEscaneadaTabla, [&] { bio.reset(); });
  ASSERT_TRUE(bio->HabilitarLectura(QStringLiteral("USUARIO")));
  atender();
  lector->poner("ana");
  atender();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(bio, nullptr);
  EXPECT_EQ(reportes, QStringList{QStringLiteral("ANA|USUARIO ANA")});
  EXPECT_FALSE(estado->vivo);
}

TEST_P(Identificacion, OtraTablaNoSeAceptaYDosServiciosVivosNoSeEstorban) {
  auto usuarios = servicioLogin();
  // Both an unknown table and an unaccepted column of a known table are refused. Neither call
  // disturbs the table set by servicioLogin, as the reports further down still name ANA.
  EXPECT_FALSE(usuarios->DatosTabla(QStringLiteral("Clientes"), QStringLiteral("idCliente"),
                                    QStringLiteral("Descripcion"), true));
  EXPECT_FALSE(usuarios->DatosTabla(QStringLiteral("Usuarios"), QStringLiteral("idUsuario"),
                                    QStringLiteral("Contrasena"), true));
  ASSERT_TRUE(usuarios->HabilitarLectura(QStringLiteral("USUARIO")));
  atender();
  LectorHuellasFalso* lectorUsuarios = lector;

  auto estadoPersonal = std::make_shared<LectorHuellasFalso::Estado>();
  LectorHuellasFalso* lectorPersonal = nullptr;
  // The second service has its own creator and state, so the fixture's `lector` stays with the
  // first. The service owns the reader; `lectorPersonal` only observes it and must not be used
  // once that service is gone.
  auto personalBio = std::make_unique<clsZelBioID>([&]() -> std::unique_ptr<ILectorHuellas> {
    auto l = std::make_unique<LectorHuellasFalso>(estadoPersonal);
    lectorPersonal = l.get();
    return l;
  });
  ASSERT_TRUE(personalBio->EstablecerConexion(estacion_, false));
  ASSERT_TRUE(personalBio->DatosTabla(QStringLiteral("Personal"), QStringLiteral("idPersonal"), QStringLiteral("Nombre"), true));
  QSignalSpy personalReportado(personalBio.get(), &clsZelBioID::HuellaEscaneadaTabla);
  ASSERT_TRUE(personalBio->HabilitarLectura(QStringLiteral("PERSONAL")));
  atender();

  // Both fingers are laid before either is handled, so the two identifications overlap and each
  // must reach its own service only.
  lectorUsuarios->poner("ana");
  lectorPersonal->poner("pedro");
  atender();
  EXPECT_EQ(reportes, QStringList{QStringLiteral("ANA|USUARIO ANA")});
  ASSERT_EQ(personalReportado.count(), 1);
  EXPECT_EQ(personalReportado[0][0].toString(), QStringLiteral("P1"));

  // One goes; the other reads on, on the same database object.
  personalBio.reset();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(estacion_.EstaAbierta());
  reportes.clear();
  lectorUsuarios->poner("ana indice");
  atender();
  EXPECT_EQ(reportes, QStringList{QStringLiteral("ANA|USUARIO ANA")});
}

VELMORA_EN_CADA_MOTOR(Identificacion);

}  // namespace
