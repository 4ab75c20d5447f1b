/*
 * Identifies a user by password, PIN, card or fingerprint and, unless only authenticating, makes
 * him the session user. Password and PIN attempts first pass PuedeIntentar and report wrong
 * entries to RegistrarFallo, which counts them and sets a growing wait. The counts and the clock
 * are static, so they outlast each login object. Once the user is identified, every way in goes
 * through entrar, which sets the session user and his seller and empties both if the seller is not
 * active.
 */
#include "seguridad/LoginUsuario.h"

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <QSysInfo>

#include "cambios/UsuarioActual.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "eventos/EventosZel.h"
#include "mensajes/ServicioMensajes.h"
#include "opciones/clsOpcionManager.h"
#include "seguridad/BitacoraEventos.h"
#include "seguridad/CredencialesUsuario.h"
#include "seguridad/Seguridad.h"
#include "seguridad/VendedorAsignado.h"
#include "texto/TablaCadenas.h"

namespace {
constexpr int kCadenaDatosAlterados = 35289;
const QString kSinConexion = QStringLiteral(
    "No se pudo autenticar usuario, favor intente de nuevo o revise la conexión a la base de datos");

// Failures in a row of each user id typed at this station, for the system
// log and the wait: a run of them is what someone guessing passwords leaves
// behind.
struct Fallos {
  int seguidos = 0;
  qint64 esperarHasta = 0;  // ms of the waits' clock
};
QHash<QString, Fallos>& fallosSeguidos() {
  static QHash<QString, Fallos> f;
  return f;
}

std::function<qint64()>& reloj() {
  static std::function<qint64()> r;
  return r;
}

// An empty function means the system clock, so passing one to EstablecerReloj brings it back.
qint64 ahora() { return reloj() ? reloj()() : QDateTime::currentMSecsSinceEpoch(); }

// The PIN box has no user: its failures count under a key no user id can have.
QString claveFallos(const QString& usuario, bool porPin) {
  // Trimmed and upper-cased so that "ana" and "ANA " add to one run of failures rather than two.
  return porPin ? QStringLiteral("\\PIN") : usuario.trimmed().toUpper();
}

constexpr qint64 kEsperaMaxima = 5 * 60 * 1000;
// The width of the event's text key.
constexpr int kLargoCodigoRegistro = 100;
}  // namespace

void LoginUsuario::EstablecerReloj(std::function<qint64()> r) { reloj() = std::move(r); }

const QString LoginUsuario::kEventoAccesoFallido = QStringLiteral("LOGF");

qint64 LoginUsuario::EsperaRestante(const QString& usuario, bool porPin) {
  const auto f = fallosSeguidos().constFind(claveFallos(usuario, porPin));
  if (f == fallosSeguidos().cend()) return 0;
  return std::max<qint64>(0, f->esperarHasta - ahora());
}

bool LoginUsuario::PuedeIntentar(const QString& usuario, bool porPin) {
  const qint64 falta = EsperaRestante(usuario, porPin);
  if (falta <= 0) return true;
  // Rounded up so that the wait is never announced as 0 seconds: 1 ms left gives 1, and 1001 ms
  // gives 2.
  const qint64 segundos = (falta + 999) / 1000;
  ServicioMensajes::MsgBox(QStringLiteral("Demasiados intentos fallidos seguidos. Espere %1 antes de intentar de "
                                          "nuevo.")
                               .arg(segundos == 1 ? QStringLiteral("1 segundo")
                                                  : QString::number(segundos) + QStringLiteral(" segundos")),
                           vb::Exclamation, Seguridad::NombreProducto());
  return false;
}

