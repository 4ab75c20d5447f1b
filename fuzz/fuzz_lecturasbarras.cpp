// A barcode reader's bytes as the serial line delivers them (in pieces of
// every size) made into readings, with the data event turned off and on
// between them, then the same bytes through the serial reader.
// Under a million runs: each input is fed in pieces of one to seven characters, then read through the serial reader.
#include "ApoyoFuzz.h"
#include "PuertoFuzz.h"
#include "mercancia/ColaLecturasBarras.h"
#include "mercancia/LectorBarrasSerie.h"
#include "perifericos/TextoAnsi.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  const QString texto = TextoAnsi::Texto(bytes);
  qsizetype total = 0;
  ColaLecturasBarras* propia = nullptr;
  ColaLecturasBarras cola([&](const QString& l) {
    total += l.size();
    if (l.size() % 2 == 0) propia->Habilitar();
  });
  propia = &cola;
  const qsizetype paso = bytes.isEmpty() ? 1 : 1 + static_cast<quint8>(bytes.at(0)) % 7;
  for (qsizetype i = 0; i < texto.size(); i += paso) {
    cola.Agregar(texto.mid(i, paso));
    if (i % 3 == 0) cola.Habilitar();
  }
  while (cola.Pendientes() > 0) cola.Habilitar();
  if (total + cola.Parcial().size() > texto.size()) __builtin_trap();

  auto puerto = std::make_unique<PuertoFuzz>(bytes);
  LectorBarrasSerie lector(std::move(puerto), QStringLiteral("/dev/fuzz"), QString());
  QObject::connect(&lector, &ILectorBarras::LecturaOK, [&lector](const QString&) { lector.HabilitarDataEvent(); });
  if (lector.HabilitarDataEvent())
    for (int i = 0; i < 64; ++i) lector.Sondear();
  return 0;
}
