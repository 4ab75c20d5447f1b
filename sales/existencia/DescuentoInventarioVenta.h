#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "numeros/Monto.h"
#include "stock/ContextoAjusteSistema.h"

class AjustesSistema;
class ExistenciaRenglones;
class clsDB;
class clsRenglonFactura;
struct LineaVenta;

// Moves the stock of a sale's lines: out when the sale is posted, back in
// when a posted sale is annulled. It runs inside the transaction its caller
// opened (the posting or the annulment) and never asks or shows anything:
// on false the caller rolls back and shows Motivo(); ErrorRenglonCantidad
// of the collection names the line.
//
// Each line is checked again first, silently, reading its stock row as
// committed, and a line that may not go short is taken only while its row
// still holds the quantity (the update itself says so by the rows it
// changed), so that two stations cannot both sell the last unit. Composite
// lines move the stock of their components, for the line's whole quantity.
// A line whose lot is empty is posted on the default lot, and keeps it.
//
// A plain article line costs one statement: the kinds of every item are
// read at once before the lines, the guarded update is tried first (its
// row count is the check), and the balances the lines keep are read for
// all of them in one statement. Only a line the update refused goes the
// long way, which says why or breaks a larger unit to cover it.
class DescuentoInventarioVenta {
 public:
  // What the posting hands over from the parts around the sale.
  struct Vecinos {
    // Takes from the layaway rows the lines were loaded from what the lines
    // sell, after a successful discount; unset: no layaway is taken.
    std::function<bool(clsDB&, const clsRenglonFactura&, QString& motivo)> ConsumirApartado;
    // Undoes the serial cycles of the sale before its stock comes back;
    // unset: serials cannot be undone in this installation, and a sale
    // with serials is refused.
    std::function<bool(clsDB&, const clsRenglonFactura&, QString& motivo)> DeshacerSeriales;
    // Told of each line done ("Actualizando Inventario", done, of all), for
    // a window's caption; unset: nothing is shown.
    std::function<void(const QString& descripcion, qint32 hechos, qint32 total)> Progreso;
  };

  DescuentoInventarioVenta(clsRenglonFactura& renglones, clsDB& db,
                           ContextoAjusteSistema contexto = ContextoAjusteSistema::Actual(), Vecinos vecinos = {});
  ~DescuentoInventarioVenta();

  // descontar: out of stock (true) or back in; a discount also takes the
  // layaway the lines were loaded from. esDevolucion is handed on to the
  // components. devolucionEsAnulacion: every move is also written as a
  // system adjustment, all in one adjustment document.
  bool DescontarInventario(bool descontar, bool esDevolucion, bool devolucionEsAnulacion);

  // The components of line n (1-based); true for a line without any.
  bool DescontarInventarioCompuesto(qint32 n, bool descontar, bool esDevolucion, bool esDevolucionAnulacion,
                                    qint32& idAjuste);

  const QString& Motivo() const { return motivo_; }
  // The adjustment document the run wrote to; 0 for none.
  qint32 IdAjuste() const { return idAjuste_; }

  static QString TextoArticuloNoVerificado(const LineaVenta& linea);
  static QString TextoSinFila(const LineaVenta& linea);

 private:
  enum class Clase { Mueve, NoInventariado, NoExiste, Error };
  struct DatosItem {
    qint32 tipo = 0;
    bool inventariar = false;
    bool seriales = false;
  };
  // A change of one stock row by this run, in its order.
  struct Movida {
    QString clave;
    Monto delta;
  };
  // A line taken by its guarded update whose balance is still to be read.
  struct Pendiente {
    qint32 n = 0;
    size_t movida = 0;
  };
  // The kinds of the lines' items and of their components, in one reading.
  void leerItems();
  const DatosItem* itemLeido(const QString& idItem) const;
  // The one-statement line; false when it must go the long way (nothing
  // was changed then), or on a failure (`fallo` set).
  bool lineaDirecta(qint32 n, bool& fallo);
  // The balances of the lines taken directly, read in one statement.
  bool leerSaldos();
  static QString clave(const QString& inv, const QString& item, const QString& deposito, const QString& unidad,
                       const QString& capa);
  // Whether the item moves stock, with its kind.
  Clase clasificar(const QString& idItem, qint32& tipo);
  // Component item: an article kept in stock without serials.
  Clase clasificarComponente(const QString& idItem);
  // The relative update of one stock row; the rows it changed, -1 when the
  // statement failed. With `hasta`, only while the row holds that much.
  qint32 mover(const QString& signo, const Monto& cantidad, const QString& celdas, const QString& item,
               const QString& deposito, const QString& unidad, const QString& capa, bool hasta);
  bool fallar(qint32 n, const QString& motivo);
  // The caller's transaction is open; else the reason is kept.
  bool enTransaccion();
  // Why a guarded or keyed update changed no row.
  QString motivoSinFila(const LineaVenta& linea, const QString& item, const QString& unidad, const QString& capa);
  bool lineaOK(qint32 n, bool descontar, bool esDevolucion, bool devolucionEsAnulacion, bool& sinAvisos);

  clsRenglonFactura& renglones_;
  clsDB& db_;
  ContextoAjusteSistema contexto_;
  Vecinos vecinos_;
  std::unique_ptr<AjustesSistema> ajustes_;
  std::unique_ptr<ExistenciaRenglones> verificacion_;
  QString inventario_;
  QString motivo_;
  std::map<QString, DatosItem> items_;
  std::vector<Movida> movidas_;
  std::vector<Pendiente> pendientes_;
  qint32 idAjuste_ = 0;
};
