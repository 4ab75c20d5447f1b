#pragma once
#include "ZelVuzazirExport.h"

class QObject;

// A window's own handlers end with the window's own part. The destructors
// of its bases still do things that signal: QDialog's hides the window,
// which ends the editing of the focused box (editingFinished) and moves the
// focus (focusChanged); QWidget's deletes the children in the order they
// were made, and a model resets as it goes while a list made before it is
// already gone. A handler connected to the window would then run on a
// window whose own members are destroyed.
//
// Called in the destructor of a window's class, Desconectar cuts every
// connection from the window's children and from the application to the
// window. Connections between children (a box that trims its own text, a
// list that follows its model) stay, and go with their own receivers.
class ZEL_VUZAZIR_EXPORT DesconexionVentana {
 public:
  static void Desconectar(QObject* ventana);
};
