#pragma once
#include "ordenes/ui/DelegadoBloques.h"

// An appointment in the staff member's list: three blocks side by side, each
// wrapped in its own width: the start, the patient's name (bold) and the
// activity. The texts come from the item's roles and are drawn as they
// are, never read as markup.
class DelegadoCitaEsp : public DelegadoBloques {
  Q_OBJECT
 public:
  static constexpr int RolFechaHora = Qt::UserRole + 1;
  static constexpr int RolNombre = Qt::UserRole + 2;
  static constexpr int RolActividad = Qt::UserRole + 3;
  static constexpr int kAnchos[3] = {95, 200, 135};
  static constexpr int kRelleno = 3;
  static constexpr int kMargen = 5;

  explicit DelegadoCitaEsp(QObject* parent = nullptr)
      : DelegadoBloques({{kAnchos[0], kAnchos[1], kAnchos[2]}, kRelleno, kMargen, 1}, parent) {}

  // The text of a block as drawn: its line breaks (CR, LF or CR LF) each one.
  static QString Texto(const QModelIndex& indice, int bloque);

 protected:
  QString TextoBloque(const QModelIndex& indice, int bloque) const override { return Texto(indice, bloque); }
};
