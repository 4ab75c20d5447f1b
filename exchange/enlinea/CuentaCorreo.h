#pragma once
#include <QString>
#include <QStringList>

class clsDB;

// The one mail account of a database, kept in seven variables of Valores:
// "EEMPLAT" (platform), "EEMLDIR" (address), "EEMLSRV" (server), "EEMLPRT"
// (port), "EEMLUSU" (user), "EEMLCL" (password) and "EEMLSSL" (1 for an
// encrypted connection). The password is stored sealed under the
// installation's key; a value of the old reversible cipher is read once and
// sealed at the next save.
class CuentaCorreo {
 public:
  qint32 plataforma = 0;
  QString direccion;
  QString servidor;
  qint32 puerto = 0;
  QString usuario;
  QString clave;
  bool ssl = false;
  // The stored password was in the old cipher (or the account was never
  // saved sealed): the next save seals it.
  bool claveAntigua = false;

  // The stored account; absent variables read as empty, port 0 and no
  // encryption, and nothing but the platform is read when it is 0.
  static CuentaCorreo Leer(clsDB& db);

  // A message can go out through it: a platform, the sender's address, the
  // server and a port, and a password when there is a user name.
  bool Completa() const;

  // The seven variables in one transaction: either all are written or the
  // old ones stay. The platform alone when it is 0.
  bool Guardar(clsDB& db) const;

  // The stored password's text as the account keeps it: sealed.
  static QString SellarClave(const QString& clave);
  // The password of a stored text, sealed or of the old cipher.
  static QString AbrirClave(const QString& almacenada, bool& antigua);

  static const QStringList& Variables();
};
