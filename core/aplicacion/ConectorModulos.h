#pragma once
#include <QString>

#include "IConectorModulos.h"

class clsDB;
class clsSQLSyntaxEngine;

// What the program hands to a library or an extension module so that it
// reaches the application's services. Each connector holds the application
// object: the first one creates it when there is none, and releasing the
// last holder releases it.
//
// A module that runs without a logged-in user opens its session with a
// credentials text (CredencialesModulo) that proves the key of this run of
// the program and the password of the user it runs for.
class ConectorModulos : public IConectorModulos {
 public:
  ConectorModulos();
  ~ConectorModulos() override;
  ConectorModulos(const ConectorModulos&) = delete;
  ConectorModulos& operator=(const ConectorModulos&) = delete;

  IAplicacion* Aplicacion() const override;
  QString ClaveCredencial() const override;
  bool AutenticarCredencialesModulo(const QString& credenciales) override;

  // The key of this process: the product name enciphered once at run time;
  // kept in memory only, never written anywhere.
  static QString ClaveCredencialProceso();

  // The user exists and may log in; false also when the query fails.
  static bool UsuarioConAcceso(clsDB& db, const clsSQLSyntaxEngine& sintaxis, const QString& usuario);
  // The staff code the user sells as; empty when none (or no such user).
  static QString VendedorAsignadoDe(clsDB& db, const clsSQLSyntaxEngine& sintaxis, const QString& usuario);
};
