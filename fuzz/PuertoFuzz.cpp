/*
 * Replays a fixed buffer as serial input, whatever is written.
 */
#include "PuertoFuzz.h"

PuertoFuzz::PuertoFuzz(QByteArray bytes) : resto_(std::move(bytes)) {
  if (!resto_.isEmpty()) {
    // Unsigned, 0xFF gives 1 + 15 = 16; as a signed char it would give 0 and reads would never
    // advance.
    trozo_ = 1 + static_cast<quint8>(resto_.at(0)) % 16;
    pos_ = 1;
  }
}

bool PuertoFuzz::Escribir(const QByteArray& bytes, int) {
  escritos_ += bytes.size();
  return abierto_;
}

QByteArray PuertoFuzz::Leer(int) {
  if (pos_ >= resto_.size()) return {};
  const QByteArray r = resto_.mid(pos_, trozo_);
  pos_ += r.size();
  return r;
}
