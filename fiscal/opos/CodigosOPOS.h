#pragma once
#include <QString>

// The result codes every OPOS control answers with (numbered as the OPOS
// standard fixes them) and the text the system gives each one. Codes whose
// cause lies outside the program (no driver, no hardware, a device that
// fails or is busy) are worth a warning in the event log; the others are
// the caller's own doing and are only reported back.
class CodigosOPOS {
 public:
  static constexpr int kExito = 0;
  static constexpr int kCerrado = 101;
  static constexpr int kReservado = 102;
  static constexpr int kNoReservado = 103;
  static constexpr int kSinServicio = 104;
  static constexpr int kDeshabilitado = 105;
  static constexpr int kIlegal = 106;
  static constexpr int kSinHardware = 107;
  static constexpr int kDesconectado = 108;
  static constexpr int kNoExiste = 109;
  static constexpr int kExiste = 110;
  static constexpr int kFalla = 111;
  static constexpr int kTiempoAgotado = 112;
  static constexpr int kOcupado = 113;

  // "Error " and the number for a code the table does not know.
  static QString Texto(int codigo);
  static bool SeRegistra(int codigo);
};
