#pragma once
#include <QString>
#include <QtGlobal>

class QObject;

// The one entry through which windows ask the user to pick an element with
// the touch search window.
class basBusquedaTouch {
 public:
  // ElementoSeleccionado is cleared first and gets the chosen key; when a
  // key was chosen ElementoSecundario gets the window's second value,
  // otherwise it keeps what the caller put in it. True when a key was
  // chosen. Without a touch search window in this build the user is told
  // and nothing is chosen.
  static bool BusquedaTouch(QString& ElementoSeleccionado, qint32 ModoBusquedaTouch, QObject* FormOrigen,
                            QString& ElementoSecundario);
};