void LoginUsuario::RegistrarFallo(const QString& usuario, bool porPin) {
  const bool soloAutenticar = soloAutenticar_;
  // operator[] starts a new entry at zero. The reference points into the table, so nothing may be
  // added or removed there while f is in use.
  Fallos& f = fallosSeguidos()[claveFallos(usuario, porPin)];
  const int seguidos = ++f.seguidos;
  if (seguidos > kFallosSinEspera) {
    // The wait doubles with each further failure: the first past the limit shifts by 0 and waits 1
    // s, the second 2 s, the ninth 256 s. The tenth would give 512 s and is held to kEsperaMaxima,
    // 300 s. Stopping the shift at 20 keeps a long run from overflowing the 64-bit value.
    const int pasos = std::min(seguidos - kFallosSinEspera - 1, 20);
    f.esperarHasta = ahora() + std::min<qint64>(qint64{1000} << pasos, kEsperaMaxima);
  }
  QString texto = soloAutenticar ? QStringLiteral("Autorización fallida") : QStringLiteral("Inicio de sesión fallido");
  texto += porPin ? QStringLiteral(" con un PIN incorrecto")
                  : QStringLiteral(" del usuario \"") + usuario.trimmed() +
                        QStringLiteral("\" (usuario desconocido, sin acceso o contraseña incorrecta)");
  texto += QStringLiteral(" en el equipo ") + QSysInfo::machineHostName() + QLatin1Char('.');
  if (!porPin && seguidos > 1)
    texto += QStringLiteral(" Intentos fallidos seguidos de este usuario: ") + QString::number(seguidos) +
             QLatin1Char('.');
  EventosZel::Eventos_RegistrarMensaje(Seguridad::NombreProducto(), LogWarning, texto);
  // The business log keeps it too, where the owner reviews his station's
  // events; the typed id is its record (a password never is).
  BitacoraEventos::Evento e;
  e.Tipo = kTipoEventoAccesoFallido;
  e.NombreCorto = kEventoAccesoFallido;
  e.Descripcion = texto;
  // The number key carries the length of the run; the text key below carries the typed id, blank
  // for a PIN since no user is known.
  e.CodigoRegistroNumerico = seguidos;
  e.CodigoRegistroCadena = porPin ? QString() : usuario.trimmed().toUpper().left(kLargoCodigoRegistro);
  // Severity rises to 1 with the same failure that first brings a wait.
  e.PeligrosidadEvento = seguidos > kFallosSinEspera ? 1 : 0;
  seguridad_.RegistrarEvento(e, nullptr, nullptr);
}

// Removing the entry drops count and wait together; the PIN run has its own key and is untouched.
void LoginUsuario::OlvidarFallos(const QString& usuario) { fallosSeguidos().remove(claveFallos(usuario, false)); }

void LoginUsuario::OlvidarTodosLosFallos() { fallosSeguidos().clear(); }

LoginUsuario::LoginUsuario(Seguridad& seguridad, bool soloAutenticar)
    : seguridad_(seguridad), soloAutenticar_(soloAutenticar) {
  seguridad_.ReiniciarCacheAdministrador();
}

bool LoginUsuario::ValidarUsuario(const QString& Usuario, const QString& Clave) {
  if (Usuario.isEmpty()) return false;
  // Cleared before each attempt, so that a true value after comprobarClave belongs to this
  // attempt.
  claveAceptada_ = false;
  if (!PuedeIntentar(Usuario, false)) return false;
  if (comprobarClave(Usuario, Clave)) return true;
  // A right password whose seller is not active was told as such.
  if (!claveAceptada_) RegistrarFallo(Usuario, false);
  return false;
}

bool LoginUsuario::comprobarClave(const QString& Usuario, const QString& Clave) {
  clsDB& db = seguridad_.DB();
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  if (Usuario.isEmpty() ||
      !db.AbrirRs(rs, QStringLiteral("SELECT idUsuario, Contrasena, AsignarVendedor FROM Usuarios WHERE idUsuario=") +
                          s.Strg(Usuario) + QStringLiteral(" AND PermitirAcceso=") + s.sTrue() + QStringLiteral(";")) ||
      rs.Eof())
    return false;
  // Only Correcta goes on. An account with no stored password cannot enter this way, and an
  // altered one is told apart by its own message.
  switch (CredencialesUsuario::CompararClave(Usuario, rs.Valor(QStringLiteral("Contrasena")), Clave)) {
    case CredencialesUsuario::Comprobacion::Correcta:
      break;
    case CredencialesUsuario::Comprobacion::Alterada:
      ServicioMensajes::MsgBox(TablaCadenas::zelVuzazir().texto(kCadenaDatosAlterados), vb::Critical,
                               Seguridad::NombreProducto());
      return false;
    case CredencialesUsuario::Comprobacion::Incorrecta:
    case CredencialesUsuario::Comprobacion::SinClave:
      return false;
  }
  identificado_ = Usuario;
  // Set before entrar can fail, so ValidarUsuario does not count an inactive seller as a wrong
  // password.
  claveAceptada_ = true;
  OlvidarFallos(Usuario);
  if (soloAutenticar_) return true;
  // A password log-in names the session user in capitals whatever was typed.
  if (!entrar(Usuario.toUpper(), rs.Texto(QStringLiteral("AsignarVendedor")).trimmed())) return false;
  seguridad_.RegistrarUltimoAcceso();
  return true;
}

