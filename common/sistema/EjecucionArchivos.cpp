#include "sistema/EjecucionArchivos.h"

#include "mensajes/ServicioMensajes.h"
#include "sistema/EjecucionAdministrador.h"
#include "texto/TablaCadenas.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>

#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcSesion, "velmora.sesion")

// "https:", "mailto:", "file:"... A single letter is not a scheme.
bool esDireccion(const QString& ruta) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9+.\\-]+:"));
  return re.match(ruta).hasMatch();
}
}  // namespace

EjecucionArchivos::EjecucionArchivos(QString producto, IEjecutorComandos& ejecutor, IdentidadProceso identidad)
    : producto_(std::move(producto)), ejecutor_(ejecutor), identidad_(std::move(identidad)) {}

void EjecucionArchivos::avisarError(const QString& ruta) const {
  ServicioMensajes::MsgBox(QStringLiteral("Ocurrio un error al intentar ejecutar ") + ruta, vb::Exclamation,
                           producto_);
}

bool EjecucionArchivos::EjecutarArchivo(const QString& Ruta, const QString& Argumentos, qint32 /*vHWND*/,
                                        bool Esperar, bool HabilitarRunAs) {
  return ejecutarArchivo(Ruta, QProcess::splitCommand(Argumentos), Esperar, HabilitarRunAs);
}

bool EjecucionArchivos::ejecutarArchivo(const QString& ruta, const QStringList& argumentos, bool esperar,
                                        bool elevado) {
  bool ok = false;
  bool avisar = true;
  if (ruta.isEmpty()) {
    ok = false;
  } else if (esDireccion(ruta)) {
    // Only programs can be elevated, never the opening of an address.
    ok = !elevado && abrirConEscritorio(ruta, esperar);
  } else if (const QFileInfo fi(ruta); fi.exists()) {
    // Always an absolute path, so a name beginning with "-" is never taken
    // for an option by the program that receives it.
    const QString absoluta = fi.absoluteFilePath();
    if (fi.isFile() && fi.isExecutable())
      ok = ejecutarPrograma(absoluta, argumentos, esperar, elevado, avisar);
    else
      ok = !elevado && abrirConEscritorio(absoluta, esperar);
  } else if (!ruta.contains(QLatin1Char('/'))) {
    const QString programa = ejecutor_.buscarPrograma(ruta);
    ok = !programa.isEmpty() && ejecutarPrograma(programa, argumentos, esperar, elevado, avisar);
  }
  if (!ok && avisar) avisarError(ruta);
  return ok;
}

bool EjecucionArchivos::ejecutarPrograma(const QString& programa, const QStringList& argumentos, bool esperar,
                                         bool elevado, bool& avisar) {
  if (elevado && !identidad_.esRoot()) {
    const auto e = EjecucionAdministrador(ejecutor_, identidad_).elevar(programa, argumentos, esperar);
    // Dismissing the system's password request is the person's own answer:
    // it needs no error message.
    avisar = e != EjecucionAdministrador::Elevacion::Cancelado;
    return e == EjecucionAdministrador::Elevacion::Iniciado;
  }
  if (esperar) return ejecutor_.ejecutar(programa, argumentos, IEjecutorComandos::kSinLimite).iniciado();
  return ejecutor_.iniciar(programa, argumentos).iniciado();
}

bool EjecucionArchivos::abrirConEscritorio(const QString& destino, bool esperar) {
  const QString xdgOpen = ejecutor_.buscarPrograma(QStringLiteral("xdg-open"));
  if (xdgOpen.isEmpty()) return false;
  return ejecutor_.ejecutar(xdgOpen, {destino}, esperar ? IEjecutorComandos::kSinLimite : kEsperaAbrir)
      .aceptado();
}

bool EjecucionArchivos::EsAdministrador(bool AvisarSiNoEs, const QString& MensajeAvisarSiNoEs) {
  const bool es = identidad_.esAdministrador();
  if (!es && AvisarSiNoEs) {
    const QString texto =
        MensajeAvisarSiNoEs.isEmpty() ? TablaCadenas::zelVuzazir().texto(45212) : MensajeAvisarSiNoEs;
    ServicioMensajes::MsgBox(texto, vb::Exclamation, producto_);
  }
  return es;
}

int EjecucionArchivos::flagsApagado(int Tipo, bool Forzar, bool ForzarSiEstaColgado) {
  int flags = kCerrarSesion;
  switch (Tipo) {
    case 1: flags = kApagar; break;
    case 2: flags = kReiniciar; break;
    case 3: flags = kDesconectar; break;
    default: flags = kCerrarSesion; break;
  }
  if (Forzar) flags |= kForzar;
  if (ForzarSiEstaColgado) flags |= kForzarSiColgado;
  return flags;
}

QStringList EjecucionArchivos::argumentosLogind(int flags) {
  const QString servicio = QStringLiteral("org.freedesktop.login1");
  QStringList a{QStringLiteral("--system"), QStringLiteral("call"), servicio};
  if (flags & kReiniciar) {
    a << QStringLiteral("/org/freedesktop/login1") << QStringLiteral("org.freedesktop.login1.Manager")
      << QStringLiteral("Reboot") << QStringLiteral("b") << QStringLiteral("true");
  } else if (flags & (kApagar | kDesconectar)) {
    // Shutting down leaves nothing to do but switch off, as the desktops do.
    a << QStringLiteral("/org/freedesktop/login1") << QStringLiteral("org.freedesktop.login1.Manager")
      << QStringLiteral("PowerOff") << QStringLiteral("b") << QStringLiteral("true");
  } else {
    // "auto": the caller's own session.
    a << QStringLiteral("/org/freedesktop/login1/session/auto") << QStringLiteral("org.freedesktop.login1.Session")
      << QStringLiteral("Terminate");
  }
  return a;
}

bool EjecucionArchivos::ApagarWindows(int Tipo, bool Forzar, bool ForzarSiEstaColgado) {
  const QString busctl = ejecutor_.buscarPrograma(QStringLiteral("busctl"));
  if (busctl.isEmpty()) {
    qCWarning(lcSesion) << "No se puede terminar la sesión: falta busctl";
    return false;
  }
  const QStringList argumentos = argumentosLogind(flagsApagado(Tipo, Forzar, ForzarSiEstaColgado));
  const ResultadoComando r = ejecutor_.ejecutar(busctl, argumentos, kEsperaLogind);
  if (r.estado == ResultadoComando::Terminado && !r.aceptado()) {
    qCWarning(lcSesion).noquote() << "logind rechazó terminar la sesión:" << argumentos.join(QLatin1Char(' '))
                                  << "salida" << r.codigoSalida;
    return false;
  }
  if (!r.iniciado()) {
    qCWarning(lcSesion).noquote() << "No se pudo iniciar busctl:" << r.error;
    return false;
  }
  return true;
}
