#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

#include "precios/IUbicadorPrecio.h"

class ISelectorPrecio;
class clsDB;
class clsRenglonFactura;
struct LineaVenta;

// The money of single lines: the price set again through the price engine,
// the discount of one line typed by the user, and the check that no line
// is sold below its cost. A line is changed only when the whole change
// could be made, its tax row with it.
class PrecioRenglonVenta {
 public:
  static constexpr qint32 kPermisoDescuentoRenglon = 257;
  static constexpr qint32 kPermisoDescuentoAutorizado = 469;
  static constexpr qint32 kPermisoBajoCosto = 470;

  // Without an engine the catalogue's prices are used.
  PrecioRenglonVenta(clsRenglonFactura& lineas, clsDB& db, std::shared_ptr<IUbicadorPrecio> precios = nullptr);

  // Prices line `id` again (the engine may show its price chooser, given
  // or the installed one). False for a line outside the sale, a read-only
  // line (with a message), no price, or a service line the service lines
  // could not follow (with a message); the line is then unchanged.
  bool EstablecerPrecio(qint32 id, bool permitirAdicionManual, bool permitirVirtual, bool habilitarSiemprePrecioManual,
                        bool chkGuardarPrecioSiempreHabilitado, std::shared_ptr<ISelectorPrecio> selector = nullptr);

  // Asks the discount of line `id` and sets it when the user holds right
  // 257, or 469 with another user's authorisation. False for a read-only
  // line (with a message), a cancelled question or a refused right.
  bool EstablecerDescuentoUnicoRenglon(qint32 id);

  // False, after a message naming the first such line, when a live line
  // with a positive quantity has a net unit price below its unit cost,
  // unless the user holds right 470.
  bool PrecioPorDebajoDelCostoOK();

 private:
  // Puts the reworked line in place of line `id` with its tax row; on an
  // amount out of range the line and its row stay as they were.
  bool Aplicar(qint32 id, const LineaVenta& nueva);

  clsRenglonFactura& lineas_;
  clsDB& db_;
  std::shared_ptr<IUbicadorPrecio> precios_;
};
