#pragma once
#include <QString>

#include <functional>
#include <optional>

#include "FiltroItems.h"

class clsDB;

// How the stock and price listings ask the items and warehouses dialog
// (frmQryDepositos) with their own settings of it, and read back all it
// holds. The dialogs' library installs the window; until then (and in runs
// without a screen) the question is declined and logged, and the listing
// shows nothing. In an express run the window is not shown: the answer is
// the dialog's defaults with the listing's settings.
class PeticionDepositos {
 public:
  // What a listing sets before the dialog shows; anything not named keeps
  // the dialog's own state.
  struct Preparacion {
    // "Agrupar por depósitos" set to this value and locked.
    std::optional<bool> agruparPorDepositosFijo;
    // The stock condition list.
    bool habilitarExistencia = true;
    // "Incluir Items con cantidad cero".
    bool habilitarIncluirCantidadCero = true;
    // The warehouse list left on "(Todos)" and locked.
    bool todosLosDepositosFijo = false;
    // The inventory membership list and its label.
    bool habilitarInventariar = false;
    // "Mostrar sólo artículos exentos de impuesto".
    bool habilitarSoloExento = false;
    // "Mostrar Seriales" offered (while grouped by warehouse).
    bool habilitarSeriales = false;
    // "Mostrar cantidad": false leaves it on its default and locked.
    bool habilitarMostrarCantidad = true;
    // "Incluir Items con cantidad cero" set to this value before showing.
    std::optional<bool> incluirCantidadCeroInicial;
  };
  using Funcion = std::function<bool(clsDB& db, const QString& inventario, bool expreso, const Preparacion& p,
                                     FiltroItems& filtro)>;

  static void Instalar(Funcion funcion);
  // True with everything the dialog holds when the user accepted (or in
  // express runs); filtro changes only then.
  static bool Pedir(clsDB& db, const QString& inventario, bool expreso, const Preparacion& p, FiltroItems& filtro);
  // The answer of an express run: the defaults with the settings applied.
  static FiltroItems Predeterminado(const Preparacion& p);
};
