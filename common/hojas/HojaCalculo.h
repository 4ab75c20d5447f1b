#pragma once
#include "ZelVuzazirExport.h"

#include <QString>
#include <QVector>

// The first worksheet of a workbook as its cells are stored: an .xlsx
// workbook (a zip of XML parts) or an older .xls one. Nothing is
// interpreted beyond the cell's type: callers decide what a cell means.
class ZEL_VUZAZIR_EXPORT HojaCalculo {
 public:
  // "El archivo tiene el formato incorrecto o bien está dañado"
  static const QString kTextoFormatoIncorrecto;

  struct Celda {
    enum class Tipo { Vacia, Numero, Texto, Logico, Error };
    Tipo tipo = Tipo::Vacia;
    // A number as plain text in the C locale without an exponent, up to 15
    // significant digits ("1500", "0.25"); a text as stored, leading zeros
    // kept; a truth value "1" or "0".
    QString valor;
  };

  struct Resultado {
    bool ok = false;
    // Why the file could not be read, ready for the user.
    QString error;
    // filas[0] is the sheet's row 1, filas[r][0] its column A. Rows and
    // columns past the last stored cell are absent: read them with Valor().
    QVector<QVector<Celda>> filas;
    // The cell at a 1-based sheet row and column, empty when not stored.
    Celda Valor(int fila, int columna) const {
      if (fila < 1 || fila > filas.size()) return {};
      const auto& f = filas[fila - 1];
      if (columna < 1 || columna > f.size()) return {};
      return f[columna - 1];
    }
  };

  // The file by its contents (.xlsx or .xls, whatever its name says).
  static Resultado LeerPrimeraHoja(const QString& ruta);
};
