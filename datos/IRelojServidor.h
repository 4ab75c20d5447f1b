#pragma once
#include <QDateTime>

class clsDB;

// The database server's date and time, which the security subsystem reads
// through a database object. The database object asks for it once a
// connection is open (unless the connection is marked remote), so a clock
// that drifts from the server's is noticed at start-up.
//
// The program never sets the machine's clock (that needs root): with
// Sincronizar an implementation may only warn or record the difference.
class IRelojServidor {
 public:
  virtual ~IRelojServidor() = default;
  virtual QDateTime FechaHoraServidor(clsDB& db, bool Sincronizar) = 0;
};
