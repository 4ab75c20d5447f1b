// The dedicated mode: the user's shell value and task-manager policy, the
// background picture kept per database and how it is shown, and what the
// end of the program does on a dedicated station. Everything happens in a
// fresh VELMORA_HOME; outside programs and the power-off are recorded only.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "EjecutorGrabado.h"
#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "FabricaModoDedicado.h"
#include "MensajesGuionados.h"
#include "ServicioPrestado.h"
#include "registro/cRegistry.h"
#include "shell/IApagadoEquipo.h"
#include "shell/ZelC_TemasWindows.h"
#include "shell/clsModoShell.h"

namespace {

// Tests the dedicated mode through two fixtures: PruebaModoShell gives it no database and looks at
// the shell value, the task-manager policy and the power-off, while FondoModoShell lends it db_
// and looks at the background picture. A test first puts the registry in some state and then calls
// crear(), because the object reads that state, and may rewrite it, while it is being created.
// After that the test compares what the registry holds with what the recorders for messages and
// outside programs have taken.
const QString kEscritorio = QStringLiteral("Control Panel\\Desktop");

// A value that is not there comes back as an invalid QVariant. The tests rely on this to tell a
// deleted or never written value from one that holds an empty text.
QVariant leer(const QString& clave, const QString& valor) {
  cRegistry r;
  r.setClassKey(HKEY_CURRENT_USER);
  r.setSectionKey(clave);
  r.setValueKey(valor);
  return r.Value();
}

// Writes under the same root key that leer reads, as text unless tipo says otherwise. The type is
// set before the data is handed over.
void escribir(const QString& clave, const QString& valor, const QVariant& dato, int tipo = REG_SZ) {
  cRegistry r;
  r.setClassKey(HKEY_CURRENT_USER);
  r.setSectionKey(clave);
  r.setValueKey(valor);
  r.setValueType(tipo);
  r.setValue(dato);
}

// Both go to the registry again on each call, so an expectation sees what is stored now, not what
// a clsModoShell object remembers.
QVariant shell() { return leer(clsModoShell::kClaveWinlogon, QStringLiteral("Shell")); }
QVariant taskMgr() { return leer(clsModoShell::kClavePoliticas, QStringLiteral("DisableTaskMgr")); }

QString aviso(const char* estado) {
  return QStringLiteral("Modo dedicado ") + QLatin1String(estado) +
         QStringLiteral("\n\nPara que los cambios surtan efecto debe cerrar Velmora o reiniciar Windows");
}

// Stands in for the power-off service while it lives. The destructor withdraws it, so no pointer
// to a dead object stays registered and a later Servicio<IApagadoEquipo>() gives the program's own
// service again.
class ApagadoGrabado : public IApagadoEquipo {
 public:
  ApagadoGrabado() { PrestarServicio<IApagadoEquipo>(this); }
  ~ApagadoGrabado() override { RegistroServicios::Retirar<IApagadoEquipo>(); }
  // Answers true, so the caller goes on as after a power-off that was accepted.
  bool Apagar() override {
    ++veces;
    return true;
  }
  int veces = 0;
};

// The members are destroyed in reverse order, so entorno_, built first, outlives the program
// folder and both recorders.
class PruebaModoShell : public ::testing::Test {
 protected:
  // The database stays null in these tests, since the shell value and the policy are kept in the
  // registry. The temporary folder is passed as the program folder, so the launcher path the
  // object reports lies inside it.
  std::unique_ptr<clsModoShell> crear(clsDB* db = nullptr, bool desarrollo = false) {
    return std::make_unique<clsModoShell>(db, QStringLiteral("Velmora"), desarrollo, programa_.path());
  }
  // The quotation marks are part of the stored value: for a program folder /tmp/x the text is
  // "/tmp/x/VelmoraShell", quotes included. A comparison without them would fail.
  QString lanzador() const { return QStringLiteral("\"") + programa_.path() + QStringLiteral("/VelmoraShell\""); }

