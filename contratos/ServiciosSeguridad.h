#pragma once
#include "RegistroServicios.h"

#include <QDateTime>
#include <QString>

#include "ServiciosCompania.h"

class QWidget;
class clsDB;

// Rights, login and the server clock, as security provides them. Until that
// part installs its own, every right is refused and nobody can log in: a
// window that asks is never opened by mistake.
class ServiciosSeguridad {
 public:
  virtual ~ServiciosSeguridad() = default;

  // True when the action is allowed (Seguridad.VerificarPermiso). The user who
  // authorised it (the user itself or a supervisor) goes to *autorizadoPor.
  virtual bool VerificarPermiso(qint32 permiso, const QString& usuario, const QString& modulo,
                                bool permitirAutorizacion, bool mostrarNegado,
                                QString* autorizadoPor = nullptr);
  // Login of an interactive start (Seguridad.IniciarSesionUsuario): sets
  // UsuarioActual (and the assigned seller); false when nobody logged in.
  virtual bool IniciarSesionUsuario();
  // Checks a user's own password without changing the session (used where a
  // component proves who it runs for). False when unknown, refused or wrong.
  virtual bool ComprobarClaveUsuario(const QString& usuario, const QString& clave);
  // Sets a user's password as the credential services store it (slow salted
  // hash). False when it could not be stored.
  virtual bool EstablecerClaveUsuario(const QString& usuario, const QString& clave);
  // Seguridad.CambiarCredencialesUsuarioActual: the credentials window of the
  // logged-in user, who must type the old password first; shown modally.
  // False when it could not be shown.
  virtual bool CambiarCredencialesUsuarioActual();
  // False only when the user is known to have no password yet (a new
  // database's DEF); true when unknown, so nobody is stopped on a guess.
  virtual bool UsuarioTieneClave(const QString& usuario);
  // Seguridad.FechaHoraServidor: the server's date and time; invalid on error.
  virtual QDateTime FechaHoraServidor(bool sincronizar);

  // Seguridad.RegistrarEvento: one row of the business event log, written
  // through db (the primary database object when null) so that it commits
  // or rolls back with the caller's transaction. False when it was not
  // written (always, while security is not installed).
  virtual bool RegistrarEvento(qint32 tipo, const QString& nombreCorto, const QString& descripcion,
                               qint32 codigoRegistroNumerico = 0, const QString& codigoRegistroCadena = {},
                               qint32 peligrosidadEvento = 0, clsDB* db = nullptr,
                               const QString& autorizadoPor = {});
  // Seguridad.EsUsuarioAdministrador: the user belongs to group "ADMIN".
  virtual bool EsUsuarioAdministrador(const QString& usuario);
  // Seguridad.ConfirmarUsoUsuarioDEF: true when the work may go on (a user
  // other than DEF, or DEF who accepts the warning).
  virtual bool ConfirmarUsoUsuarioDEF();
  // The staff member the session user sells as (empty for none).
  virtual QString VendedorAsignado() const { return {}; }
  // Seguridad.EditarCredencialesUsuario: the credentials window for a user.
  virtual void EditarCredencialesUsuario(QWidget* propietario, const QString& usuario, bool requiereAnterior,
                                         bool permitirTarjetaHuella, bool permitirPIN);
  // Seguridad.ObtenerClaveUsuario: the user's name into *nombre (the user
  // becomes the session user when empty). Stored passwords cannot be read
  // back, so the credential is always empty.
  virtual QString ObtenerClaveUsuario(QString& usuario, QString& nombre);

  // The selected company and branch (Compania.Codigo, Compania.Sede).
  virtual QString CodigoCompania() const { return Servicio<ServiciosCompania>()->DatosCompania().idCompania; }
  virtual QString SedeCompania() const { return Servicio<ServiciosCompania>()->DatosCompania().idCompaniaSede; }
};
