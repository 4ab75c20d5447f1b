#pragma once
#include <QList>
#include <QString>

#include <optional>

#include "numeros/Monto.h"
#include "precios/EleccionPrecio.h"
#include "precios/PreparacionPrecios.h"
#include "precios/PrecioOfrecido.h"

class clsDB;

// What the price choice window holds while the user picks an item's price
// at sale time: the prepared rows and the selected one, the price box (the
// selected row's price, or an amount typed over it, with or without tax),
// and the two ways the window ends. Every way out that hands back a row
// (Aceptar, the keypad plus key, the close box) first checks a protected
// row's right: 401 held, or 402 granted by a supervisor. A typed price may
// be stored as the list's new fixed price, only by a user who may define
// prices and only within the right to raise or cut a price. The window
// presents this object and never decides anything itself.
class SeleccionPrecio {
 public:
  // Rights this choice asks for.
  static constexpr qint32 kPermisoPrecioProtegido = 401;
  static constexpr qint32 kPermisoAutorizarPrecioProtegido = 402;
  static constexpr qint32 kPermisoPrecios = 510;
  static constexpr qint32 kPermisoDefinirPrecios = 20032;  // "Definir &Precios"
  static constexpr qint32 kEventoPrecio = 10;

  // How an ending attempt went.
  enum class Fin {
    Aceptado,     // the choice may be read back
    SinAcceso,    // a protected row without its right; the window stays open
    NoGuardado,   // the typed price could not be stored; the window stays open
    SinEleccion,  // nothing selected and no manual entry: nothing happens
    MontoInvalido,  // the typed price is not an amount; the window stays open
  };

  explicit SeleccionPrecio(clsDB& db);

  // Whether the user may store a typed price (510 then 20032, asked
  // silently). Decided once, when the window is created.
  bool permisoGuardarPrecio() const { return permisoGuardar_; }

  // Takes the prepared rows of an item; the preselected row is selected and
  // its price copied into the box. The box's tax flag and the store flag
  // keep their state from one item to the next.
  void Preparar(const PreparacionPrecios& preparacion);

  const PreparacionPrecios::Datos& datos() const { return datos_; }
  const QList<PrecioOfrecido>& filas() const { return filas_; }
  int seleccionada() const { return seleccionada_; }
  bool precioManualHabilitado() const { return datos_.permitirManual; }

  // A row chosen in the list: its price goes into the box (with tax when
  // the box says so) and what was typed is forgotten. An index out of the
  // rows is ignored.
  void Seleccionar(int fila);

  // The box's tax flag. Changing it copies the selected row's price again
  // and counts as typing (the amount is meant as the box now says).
  bool ivaIncluido() const { return ivaIncluido_; }
  void CambiarIvaIncluido(bool incluido);
  // The store flag ("Guardar este precio"); it only counts where the
  // user may store prices and manual entry is offered.
  bool guardarPrecio() const { return guardar_; }
  void MarcarGuardarPrecio(bool guardar) { guardar_ = guardar; }

  // An amount typed in the box; no value when the text is not an amount.
  void Teclear(std::optional<Monto> valor);
  // The box as last copied from a row or typed.
  std::optional<Monto> caja() const { return caja_; }
  // A price typed (and manual entry offered): it is what the window hands
  // back, not the row.
  bool precioManualIntroducido() const { return introducido_ && caja_ && precioManualHabilitado(); }
  // The typed price without tax: divided by 1 + the rate when it includes
  // tax and the item is not exempt.
  Monto PrecioManual() const;
  // The lot of the selected row, else the preparation's.
  QString Capa() const;

  // What the window shows for the selected row: the price, the price with
  // tax and the discount ("5%" for a fraction, else the amount).
  QString TextoMonto() const;
  QString TextoMasImpuesto() const;
  QString TextoDescuento() const;

  // Aceptar (sinDescuento: the keypad plus key, the row taken without its
  // discount). A typed amount must be one, and becomes positive.
  Fin Aceptar(bool sinDescuento = false);
  // The close box: the choice as held, never stored. A protected row whose
  // right is refused is not handed back (no row, no price).
  void Cerrar();
  bool aceptado() const { return aceptado_; }

  // The typed price stored as the fixed price of the selected row's list and
  // lot ("DEF" and the preparation's lot without a row). False with the
  // user told why, except for a box that holds no amount or a class
  // without tax. avisarExito shows the confirmation.
  bool GuardarNuevoPrecio(bool avisarExito);

  // The answer for the price engine.
  EleccionPrecio Eleccion() const;

 private:
  const PrecioOfrecido* fila() const;
  bool seGuarda() const { return guardar_ && permisoGuardar_ && precioManualHabilitado(); }
  bool accesoFila(const PrecioOfrecido& f) const;
  bool esListaVirtual(const QString& idLista, const PrecioOfrecido* f) const;
  void copiarPrecioEnCaja();

  clsDB& db_;
  bool permisoGuardar_ = false;
  PreparacionPrecios::Datos datos_;
  Monto factor_ = Monto(1);
  QList<PrecioOfrecido> filas_;
  int seleccionada_ = -1;
  bool ivaIncluido_ = true;
  bool guardar_ = false;
  std::optional<Monto> caja_ = Monto();
  bool introducido_ = false;
  bool sinDescuento_ = false;
  bool aceptado_ = false;
  bool sinFila_ = false;  // closed on a protected row without its right
};
