#pragma once
#include "ordenes/ui/DelegadoBloques.h"

// The item of a service line in the simplified order window's service
// list: three blocks side by side, each wrapped in its own width: the code
// over the amount (bold), the description and the servers.
class DelegadoServicioLite : public DelegadoBloques {
  Q_OBJECT
 public:
  static constexpr int RolCodigo = Qt::UserRole + 1;
  static constexpr int RolDescripcion = Qt::UserRole + 2;
  static constexpr int RolDetalle = Qt::UserRole + 3;
  // Widths of the three blocks, and the space around each one's text.
  static constexpr int kAnchos[3] = {100, 150, 115};
  static constexpr int kRelleno = 2;
  static constexpr int kMargen = 2;

  explicit DelegadoServicioLite(QObject* parent = nullptr)
      : DelegadoBloques({{kAnchos[0], kAnchos[1], kAnchos[2]}, kRelleno, kMargen, 0}, parent) {}
};
