#pragma once
// Credential services that keep passwords in memory, so the wizard's
// password step can succeed or fail on purpose. Installs itself while it
// lives.
#include <QHash>
#include <QString>

#include "ServicioPrestado.h"
#include "ServiciosSeguridad.h"

class SeguridadFalsa : public ServiciosSeguridad {
 public:
  enum class Modo { Guarda, Falla, NoGuardaPeroDiceQueSi };

  SeguridadFalsa() { PrestarServicio<ServiciosSeguridad>(this); }
  ~SeguridadFalsa() override { RegistroServicios::Retirar<ServiciosSeguridad>(); }

  bool EstablecerClaveUsuario(const QString& usuario, const QString& clave) override {
    ++intentos;
    if (modo == Modo::Falla) return false;
    if (modo == Modo::Guarda) claves.insert(usuario.toUpper(), clave);
    return true;
  }
  bool ComprobarClaveUsuario(const QString& usuario, const QString& clave) override {
    return claves.contains(usuario.toUpper()) && claves.value(usuario.toUpper()) == clave;
  }
  bool UsuarioTieneClave(const QString& usuario) override { return claves.contains(usuario.toUpper()); }

  Modo modo = Modo::Guarda;
  int intentos = 0;
  QHash<QString, QString> claves;
};
