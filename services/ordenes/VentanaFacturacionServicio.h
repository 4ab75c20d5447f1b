#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

// The sale window an order or one of its instalments is invoiced in: the
// back-office sales window (card 32) or the touch point of sale (card 80),
// as the workstation prefers, among the ones this installation has and
// the user may open. A user refused one is given the other; when neither
// can be opened, the invoice is not started and TextoSinVentana says what
// to tick.
class VentanaFacturacionServicio {
 public:
  static constexpr qint32 kFichaVentaOficina = 32;
  static constexpr qint32 kFichaPuntoTouch = 80;
  // The rights of the two windows in the permission tree.
  static constexpr qint32 kPermisoVentaOficina = 20069;
  static constexpr qint32 kPermisoPuntoTouch = 20033;

  // Whether the current user holds a right, asked silently.
  using Permiso = std::function<bool(qint32 permiso)>;
  // Whether this installation has the window of a card.
  using Instalada = std::function<bool(qint32 ficha)>;

  // The card to open, or 0 when there is none. An empty `instalada` asks
  // the program's card registry.
  static qint32 Elegir(bool preferirTouch, const Permiso& permiso, const Instalada& instalada = nullptr);
  static QString TextoSinVentana();
};
