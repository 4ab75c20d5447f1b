#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

// The department settings of an item or department code, as the item card,
// the service windows and the lot handling of goods lines read them. The
// values here are those of an item without a department row.
struct typeDatosDepartamento {
  QString idDepartamento;
  bool Existe = false;
  // The department sets the serial rule of its items (1 or 3).
  bool DefineSeriales = false;
  // Its items require serial numbers (2 or 3).
  bool RequiereSeriales = false;
  bool EsServicio = false;
  qint32 ServicioMaximoServidores = 1;
  bool UsoInterno = false;
  qint32 ClaseI = 0;
  bool ServicioRequiereFinanciamiento = false;
  bool ServicioRequiereInsumos = false;
  bool ServicioEsCambioDeItems = false;
  // The service roles in the order the database gives them.
  QStringList Roles;
  bool AplicaCapas = false;
  bool AplicaCapasPerecedero = false;
  bool AplicaCapasObligarEtiqueta = false;

  qint32 NumeroRoles() const { return static_cast<qint32>(Roles.size()); }
};
