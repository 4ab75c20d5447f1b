#include "LanzadorShell.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QVariant>

#include <algorithm>

#include "archivos/FileTool.h"
#include "errores/ErrorVB.h"
#include "mensajes/ServicioMensajes.h"
#include "registro/ZelC_FuncionesRegistro.h"
#include "registro/cRegistry.h"
#include "shell/clsModoShell.h"

const QString LanzadorShell::kValorEspera = QStringLiteral("EsperaActualizadorMinutos");

namespace {
const QString kProducto = QStringLiteral("Velmora");

bool ejecutable(const QString& ruta) {
  const QFileInfo fi(ruta);
  return fi.isFile() && fi.isExecutable();
}
}  // namespace

LanzadorShell::LanzadorShell(Rutas rutas, Reemplazar reemplazar, int esperaMs)
    : rutas_(std::move(rutas)), reemplazar_(std::move(reemplazar)), esperaMs_(esperaMs) {}

LanzadorShell::Rutas LanzadorShell::RutasInstaladas(const QString& carpetaLanzador) {
  const QDir carpeta(carpetaLanzador);
  Rutas r;
  r.actualizador = carpeta.filePath(QStringLiteral("VelmoraUpdater"));
  r.programa = carpeta.filePath(QStringLiteral("Velmora"));
  r.sesionNormal = ejecutable(QStringLiteral("/etc/X11/Xsession")) ? QStringLiteral("/etc/X11/Xsession")
                                                                     : QStringLiteral("/usr/bin/x-session-manager");
  return r;
}

bool LanzadorShell::ModoActivado() {
  try {
    cRegistry r;
    r.setClassKey(HKEY_CURRENT_USER);
    r.setSectionKey(clsModoShell::kClaveWinlogon);
    r.setValueKey(QStringLiteral("Shell"));
    r.setDefault(QString());
    return !r.Value().toString().trimmed().isEmpty();
  } catch (const ErrorVB&) {
    // An unreadable registry is no dedicated station: the normal session.
    return false;
  }
}

int LanzadorShell::MinutosEspera() {
  QVariant v;
  ZelC_FuncionesRegistro::LeerValor(FileTool::kCompaniaPredeterminada, kProducto, QString(), kValorEspera, v,
                                    eNumerico, kMinutosEsperaPredeterminados, HKEY_LOCAL_MACHINE, true);
  bool ok = false;
  const int m = v.toInt(&ok);
  return ok && m >= 1 && m <= 24 * 60 ? m : kMinutosEsperaPredeterminados;
}

QString LanzadorShell::MensajeFallo(const QString& archivo) {
  return QStringLiteral("Ocurrio un error al intentar ejecutar ") + archivo;
}

QString LanzadorShell::PreguntaEspera(int minutos) {
  return QStringLiteral("La actualización de ") + kProducto + QStringLiteral(" lleva más de ") +
         QString::number(minutos) + (minutos == 1 ? QStringLiteral(" minuto") : QStringLiteral(" minutos")) +
         QStringLiteral(".\n\n¿Desea seguir esperando?\n\nSi responde No, la sesión se cerrará.");
}

bool LanzadorShell::Iniciar(QProcess& p, const QString& programa, const QStringList& argumentos) {
  // The started programs use the session's own input and output.
  p.setProcessChannelMode(QProcess::ForwardedChannels);
  p.setInputChannelMode(QProcess::ForwardedInputChannel);
  p.start(programa, argumentos);
  if (p.waitForStarted(-1)) return true;
  ServicioMensajes::MsgBox(MensajeFallo(programa), vb::OKOnly | vb::Exclamation, kProducto);
  return false;
}

bool LanzadorShell::EsperarActualizador(QProcess& p) {
  const int minutos = std::max(1, esperaMs_ / 60000);
  for (;;) {
    if (p.waitForFinished(esperaMs_) || p.state() == QProcess::NotRunning) return true;
    if (ServicioMensajes::MsgBox(PreguntaEspera(minutos), vb::YesNo | vb::Question, kProducto) != vb::Yes) {
      // The session ends: the updater ends with it rather than outliving it.
      p.terminate();
      if (!p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(5000);
      }
      return false;
    }
  }
}

int LanzadorShell::Ejecutar(bool modoActivado) {
  if (!modoActivado) {
    reemplazar_(rutas_.sesionNormal);
    // Still here: the desktop session could not be started.
    ServicioMensajes::MsgBox(MensajeFallo(rutas_.sesionNormal), vb::OKOnly | vb::Exclamation, kProducto);
    return FalloInicio;
  }
  {
    QProcess actualizador;
    if (!Iniciar(actualizador, rutas_.actualizador, {})) return FalloInicio;
    // How the update went is the updater's own report; the program runs
    // in any case (the version it finds installed).
    if (!EsperarActualizador(actualizador)) return EsperaAbandonada;
  }
  QProcess programa;
  if (!Iniciar(programa, rutas_.programa, {QStringLiteral("/shell")})) return FalloInicio;
  programa.waitForFinished(-1);
  return Terminada;
}