  EntornoTemporal entorno_;
  QTemporaryDir programa_;
  MensajesGuionados mensajes_;
  EjecutorGrabado ejecutor_;
};

// With an empty registry, creation must leave both values absent; writing either of them here
// would turn an ordinary station into a dedicated one.
TEST_F(PruebaModoShell, SinValorShellElModoEstaApagadoYCrearloNoEscribeNada) {
  auto m = crear();
  EXPECT_FALSE(m->Configurado());
  EXPECT_EQ(m->CaptionModo(), QStringLiteral("Desactivado"));
  EXPECT_EQ(m->CaptionModoCambiar(), QStringLiteral("Activar"));
  EXPECT_FALSE(m->CerrarWindows());
  EXPECT_EQ(m->ShellDedicado(), lanzador());
  EXPECT_FALSE(shell().isValid());
  EXPECT_FALSE(taskMgr().isValid());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// Any text in the shell value means the mode is on, and an empty one counts as none. If the text
// is not the launcher, creation puts the launcher in its place and sets the policy. The second
// case differs from lanzador() in folder as well as in letter case and is still left alone, so the
// full path is not what decides.
TEST_F(PruebaModoShell, LaLecturaDelValorShellDecideSiSeReescribeYSiSeCierraLaSesion) {
  struct Caso {
    const char* nombre;
    QString valor;
    bool configurado;
    // Whether creation found another program there and replaced it.
    bool reescrito;
  };
  const std::vector<Caso> casos = {
      {"another program", QStringLiteral("/usr/bin/startplasma-x11"), true, true},
      {"the launcher in other letter case", QStringLiteral("\"/opt/velmora/bin/velmorashell\""), true, false},
      {"the launcher itself", QString(), true, false},  // filled below
      {"an empty value", QStringLiteral(""), false, false},
  };
  // Each case is a copy because the launcher's own value is filled in here: it depends on the
  // temporary program folder.
  for (Caso c : casos) {
    SCOPED_TRACE(c.nombre);
    EntornoTemporal entorno;  // a registry of its own for each case
    if (QLatin1String(c.nombre) == QLatin1String("the launcher itself")) c.valor = lanzador();
    escribir(clsModoShell::kClaveWinlogon, QStringLiteral("Shell"), c.valor);
    auto m = crear();
    EXPECT_EQ(m->Configurado(), c.configurado);
    EXPECT_EQ(m->ShellReescrito(), c.reescrito);
    // Both conditions are needed: startplasma-x11 gives true and true, so the session is to be
    // closed; the launcher gives true and false, so it is not.
    EXPECT_EQ(m->CerrarWindows(), c.configurado && c.reescrito);
    EXPECT_EQ(m->CaptionModo(), c.configurado ? QStringLiteral("Activado") : QStringLiteral("Desactivado"));
    EXPECT_EQ(m->CaptionModoCambiar(), c.configurado ? QStringLiteral("Desactivar") : QStringLiteral("Activar"));
    // A value that is not rewritten must stay letter for letter as it was, so the launcher in
    // lower case is not tidied up either.
    EXPECT_EQ(shell(), QVariant(c.reescrito ? lanzador() : c.valor));
    // The policy comes only along with a rewrite. A station that already holds the launcher but
    // lacks the policy stays without it after creation.
    EXPECT_EQ(taskMgr(), c.reescrito ? QVariant(1) : QVariant());
  }
  EXPECT_TRUE(mensajes_.preguntas().empty()) << "creation tells nobody";
}

// One object is switched on and off again. Toggle() takes its direction from the present state,
// each direction handles both values and shows one notice, so the message count goes to 1 and then
// to 2.
TEST_F(PruebaModoShell, ActivarYDesactivarEscribenYBorranAmbosValoresYAvisan) {
  auto m = crear();
  EXPECT_TRUE(m->Toggle());
  EXPECT_TRUE(m->Configurado());
  EXPECT_FALSE(m->CerrarWindows()) << "the launcher was put there by us, not over another program";
  EXPECT_EQ(shell(), QVariant(lanzador()));
  EXPECT_EQ(taskMgr(), QVariant(1));
  ASSERT_EQ(mensajes_.preguntas().size(), 1U);
  EXPECT_EQ(mensajes_.ultima().texto, aviso("activado"));
  EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Velmora"));
  // The mask keeps only the part of the style that vb::Information belongs to, so other flags in
  // the same number do not disturb the comparison.
  EXPECT_EQ(mensajes_.ultima().estilo & 0x70, vb::Information);

  EXPECT_TRUE(m->Toggle());
  EXPECT_FALSE(m->Configurado());
  // The values have to be gone, not blanked: an empty text or a policy of 0 left behind would
  // still be valid and fail here.
  EXPECT_FALSE(shell().isValid());
  EXPECT_FALSE(taskMgr().isValid());
  ASSERT_EQ(mensajes_.preguntas().size(), 2U);
  EXPECT_EQ(mensajes_.ultima().texto, aviso("desactivado"));

  // A new reading sees what was stored.
  EXPECT_FALSE(crear()->Configurado());
}

// Only the shell value is written, and since it is the launcher itself, creation does not add the
// policy. Desactivar() therefore meets a policy that does not exist, and an error box for that
// would raise the message count to 2.
TEST_F(PruebaModoShell, DesactivarSinLaPoliticaYaBorradaNoLoTomaPorError) {
  escribir(clsModoShell::kClaveWinlogon, QStringLiteral("Shell"), lanzador());
  auto m = crear();
  ASSERT_TRUE(m->Configurado());
  m->Desactivar();
  EXPECT_FALSE(m->Configurado());
  EXPECT_FALSE(shell().isValid());
  ASSERT_EQ(mensajes_.preguntas().size(), 1U) << "only the notice, no error box";
  EXPECT_EQ(mensajes_.ultima().texto, aviso("desactivado"));
}

// Without apagarAlSalir nothing happens, whatever the other flag says. With it, a development run
// shows the message in place of the power-off, and any other run powers off without a message.
TEST_F(PruebaModoShell, AlTerminarSoloSeApagaCuandoCorrespondeYNuncaEnDesarrollo) {
  struct Caso {
    const char* nombre;
    bool apagarAlSalir;
    bool desarrollo;
    int apagados;
    bool aviso;
  };
  for (const Caso& c : std::vector<Caso>{{"not a dedicated end", false, false, 0, false},
                                         {"not a dedicated end, development", false, true, 0, false},
                                         {"development only says it", true, true, 0, true},
                                         {"dedicated end", true, false, 1, false}}) {
    SCOPED_TRACE(c.nombre);
    // Lent anew for each case, so veces starts at 0 every time.
    ApagadoGrabado apagado;
    // The message recorder outlives the cases, so the text shown by the development case would
    // otherwise be counted again in the next one.
    mensajes_.limpiar();
    clsModoShell::ApagarAlTerminar(c.apagarAlSalir, c.desarrollo);
    EXPECT_EQ(apagado.veces, c.apagados);
    ASSERT_EQ(mensajes_.preguntas().size(), c.aviso ? 1U : 0U);
    if (c.aviso) {
      EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Windows Apagandose"));
    }
  }
  EXPECT_TRUE(ejecutor_.llamadas().empty());
}

// No ApagadoGrabado is lent here, so the program's own service builds the command and ejecutor_
// takes it instead of letting it run.
TEST_F(PruebaModoShell, ElApagadoDelProgramaPideALogindQueApagueElEquipo) {
  EXPECT_TRUE(Servicio<IApagadoEquipo>()->Apagar());
  ASSERT_EQ(ejecutor_.llamadas().size(), 1U);
  EXPECT_EQ(ejecutor_.ultima().programa, QStringLiteral("/usr/bin/busctl"));
  EXPECT_EQ(ejecutor_.ultima().argumentos,
            (QStringList{"--system", "call", "org.freedesktop.login1", "/org/freedesktop/login1",
                         "org.freedesktop.login1.Manager", "PowerOff", "b", "true"}));
  ejecutor_.responder(ResultadoComando::terminado(1));
  EXPECT_FALSE(Servicio<IApagadoEquipo>()->Apagar()) << "a refusal is not reported as done";
}

// The background picture, kept in the database.
class FondoModoShell : public PruebaConEsquema {
 protected:
  // The objects made here share db_, so a second one can read the picture that the first one
  // stored.
  std::unique_ptr<clsModoShell> crear(bool desarrollo = false) {
    return std::make_unique<clsModoShell>(&db_, QStringLiteral("Velmora"), desarrollo, programa_.path());
  }
  // Has to run before crear(). It writes the launcher and not another program, so creation finds
  // the mode on without rewriting anything.
  void activarModo() {
    escribir(clsModoShell::kClaveWinlogon, QStringLiteral("Shell"),
             QStringLiteral("\"") + programa_.path() + QStringLiteral("/VelmoraShell\""));
  }
  // The file is real and executable by its owner, but starts go to ejecutor_, so its content is
  // never run.
  void instalarZelFondo() {
    QFile f(programa_.filePath(QStringLiteral("Zel_Fondo")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n");
    f.close();
    ASSERT_TRUE(f.setPermissions(f.permissions() | QFile::ExeOwner));
  }
  // The programs started since the call numbered `desde`.
  QStringList iniciados(size_t desde = 0) const {
    QStringList r;
    for (size_t i = desde; i < ejecutor_.llamadas().size(); ++i) {
      const auto& l = ejecutor_.llamadas()[i];
      // The bar between arguments shows where one ends: a single argument "/a b" reads as "/a b",
      // two arguments as "/a|b".
      r << l.programa + QStringLiteral(" ") + l.argumentos.join(u'|');
    }
    return r;
  }

  EntornoTemporal entorno_;
  QTemporaryDir programa_;
  MensajesGuionados mensajes_;
  EjecutorGrabado ejecutor_;
};
// SQLite is the only value, so each test of this fixture runs once and needs no server.
INSTANTIATE_TEST_SUITE_P(SoloSQLite, FondoModoShell, ::testing::Values(MotorPrueba::SQLite), NombreDeMotor());

// Zel_Fondo is installed on purpose: its absence cannot then be the reason that nothing starts,
// only the mode being off.
TEST_P(FondoModoShell, ConElModoApagadoSoloSeGuardaLaImagen) {
  instalarZelFondo();
  auto m = crear();
  EXPECT_EQ(m->ArchivoWallPaper(), QString());
  EXPECT_TRUE(m->EstablecerWallPaper(QStringLiteral("/srv/fondos/caja.bmp")));
  EXPECT_EQ(m->ArchivoWallPaper(), QStringLiteral("/srv/fondos/caja.bmp"));
  EXPECT_EQ(crear()->ArchivoWallPaper(), QStringLiteral("/srv/fondos/caja.bmp")) << "kept in the database";
  EXPECT_TRUE(ejecutor_.llamadas().empty());
  EXPECT_FALSE(leer(kEscritorio, QStringLiteral("Wallpaper")).isValid());
}

TEST_P(FondoModoShell, LaImagenSeMuestraConElProgramaDeFondoYSoloUnBMPQuedaEnElEscritorio) {
  struct Caso {
    const char* nombre;
    QString ruta;  // a relative one is taken from the program folder
    bool enEscritorio;
  };
  const std::vector<Caso> casos = {
      {"BMP, mode on", "/srv/fondos/caja.bmp", true},
      {"BMP in capitals", "/srv/fondos/CAJA.BMP", true},
      {"JPEG, mode on", "/srv/fondos/caja.jpg", false},
      {"relative path", "fondos/caja.jpg", false},
      {"a name like an option", "-fondo.jpg", false},
  };
  instalarZelFondo();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The registry must be new for each case, or the Wallpaper value of a BMP would still be there
    // when a JPEG expects none.
    EntornoTemporal entorno;
    activarModo();
    // The recorder is shared by the cases, so only the calls from this point on belong to the
    // present one.
    const size_t antes = ejecutor_.llamadas().size();
    auto m = crear();
    ASSERT_TRUE(m->Configurado());
    EXPECT_TRUE(m->EstablecerWallPaper(c.ruta));
    // An absolute path stays as it is and any other gets the program folder in front. So
    // "-fondo.jpg" reaches the program as a path that begins with a slash and cannot be read as an
    // option.
    const QString mostrada = QDir(programa_.path()).absoluteFilePath(c.ruta);
    const QStringList primera = iniciados(antes);
    EXPECT_EQ(primera, QStringList{programa_.filePath(QStringLiteral("Zel_Fondo")) + QStringLiteral(" ") + mostrada});
    EXPECT_EQ(leer(kEscritorio, QStringLiteral("Wallpaper")), c.enEscritorio ? QVariant(c.ruta) : QVariant());
    EXPECT_EQ(leer(kEscritorio, QStringLiteral("WallpaperStyle")), c.enEscritorio ? QVariant(QStringLiteral("2")) : QVariant());
    EXPECT_EQ(leer(kEscritorio, QStringLiteral("TileWallpaper")), c.enEscritorio ? QVariant(QStringLiteral("0")) : QVariant());

    const size_t mostradas = ejecutor_.llamadas().size();
    m->RefrescarWallPaper();
    EXPECT_EQ(iniciados(mostradas), primera) << "shown again from the database";
  }
}

// The registry is left empty, so the development flag alone is what lets the picture be shown.
TEST_P(FondoModoShell, EnDesarrolloSeMuestraAunqueElModoEsteApagado) {
  instalarZelFondo();
  auto m = crear(true);
  ASSERT_FALSE(m->Configurado());
  EXPECT_TRUE(m->EstablecerWallPaper(QStringLiteral("/srv/caja.png")));
  EXPECT_EQ(iniciados(), QStringList{programa_.filePath(QStringLiteral("Zel_Fondo")) + QStringLiteral(" /srv/caja.png")});
}

TEST_P(FondoModoShell, SinProgramaDeFondoLoMuestraLaVentanaDelPrograma) {
  QStringList mostradas;
  ZelC_TemasWindows::EstablecerFondoEnProceso([&mostradas](const QString& r) {
    mostradas << r;
    return true;
  });
  activarModo();
  auto m = crear();
  EXPECT_TRUE(m->EstablecerWallPaper(QStringLiteral("/srv/caja.jpg")));
  // The function belongs to the class, not to m, and holds a reference to the local mostradas. It
  // has to be withdrawn before this test ends.
  ZelC_TemasWindows::EstablecerFondoEnProceso(nullptr);
  EXPECT_EQ(mostradas, QStringList{QStringLiteral("/srv/caja.jpg")});
  EXPECT_TRUE(ejecutor_.llamadas().empty());
}

// Covers both ways of having no picture: none was ever stored, or an empty path was. Storing the
// empty path succeeds and starts nothing.
TEST_P(FondoModoShell, SinImagenGuardadaRefrescarNoMuestraNada) {
  instalarZelFondo();
  activarModo();
  auto m = crear();
  m->RefrescarWallPaper();
  EXPECT_TRUE(m->EstablecerWallPaper(QString()));
  m->RefrescarWallPaper();
  EXPECT_TRUE(ejecutor_.llamadas().empty());
  EXPECT_EQ(clsModoShell(nullptr).ArchivoWallPaper(), QString()) << "no database, no picture";
  EXPECT_FALSE(clsModoShell(nullptr).EstablecerWallPaper(QStringLiteral("/srv/x.bmp")));
}

TEST_P(FondoModoShell, LasOpcionesUsanEsteModoUnaVezInstalado) {
  clsModoShell::InstalarEnOpciones();
  auto m = Servicio<FabricaModoDedicado>()->Crear(&db_);
  // The registration is shared by the whole process, so it is withdrawn here. Servicio still gives
  // a factory afterwards, but not one that makes a clsModoShell.
  RegistroServicios::Retirar<FabricaModoDedicado>();
  EXPECT_NE(dynamic_cast<clsModoShell*>(m.get()), nullptr);
  EXPECT_EQ(dynamic_cast<clsModoShell*>(Servicio<FabricaModoDedicado>()->Crear(&db_).get()), nullptr);
}

}  // namespace
