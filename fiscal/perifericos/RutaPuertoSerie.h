#pragma once
#include <QString>
#include <functional>

// Turns the port a setting names into the device path to open. The
// settings keep the names the stations always used ("COM1"); on this
// system each name maps to a device through the workstation's registry,
// section "Puertos Serie", value named after the port ("COM3" ->
// "/dev/ttyUSB0"). An unmapped "COMn" is the n-th built-in port,
// "/dev/ttyS<n-1>". Anything else is taken as a path as written.
class RutaPuertoSerie {
 public:
  // The mapping's look-up: the stored path for a name, empty when none.
  using Buscador = std::function<QString(const QString& nombre)>;

  static inline const QString kSeccion = QStringLiteral("Puertos Serie");

  // Empty when the setting names no port: blank, or "COM" with a number
  // below 1 (a port 0 or -1 means "no device").
  static QString Resolver(const QString& puerto, const Buscador& buscar);
  // With the workstation's registry.
  static QString Resolver(const QString& puerto);
  // The n of "COMn" (any case, blanks trimmed); nothing else gives 0, and
  // "COM0"/"COM-1" give their number.
  static int NumeroCOM(const QString& puerto, bool* esCOM = nullptr);
};
