#pragma once
#include <QString>
#include <QVector>

#include "numeros/Monto.h"

// The price-list workbook as the program writes it: the headings of rows 1
// to 4 and, from row 5 down, one row per item (code, description, brand,
// department, cost and sale price with tax). With no rows it is the
// template shipped as PlantillasImpresion/Excel/FormatoMigracion001.xlsx.
class PlantillaPreciosExcel {
 public:
  struct Fila {
    QString idItem;
    QString Descripcion;
    QString idMarca;
    QString idDepartamento;
    Monto CostoActual;
    bool hayPrecio = false;
    Monto PrecioConImpuesto;
  };
  static const QString kNombrePlantilla;  // "FormatoMigracion001.xlsx"

  // Writes the workbook to `ruta` (replacing it); false with the reason.
  static bool Escribir(const QString& ruta, const QVector<Fila>& filas, QString* error = nullptr);
};
