#pragma once
#include <QString>
#include <QVector>

// Writes a count sheet as an .xlsx workbook: our heading in rows 1 to 4
// (title, inventory, area and the column captions) and, from row 5, one row
// per item given: its code in column A and its description in column E, both
// as text cells, so a code such as "00123" keeps its zeros. Columns B
// (main unit) and C (packages) are left for the counters.
class EscritorHojaConteo {
 public:
  static const QString kTitulo;

  struct Articulo {
    QString codigo;
    QString descripcion;
  };

  struct Encabezado {
    QString empresa;
    QString inventario;
    QString area;
  };

  // False, with `error` set, when the workbook cannot be written.
  static bool Escribir(const QString& ruta, const Encabezado& encabezado, const QVector<Articulo>& articulos,
                       QString* error = nullptr);
};
