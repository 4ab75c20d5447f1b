#pragma once

class FichaRegistro;

// What the point-of-sale hub needs of the sale window of one of its slots
// (the keyboard point of sale, later the touch one). The hub creates the
// window, reads PermisoOK and calls LlenarCodigo through the card, changes
// its caption and its "Tag" property, shows it modally, and keeps it while
// its sale is on hold; a window no longer Cargado is forgotten and the slot
// is free again.
class IVentanaRanuraPos {
 public:
  virtual ~IVentanaRanuraPos() = default;

  // The window itself, as the record card it also is.
  virtual FichaRegistro* VentanaFicha() = 0;
  // True from the window's loading to its unloading.
  virtual bool Cargado() const = 0;
  // Re-reads the options that may have changed while the window was hidden.
  virtual void ValoresAgruparOrdenar() = 0;
  // The window holds a sale on hold that is stored nowhere yet (lines
  // entered, not saved): unloading the window loses it.
  virtual bool VentaEnEspera() const { return false; }
  // The window holds no sale at all: a new one without lines (the last
  // sale finished and the window cleared for the next customer). Hidden
  // so, it is nothing on hold and its slot is free.
  virtual bool VentanaSinVenta() const { return false; }
};
