/*
 * Keeps printer bytes in one buffer and, beside it, the ranges of that buffer that hold data. Both
 * grow only at the end, so the ranges stay sorted and apart, which the binary searches by `fin`
 * rely on. Copying part of another text goes through the two basic appenders, so the marks are
 * rebuilt at the new offsets.
 */
#include "plantillas/TextoCompuesto.h"

#include "plantillas/SecuenciasEmulacion.h"

#include <algorithm>

void TextoCompuesto::Agregar(QByteArrayView bytes) { bytes_.append(bytes.data(), bytes.size()); }

void TextoCompuesto::AgregarDato(QByteArrayView bytes) {
  if (bytes.isEmpty()) return;
  const qsizetype inicio = bytes_.size();
  bytes_.append(bytes.data(), bytes.size());
  // Data touching the previous stretch extends it: "ab" and then "cd" in an empty text leave the
  // single stretch [0, 4).
  if (!datos_.isEmpty() && datos_.back().fin == inicio)
    datos_.back().fin = bytes_.size();
  else
    datos_.append({inicio, bytes_.size()});
}

void TextoCompuesto::Agregar(const TextoCompuesto& otro, qsizetype desde, qsizetype hasta) {
  if (hasta < 0 || hasta > otro.bytes_.size()) hasta = otro.bytes_.size();
  if (desde >= hasta) return;
  auto it = std::upper_bound(otro.datos_.begin(), otro.datos_.end(), desde,
                             [](qsizetype p, const Tramo& t) { return p < t.fin; });
  qsizetype p = desde;
  for (; it != otro.datos_.end() && it->inicio < hasta; ++it) {
    // Stretches are clipped to the requested part, and the gaps between them are copied as
    // template bytes.
    const qsizetype ini = std::max(it->inicio, desde);
    const qsizetype fin = std::min(it->fin, hasta);
    if (ini > p) Agregar(QByteArrayView(otro.bytes_).sliced(p, ini - p));
    AgregarDato(QByteArrayView(otro.bytes_).sliced(ini, fin - ini));
    p = fin;
  }
  if (p < hasta) Agregar(QByteArrayView(otro.bytes_).sliced(p, hasta - p));
}

void TextoCompuesto::Limpiar() {
  bytes_.clear();
  datos_.clear();
}

qsizetype TextoCompuesto::BuscarMarca(QByteArrayView marca, qsizetype desde) const {
  qsizetype p = bytes_.indexOf(marca, desde);
  while (p >= 0) {
    // The first stretch of data that ends after p: the mark is free unless
    // that stretch begins before the mark ends.
    auto it = std::upper_bound(datos_.begin(), datos_.end(), p, [](qsizetype x, const Tramo& t) { return x < t.fin; });
    if (it == datos_.end() || it->inicio >= p + marca.size()) return p;
    // Any match starting before the stretch ends would overlap it too, so the search resumes at
    // its end.
    p = bytes_.indexOf(marca, it->fin);
  }
  return -1;
}

bool TextoCompuesto::TerminaConMarca(QByteArrayView marca) const {
  const qsizetype p = bytes_.size() - marca.size();
  return p >= 0 && bytes_.endsWith(marca) && BuscarMarca(marca, p) == p;
}

bool TextoCompuesto::TieneTextoVisible(qsizetype desde, qsizetype hasta, const SecuenciasEmulacion& emulacion) const {
  auto noBlanco = [](QByteArrayView t) { return std::any_of(t.begin(), t.end(), [](char c) { return c != ' '; }); };
  auto it = std::upper_bound(datos_.begin(), datos_.end(), desde, [](qsizetype x, const Tramo& t) { return x < t.fin; });
  qsizetype p = desde;
  QByteArray propio;
  for (; it != datos_.end() && it->inicio < hasta; ++it) {
    const qsizetype ini = std::max(it->inicio, desde);
    const qsizetype fin = std::min(it->fin, hasta);
    // Data is judged before any sequence is removed, so a control byte in a value counts as
    // visible.
    if (noBlanco(QByteArrayView(bytes_).sliced(ini, fin - ini))) return true;
    if (ini > p) propio.append(QByteArrayView(bytes_).sliced(p, ini - p));
    p = fin;
  }
  if (p < hasta) propio.append(QByteArrayView(bytes_).sliced(p, hasta - p));
  return noBlanco(emulacion.QuitarSecuencias(std::move(propio)));
}
