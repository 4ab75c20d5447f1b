// The scale's weight frames ("S0.750kgP"), fed as the line delivers them
// (in pieces) and read whole, then the reading of the window over a line
// that sends the same bytes.
// Longest input: 1024 (a frame is at most 64 bytes; the window reads 64 pieces).
// Under a million runs: each input is read whole, in pieces of three bytes and by the window, piece by piece.
#include "ApoyoFuzz.h"
#include "PuertoFuzz.h"
#include "RelojFuzz.h"
#include "balanza/LecturaBalanza.h"
#include "balanza/TramaBalanza.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  (void)TramaBalanza::Interpretar(bytes);
  TramaBalanza trama;
  (void)trama.Alimentar(bytes);
  trama.Reiniciar();
  for (qsizetype i = 0; i < bytes.size(); i += 3) (void)trama.Alimentar(bytes.mid(i, 3));

  PuertoFuzz puerto(bytes);
  RelojFuzz reloj;
  LecturaBalanza lectura(puerto, reloj);
  if (lectura.Abrir(QStringLiteral("/dev/fuzz"))) {
    for (int i = 0; i < 64 && puerto.Pendientes() > 0; ++i) (void)lectura.Atender();
    (void)lectura.UltimoPeso();
    lectura.Cerrar();
  }
  return 0;
}
