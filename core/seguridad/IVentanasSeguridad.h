#pragma once
#include <QString>
#include <QtGlobal>

// The two windows the security logic opens: the login dialog and the
// new-permission window. The program installs their Qt forms; tests install
// scripted ones. Without any, nobody can log in or authorise, and no
// permission can be granted on the spot.
class IVentanasSeguridad {
 public:
  virtual ~IVentanasSeguridad() = default;

  // The login dialog, shown modally. With soloAutenticar it identifies a
  // user without touching the session and gives back his id; otherwise a
  // successful identification makes him the session user and his id comes
  // back. Empty when the dialog was cancelled.
  virtual QString MostrarLogin(bool soloAutenticar) = 0;

  // The new-permission window for a permission the user was refused: shown
  // modally when it could be prepared (the user has a group). There the
  // password of user DEF grants the permission to the user's group for good
  // (Seguridad::ConcederPermisoConClaveDEF); cancelled, nothing is granted.
  virtual void MostrarNuevoPermiso(const QString& usuario, qint32 permiso, const QString& modulo) = 0;
};
