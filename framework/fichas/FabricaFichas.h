#pragma once
#include <QtGlobal>

#include <functional>

class QVariant;

class FichaRegistro;

// Which window a card number creates. Each part of the program registers the
// factories of its own cards at start-up, so whoever opens a card never
// links against the part that owns it. A number without a factory opens
// nothing.
class FabricaFichas {
 public:
  // Makes a new card window for the variant ModoLite; the caller owns it.
  // nullptr when that variant cannot be made.
  using Fabrica = std::function<FichaRegistro*(qint32 ModoLite)>;

  // Replaces the factory of a card number; false (nothing registered) for a
  // number outside the cards' range or an empty factory.
  static bool Registrar(qint32 Ficha, Fabrica fabrica);
  static void Quitar(qint32 Ficha);
  static void QuitarTodas();
  static bool Registrada(qint32 Ficha);
  // The factory registered for the number (empty for none), so that a
  // part registering one variant of a card can hand the others on.
  static Fabrica Actual(qint32 Ficha);

  // A new window of the card (owned by the caller), or nullptr for a number
  // out of range or without a factory.
  static FichaRegistro* CrearFormFicha(qint32 Ficha, qint32 ModoLite);

  // Sets a property the new window declares (none when it does not). The
  // windows' library installs the setter, since only it knows the window.
  using AjustePropiedad = void (*)(FichaRegistro* ventana, const char* nombre, const QVariant& valor);
  static void InstalarAjustePropiedad(AjustePropiedad ajuste);
  static void PonerPropiedad(FichaRegistro* ventana, const char* nombre, const QVariant& valor);
};
