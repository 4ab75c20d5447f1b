#include "seguridad/Seguridad.h"

#include <QCoreApplication>
#include <atomic>

#include "cambios/SesionActual.h"
#include "cambios/UsuarioActual.h"
#include "cinta/ReglasCinta.h"
#include "comandos/EstadoComandos.h"
#include "companias/PrimeraCompania.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "clsSQLSyntaxEngine.h"
#include "mensajes/ServicioMensajes.h"
#include "seguridad/GrupoSinPermisos.h"
#include "seguridad/IVentanasSeguridad.h"
#include "seguridad/VendedorAsignado.h"
#include "texto/TablaCadenas.h"
#include "ServiciosCredenciales.h"

const QString Seguridad::kEventoPermisoConcedido = QStringLiteral("PERMC");
const QString Seguridad::kUsuarioDEF = QStringLiteral("DEF");

namespace {

// The log-in (its number plus one; 0: none) in which DEF answered to go on.
std::atomic<quint64>& sesionDEFConfirmada() {
  static std::atomic<quint64> n{0};
  return n;
}
constexpr int kCadenaDatosAlterados = 35289;
const QString kLineas = QStringLiteral("\r\n\r\n");

bool esDEF(const QString& usuario) { return usuario.trimmed().toUpper() == Seguridad::kUsuarioDEF; }
}  // namespace

Seguridad::Seguridad(clsDB& db, clsOpcionManager* opciones)
    : db_(db), opciones_(opciones), bitacora_(db), permisos_(db), credenciales_(db) {}

Seguridad::~Seguridad() {
  if (!instalada_) return;
  instalacion_.reset();
  clsDB::EstablecerRelojServidor(nullptr);
}

void Seguridad::Instalar() {
  instalacion_.emplace(*this);
  clsDB::EstablecerRelojServidor(&reloj_);
  instalada_ = true;
}

QString Seguridad::NombreProducto() {
  const QString n = QCoreApplication::applicationName();
  return n.isEmpty() ? QStringLiteral("Velmora") : n;
}

// ------------------------------------------------------- event log, clock

bool Seguridad::RegistrarEvento(qint32 Tipo, const QString& NombreCorto, const QString& Descripcion,
                                qint32 CodigoRegistroNumerico, const QString& CodigoRegistroCadena,
                                qint32 PeligrosidadEvento, clsDB* DB, const QString& AutorizadoPor) {
  BitacoraEventos::Evento e;
  e.Tipo = Tipo;
  e.NombreCorto = NombreCorto;
  e.Descripcion = Descripcion;
  e.CodigoRegistroNumerico = CodigoRegistroNumerico;
  e.CodigoRegistroCadena = CodigoRegistroCadena;
  e.PeligrosidadEvento = PeligrosidadEvento;
  e.AutorizadoPor = AutorizadoPor;
  return RegistrarEvento(e, DB, nullptr);
}

bool Seguridad::RegistrarEvento(const BitacoraEventos::Evento& evento, clsDB* DB, const clsSQLSyntaxEngine* Sintaxis) {
  return bitacora_.RegistrarEvento(evento, DB, Sintaxis);
}

QDateTime Seguridad::FechaHoraServidor(bool Sincronizar) { return reloj_.FechaHoraServidor(db_, Sincronizar); }

void Seguridad::RegistrarUltimoAcceso() {
  const clsSQLSyntaxEngine& s = db_.Sintaxis();
  db_.EjecutarSQL(QStringLiteral("UPDATE Usuarios SET UltimoAcceso=") + s.Fecha(FechaHoraServidor(false), true) +
                  QStringLiteral(" WHERE idUsuario=") + s.Strg(UsuarioActual::nombre()));
}

// -------------------------------------------------------- permission check

