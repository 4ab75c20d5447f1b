#pragma once
#include <QString>

// Names of the stored window and list layouts. Every value is named by the
// module's tag ("VELMORA" for the main program; the report, connection,
// import/export and image libraries use their own), the window's or list's
// Tag, for lists the caller's suffix and "_Touch" for the touch layout, and
// the item suffix, all run together: VELMORA35011_WS, VELMORA35011_L...
class ClavesDiseno {
 public:
  static const QString kModuloPrincipal;   // "VELMORA"
  static const QString kSeccionVentanas;   // "Ventanas"
  static const QString kSeccionListas;     // "Listas"
  static const QString kSufijoTouch;       // "_Touch"

  // Window items.
  static const QString kEstado;       // "_WS": 0 normal, 1 minimised, 2 maximised
  static const QString kAlto;         // "_H"
  static const QString kAncho;        // "_W"
  static const QString kArriba;       // "_T"
  static const QString kIzquierda;    // "_L"

  // List items.
  static const QString kArreglo;      // "_OA"
  static const QString kVista;        // "_V": only marks that a layout was stored
  static const QString kColumnaOrden; // "_SK"
  static const QString kSentidoOrden; // "_SO": 0 ascending, 1 descending
  static QString Columna(int n);      // "_C" + n, n from 1: the column's width
  static QString Posicion(int n);     // "_P" + n, n from 1: where column n is shown, from 0

  static QString Ventana(const QString& modulo, const QString& tag, const QString& item);
  // touch: the caller asked for the touch layout and the workstation works by touch.
  static QString Lista(const QString& modulo, const QString& tag, const QString& sufijo, bool touch,
                       const QString& item);
};
