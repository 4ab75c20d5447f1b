#pragma once
#include <QString>

// How the workstation reaches a device, written as its OPOS logical name
// in the options: the way, a colon, the place and, after a semicolon, an
// option of the way.
//   "serie:COM3", "serie:/dev/ttyUSB0,9600,N,8,1;escpos"
//       a serial or USB-serial line (the line after the first comma; the
//       display's command set "escpos" or "cd5220" as option)
//   "cups:TM-T20;3"
//       a receipt printer's raw queue whose drawer port is kicked (the
//       printer's emulation as option, ESC/P when none)
//   "teclado"
//       a scanner or card reader that types into the till (keyboard wedge)
// The way is read in any case, blanks around each part are dropped.
struct NombreLogicoOPOS {
  enum class Via { Ninguna, Serie, ColaCups, Teclado };

  Via via = Via::Ninguna;
  QString destino;
  QString linea;
  QString opcion;

  static NombreLogicoOPOS Leer(const QString& nombre);
  // Whether a device of that class can be reached that way (1 display:
  // serial; 2 drawer: serial or a queue; 3 card reader and 4 scanner:
  // keyboard or serial).
  bool ValidoPara(int clase) const;
};
