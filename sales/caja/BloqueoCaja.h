#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

#include "caja/CacheCaja.h"
#include "caja/SesionCaja.h"

class clsDB;

// The lock of a register (its CajasEstado row of the session's company and
// branch). Every writer of a register's money raises the row's counter
// first, inside its own transaction, and only while the register is open:
// a closing or an opening of another station either waits for the writer
// or sees the counter moved and writes nothing. The opening and the
// closing change the row only when the counter still holds what their
// dialogue read. A register without a row gets one from its movements (it
// is open while its newest opening is newer than its newest closing).
class BloqueoCaja {
 public:
  struct Estado {
    bool Abierta = false;
    qint32 RWVS = 0;
  };

  BloqueoCaja(clsDB& db, SesionCaja sesion, CacheCaja& cache = CacheCaja::Proceso());

  // Before a writer adds money to the register: empty when the register is
  // open and its counter was raised, else why not ("Caja Cerrada" or the
  // database's failure). The caller rolls its transaction back on a reason.
  QString Tomar(const QString& idCaja);
  // The row as it is now, made first when missing; nothing when it cannot
  // be read or made.
  std::optional<Estado> Leer(const QString& idCaja);
  // Opens a closed register whose counter still holds `rwvsLeido`; false
  // when another station got there first (or the row is gone).
  bool Abrir(const QString& idCaja, qint32 rwvsLeido);
  // Closes an open register whose counter still holds `rwvsLeido`.
  bool Cerrar(const QString& idCaja, qint32 rwvsLeido);

  // "Caja Cerrada (<register>): <what to do>".
  static QString TextoCajaCerrada(const QString& idCaja);

 private:
  bool cambiar(const QString& sql, const QVariantList& valores);

  clsDB& db_;
  SesionCaja sesion_;
  CacheCaja& cache_;
};
