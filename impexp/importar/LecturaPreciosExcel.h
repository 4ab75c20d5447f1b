#pragma once
#include <QString>
#include <QVector>

#include "hojas/HojaCalculo.h"
#include "importar/typeRenglonExcel.h"

// The rows of the price-list workbook's first sheet, from the cells as the
// reader stored them: row 5 downwards, up to the first row whose column 1
// is empty. Rows 1 to 4 are headings and never read.
class LecturaPreciosExcel {
 public:
  static constexpr int kPrimeraFila = 5;
  // The last column a row is read from (M, the initial quantity): the
  // workbook is read up to it, so notes further right never count against
  // the reader's budget of cells.
  static constexpr int kUltimaColumna = 13;

  static QVector<typeRenglonExcel> LeerRenglones(const HojaCalculo::Resultado& hoja);
  // One row; false when its column 1 is empty (the end of the data).
  static bool LeerRenglon(const HojaCalculo::Resultado& hoja, int fila, typeRenglonExcel& r);

  // Trims, removes every blank and line break, keeps n characters, upper case.
  static QString LimpiarCodigo(const QString& texto, int n);
  // One pass of double blanks to one, trim, removes "-", "/", "." and line
  // breaks, keeps n characters, upper case.
  static QString LimpiarDescripcion(const QString& texto, int n);
  // Present when the cell is not empty and reads as a number (in the C
  // locale, the way the reader stores numbers and number-looking texts).
  static typeMontoCelda LeerMonto(const HojaCalculo::Celda& celda);
  // A whole number when the cell reads as one that fits, else 0.
  static qint32 LeerEntero(const HojaCalculo::Celda& celda);
};
