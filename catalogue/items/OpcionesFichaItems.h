#pragma once
#include <QList>
#include <QString>
#include <functional>

class clsOpcionManager;

// The item card's remembered choices: the cards it opens after each save
// ("Al Llenar...": quantity, picture, serials, suppliers, prices, barcodes,
// and whether to ask only for new items), kept in the system options, and
// the fields the Tab key skips, kept in the card's own module options.
// Without an option store (unattended tests, batch runs) nothing is asked
// after a save and every skip flag keeps its default.
class OpcionesFichaItems {
 public:
  // The card's module: "VELMORA" + "_V" + the design caption "Label1".
  static const QString kModulo;
  static constexpr int kEntradasLlenado = 6;
  static constexpr int kEntradasSaltar = 6;
  // Entries of the after-save menu.
  enum Entrada { PedirCantidad = 0, PedirFotografia, PedirSeriales, PedirProveedores, PedirPrecios, PedirBarcodes };

  explicit OpcionesFichaItems(clsOpcionManager* opciones) : opciones_(opciones) {}

  bool pedir[kEntradasLlenado] = {};
  bool soloAgregar = false;
  // Index 1 to 6; index 0 unused.
  bool saltar[kEntradasSaltar + 1] = {false, true, true, true, true, true, true};

  void CargarOpcionesLlenado();
  void GuardarOpcionesLlenado() const;
  // Registers "C1" to "C6" (default 1) and reads them.
  void CargarSaltarCampos();
  // Stores entry i at once; other indexes do nothing.
  void GuardarSaltarCampo(int i, bool marcado);

  // The option buttons to run after a save, in their order: serials (1),
  // suppliers (2), prices (3), barcodes (0). Nothing when only new records
  // ask and this one was not new. A button whose card this installation
  // cannot open (disponible says no) is left out: nobody asked for it now.
  QList<int> BotonesDespuesDeGuardar(bool eraNuevo, const std::function<bool(int)>& disponible = {}) const;
  // The entry of the after-save menu that runs option button k; -1 when none.
  static int EntradaDeBoton(int boton);
  // The stock field asks for a quantity: "Pedir Cantidad" checked and, for
  // an existing item, not limited to new ones.
  bool PideCantidad(bool agregando) const;

 private:
  clsOpcionManager* opciones_;
};
