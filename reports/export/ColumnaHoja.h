#pragma once
#include <QString>

// How a column's cell value comes from the current record.
enum class ReglaValorHoja {
  Texto,            // the field's text; a null field gives an empty text
  FechaDiaMesAnio,  // "DD/MM/YYYY"; a null or unreadable date gives an empty text
  FechaDiaMesLetras,  // "dd-mmm-yyyy" with the Spanish month abbreviation
  Numero,           // the field's value as a number; a null field leaves the cell unwritten
  TasaPorCien,      // the field's value times 100, as a number; null: unwritten
  Porcentaje,       // the field's value times 100 when not null; null: unwritten
  Diferencia,       // campo minus campoResta; either null gives an empty text
  Correlativo,      // the running number of the record (1, 2, ...)
  SinValor,         // the column has a header and never a value
};

// One column of an exported layout: its header cell and how each row's value
// is read and written. Widths are in the layout's units (15 to a pixel); -1
// leaves the column's width alone.
struct ColumnaHoja {
  int indice = 0;
  QString titulo;           // literal header title, used when cadena < 1
  int cadena = 0;           // number of the library's string for the title
  int ancho = -1;
  bool dineroEncabezado = false;  // the header gives the column the money width
  int alineacionEncabezado = 0;   // 0 general, 2 centred, 3 right
  QString campo;
  ReglaValorHoja regla = ReglaValorHoja::Texto;
  int alineacion = 0;             // of the row values
  bool dineroFilas = false;       // numeric row values get the money format
  QString campoResta;             // the second field of a difference
};
