#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <optional>

#include "IEstadoVentanaMercancia.h"
#include "IFuenteRenglonMercancia.h"
#include "LineaMovimientoInventario.h"
#include "numeros/Monto.h"

class clsRenglonESInventario;

// The line being entered in a goods entry or exit: an item validated and
// loaded into the current line with its proposed cost, the rules of its
// quantity, cost and discount, and the line stored into the collection
// as a new one or in place of the line being edited. The strip of the
// goods window drives it key by key; the scanner batch and the collector
// loader call CargarItemRenglon, ProponerCostoRenglon, AgregarRenglonActual
// and PrepararNuevoRenglon without any window.
//
// Messages go through the program's message service, titled with the
// window's caption; a refusal without a message is counted as a beep for
// the window to sound.
class EntradaRenglonMercancia {
 public:
  // How the pattern cells of a line are asked for: the line holds the
  // pattern with its quantity; true when the user accepted the cells.
  using DesglosePatron = std::function<bool(LineaMovimientoInventario& linea)>;

  // Where the stored line went, for the window's list.
  struct Agregado {
    bool Guardado = false;
    // The line's number in the collection.
    qint32 Indice = 0;
    // The list is painted again whole (a merge, or merging on); else the
    // line Indice alone.
    bool RepintarTodo = false;
  };
  enum class Descuento {
    NoNumero,      // a beep, nothing changed
    CantidadCero,  // an amount on a line of quantity 0: a beep, nothing computed
    Calculado,     // the discount was worked out (or refused and set to 0)
  };

  EntradaRenglonMercancia(clsRenglonESInventario& coleccion, IFuenteRenglonMercancia& fuente,
                          const IEstadoVentanaMercancia& estado);

  // ---- the current line and the strip's state
  const LineaMovimientoInventario& LineaActual() const { return linea_; }
  LineaMovimientoInventario& LineaActual() { return linea_; }
  bool RenglonCargado() const { return renglonCargado_; }
  bool EditandoRenglon() const { return editando_; }
  // The line being edited, fixed when editing began (0 when none).
  qint32 RenglonEditado() const { return editando_ ? renglonEditado_ : 0; }
  // The units of the item loaded or put back, the principal one first.
  const QStringList& Unidades() const { return unidades_; }
  // The warehouse chosen in the window; new and stored lines take it.
  const QString& Deposito() const { return deposito_; }
  void EstablecerDeposito(const QString& deposito) { deposito_ = deposito; }
  // The item code the field shows after a typed code was accepted.
  const QString& CodigoMostrado() const { return codigoMostrado_; }
  // The decimals of the amount fields (cost and discount take them when
  // confirmed with a key that computes them).
  void EstablecerDecimalesCampo(int decimales) { decimales_ = decimales; }
  int DecimalesCampo() const { return decimales_; }
  void EstablecerDesglosePatron(DesglosePatron d) { desglose_ = std::move(d); }
  // Refusals without a message so far.
  qint32 Pitidos() const { return pitidos_; }
  // The item is being validated or the unit list filled: a pick in the
  // unit list is then not the user's.
  bool ValidandoItem() const { return validando_; }
  void EstablecerLlenandoUnidades(bool v) { llenando_ = v; }
  // The quantity field takes decimals (the unit's quantity mode).
  bool PermiteDecimales() const;

  // ---- the operations
  // Validates the item of `codigo` and loads it into the current line with
  // that quantity (by program: the scanner batch). True when it was
  // cancelled (unknown item, no unit, no cost, no quantity); false also
  // when nothing was done (not composing, empty code: a beep for the
  // first).
  bool CargarItemRenglon(const QString& codigo, const Monto& cantidad);
  // The same for a code typed in the item field: quantity 1, and
  // CodigoMostrado() gives the code as the field should show it.
  bool CargarItemTecleado(const QString& texto);
  // Fills the proposed cost of the current line for the item in its unit:
  // the last cost in the document's inventory (on exits with the lot the
  // user picks, taken into the line), the exempt flag and, on an import
  // document being composed, its import-cost record in the document's
  // currency. False, the line untouched, when the item unit has no cost.
  bool ProponerCostoRenglon(const QString& idItem);
  // Stores the current line: in place of the line being edited, else as a
  // new one (merged into an equal one when the window groups lines).
  // Nothing is stored while no item was accepted.
  Agregado AgregarRenglonActual();
  // Ready for the next line: nothing loaded, nothing edited, and a current
  // line with nothing of the last one (lot, expiry, label, rate).
  void PrepararNuevoRenglon();
  // Puts line `indice` (1-based) back into the current line; unless
  // `soloRegistro`, for editing: the next add replaces that very line.
  bool CargarRenglonEnCampos(qint32 indice, bool soloRegistro);
  // The item field got the focus again: no item is loaded any more (a
  // line being edited stays so until another item is accepted).
  void SoltarItem() { renglonCargado_ = false; }
  // The line abandoned (Escape): nothing loaded, nothing edited.
  void Abandonar();
  // Removes line `indice` (the window's single selected row, 0 when none):
  // a beep when not composing, a message when no line is selected; the
  // line being entered is abandoned first. True when it was removed.
  bool EliminarRenglon(qint32 indice);

  // ---- the fields' rules; `texto` as typed, `modificado` when the user
  // typed into the field since it got the focus.
  // The quantity: a text that is no number becomes "1" and is refused
  // (false, a beep); a typed quantity below 1 becomes 1, except that in a
  // mode that takes decimals only 0 and below do (0.5 of a weighed unit
  // stays). `texto` comes back as the field should show it.
  bool ValidarCantidad(QString& texto, bool modificado);
  // The unit cost typed without tax. An empty field stands for 0.
  bool ValidarCosto(const QString& texto, bool modificado);
  // `+` in the cost field: the typed cost includes the item's tax; the
  // cost without it, rounded to the field's decimals, is taken. False (a
  // beep) when nothing was typed or it is no number.
  bool CostoConImpuesto(const QString& texto, bool modificado);
  // The discount per unit, at most the unit cost; nothing on an import
  // document. An empty field stands for 0.
  bool ValidarDescuento(const QString& texto, bool modificado);
  // `%` or `+` (a percentage of the unit cost, 0 to 99) or `*` (an amount
  // for the whole line, up to its amount) in the discount field. A value
  // out of range is taken as 0. The per-unit discount ends rounded to the
  // field's decimals and capped at the unit cost.
  Descuento CalcularDescuentoRenglon(const QString& texto, bool comoMonto);
  // Another unit picked by the user: its cost is proposed again and the
  // discount cleared. False when ignored or the unit has no cost.
  bool CambiarUnidad(const QString& unidad);

  // A typed amount in the program's locale, or in the stored form.
  static std::optional<Monto> LeerNumero(const QString& texto);

 private:
  void pitido() { ++pitidos_; }
  bool cargarItem(const QString& codigo, const Monto& cantidad, bool interactivo);
  Monto alicuotaItem() const;
  void recalcularCostoTotal();
  void tomarCosto(const Monto& costo);
  void tomarDescuento(const Monto& descuento);

  clsRenglonESInventario& coleccion_;
  IFuenteRenglonMercancia& fuente_;
  const IEstadoVentanaMercancia& estado_;
  LineaMovimientoInventario linea_;
  QStringList unidades_;
  QString deposito_;
  QString codigoMostrado_;
  DesglosePatron desglose_;
  qint32 renglonEditado_ = 0;
  qint32 pitidos_ = 0;
  int decimales_ = 2;
  bool renglonCargado_ = false;
  bool editando_ = false;
  bool validando_ = false;
  bool llenando_ = false;
};
