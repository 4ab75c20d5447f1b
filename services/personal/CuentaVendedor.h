#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;

// The login a person of the staff may have: the account whose id is the
// person's code, bound to the person. A new one is made in the group
// "VENDEDORES" with no password at all, so that nothing typed opens it
// until the credentials window gives it one. Binding or re-enabling an
// account of another group (an administrator's, say) needs the right to
// manage user accounts as well.
class CuentaVendedor {
 public:
  static const QString kGrupoVendedores;  // "VENDEDORES"
  static constexpr qint32 kPermisoCuentasUsuario = 20027;

  enum class Resultado {
    SinCambio,   // the built-in person "DEF": no account is touched
    Creada,      // a new account in "VENDEDORES"
    Enlazada,    // an existing account bound and re-enabled
    SinPermiso,  // an account of another group, and the user lacks the right
    Fallida,     // a statement failed or changed no row
  };

  explicit CuentaVendedor(clsDB& db) : db_(db) {}

  // Creates the person's account, or binds and re-enables it. The right is
  // asked of security before anything is written.
  Resultado Asignar(const QString& codigo, const QString& nombre);
  // The account of that id bound to that person loses its access; the
  // binding stays. True when the statement ran (also when it changed none).
  bool QuitarAcceso(const QString& codigo);

  const QString& UltimoError() const { return error_; }

 private:
  clsDB& db_;
  QString error_;
};
