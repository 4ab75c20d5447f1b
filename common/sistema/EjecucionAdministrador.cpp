#include "sistema/EjecucionAdministrador.h"

#include "mensajes/ServicioMensajes.h"

#include <QLoggingCategory>
#include <QProcess>

#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcElevacion, "velmora.elevacion")

// Fixed text: the program ($1) and its arguments reach it as positional
// parameters and are only ever expanded inside double quotes. Its output
// goes to standard error so that nothing it writes depends on our pipe once
// we stop reading.
constexpr const char* kGuion =
    "cd -- \"${1%/*}/\" 2>/dev/null; printf '%s\\n' VELMORA-ELEVADO; exec \"$@\" >&2";
constexpr const char* kNombreGuion = "velmora-elevar";
constexpr int kSalidaCancelado = 126;

QString tituloEjecutar() { return QStringLiteral("Ejecutar Programa"); }
}  // namespace

const QByteArray EjecucionAdministrador::kSenalIniciado = QByteArrayLiteral("VELMORA-ELEVADO");

EjecucionAdministrador::EjecucionAdministrador(IEjecutorComandos& ejecutor, IdentidadProceso identidad)
    : ejecutor_(ejecutor), identidad_(std::move(identidad)) {}

QStringList EjecucionAdministrador::argumentosPkexec(const QString& programa,
                                                     const QStringList& argumentos) {
  QStringList a{QStringLiteral("/bin/sh"), QStringLiteral("-c"), QString::fromLatin1(kGuion),
                QString::fromLatin1(kNombreGuion), programa};
  a << argumentos;
  return a;
}

QString EjecucionAdministrador::motivoSinCredenciales() {
  return QStringLiteral(
      "El sistema no guarda contraseñas de administrador: cada vez que un programa necesita "
      "permisos de administrador, el sistema operativo pide la contraseña de un administrador.");
}

bool EjecucionAdministrador::EsMiembroAdministradores() {
  return IdentidadProceso::delProceso().esAdministrador();
}

EjecucionAdministrador::Elevacion EjecucionAdministrador::elevar(const QString& programa,
                                                                 const QStringList& argumentos,
                                                                 bool esperar) {
  const QString pkexec = ejecutor_.buscarPrograma(QStringLiteral("pkexec"));
  if (pkexec.isEmpty()) return Elevacion::NoIniciado;
  const ResultadoComando r =
      ejecutor_.ejecutarHastaSenal(pkexec, argumentosPkexec(programa, argumentos), kSenalIniciado, esperar);
  if (!r.iniciado()) return Elevacion::NoIniciado;
  if (r.senal) return Elevacion::Iniciado;
  // pkexec ends with 126 when the password request was dismissed and with
  // 127 when it was refused; anything else before our signal is a refusal too.
  return r.codigoSalida == kSalidaCancelado ? Elevacion::Cancelado : Elevacion::NoAutorizado;
}

bool EjecucionAdministrador::EjecutarComoAdmin(qint32 /*vHWND*/, const QString& ArchivoEXE,
                                               const QString& Argumentos,
                                               const QString& /*vForzarUsuario*/,
                                               const QString& /*vForzarContrasena*/) {
  return ejecutarComoAdmin(ArchivoEXE, QProcess::splitCommand(Argumentos));
}

bool EjecucionAdministrador::ejecutarComoAdmin(const QString& programa, const QStringList& argumentos) {
  const QString ruta = ejecutor_.buscarPrograma(programa.trimmed());
  if (ruta.isEmpty()) {
    // Asking again cannot make a missing program appear: say so once.
    ServicioMensajes::MsgBox(QStringLiteral("No se encontró el programa ") + programa, vb::Exclamation,
                             tituloEjecutar());
    return false;
  }
  if (identidad_.esRoot()) return ejecutor_.iniciar(ruta, argumentos).iniciado();

  for (;;) {
    switch (elevar(ruta, argumentos, false)) {
      case Elevacion::Iniciado:
        return true;
      case Elevacion::NoIniciado:
        ServicioMensajes::MsgBox(
            QStringLiteral("No se pudo pedir permisos de administrador al sistema (pkexec). "
                           "Favor verifique la correcta instalación del mismo"),
            vb::Exclamation, tituloEjecutar());
        return false;
      case Elevacion::NoAutorizado:
        ServicioMensajes::MsgBox(
            QStringLiteral("El sistema no autorizó la ejecución de ") + ruta +
                QStringLiteral(" con permisos de administrador."),
            vb::Exclamation, tituloEjecutar());
        break;
      case Elevacion::Cancelado:
        break;
    }
    const int r = ServicioMensajes::MsgBox(
        QStringLiteral("Se necesita una contraseña de administrador para poder continuar"),
        vb::RetryCancel | vb::Exclamation, QStringLiteral("Autenticación"));
    if (r != vb::Retry) return false;
  }
}

bool EjecucionAdministrador::Registro_GuardarCredenciales(const QString& /*UsuarioEncriptado*/,
                                                          const QString& /*ClaveEncriptada*/) {
  qCInfo(lcElevacion).noquote() << "No se guardan credenciales de administrador:" << motivoSinCredenciales();
  return false;
}
