#pragma once
// What the collector's tests share: record lines written out byte by byte
// (their checksums worked out by hand, see the comment of each) and a
// scripted port whose modem lines the test sets.
#include <QByteArray>

#include "PuertoConLineas.h"

namespace prueba_colector {

inline QByteArray bytes(std::initializer_list<int> codigos) {
  QByteArray b;
  for (int c : codigos) b += static_cast<char>(c);
  return b;
}

// "A" + "ITEM1,12": 65 + 495 = 560 = 2 * 256 + 48.
inline QByteArray item1x12() { return QByteArray("AITEM1,12") + bytes({48, 2}); }
// "B" + "7591234,7": 66 + 466 = 532 = 2 * 256 + 20.
inline QByteArray item759x7() { return QByteArray("B7591234,7") + bytes({20, 2}); }
// "A" + "ITEM2,3": 65 + 448 = 513 = 2 * 256 + 1.
inline QByteArray item2x3() { return QByteArray("AITEM2,3") + bytes({1, 2}); }

inline QByteArray cr(const QByteArray& linea) { return linea + '\r'; }

}  // namespace prueba_colector
