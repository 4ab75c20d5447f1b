#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

class clsDB;
class clsSQLSyntaxEngine;
struct DatosPunto;

// The rows of an exchange point: the point itself, its web-portal user, the
// names of its company and customer, the customer linked to its company
// branch, and the per-point copies of its data that the central database
// holds.
class AlmacenPuntos {
 public:
  // The INSERT of a new point or the UPDATE of an existing one.
  static QString TextoGuardar(const clsSQLSyntaxEngine& sql, const QString& codigo, const DatosPunto& datos,
                              bool nuevo);

  // The point's web user; 0 when it has none.
  static qint32 UsuarioPunto(clsDB& db, const QString& codigo);
  // Rewrites the point's web-user row (inside the caller's transaction).
  // Shows nothing: a failure gives false and the reason in error.
  static bool GuardarUsuarioPunto(clsDB& db, qint32 usuario, const QString& codigo, const QString& modificadoPor,
                                  QString& error);

  // "COMP:SEDE - Company (Branch)" of a company branch, and the customer
  // linked to it ("CLI:SEDE - Customer (Branch)"); both empty when the
  // branch is not found.
  static void TextosCompaniaSede(clsDB& db, const QString& idCompania, const QString& idSedeCompania,
                                 QString& textoCompania, QString& textoVinculado);
  // "Customer (Branch)"; empty when it is not found or this installation
  // keeps no customers.
  static QString TextoClienteSede(clsDB& db, const QString& idCliente, const QString& idSede);
  // Links a customer branch to a company branch at once; empty codes
  // unlink it. The database object shows a failure.
  static bool VincularCliente(clsDB& db, const QString& idCompania, const QString& idSedeCompania,
                              const QString& idCliente, const QString& idSede);

  // The per-point copies, in the order they are emptied.
  static const QStringList& TablasDelPunto();
  // Empties the per-point copies that exist in this database and, when
  // borrarPunto, deletes the point (its web user and tags go with it).
  // Meant to run inside one transaction; shows nothing: the first failure
  // stops and gives false with the reason in error.
  static bool BorrarPuntoYDatos(clsDB& db, const QString& codigo, bool borrarPunto, QString& error);
};
