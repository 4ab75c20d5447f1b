// The dedicated station's launcher against stand-in programs: small shell
// scripts that write what they were called with to a shared log, so the
// order of the starts, the arguments and what never ran can be read back.
#include <gtest/gtest.h>

#include <signal.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "EntornoTemporal.h"
#include "LanzadorShell.h"
#include "MensajesGuionados.h"
#include "registro/ZelC_FuncionesRegistro.h"
#include "registro/cRegistry.h"
#include "shell/clsModoShell.h"

namespace {

// Thrown by the recorded hand-over: a real one never returns.
struct SesionEntregada {
  QString programa;
};

class PruebaLanzador : public ::testing::Test {
 protected:
  QString ruta(const QString& nombre) const { return dir_.filePath(nombre); }

  // A stand-in program: logs "<name> <arguments>", runs `cuerpo`, logs
  // "<name> fin".
  QString programa(const QString& nombre, const QString& cuerpo = QString()) {
    const QString r = ruta(nombre);
    QFile f(r);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    // The text stream is a temporary that flushes when this statement ends, before the file is
    // closed. The pid is noted before `cuerpo` runs, so it can be read even if the script is
    // killed. A `cuerpo` that calls exit or exec never reaches the "fin" line, and a call without
    // arguments logs the name with a trailing space.
    QTextStream(&f) << "#!/bin/sh\n"
                    << "echo \"" << nombre << " $*\" >> '" << ruta(QStringLiteral("log")) << "'\n"
                    << "echo $$ > '" << ruta(nombre + QStringLiteral(".pid")) << "'\n"
                    << cuerpo << "\n"
                    << "echo \"" << nombre << " fin\" >> '" << ruta(QStringLiteral("log")) << "'\n";
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return r;
  }

  QStringList log() const {
    QFile f(ruta(QStringLiteral("log")));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  }

  // These are only paths. A test makes a start fail by not creating the file with `programa`.
  LanzadorShell::Rutas rutas() const {
    return {ruta(QStringLiteral("VelmoraUpdater")), ruta(QStringLiteral("Velmora")), ruta(QStringLiteral("Xsession"))};
  }

  LanzadorShell lanzador(int esperaMs = 60000) {
    return LanzadorShell(rutas(), [this](const QString& p) {
      entregas_ << p;
      throw SesionEntregada{p};
    }, esperaMs);
  }

  QString mensajeFallo(const QString& nombre) const {
    return QStringLiteral("Ocurrio un error al intentar ejecutar ") + ruta(nombre);
  }

