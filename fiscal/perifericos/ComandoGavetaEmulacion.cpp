/*
 * Maps an emulation number to its drawer bytes, with explicit lengths because one sequence
 * contains a zero byte.
 */
#include "perifericos/ComandoGavetaEmulacion.h"

QByteArray ComandoGavetaEmulacion::Bytes(int emulacion) {
  switch (emulacion) {
    case 1:
    case 3: return QByteArray("\x1B\x70\x00\x19\xFA", 5);
    case 4: return QByteArray("\x07", 1);
    default: return {};
  }
}
