#pragma once
#include <QString>
#include <QtGlobal>

class clsDB;
class clsRegistroVenta;
struct LineaVenta;

// The stock check of the line in a sale window's entry row, asked when the
// item is taken, when its quantity changes and when the line is added
// (AgregadoLineaPos::ExistenciaOK). The same line and quantity asked again
// (the add right after the item or the quantity box) is not asked twice,
// and a question answered with Cancel keeps the rest of the sale from being
// asked, as at the till.
class ExistenciaEntradaVenta {
 public:
  // False when the line may not go into the sale as it is: the user has
  // been told. deposito: the warehouse chosen in the window (the line's own
  // when empty); indiceEditado: the listed line being replaced, 0 for a new
  // line.
  bool LineaOK(clsRegistroVenta& venta, clsDB& db, const LineaVenta& linea, const QString& deposito,
               const QString& inventario, qint32 indiceEditado);
  // The next check asks again.
  void Olvidar() { verificada_.clear(); }

 private:
  QString verificada_;
  bool sinAvisos_ = false;
};
