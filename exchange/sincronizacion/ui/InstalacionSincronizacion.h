#pragma once

// Puts the synchronisation window behind the services the other parts
// reach it by: the processes by code, the stock maintenance runs, the
// cloud service's processes and the balance refresh. Installed after the
// accounts' and the exchange client's services, which it wraps.
class InstalacionSincronizacion {
 public:
  static void Instalar();
};
