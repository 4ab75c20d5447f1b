#pragma once
#include "ZelDBCnxManagerExport.h"

#include <QString>

#include <optional>

// A database server as a person writes it: "host", "host:port",
// "192.168.1.10:3307" or "[fe80::1]:3307". The host is a name of letters,
// digits, "-" and "." or an IP address, nothing else, so no typed server can
// carry options into a connection string or a command.
class ZEL_DBCNXMANAGER_EXPORT DireccionServidor {
 public:
  static constexpr quint16 kPuertoPredeterminado = 3306;

  // The address, or nothing when the text is no server name.
  static std::optional<DireccionServidor> leer(const QString& texto);

  const QString& host() const { return host_; }
  quint16 puerto() const { return puerto_; }
  // As it is offered again: the port only when it is not the usual one.
  QString texto() const;

 private:
  QString host_;
  quint16 puerto_ = kPuertoPredeterminado;
};
