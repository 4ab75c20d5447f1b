#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>
#include <QStringList>

// Whether a server listens on a port, told apart the way a person can act
// on it: "rechazado" means the computer answered and nothing listens there
// (the server is not running or listens elsewhere); "tiempo agotado" means
// nothing answered at all (a firewall drops the traffic, or the computer is
// off).
class ZEL_DBCNXMANAGER_EXPORT PruebaTCP {
 public:
  enum class Resultado { Conectado, Rechazado, TiempoAgotado, Inalcanzable, NombreNoResuelto };

  static constexpr int kTiempoPredeterminadoMs = 3000;

  // The addresses of a host name (numeric addresses as they are); empty
  // when it does not resolve.
  static QStringList Resolver(const QString& host);

  // Tries each address of host in turn; *direccion is the one the answer
  // is about.
  static Resultado Probar(const QString& host, quint16 puerto, int tiempoMs = kTiempoPredeterminadoMs,
                          QString* direccion = nullptr);

  static QString Texto(Resultado r);
};
