#pragma once
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class ILectorBarras;
class QWidget;
class clsDB;

// What the scanner window takes from the rest of the program. The running
// program fills it (DeLaAplicacion); tests build their own.
struct EntornoEntradaProductos {
  clsDB* db = nullptr;
  QString inventario = QStringLiteral("DEF");
  QString idEstacion;
  // The database server's date and time.
  std::function<QDateTime()> ahora;
  // The user's rights, checked silently.
  std::function<bool(qint32 permiso)> permiso;
  // The workstation's barcode reader for the window; unset: the keyboard
  // wedge (the devices' subsystem installs none yet).
  std::function<std::unique_ptr<ILectorBarras>(QWidget* ventana)> crearLector;
  // The program runs from its development tree: the test read button shows.
  bool enDesarrollo = false;

  static EntornoEntradaProductos DeLaAplicacion();
};
