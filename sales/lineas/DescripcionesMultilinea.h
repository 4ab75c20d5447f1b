#pragma once
#include <QString>

class clsDB;
class clsRenglonFactura;

// Descriptions typed with ";" kept as several lines: each live line whose
// own description holds ";" becomes a typed description with a line break
// at each ";".
class DescripcionesMultilinea {
 public:
  static void Acomodar(clsRenglonFactura& renglones);
  // The step of the save of the lines, run at its start in its
  // transaction; never fails.
  static bool Acomodar(clsRenglonFactura& renglones, clsDB& db, QString& razon);
};
