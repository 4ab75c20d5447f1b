#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

#include "seguridad/LecturaFicha.h"

class clsDB;

// A plan as its table holds it.
struct DatosPlanCuentas {
  QString idPlan;
  QString Descripcion;
  QString Mascara;
  QString DescripcionMascara;
};

// One account of a plan: its stored code (with the final "."), the code
// lists show and its name.
struct CuentaPlan {
  QString codigo;
  QString mostrar;
  QString descripcion;
};

// The charts of accounts' store: the plans, their accounts in code order,
// the accounts a company is offered for a link type, and the editor's
// writes. Every value is bound; every write needs the right to edit the
// charts, asked without prompting and without a message; a removal runs in
// one transaction and never asks anything.
class PlanCuentas {
 public:
  static constexpr qint32 kPermisoVer = 26090;
  static constexpr qint32 kPermisoEditar = 26091;
  // The plan the account fields work on.
  static const QString kPlanPredeterminado;

  enum class Resultado {
    Hecho,
    SinPermiso,
    // The shown code does not fit the plan's mask, or the name is empty.
    Invalido,
    // The account has sub-accounts.
    TieneSubcuentas,
    // A company link or a purchase names the account.
    EnUso,
    NoExiste,
    // The account the code hangs from is not in the plan: UltimoError()
    // says which.
    SinCuentaPadre,
    // The database refused (the same code twice...): UltimoError().
    Fallido,
  };

  explicit PlanCuentas(clsDB& db);

  // The right to edit, asked on every write; by default the session's own.
  std::function<bool()> PermisoEditar;

  bool Planes(QStringList& planes);
  LecturaFicha LeerPlan(const QString& plan, DatosPlanCuentas& datos);
  // The accounts of the plan in ascending stored code, restricted to the
  // sub-trees of `prefijos` when there are any and to the names holding
  // `busqueda` (literally) when it is not empty.
  bool Cuentas(const QString& plan, QList<CuentaPlan>& cuentas, const QStringList& prefijos = {},
               const QString& busqueda = {});
  // Another account of the plan begins with the stored code; *exito false
  // when the query failed (then true is answered, the safe side).
  bool TieneSubcuentas(const QString& plan, const QString& guardado, bool* exito = nullptr);
  // The name of the account; false when there is none (or on error).
  bool NombreCuenta(const QString& plan, const QString& guardado, QString& nombre);
  // The stored codes linked to the company for the link type, in the
  // table's key order; a type below 0 links nothing.
  bool Enlazadas(const QString& compania, const QString& plan, qint32 tipo, QStringList& codigos);

  // A new account of the shown code and name (trimmed, upper case) whose
  // code fits its level of the plan's mask, under an account of the plan
  // (below the first level). The parent is read by the insert itself, in
  // its transaction: a removal of the parent running meanwhile waits for it
  // and then sees the new sub-account, or went first and the insert finds
  // no parent.
  Resultado Agregar(const QString& plan, const QString& mostrado, const QString& nombre);
  // A new name of the account of the stored code; no row is NoExiste.
  Resultado Renombrar(const QString& plan, const QString& guardado, const QString& nombre);
  // Removes the account unless it has sub-accounts, a link names it or a
  // purchase records it.
  Resultado Eliminar(const QString& plan, const QString& guardado);

  const QString& UltimoError() const { return error_; }

 private:
  bool puedeEditar();

  clsDB& db_;
  QString error_;
};
