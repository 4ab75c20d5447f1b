#pragma once
#include <QString>

class SincronizacionXML;

// The menu board a point receives from the service (answer type 2): the
// prices of the point's inventory, the touch panel's buttons and folders,
// the exclusions of the touch board and of the exit board, the exit board's
// lines and the board's date stamp ("MBACT", which the next menu-board
// request sends back), and finally the buttons pointed at the point's
// preferred price list.
//
// The whole answer is checked before anything changes, and everything is
// written in the one transaction the processor opens around the handler: a
// list that fails, a missing exit board or a failed preferred-list update
// fails the handler, and the processor's rollback leaves prices, buttons,
// exclusions, exit board and stamp as they were. The point never loses its
// prices to an answer that is not applied.
class MenuBoardVWEB {
 public:
  MenuBoardVWEB() = delete;

  // The action of the answers of type 2.
  static QString Accion() { return QStringLiteral("Recibir actualización del Menú Board"); }
  // Registers the handler of the action on the processor.
  static void Registrar(SincronizacionXML& r);

  // The handler: true when the whole board was applied.
  static bool RecibirMenuBoard(SincronizacionXML& r);
  // The exit board's lines and then the stamp; run by RecibirMenuBoard,
  // inside its transaction.
  static bool RecibirSalidaBoard(SincronizacionXML& r);
};
