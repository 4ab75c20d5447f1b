// The price-list workbook's rows read from a sheet the fuzzer's bytes
// describe: lines are rows, tabs part the cells, a cell's first byte tells
// its type (n number, t text, b truth value, e error, anything else empty)
// and the rest is its stored value, as a workbook reader would hand them.
// Under a million runs: each line is split into cells, each cell read as an amount and every row checked.
#include "ApoyoFuzz.h"
#include "importar/LecturaPreciosExcel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QString texto = QString::fromUtf8(ApoyoFuzz::Bytes(datos, tamano));
  HojaCalculo::Resultado hoja;
  hoja.ok = true;
  for (const QString& linea : texto.split(QLatin1Char('\n'))) {
    QVector<HojaCalculo::Celda> fila;
    for (const QString& c : linea.split(QLatin1Char('\t'))) {
      HojaCalculo::Celda celda;
      const QChar t = c.isEmpty() ? QChar() : c[0];
      celda.tipo = t == QLatin1Char('n')   ? HojaCalculo::Celda::Tipo::Numero
                   : t == QLatin1Char('t') ? HojaCalculo::Celda::Tipo::Texto
                   : t == QLatin1Char('b') ? HojaCalculo::Celda::Tipo::Logico
                   : t == QLatin1Char('e') ? HojaCalculo::Celda::Tipo::Error
                                           : HojaCalculo::Celda::Tipo::Vacia;
      if (celda.tipo != HojaCalculo::Celda::Tipo::Vacia) celda.valor = c.mid(1);
      const typeMontoCelda m = LecturaPreciosExcel::LeerMonto(celda);
      if (!m.Presente && !m.Monto_.esCero()) __builtin_trap();
      fila.push_back(celda);
    }
    hoja.filas.push_back(fila);
  }
  const QVector<typeRenglonExcel> filas = LecturaPreciosExcel::LeerRenglones(hoja);
  if (filas.size() > qMax<qsizetype>(0, hoja.filas.size() - 4)) __builtin_trap();
  for (const typeRenglonExcel& r : filas) {
    if (r.CodigoItem.size() > 14 || r.CodigoItem.contains(QLatin1Char(' ')) || r.CodigoItem != r.CodigoItem.toUpper())
      __builtin_trap();
    if (r.Descripcion.size() > 125 || (r.Descripcion.isEmpty() && !r.CodigoItem.isEmpty())) __builtin_trap();
    if (r.CodigoMarca.isEmpty() || r.CodigoMarca.size() > 12 || r.CodigoDepartamento.isEmpty() ||
        r.CodigoDepartamento.size() > 12 || r.UnidadAlterna.size() > 12)
      __builtin_trap();
  }
  return 0;
}
