#pragma once
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

#include "catalogo/FilaOpcionInstalacion.h"
#include "catalogo/TotalesInstalacion.h"
#include "numeros/Monto.h"
#include "renglones/typeInstalacionServicio.h"

class clsDB;
class IUbicadorPrecio;

// What the installation options dialog works on, without its widgets: one
// row per active category of a service item's template with candidates,
// the quantities that follow from the overall measures, the prices of the
// chosen items, the totals with discount and pieces, and the installation
// record the line editor takes back.
class OpcionesInstalacion {
 public:
  // `precios` looks the chosen items' prices up; empty: the catalogue's.
  explicit OpcionesInstalacion(clsDB& db, std::shared_ptr<IUbicadorPrecio> precios = nullptr);
  ~OpcionesInstalacion();

  // Reads the template of the item; false when the query failed or no
  // active category has candidates.
  bool Cargar(const QString& idItem);
  const QString& idItem() const { return idItem_; }

  std::vector<FilaOpcionInstalacion>& Filas() { return filas_; }
  const std::vector<FilaOpcionInstalacion>& Filas() const { return filas_; }

  // The discount percentage as a fraction; 0 when outside 0 to 100.
  static Monto FraccionDescuento(const Monto& porcentaje, bool* anulado = nullptr);

  // Every row's X and Y from the overall width and height (a units row
  // goes back to 1); priced rows keep their price and get their new
  // quantity.
  void AplicarDimensiones(qint64 ancho, qint64 alto);
  // Row i takes candidate k (0-based) with its X and Y, and is priced
  // through the look-up; true when a price came. Unpriced otherwise.
  bool Tasar(size_t i, size_t k, Monto x, Monto y);
  // Row i no longer holds a choice.
  void Destasar(size_t i);

  TotalesInstalacion Totales(const Monto& porcentaje, qint32 piezas) const;
  // The discount goes into every row's unit price, which becomes manual.
  void AplicarDescuento(const Monto& porcentaje);
  // Every required row is priced.
  bool RequeridosCompletos() const;
  // The installation of the priced rows, in row order; empty when a required
  // row is not priced.
  typeInstalacionServicio Resultado(const QString& ubicacion, qint32 ancho, qint32 alto) const;

  // Puts a previous installation back: each line goes to the category of
  // its label (ignoring case) and the candidate of its item and unit, and
  // is priced as it was (list "DEF"). False when a line found no place
  // (the template changed since).
  bool Restaurar(const typeInstalacionServicio& previa);

 private:
  clsDB& db_;
  std::shared_ptr<IUbicadorPrecio> precios_;
  QString idItem_;
  std::vector<FilaOpcionInstalacion> filas_;
};