bool Seguridad::VerificarPermiso(qint32 Permiso, QString& Usuario, const QString& Modulo,
                                 bool AvisarErrorPermisoDenegado, bool PromptAutenticar, QString& UsuarioSupervisado,
                                 bool SinAviso) {
  const bool avisar = !SinAviso && (AvisarErrorPermisoDenegado || EstadoComandos::ModoActivacionPermisos());
  if (Usuario.isEmpty()) Usuario = UsuarioActual::nombre();
  if (permisos_.EsUsuarioAdministrador(Usuario)) return true;
  const QString modulo = Modulo.isEmpty() ? VerificadorPermisos::kModuloPrincipal : Modulo;
  if (permisos_.ConcesionDirecta(Permiso, Usuario, modulo)) return true;
  if (permisos_.ConcesionDelegada(Permiso, Usuario, modulo)) return true;

  if (PromptAutenticar) {
    UsuarioSupervisado = SolicitarAutorizacion();
    if (UsuarioSupervisado.isEmpty()) return OfrecerActivacionPermiso(Permiso, Usuario, modulo);
    // DEF only ever grants for good; it never lets a single action through.
    if (esDEF(UsuarioSupervisado) && !enEntornoDesarrollo_) return OfrecerActivacionPermiso(Permiso, Usuario, modulo);
    QString supervisor = UsuarioSupervisado;
    QString ignorado;
    return VerificarPermiso(Permiso, supervisor, modulo, true, false, ignorado, false);
  }
  if (!avisar) return false;
  // The activation mode makes a window's silent checks offer the grant; a
  // right the user declined in this run is not offered again by the next
  // silent check of it, only when an action asks for it.
  const QString clave = Usuario.trimmed().toUpper() + QLatin1Char('\n') + modulo + QLatin1Char('\n') +
                        QString::number(Permiso);
  if (!AvisarErrorPermisoDenegado && EstadoComandos::OfertaDeclinadaEnActivacion(clave)) return false;
  const bool concedido = OfrecerActivacionPermiso(Permiso, Usuario, modulo);
  if (!concedido) EstadoComandos::RecordarOfertaDeclinada(clave);
  return concedido;
}

bool Seguridad::VerificarPermiso(qint32 permiso, const QString& usuario, const QString& modulo,
                                 bool permitirAutorizacion, bool mostrarNegado, QString* autorizadoPor) {
  QString u = usuario;
  QString supervisor;
  const bool ok = VerificarPermiso(permiso, u, modulo, mostrarNegado, permitirAutorizacion, supervisor, false);
  if (autorizadoPor) *autorizadoPor = ok ? (supervisor.isEmpty() ? u : supervisor) : QString();
  return ok;
}

bool Seguridad::EsUsuarioAdministrador(const QString& Usuario) { return permisos_.EsUsuarioAdministrador(Usuario); }

void Seguridad::ReiniciarCacheAdministrador() { permisos_.ReiniciarCacheAdministrador(); }

QString Seguridad::SolicitarAutorizacion() {
  if (!ventanas_) return QString();
  return ventanas_->MostrarLogin(true).trimmed();
}

QString Seguridad::RutaPermiso(qint32 Permiso, const QString& Modulo) { return permisos_.RutaPermiso(Permiso, Modulo); }

QString Seguridad::NombrePermiso(qint32 Permiso, const QString& Modulo) {
  const QString modulo = Modulo.isEmpty() ? VerificadorPermisos::kModuloPrincipal : Modulo;
  const QString ruta = RutaPermiso(Permiso, modulo);
  if (!ruta.trimmed().isEmpty()) {
    // The user is told what he is about to grant, not only where it sits.
    const QString descripcion = permisos_.DescripcionPermiso(Permiso, modulo);
    return descripcion.isEmpty() ? ruta : ruta + QStringLiteral("\r\n") + descripcion;
  }
  // A new installation's tree names few rights; the user must still be told
  // which one he is about to grant.
  const QString numero = QString::number(Permiso);
  const QString titulo =
      modulo == VerificadorPermisos::kModuloPrincipal ? ReglasCinta::TituloComando(Permiso) : QString();
  return QStringLiteral(" \\\\ ") + modulo + QStringLiteral(" \\ ") +
         (titulo.isEmpty() ? QStringLiteral("Permiso ") + numero
                           : titulo + QStringLiteral(" (permiso ") + numero + QLatin1Char(')'));
}

bool Seguridad::OfrecerActivacionPermiso(qint32 Permiso, const QString& Usuario, const QString& Modulo) {
  const QString texto = QStringLiteral("El usuario ") + Usuario + QStringLiteral(" no tiene acceso al siguiente permiso:") +
                        kLineas + NombrePermiso(Permiso, Modulo) + kLineas +
                        QStringLiteral("¿Desea activar este permiso para este usuario y su grupo?");
  if (ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Question | vb::DefaultButton2,
                               QStringLiteral("Activar nuevo permiso")) != vb::Yes)
    return false;
  // The window grants through ConcederPermisoConClaveDEF, the one way a
  // permission is granted on the spot.
  if (ventanas_) ventanas_->MostrarNuevoPermiso(Usuario, Permiso, Modulo);
  QString u = Usuario;
  QString ignorado;
  return VerificarPermiso(Permiso, u, Modulo, false, false, ignorado, true);
}

