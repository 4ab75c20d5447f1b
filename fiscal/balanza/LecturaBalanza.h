#pragma once
#include <QString>
#include <QtGlobal>

#include <optional>

#include "balanza/TramaBalanza.h"

class ISerialPort;
class IRelojMonotono;

// One reading of the scale on its serial line (4800,N,8,1): the window asks
// it, on each tick of its timer, for what arrived since, without waiting;
// so a scale that is off, unplugged or silent never holds the window. The
// line is "en línea" while bytes keep coming; after kSilencioMs of the
// injected clock without a byte it is silent again.
class LecturaBalanza {
 public:
  static inline const QString kAjustesLinea = QStringLiteral("4800,N,8,1");
  static constexpr qint64 kSilencioMs = 3000;

  struct Estado {
    // A valid weight arrived in this call.
    std::optional<qint32> gramos;
    // Bytes arrived within the silence time.
    bool enLinea = false;
  };

  LecturaBalanza(ISerialPort& puerto, IRelojMonotono& reloj);
  ~LecturaBalanza();

  // Opens the port ("COMn", see NombrePuerto, or a device path). False
  // with Error() when it cannot be opened.
  bool Abrir(const QString& puerto);
  void Cerrar();
  QString Error() const { return error_; }

  // Reads what is waiting (never waits for more) and interprets it.
  Estado Atender();

  // The last valid weight read, and whether there was one.
  bool SeLeyo() const { return seLeyo_; }
  qint32 UltimoPeso() const { return seLeyo_ ? ultimoPeso_ : 0; }

  // The port of a configured number: "COM1" to "COM16" (higher numbers
  // use 16); empty below 1 (no scale).
  static QString NombrePuerto(qint32 configurado);

 private:
  ISerialPort& puerto_;
  IRelojMonotono& reloj_;
  TramaBalanza trama_;
  std::optional<qint64> ultimoByteMs_;
  bool seLeyo_ = false;
  qint32 ultimoPeso_ = 0;
  QString error_;
};
