#pragma once
#include <QString>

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

  // The new-permission window: shows the request text and asks for the
  // password of user DEF. False when it was cancelled.
  virtual bool PedirClaveNuevoPermiso(const QString& texto, QString& clave) = 0;
};
