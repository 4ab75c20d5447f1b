#pragma once
#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <functional>
#include <memory>

#include "fichas/ArgumentosAbrirFicha.h"
#include "ordenes/typeFacturacionServicio.h"

class clsDB;
class clsRenglonServicio;
class EntornoServicios;
class IVentanaServicio;

// Invoicing a whole order through a sale window. The order is refused
// while one of its instalments carries insurer coverage or is invoiced,
// while a supply has no final cost, or without the right; an order already
// invoiced shows its sale. Otherwise the order is stamped for invoicing
// whole (one stamped transaction: of two stations only one goes on) and
// the sale card opens with the order; the sale's save closes the order and
// issues its consumed supplies in the sale's own transaction. Afterwards
// only supplies still without their exit (an order invoiced before exits
// went with the sale) are posted.
class FacturacionServicio {
 public:
  enum class Paso { Sello, Confirmar, Salida };
  enum class Resultado { Hecho, Conflicto, Fallo, Cancelado, Mostrada };

  static constexpr qint32 kFichaVentaOficina = 32;

  FacturacionServicio(clsDB& db, std::shared_ptr<EntornoServicios> entorno);

  // Opens a card by number, modal; the window layer gives the real one
  // (with the order window as owner). Unset: nothing opens.
  std::function<void(const ArgumentosAbrirFicha&)> abrirFicha;
  // Asked before each step; false makes that step fail.
  std::function<bool(Paso)> fallar;

  Resultado FacturarServicio(IVentanaServicio& Ventana, clsRenglonServicio& Renglones);

  // The request the sale card receives as its third additional value.
  static QVariant SolicitudVenta(const typeFacturacionServicio& f);
  // The refusal texts, as shown.
  static QString TextoCobertura();
  static QString TextoCuotasFacturadas();
  static QString TextoInsumosSinCosto();
  // An order invoiced at the till, which the office sale window cannot
  // show: numero is its document's number, 0 when it has none.
  static QString TextoFacturadoEnPunto(qint32 numero);
  // Whether sale idVenta was made at the till, and its invoice's number
  // (0 when it has none).
  static bool VentaDePunto(clsDB& db, qint32 idVenta, qint32& numero);

 private:
  bool marcarFacturarSimple(IVentanaServicio& v, bool& conflicto);
  bool recargar(IVentanaServicio& v, clsRenglonServicio& r);
  bool paso(Paso p) { return !fallar || fallar(p); }
  void avisar(const QString& texto, const QString& titulo = QString());

  clsDB& db_;
  std::shared_ptr<EntornoServicios> entorno_;
};
