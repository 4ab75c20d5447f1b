#pragma once
#include <optional>

#include <QDateTime>
#include <QString>

#include "InstalacionTemporal.h"
#include "seguridad/BitacoraEventos.h"
#include "seguridad/CredencialesUsuario.h"
#include "seguridad/RelojServidor.h"
#include "seguridad/VerificadorPermisos.h"
#include "ServiciosSeguridad.h"

class clsDB;
class clsOpcionManager;
class clsSQLSyntaxEngine;
class IVentanasSeguridad;

// The security module of the program: the business event log and the
// server clock, the permission check with supervisor authorisation and the
// activation offer, the log-in of the session and the credential services.
// The start-up creates one on the primary database object, gives it the
// windows (IVentanasSeguridad) and installs it for the rest of the program.
//
// A right is only ever obtained by being granted (the administrators' group,
// a grant of the user's group or of a group delegated to it, or a grant made
// on the spot with the password of user DEF, which is logged) or by another
// user who holds it authorising the action.
class Seguridad : public ServiciosSeguridad {
 public:
  // The event a grant made through the activation offer leaves in the log.
  static constexpr qint32 kTipoEventoPermisoConcedido = 53;
  static const QString kEventoPermisoConcedido;  // "PERMC"
  static const QString kUsuarioDEF;              // "DEF"

  explicit Seguridad(clsDB& db, clsOpcionManager* opciones = nullptr);
  ~Seguridad() override;
  Seguridad(const Seguridad&) = delete;
  Seguridad& operator=(const Seguridad&) = delete;

  // Makes this the program's security service and its database objects'
  // server clock; the destructor undoes it.
  void Instalar();

  // Not owned; null: no login dialog, no authorisation, no activation.
  void EstablecerVentanas(IVentanasSeguridad* ventanas) { ventanas_ = ventanas; }
  // While on, DEF may authorise like any other user.
  void EnEntornoDesarrollo(bool v) { enEntornoDesarrollo_ = v; }
  bool EnEntornoDesarrollo() const { return enEntornoDesarrollo_; }

  clsDB& DB() { return db_; }
  clsOpcionManager* Opciones() { return opciones_; }
  CredencialesUsuario& Credenciales() { return credenciales_; }
  RelojServidor& Reloj() { return reloj_; }
  static QString NombreProducto();

  // --- Event log and server clock.
  bool RegistrarEvento(qint32 Tipo, const QString& NombreCorto, const QString& Descripcion,
                       qint32 CodigoRegistroNumerico = 0, const QString& CodigoRegistroCadena = {},
                       qint32 PeligrosidadEvento = 0, clsDB* DB = nullptr, const QString& AutorizadoPor = {}) override;
  bool RegistrarEvento(const BitacoraEventos::Evento& evento, clsDB* DB, const clsSQLSyntaxEngine* Sintaxis);
  // Never invalid: the workstation's time when the server's cannot be read.
  QDateTime FechaHoraServidor(bool Sincronizar) override;
  // Stamps the session user's last access (errors shown, never stop a login).
  void RegistrarUltimoAcceso();

  // --- Permission check. Usuario empty is the session user (and comes
  // back holding it); Modulo empty is "VELMORA". UsuarioSupervisado gets the
  // user who identified himself when an authorisation was asked (empty when
  // the dialog was cancelled) and is left alone otherwise. SinAviso
  // suppresses the denial message and the activation offer.
  bool VerificarPermiso(qint32 Permiso, QString& Usuario, const QString& Modulo, bool AvisarErrorPermisoDenegado,
                        bool PromptAutenticar, QString& UsuarioSupervisado, bool SinAviso);
  // The published form: *autorizadoPor receives who the right was exercised
  // under (the user himself, or the supervisor who authorised it); empty
  // when the action is refused.
  bool VerificarPermiso(qint32 permiso, const QString& usuario, const QString& modulo, bool permitirAutorizacion,
                        bool mostrarNegado, QString* autorizadoPor = nullptr) override;
  bool EsUsuarioAdministrador(const QString& Usuario) override;
  void ReiniciarCacheAdministrador();
  // Another user identifies himself; his id, empty when cancelled.
  QString SolicitarAutorizacion();
  // Tells that the permission is missing and offers to grant it with the
  // password of DEF; the result of a plain re-check afterwards.
  bool OfrecerActivacionPermiso(qint32 Permiso, const QString& Usuario, const QString& Modulo);
  QString RutaPermiso(qint32 Permiso, const QString& Modulo);
  // The permission as the offer and the new-permission window name it: its
  // path in the tree and, on the next line, what the tree says it allows;
  // for a right the tree does not hold, the module with the command's
  // ribbon caption and the number.
  QString NombrePermiso(qint32 Permiso, const QString& Modulo);

  // The text of the new-permission window for the user's group; false when
  // the user has no group (the window is then not shown).
  bool PrepararNuevoPermiso(const QString& Usuario, qint32 Permiso, const QString& Modulo, QString& Grupo,
                            QString& Texto);
  enum class ResultadoConcesion { Concedido, ClaveIncorrecta, SinGrupo, Error };
  // Grants the permission to the user's group for good when ClaveDEF is the
  // password of DEF (checked before anything is begun): the grant and its
  // event are written in one transaction. Tells the user when the password
  // is wrong or the grant failed; then nothing is written. A group that
  // holds the right already is Concedido, with nothing written.
  ResultadoConcesion ConcederPermisoConClaveDEF(const QString& Usuario, qint32 Permiso, const QString& Modulo,
                                                const QString& ClaveDEF);

  // --- Log-in.
  // A database with companies shows the login dialog; a new one without any
  // (whose DEF has no password yet) starts as DEF; a database that cannot be
  // asked logs nobody in. True when somebody is logged in afterwards.
  bool IniciarSesionUsuario() override;
  QString VendedorAsignado() const override;

  // --- Credentials.
  bool ComprobarClaveUsuario(const QString& usuario, const QString& clave) override;
  bool EstablecerClaveUsuario(const QString& usuario, const QString& clave) override;
  bool UsuarioTieneClave(const QString& usuario) override;
  bool ConfirmarUsoUsuarioDEF() override;
  void EditarCredencialesUsuario(QWidget* Propietario, const QString& Usuario, bool RequiereAnterior,
                                 bool PermitirTarjetaHuella, bool PermitirPIN) override;
  bool CambiarCredencialesUsuarioActual() override;
  QString ObtenerClaveUsuario(QString& Usuario, QString& Nombre) override;

 private:
  clsDB& db_;
  clsOpcionManager* opciones_;
  IVentanasSeguridad* ventanas_ = nullptr;
  bool enEntornoDesarrollo_ = false;
  bool instalada_ = false;
  // This object's owner keeps it; while it lives it is the installed one.
  std::optional<InstalacionTemporal<ServiciosSeguridad>> instalacion_;
  BitacoraEventos bitacora_;
  RelojServidor reloj_;
  VerificadorPermisos permisos_;
  CredencialesUsuario credenciales_;
};
