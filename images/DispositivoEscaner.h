#pragma once
#include <QString>

// A scanner or camera as the scanner layer lists it.
struct DispositivoEscaner {
  QString nombre;  // what opens it, e.g. "epson2:libusb:001:004"
  QString fabricante;
  QString modelo;
  QString tipo;
};
