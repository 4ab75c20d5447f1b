#pragma once
#include <QByteArray>

// How one drawer or display is connected, as the system options keep it:
// the port number (1 and above a serial port, -2 through the fiscal
// printer, -3 an OPOS control, anything else no device), its speed and,
// for the drawer, the bytes that open it.
struct AjustesDispositivoSerial {
  static constexpr int kGaveta = 1;
  static constexpr int kVisor = 2;
  static constexpr int kPuertoFiscal = -2;
  static constexpr int kPuertoOPOS = -3;

  int puerto = -1;
  int baudios = 9600;
  QByteArray apertura;

  // Options 27 to 29 (drawer) or 32 and 33 (display) of the running
  // program; the defaults when it has no options.
  static AjustesDispositivoSerial Leer(int tipoDispositivo);
};