bool Seguridad::PrepararNuevoPermiso(const QString& Usuario, qint32 Permiso, const QString& Modulo, QString& Grupo,
                                     QString& Texto) {
  Grupo = permisos_.GrupoDeUsuario(Usuario);
  Texto.clear();
  if (Grupo.isEmpty()) return false;
  Texto = QStringLiteral("Favor introduzca la contraseña del usuario DEF para conceder el siguiente permiso permanente "
                         "al grupo ") +
          Grupo + QStringLiteral(":") + kLineas + NombrePermiso(Permiso, Modulo);
  return true;
}

Seguridad::ResultadoConcesion Seguridad::ConcederPermisoConClaveDEF(const QString& Usuario, qint32 Permiso,
                                                                    const QString& Modulo, const QString& ClaveDEF) {
  const QString modulo = Modulo.isEmpty() ? VerificadorPermisos::kModuloPrincipal : Modulo;
  const QString grupo = permisos_.GrupoDeUsuario(Usuario);
  if (grupo.isEmpty()) return ResultadoConcesion::SinGrupo;

  const CredencialesUsuario::Comprobacion c = credenciales_.ComprobarClave(kUsuarioDEF, ClaveDEF);
  if (c != CredencialesUsuario::Comprobacion::Correcta) {
    if (c == CredencialesUsuario::Comprobacion::Alterada)
      ServicioMensajes::MsgBox(TablaCadenas::zelVuzazir().texto(kCadenaDatosAlterados), vb::Critical, NombreProducto());
    ServicioMensajes::MsgBox(
        QStringLiteral("La contraseña del usuario DEF es incorrecta. No se concederá el permiso"), vb::Exclamation,
        NombreProducto());
    return ResultadoConcesion::ClaveIncorrecta;
  }

  // A group that holds the right already (granted a moment ago, or by
  // another station meanwhile) is granted nothing new.
  if (permisos_.ConcesionDeGrupo(grupo, Permiso, modulo)) return ResultadoConcesion::Concedido;

  // The grant and its trace stand or fall together.
  BitacoraEventos::Evento e;
  e.Tipo = kTipoEventoPermisoConcedido;
  e.NombreCorto = kEventoPermisoConcedido;
  const QString ruta = RutaPermiso(Permiso, modulo).trimmed();
  e.Descripcion = QStringLiteral("Permiso concedido al grupo ") + grupo + QStringLiteral(" para el usuario ") + Usuario +
                  QStringLiteral(": ") + (ruta.isEmpty() ? modulo + QStringLiteral(" ") + QString::number(Permiso) : ruta);
  e.CodigoRegistroNumerico = Permiso;
  e.CodigoRegistroCadena = modulo;
  e.AutorizadoPor = kUsuarioDEF;
  bool ok = db_.vBeginTrans();
  if (ok) {
    ok = permisos_.InsertarConcesion(grupo, Permiso, modulo, false) && bitacora_.RegistrarEvento(e, &db_, nullptr);
    if (ok) {
      ok = db_.vCommitTrans(false);
    } else {
      db_.vRollBackTrans();
    }
  }
  // Another station granted it between the look and the insert.
  if (!ok && permisos_.ConcesionDeGrupo(grupo, Permiso, modulo)) return ResultadoConcesion::Concedido;
  if (!ok) {
    ServicioMensajes::MsgBox(QStringLiteral("No se pudo conceder el permiso en la base de datos; no se ha realizado "
                                            "ningún cambio."),
                             vb::Exclamation, NombreProducto());
    return ResultadoConcesion::Error;
  }
  return ResultadoConcesion::Concedido;
}

// ----------------------------------------------------------------- log-in

