#pragma once
#include <QList>
#include <QString>

class clsDB;

// Who a message of the e-mail window goes to: a customer or a supplier with
// its stored address, or the program's users split into the ones who get a
// copy of every message (or the management reports) and the others.
class DestinatarioCorreo {
 public:
  enum Tipo : qint32 { kUsuarios = 1, kCliente = 2, kProveedor = 3 };

  struct Registro {
    QString codigo;  // empty when no row has the code
    QString nombre;
    QString email;
  };
  struct Usuario {
    QString descripcion;
    QString email;
  };
  struct ListasUsuarios {
    QList<Usuario> fijados;  // list 0, checked at once
    QList<Usuario> otros;    // list 1, unchecked
  };

  // The customer (kind 2) or supplier (kind 3) of the code; false when the
  // query failed (the database layer showed why). Other kinds read nothing.
  static bool LeerRegistro(clsDB& db, qint32 tipo, const QString& clave, Registro& r);

  // The sentence above the address box of kinds 2 and 3; empty otherwise.
  static QString Explicacion(qint32 tipo, const Registro& r);

  // Users with an address, in the order the database gives them.
  static bool LeerUsuarios(clsDB& db, bool reporteGerencial, ListasUsuarios& listas);

  // Some user with an address would be checked at once (list 0); false too
  // when the users cannot be read.
  static bool HayFijados(clsDB& db, bool reporteGerencial);

  // Stores the address on the customer or supplier when it differs (or was
  // empty); true for other kinds. False when the statement failed.
  static bool ActualizarEmailRegistrado(clsDB& db, qint32 tipo, const QString& clave, const QString& direccion);

  // The addresses of both lists' checked entries: list 0 first, "; "
  // between them, trimmed.
  static QString Unir(const QStringList& fijados, const QStringList& otros);
};
