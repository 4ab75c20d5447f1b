#pragma once
#include <QtGlobal>

// The keyboard point of sale's rules for its commands and keys, apart from
// the widgets: what Add does from each entry box, which function key may
// act, what the discount button offers and what the close command does.
class ReglasPos01 {
 public:
  // ---- Add (the button, or Enter in an entry box)
  enum class Campo { Cantidad, Precio, Articulo, Descuento, BotonAgregar, Otro };
  enum class PasoAgregar { FocoPrecio, FocoDescuento, DescripcionYAgregar, Agregar, Nada };
  // From the quantity box Enter goes on to the price box when the user may
  // change prices, else to the discount box when the user may discount
  // lines by percentage, else it adds; from the price box to the discount
  // box, else it adds.
  static PasoAgregar Agregar(Campo foco, bool PermitirCambiarPrecio, bool PDesP, bool DescripcionModificable);

  // ---- Discounts: the kinds the user may give.
  struct Descuentos {
    bool Global = false;      // right 266
    bool Renglones = false;   // right 257, percentage by lines
    bool Redondeo = false;    // right 258, rounding of the total
    bool Alguno() const { return Global || Renglones || Redondeo; }
  };
  // The entries of the discount menu (kinds of the discount action).
  enum EntradaDescuento { kGlobal = 0, kRenglones = 1, kRedondear = 2, kQuitar = 3 };
  // The button: the menu with more than one kind, the only kind at once with
  // one, nothing with none.
  struct AccionBotonDescuento {
    bool Menu = false;
    qint32 Directa = -1;  // the entry to run, -1 for none
  };
  static AccionBotonDescuento BotonDescuento(const Descuentos& d);

  // ---- Function keys (on release).
  struct EstadoTeclas {
    bool Agregar = false;  // the sale is open for entry
    bool AbrirClienteHabilitado = false;
    bool ArticuloHabilitadoYVisible = false;
    bool DescuentoHabilitado = false;
    bool ValidarHabilitado = false;
    Descuentos Permisos;
  };
  // The key (Qt key code) acts in this state. F5, F7 and F8 each need their
  // own discount right (global, rounding; removing discounts needs any
  // discount right, as its menu entry).
  static bool TeclaActua(int tecla, const EstadoTeclas& e);

  // ---- Close (the button or Escape).
  enum class Cierre { Descargar, LimpiarArticulo, Dialogo, Elegir };
  struct EstadoCierre {
    bool FocoEnCancelar = false;    // the button itself was clicked
    bool CamposMostrados = false;   // the sale fields are shown
    bool VentaLimpiada = false;     // abandoned and cleared, no new sale yet
    bool Agregar = false;           // the sale is open for entry
    bool ArticuloVacio = true;      // nothing typed in the article box
    bool HayRenglones = false;      // the sale being entered has lines
  };
  // What the close command does; `eleccion` the choice taken without the
  // dialog (Elegir). An emptied window (its sale abandoned and cleared)
  // closes: there is nothing left to keep. The button never drops a
  // basket with lines unasked: it opens the close dialog as Escape does.
  static Cierre Cerrar(const EstadoCierre& e, qint32& eleccion);
};
