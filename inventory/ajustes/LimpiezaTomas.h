#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

#include "ajustes/TomasInventario.h"

class clsDB;

// Emptying the physical counts of one inventory once they became an
// adjustment: every area's rows of that inventory go, in one transaction,
// and never another inventory's. Only a user with the adjustment window's
// right may do it; the right is checked here, whatever the caller asked.
class LimpiezaTomas {
 public:
  static constexpr qint32 kPermiso = TomasInventario::kPermisoVaciarArea;

  LimpiezaTomas(clsDB& db, QString inventario) : db_(db), inventario_(std::move(inventario)) {}

  // How many count rows the inventory holds; no value when they cannot be
  // read.
  std::optional<qint32> Filas();
  bool PuedeEliminar(const TomasInventario::Verificar& verificar) const {
    return verificar && verificar(kPermiso);
  }
  // Deletes them; `borradas` gets how many went. Rechazado without the
  // right, Fallido when the statement or the commit failed (nothing gone).
  TomasInventario::Resultado Eliminar(const TomasInventario::Verificar& verificar, qint32& borradas,
                                      QString& motivo);

 private:
  clsDB& db_;
  QString inventario_;
};
