#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "precios/ParametrosDepartamentoLista.h"

class clsDB;

// The parameters a price list gives the items of some departments
// (ListaDePreciosDepartamentos): which departments still have none, the
// rows of a list, adding one set of parameters to several departments and
// removing one department's row.
class AlmacenDepartamentosLista {
 public:
  explicit AlmacenDepartamentosLista(clsDB& db) : db_(db) {}

  // The departments the list has no row for, by code.
  std::optional<QStringList> DepartamentosSinFila(const QString& idLista);
  std::optional<QList<ParametrosDepartamentoLista>> Filas(const QString& idLista);

  // One row per department with the same parameters (IncluirImpuesto is
  // always false), all in one transaction: when one cannot be inserted (a
  // row that another station added meanwhile, a department just deleted)
  // none is, and Error() says why. No department is no change.
  bool Agregar(const QString& idLista, const QStringList& departamentos, const ParametrosDepartamentoLista& p);
  bool Quitar(const QString& idLista, const QString& idDepartamento);

  // How the card's grid shows a row: department, margin percent, "PF" or
  // "C", rounding step, tax, discount percent, automatic.
  static QStringList TextosFila(const ParametrosDepartamentoLista& p);

  QString Error() const { return error_; }

 private:
  bool fallar();

  clsDB& db_;
  QString error_;
};