// Shared ending of the PIN and card searches. A search that failed tells the user and gives
// ErrorConexion; one that found nothing gives NoEncontrado without a message. When only
// authenticating, the seller is not checked and the session stays as it is.
LoginUsuario::Resultado LoginUsuario::trasBuscar(bool hallado, bool error, const QString& id,
                                                 const QString& vendedor) {
  if (!hallado) {
    if (error) {
      ServicioMensajes::MsgBox(kSinConexion, vb::Exclamation, Seguridad::NombreProducto());
      return Resultado::ErrorConexion;
    }
    return Resultado::NoEncontrado;
  }
  identificado_ = id;
  if (soloAutenticar_) return Resultado::Identificado;
  return entrar(id, vendedor) ? Resultado::Identificado : Resultado::VendedorInactivo;
}

LoginUsuario::Resultado LoginUsuario::BuscarUsuarioPorPin(const QString& Pin) {
  QString id;
  QString vendedor;
  bool error = false;
  // During a wait the search is not run; the user has seen the message box, and the caller gets
  // the same result as for an unknown PIN.
  if (!PuedeIntentar(QString(), true)) return Resultado::NoEncontrado;
  const bool hallado = seguridad_.Credenciales().BuscarUsuarioPorPin(Pin, id, vendedor, &error);
  // A failed read says nothing about the PIN, so it is not counted.
  if (!hallado && !error) RegistrarFallo(QString(), true);
  if (hallado) fallosSeguidos().remove(claveFallos(QString(), true));
  return trasBuscar(hallado, error, id, vendedor);
}

LoginUsuario::Resultado LoginUsuario::IngresarConTarjeta(const QString& Identificador) {
  QString id;
  QString vendedor;
  bool error = false;
  const bool hallado = seguridad_.Credenciales().BuscarUsuarioPorTarjeta(Identificador, id, vendedor, &error);
  return trasBuscar(hallado, error, id, vendedor);
}

// Takes a user id rather than a print, and only confirms that the user exists and has access.
LoginUsuario::Resultado LoginUsuario::IngresarConHuella(const QString& idUsuario) {
  clsDB& db = seguridad_.DB();
  const clsSQLSyntaxEngine& s = db.Sintaxis();
  clsRecordset rs;
  if (idUsuario.trimmed().isEmpty() ||
      !db.AbrirRs(rs, QStringLiteral("SELECT idUsuario, AsignarVendedor FROM Usuarios WHERE idUsuario = ") +
                          s.Strg(idUsuario) + QStringLiteral(" AND PermitirAcceso=") + s.sTrue(),
                  {.avisarError = false}) ||
      rs.Eof())
    return Resultado::NoEncontrado;
  identificado_ = idUsuario;
  if (soloAutenticar_) return Resultado::Identificado;
  return entrar(idUsuario, rs.Texto(QStringLiteral("AsignarVendedor")).trimmed()) ? Resultado::Identificado
                                                                                   : Resultado::VendedorInactivo;
}

bool LoginUsuario::entrar(const QString& id, const QString& vendedor) {
  // Both are set before the check because VerificarVendedorActivo reads the seller back from
  // VendedorAsignado. A user without a seller needs no check.
  UsuarioActual::establecer(id);
  VendedorAsignado::establecer(vendedor);
  if (vendedor.isEmpty()) return true;
  return VerificarVendedorActivo();
}

bool LoginUsuario::VerificarVendedorActivo() {
  clsDB& db = seguridad_.DB();
  const QString vendedor = VendedorAsignado::codigo();
  if (db.HayRegistrosSQL(QStringLiteral("SELECT idPersonal FROM Personal WHERE Estado_Venta=1 AND idPersonal = ") +
                         db.Sintaxis().Strg(vendedor)))
    return true;
  ServicioMensajes::MsgBox(QStringLiteral("Esta cuenta de usuario está relacionada con un vendedor no activo. No "
                                          "puede iniciar sesión."),
                           vb::Exclamation, Seguridad::NombreProducto());
  // Both are emptied, not put back: whoever was in the session before this attempt is no longer
  // its user.
  UsuarioActual::establecer(QString());
  VendedorAsignado::establecer(QString());
  return false;
}

bool LoginUsuario::HayUsuariosConPin() { return seguridad_.Credenciales().HayUsuariosConPin(); }

QString LoginUsuario::UltimoUsuario() const {
  // Without an options manager the last user reads as empty, and RecordarUltimoUsuario stores
  // nothing.
  clsOpcionManager* o = seguridad_.Opciones();
  return o ? o->TextoOpcion(eUltimoUsuario) : QString();
}

void LoginUsuario::RecordarUltimoUsuario(const QString& usuario) {
  if (clsOpcionManager* o = seguridad_.Opciones()) o->SetOpcionA(eUltimoUsuario, usuario, true);
}
