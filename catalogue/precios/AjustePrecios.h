#pragma once
#include <QDateTime>
#include <QString>
#include <QVariantList>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

#include "numeros/Monto.h"

class clsDB;
class clsSQLSyntaxEngine;

// Which stored prices a bulk adjustment touches: the principal unit of each
// item, without lot ("DEF"), of one inventory (every inventory when it is
// empty, as on the web-exchange server). An empty filter does not narrow;
// a class makes the department filter ineffective; the code range compares
// item codes as text.
struct FiltroAjustePrecios {
  QString inventario;
  QString lista;
  QString departamento;
  QString clase;
  QString marca;
  QString deposito;  // items with an on-hand row there, whatever its quantity
  QString codigoDesde;
  QString codigoHasta;

  bool SinFiltro() const;
};

// The kinds of bulk adjustment, in the order the card lists them.
enum class TipoAjustePrecio : qint32 {
  Recalcular = 0,       // the list's (or its department's) margin over the cost
  PrecioFijo = 1,       // one price for every row
  Porcentaje = 2,       // up or down by a percentage
  MontoFijo = 3,        // up or down by an amount
  Redondear = 4,        // the price with tax rounded to a step
  CambioImpuesto = 5,   // the same final price under another tax rate
  Deshacer = 6,         // back to the price before the last change
};

struct ParametrosAjustePrecios {
  TipoAjustePrecio tipo = TipoAjustePrecio::Recalcular;
  // The new price (fixed price), the percentage as typed (10 is 10 %), or the
  // amount added (fixed amount).
  Monto monto;
  // The rounding step; below 1 in absolute value nothing is rounded.
  Monto redondearA;
  // The amount given includes the tax of each row.
  bool impuestoIncluido = false;
  // Leave out the rows where the adjustment yields no gain.
  bool asegurarGanancia = false;
  // Tax change: the rate that now applies and the one the prices carry.
  Monto alicuotaNueva;
  Monto alicuotaAnterior;
};

// One price row as the adjustment reads it. The calculation parameters are
// those of the row's list for the item's department when the list has a
// row for it, else the list's own (read for the recalculation only).
struct FilaAjustePrecio {
  QString Inv, idLista, idItem, idUnidad;
  qint32 ClaseI = 0;
  bool Exento = false;
  Monto Precio;
  Monto PrecioAnterior;
  Monto Costo;
  Monto PorcentajeUtilidad;
  qint32 ModoCalculo = 0;
  bool IncluirImpuesto = false;
  bool Redondear = false;
  Monto RedondearA;
};

// The outcome of a run. Nothing is written unless estado is Ajustado.
struct ResultadoAjustePrecios {
  enum class Estado {
    Ajustado,       // committed
    SinPermiso,     // the user may not adjust prices
    SinImpuesto,    // the default tax the kind needs does not exist
    SinFilas,       // nothing selected, or the selection could not be read
    Cancelado,      // the user stopped the run
    Modificada,     // a row was changed by another station meanwhile
    Error,          // a statement failed
  };
  Estado estado = Estado::Error;
  qint32 escritas = 0;   // rows written (the event's count)
  qint32 exentas = 0;    // tax change: exempt rows left alone but counted
  QString detalle;       // the database's error, or the row that changed
};

// The bulk price adjustment (the price adjustment card's engine): reads the
// selected rows, computes each new price, and writes them in one
// transaction, each row keyed and only while it still holds the price that
// was read, so that a price another station changed meanwhile is never
// overwritten (the run is then rolled back as a whole). The former price
// goes to PrecioAnterior, except on undo. Every written item is marked for
// the web points on the web-exchange server. The AJUP event is written after
// the commit; no message is shown here, the caller shows them once the
// transaction has ended.
class AjustePrecios {
 public:
  static constexpr qint32 kPermisoAjustar = 20066;
  static constexpr qint32 kTipoEvento = 22;

  // Called after each row with the rows done and their total; false stops
  // the run (the user cancelled).
  using Avance = std::function<bool(qint32 hechas, qint32 total)>;

  explicit AjustePrecios(clsDB& db) : db_(db) {}

  // The kind's text as the card lists it.
  static QString TextoTipo(TipoAjustePrecio tipo);

  // The new price of a row at the row's tax rate r (0 for an exempt row);
  // no value when the kind's gain option leaves the row out. A tax change
  // leaves an exempt row's price as it is.
  static std::optional<Monto> NuevoPrecio(const ParametrosAjustePrecios& p, const FilaAjustePrecio& fila,
                                          const Monto& alicuota);

  // The SELECT of the adjusted rows; the values of its "?" in valores.
  static QString ConsultaSeleccion(const FiltroAjustePrecios& f, bool conDatosLista, const clsSQLSyntaxEngine& s,
                                   QVariantList& valores);

  // The selected rows; false when they could not be read.
  bool LeerFilas(const FiltroAjustePrecios& f, bool conDatosLista, std::vector<FilaAjustePrecio>& filas);

  // The whole run.
  ResultadoAjustePrecios Aplicar(const FiltroAjustePrecios& f, const ParametrosAjustePrecios& p,
                                 const Avance& avance = {});
  // The write half, over rows read before: a row that no longer holds the
  // price and former price read is another station's change, and the run
  // is rolled back.
  ResultadoAjustePrecios Escribir(const std::vector<FilaAjustePrecio>& filas, const ParametrosAjustePrecios& p,
                                  const Avance& avance = {});

  // What the user is told of a run that was not committed (empty for a
  // committed one, and for a run that did not start for want of a tax).
  static QString Mensaje(const ResultadoAjustePrecios& r);

 private:
  clsDB& db_;
};