bool Seguridad::IniciarSesionUsuario() {
  // Nobody enters while it cannot even be told whether companies exist.
  bool exito = false;
  db_.HayRegistrosSQL(db_.Sintaxis().LimitarRegistrosSQL(1, QStringLiteral("SELECT idCompania FROM Companias")), &exito);
  if (!exito) return !UsuarioActual::nombre().isEmpty();
  bool claveLeida = false;
  // A new installation (no company set up yet: only the unnamed one of a
  // new database) starts as DEF so that its first company can be made;
  // once DEF has a password, DEF too must type it.
  if (PrimeraCompania::Necesaria(db_) && !credenciales_.TieneClave(kUsuarioDEF, &claveLeida) && claveLeida) {
    UsuarioActual::establecer(kUsuarioDEF);
    ::VendedorAsignado::establecer(QString());
    return true;
  }
  if (ventanas_) ventanas_->MostrarLogin(false);
  const QString usuario = UsuarioActual::nombre();
  if (usuario.isEmpty()) return false;
  // A group given no right yet shows every option disabled: the user is
  // told why, and where rights are given, before he meets it.
  if (const std::optional<QString> aviso = GrupoSinPermisos(db_).AvisoIngreso(usuario))
    ServicioMensajes::MsgBox(*aviso, vb::Exclamation, NombreProducto());
  return true;
}

QString Seguridad::VendedorAsignado() const { return ::VendedorAsignado::codigo(); }

// ------------------------------------------------------------ credentials

bool Seguridad::ComprobarClaveUsuario(const QString& usuario, const QString& clave) {
  return credenciales_.ComprobarClave(usuario, clave) == CredencialesUsuario::Comprobacion::Correcta;
}

bool Seguridad::EstablecerClaveUsuario(const QString& usuario, const QString& clave) {
  return credenciales_.EstablecerClave(usuario, clave);
}

bool Seguridad::UsuarioTieneClave(const QString& usuario) {
  bool leido = false;
  if (credenciales_.TieneClave(usuario, &leido)) return true;
  // Only a user whose row says so has no password; a failed read or an
  // unknown user stops nobody.
  return !leido || !db_.HayRegistrosSQL(QStringLiteral("SELECT idUsuario FROM Usuarios WHERE idUsuario = ") +
                                        db_.Sintaxis().Strg(usuario.trimmed().toUpper()));
}

bool Seguridad::ConfirmarUsoUsuarioDEF() {
  if (enEntornoDesarrollo_) return true;
  if (!esDEF(UsuarioActual::nombre())) return true;
  // Once DEF has said to go on, the session goes on: the warning is not
  // repeated at every window or sale slot.
  if (sesionDEFConfirmada().load() == SesionActual::numero() + 1) return true;
  const QString texto = QStringLiteral("Está iniciando el sistema como usuario DEF") + kLineas +
                        QStringLiteral("Se advierte que esta sesión NO está diseñada para realizar operaciones "
                                       "normales con ") +
                        NombreProducto() + kLineas +
                        QStringLiteral("Su uso indebido puede provocar inconsistencias en la Base de Datos") + kLineas +
                        QStringLiteral("¿Seguro desea continuar?");
  if (ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Critical | vb::DefaultButton2,
                               QStringLiteral("Advertencia usuario DEF")) != vb::Yes)
    return false;
  sesionDEFConfirmada().store(SesionActual::numero() + 1);
  return true;
}

void Seguridad::EditarCredencialesUsuario(QWidget* Propietario, const QString& Usuario, bool RequiereAnterior,
                                          bool PermitirTarjetaHuella, bool PermitirPIN) {
  Servicio<ServiciosCredenciales>()->EditarCredencialesUsuario(Propietario, Usuario.trimmed().toUpper(), RequiereAnterior,
                                                           PermitirTarjetaHuella, PermitirPIN);
}

bool Seguridad::CambiarCredencialesUsuarioActual() {
  const QString u = UsuarioActual::nombre();
  if (u.isEmpty()) return false;
  EditarCredencialesUsuario(nullptr, u, true, esDEF(u), true);
  return true;
}

QString Seguridad::ObtenerClaveUsuario(QString& Usuario, QString& Nombre) {
  Nombre.clear();
  if (Usuario.isEmpty()) Usuario = UsuarioActual::nombre();
  clsRecordset rs;
  if (db_.AbrirRs(rs, QStringLiteral("SELECT Descripcion FROM Usuarios WHERE idUsuario=") + db_.Sintaxis().Strg(Usuario)) &&
      !rs.Eof())
    Nombre = rs.Texto(QStringLiteral("Descripcion"));
  // Passwords are kept as hashes: there is nothing to hand over.
  return QString();
}