  EntornoTemporal entorno_;
  QTemporaryDir dir_;
  MensajesGuionados mensajes_;
  QStringList entregas_;
};

TEST_F(PruebaLanzador, ConElModoActivadoEsperaAlActualizadorYLuegoAlProgramaConShell) {
  // The pauses make a missing wait visible. If the program started at once, its line would come
  // before "VelmoraUpdater fin"; if `Ejecutar` returned early, "Velmora fin" would not be in the
  // log yet.
  programa(QStringLiteral("VelmoraUpdater"), QStringLiteral("sleep 0.3"));
  programa(QStringLiteral("Velmora"), QStringLiteral("sleep 0.2"));
  EXPECT_EQ(lanzador().Ejecutar(true), LanzadorShell::Terminada);
  // The updater has ended before the program starts, and the launcher
  // (the session) ends only once the program has.
  EXPECT_EQ(log(), (QStringList{QStringLiteral("VelmoraUpdater "), QStringLiteral("VelmoraUpdater fin"),
                                QStringLiteral("Velmora /shell"), QStringLiteral("Velmora fin")}));
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_TRUE(entregas_.isEmpty());
}

TEST_F(PruebaLanzador, UnActualizadorQueFallaNoImpideElPrograma) {
  // Leaves before its "fin" line, so the log shows only its start. A bad exit code is not a failed
  // start: the program still runs and no result but Terminada is expected.
  programa(QStringLiteral("VelmoraUpdater"), QStringLiteral("exit 9"));
  programa(QStringLiteral("Velmora"));
  EXPECT_EQ(lanzador().Ejecutar(true), LanzadorShell::Terminada);
  EXPECT_EQ(log(), (QStringList{QStringLiteral("VelmoraUpdater "), QStringLiteral("Velmora /shell"),
                                QStringLiteral("Velmora fin")}));
}

// A start that fails is told and waits for OK; then the session ends,
// with nothing after it started.
TEST_F(PruebaLanzador, UnProgramaQueNoArrancaSeAvisaYTerminaLaSesion) {
  struct Caso {
    const char* nombre;
    bool hayActualizador;
    bool hayPrograma;
    bool programaSinPermiso;  // present but not executable
    QString fallido;
    QStringList esperado;
  };
  // In the first row the program is there and could run, yet the log must stay empty: without the
  // updater it isn't tried. In the other two the updater has already run to its end when the
  // program fails.
  const std::vector<Caso> casos = {
      {"sin actualizador", false, true, false, QStringLiteral("VelmoraUpdater"), {}},
      {"sin programa", true, false, false, QStringLiteral("Velmora"),
       {QStringLiteral("VelmoraUpdater "), QStringLiteral("VelmoraUpdater fin")}},
      {"programa no ejecutable", true, true, true, QStringLiteral("Velmora"),
       {QStringLiteral("VelmoraUpdater "), QStringLiteral("VelmoraUpdater fin")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // All the rows share one folder, so log, programs and recorded messages from the row before
    // have to go first.
    QFile::remove(ruta(QStringLiteral("log")));
    QFile::remove(ruta(QStringLiteral("VelmoraUpdater")));
    QFile::remove(ruta(QStringLiteral("Velmora")));
    mensajes_.limpiar();
    if (c.hayActualizador) programa(QStringLiteral("VelmoraUpdater"));
    if (c.hayPrograma) programa(QStringLiteral("Velmora"));
    // `programa` has just made the file executable; this leaves only the read bit.
    if (c.programaSinPermiso) QFile(ruta(QStringLiteral("Velmora"))).setPermissions(QFile::ReadOwner);
    // The answer is queued before the launcher runs, because the message appears inside
    // `Ejecutar`.
    mensajes_.responder(vb::OK);

    EXPECT_EQ(lanzador().Ejecutar(true), LanzadorShell::FalloInicio);
    EXPECT_EQ(log(), c.esperado);
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, mensajeFallo(c.fallido));
    EXPECT_EQ(mensajes_.ultima().estilo, vb::OKOnly | vb::Exclamation);
    EXPECT_EQ(mensajes_.ultima().titulo, QStringLiteral("Velmora"));
    EXPECT_TRUE(mensajes_.ultima().guionada);
  }
}

// Answers the waiting question as told and, on the answer that keeps
// waiting, lets the stand-in updater finish.
class RespuestasEspera : public IServicioMensajes {
 public:
  // Hands out a plain pointer to itself, so the object has to stay where it is until its
  // destructor takes the pointer back.
  RespuestasEspera(QList<int> respuestas, QString liberar) : respuestas_(std::move(respuestas)), liberar_(liberar) {
    ServicioMensajes::establecer(this);
  }
  ~RespuestasEspera() override { ServicioMensajes::establecer(nullptr); }
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    textos << texto;
    estilos << estilo;
    titulos << titulo;
    // With no answers left it says No, so an unexpected extra question ends the wait instead of
    // repeating it.
    const int r = respuestas_.isEmpty() ? vb::No : respuestas_.takeFirst();
    // The answer has already been taken from the list, so an empty list means this was the last
    // one. Given Yes and Yes, the first leaves one behind and nothing happens; the second creates
    // the file the updater is looking for. Opening it for writing is enough to create it.
    if (r == vb::Yes && respuestas_.isEmpty()) QFile(liberar_).open(QIODevice::WriteOnly);
    return r;
  }
  bool InputBox(const QString&, const QString&, QString&) override { return false; }
  QStringList textos;
  QList<int> estilos;
  QStringList titulos;

 private:
  QList<int> respuestas_;
  QString liberar_;
};

TEST_F(PruebaLanzador, PasadaLaEsperaSePreguntaYSiSeSigueEsperandoCorreElPrograma) {
  const QString senal = ruta(QStringLiteral("seguir"));
  // Looks for the signal file every 0.05 seconds and can't end before it exists, so the number of
  // questions depends on the answers and not on the speed of the machine.
  programa(QStringLiteral("VelmoraUpdater"),
           QStringLiteral("while [ ! -e '%1' ]; do sleep 0.05; done").arg(senal));
  programa(QStringLiteral("Velmora"));
  // Two periods pass: asked twice, the second Yes lets the updater end.
  RespuestasEspera respuestas({vb::Yes, vb::Yes}, senal);
  // Each period is 150 ms. After the second Yes the updater needs about one 50 ms turn to notice
  // the file, which leaves it time to end before a third question; that one would be answered No
  // and give EsperaAbandonada.
  EXPECT_EQ(lanzador(150).Ejecutar(true), LanzadorShell::Terminada);
  // A period under a minute is still told as 1 minute, not 0, and the second question repeats the
  // text of the first.
  EXPECT_EQ(respuestas.textos, QStringList(2, LanzadorShell::PreguntaEspera(1)));
  EXPECT_EQ(respuestas.estilos, (QList<int>{vb::YesNo | vb::Question, vb::YesNo | vb::Question}));
  EXPECT_EQ(respuestas.titulos.value(0), QStringLiteral("Velmora"));
  EXPECT_EQ(log(), (QStringList{QStringLiteral("VelmoraUpdater "), QStringLiteral("VelmoraUpdater fin"),
                                QStringLiteral("Velmora /shell"), QStringLiteral("Velmora fin")}));
}

TEST_F(PruebaLanzador, SiNoSeSigueEsperandoTerminaLaSesionSinPrograma) {
  // exec puts sleep in the shell's own process, so the pid noted by the script is the one that
  // sleeps. Without it, ending the shell could leave the sleep running as a separate child.
  programa(QStringLiteral("VelmoraUpdater"), QStringLiteral("exec sleep 30"));
  programa(QStringLiteral("Velmora"));
  RespuestasEspera respuestas({vb::No}, ruta(QStringLiteral("nunca")));
  EXPECT_EQ(lanzador(150).Ejecutar(true), LanzadorShell::EsperaAbandonada);
  EXPECT_EQ(respuestas.textos.size(), 1);
  // The missing "fin" shows the updater was cut short, and the missing "Velmora" line that the
  // program was not started after it.
  EXPECT_EQ(log(), QStringList{QStringLiteral("VelmoraUpdater ")});
  // The updater does not outlive the session.
  QFile pid(ruta(QStringLiteral("VelmoraUpdater.pid")));
  ASSERT_TRUE(pid.open(QIODevice::ReadOnly));
  const pid_t p = static_cast<pid_t>(pid.readAll().trimmed().toInt());
  // An unreadable pid becomes 0, and kill with 0 would address the test's own process group, which
  // does exist.
  ASSERT_GT(p, 0);
  // Signal 0 sends nothing and only asks whether the process exists. A child that has ended but
  // not been waited for still counts as existing, so the launcher has to stop the updater and also
  // collect it before it returns.
  EXPECT_NE(::kill(p, 0), 0);
}

TEST_F(PruebaLanzador, LaPreguntaDiceLosMinutosEsperados) {
  EXPECT_EQ(LanzadorShell::PreguntaEspera(30),
            QStringLiteral("La actualización de Velmora lleva más de 30 minutos.\n\n¿Desea seguir esperando?\n\n"
                           "Si responde No, la sesión se cerrará."));
  // The full stop is part of the text sought, so the plural "minutos." would not match.
  EXPECT_TRUE(LanzadorShell::PreguntaEspera(1).contains(QStringLiteral("más de 1 minuto.")));
}

TEST_F(PruebaLanzador, ConElModoApagadoEntregaLaSesionNormalSinIniciarNada) {
  // Both programs exist and could run, so the empty log shows that they were not started, rather
  // than that they could not be.
  programa(QStringLiteral("VelmoraUpdater"));
  programa(QStringLiteral("Velmora"));
  auto l = lanzador();
  EXPECT_THROW(l.Ejecutar(false), SesionEntregada);
  EXPECT_EQ(entregas_, QStringList{ruta(QStringLiteral("Xsession"))});
  EXPECT_TRUE(log().isEmpty());
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

TEST_F(PruebaLanzador, UnaSesionNormalQueNoArrancaSeAvisa) {
  // This hand-over returns instead of throwing. As a successful one never comes back, the launcher
  // has to take a return as a failed start and tell the user.
  LanzadorShell l(rutas(), [this](const QString& p) { entregas_ << p; }, 60000);
  mensajes_.responder(vb::OK);
  EXPECT_EQ(l.Ejecutar(false), LanzadorShell::FalloInicio);
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, mensajeFallo(QStringLiteral("Xsession")));
  EXPECT_TRUE(log().isEmpty());
}

TEST_F(PruebaLanzador, LasRutasInstaladasEstanJuntoAlLanzador) {
  const LanzadorShell::Rutas r = LanzadorShell::RutasInstaladas(QStringLiteral("/opt/velmora/bin"));
  EXPECT_EQ(r.actualizador, QStringLiteral("/opt/velmora/bin/VelmoraUpdater"));
  EXPECT_EQ(r.programa, QStringLiteral("/opt/velmora/bin/Velmora"));
  // Only the two programs are tied to the given folder; for the normal session it is enough that
  // some path is set.
  EXPECT_FALSE(r.sesionNormal.isEmpty());
}

// Writes the value directly and not through `clsModoShell`, so reading the mode is tested apart
// from the class that sets it. There is no separate save call: the key, name and type are set
// first and the value is assigned last.
void escribirShell(const QVariant& valor) {
  cRegistry r;
  r.setClassKey(HKEY_CURRENT_USER);
  r.setSectionKey(clsModoShell::kClaveWinlogon);
  r.setValueKey(QStringLiteral("Shell"));
  r.setValueType(REG_SZ);
  r.setValue(valor);
}

TEST_F(PruebaLanzador, ElModoSeLeeDelValorShellDelUsuario) {
  // With nothing written yet, the mode reads as off.
  EXPECT_FALSE(LanzadorShell::ModoActivado());
  struct Caso {
    QString valor;
    bool activado;
  };
  // A value of only spaces counts as off, like an empty one. The row that turns the mode on comes
  // last, so that `Desactivar` below has something to undo.
  for (const Caso& c : std::vector<Caso>{{QString(), false},
                                         {QStringLiteral("  "), false},
                                         {QStringLiteral("\"/opt/velmora/bin/VelmoraShell\""), true}}) {
    SCOPED_TRACE(c.valor.toStdString());
    escribirShell(c.valor);
    EXPECT_EQ(LanzadorShell::ModoActivado(), c.activado);
  }
  // What the options window writes and removes.
  clsModoShell(nullptr, QStringLiteral("Velmora"), false, dir_.path()).Desactivar();
  EXPECT_FALSE(LanzadorShell::ModoActivado());
}

TEST_F(PruebaLanzador, LaEsperaDelActualizadorSeLeeDeLaMaquina) {
  // Without a stored value the wait is 30 minutes.
  EXPECT_EQ(LanzadorShell::MinutosEspera(), 30);
  struct Caso {
    QString valor;
    int minutos;
  };
  // The accepted range ends at 1440, a full day. Anything outside it, or not a number, falls back
  // to 30 and is not moved to the nearest limit: 1441 gives 30, not 1440. The "0" row follows a
  // good 1440, so it also shows that the last good value isn't kept.
  for (const Caso& c : std::vector<Caso>{{QStringLiteral("5"), 5},
                                         {QStringLiteral("1440"), 1440},
                                         {QStringLiteral("0"), 30},
                                         {QStringLiteral("-3"), 30},
                                         {QStringLiteral("1441"), 30},
                                         {QStringLiteral("media hora"), 30}}) {
    SCOPED_TRACE(c.valor.toStdString());
    // Asserted because a write that failed unnoticed could still leave 30 to be read, and the rows
    // that expect the fallback would pass without testing it.
    ASSERT_TRUE(ZelC_FuncionesRegistro::GuardarValor(QStringLiteral("Velmora Systems"), QStringLiteral("Velmora"),
                                                     QString(), LanzadorShell::kValorEspera, c.valor, eCadena,
                                                     HKEY_LOCAL_MACHINE, true));
    EXPECT_EQ(LanzadorShell::MinutosEspera(), c.minutos);
  }
}

}  // namespace
