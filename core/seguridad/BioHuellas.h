#pragma once
#include <QString>

#include <memory>

#include "cifrado/SecretosInstalacion.h"

class LectorHuellas;
class clsDB;

// How the program reaches the fingerprint object of the identification
// devices and the fingerprint reference it keeps in Usuarios.BioHuella. The
// users card, the staff card and the credentials window use it.
//
// The reference is the key of the library's own fingerprint record, kept
// together with the user's code and sealed under the installation key: a
// value copied onto another user, written by hand or brought from another
// installation reads as no fingerprint at all.
class BioHuellas {
 public:
  // The module users' fingerprints are enrolled for.
  static const QString kModuloUsuario;  // "USUARIO"

  // A new fingerprint object into lector, told the company's registered name
  // and the product name and connected to db. What connecting returned; the
  // object stays in lector either way (null when the identification devices
  // are not installed, which the user has been told). The caller lets it go.
  static bool CrearLectorHuellas(clsDB& db, std::unique_ptr<LectorHuellas>& lector);

  // The stored form of the user's fingerprint reference; empty when it
  // could not be sealed.
  static QString CifrarHuella(const QString& usuario, const QString& codigoHuella);
  // The fingerprint reference stored for the user; empty for an empty value
  // and for one that was not sealed here for this user.
  static QString DescifrarHuella(const QString& usuario, const QString& guardado);
  // The same with the key read once for a look-up over many records.
  static QString DescifrarHuella(const QString& usuario, const QString& guardado,
                                 const SecretosInstalacion::Lote& lote);

  // Keeps the reference for the user (errors shown by the database object);
  // false when it was not stored.
  static bool GuardarHuella(clsDB& db, const QString& usuario, const QString& codigoHuella);
};
