// The rows of an operator price-list sheet, as any workbook may hold them:
// cells of every type and text in the first columns. Whatever comes in, the
// reading stops at the first row that is no data row, and every row read
// has a code of at most 12 capital characters without blanks, "-", "/" or
// ".", a technology of "CDMA", "GSM" or nothing, and a 32-digit key.
// Under a million runs: every row read gets its key, a digest of its brand and model.
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdlib>

#include "ApoyoFuzz.h"
#include "importar/LecturaPreciosMovilnet.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  // Rows by line, cells by tab; a cell's first byte gives its type.
  HojaCalculo::Resultado hoja;
  hoja.ok = true;
  for (const QByteArray& linea : ApoyoFuzz::Bytes(datos, tamano).split('\n')) {
    QVector<HojaCalculo::Celda> fila;
    for (const QByteArray& celda : linea.split('\t')) {
      HojaCalculo::Celda c;
      if (!celda.isEmpty()) {
        switch (celda[0]) {
          case 'n': c.tipo = HojaCalculo::Celda::Tipo::Numero; break;
          case 'e': c.tipo = HojaCalculo::Celda::Tipo::Error; break;
          case 'l': c.tipo = HojaCalculo::Celda::Tipo::Logico; break;
          default: c.tipo = HojaCalculo::Celda::Tipo::Texto; break;
        }
        c.valor = QString::fromUtf8(celda.mid(1));
      }
      fila.push_back(c);
    }
    hoja.filas.push_back(fila);
  }
  const auto filas = LecturaPreciosMovilnet::LeerRenglones(hoja);
  if (filas.size() > hoja.filas.size()) std::abort();
  for (const auto& r : filas) {
    if (r.CodigoItem.isEmpty() || r.CodigoItem.size() > 12 || r.CodigoItem != r.CodigoItem.toUpper()) std::abort();
    for (QChar ch : {QChar(u' '), QChar(u'-'), QChar(u'/'), QChar(u'.')})
      if (r.CodigoItem.contains(ch) || r.CodigoMarca.contains(ch)) std::abort();
    if (r.CodigoMarca.size() > 12) std::abort();
    if (!r.Tecnologia.isEmpty() && r.Tecnologia != QLatin1String("CDMA") && r.Tecnologia != QLatin1String("GSM"))
      std::abort();
    if (r.ClaveOrigen.size() != 32) std::abort();
  }
  return 0;
}
