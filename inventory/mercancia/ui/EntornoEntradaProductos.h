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
  // The workstation's barcode reader for the window: the identification
  // devices' configured scanner, else the window's own keyboard reading
  // (also when unset).
  std::function<std::unique_ptr<ILectorBarras>(QWidget* ventana)> crearLector;
  // The program runs from its development tree: the test read button shows.
  bool enDesarrollo = false;

  static EntornoEntradaProductos DeLaAplicacion();
  // The identification devices' configured scanner for the window, else the
  // window's own keyboard reading.
  static std::unique_ptr<ILectorBarras> LectorDeLaAplicacion(QWidget* ventana);
};
