#pragma once
#include <QString>
#include <QStringList>

#include <functional>

#include "EntornoComunTraslado.h"

class QWidget;

// What the transfer window takes from the rest of the program, beside what
// both transfer windows take. The running program fills it from its
// services (DeLaAplicacion); tests build their own.
struct EntornoTraslado : EntornoComunTraslado {
  // The installation is the central web-exchange server (the review list
  // then shows the newest first by date).
  std::function<bool()> esServidorWeb;
  // The generic search window over a query (the serial list).
  std::function<void(QWidget* dueno, const QString& titulo, const QString& sql)> mostrarBusqueda;
  // The pick-one list of the external database's inventories; the one
  // chosen, empty when cancelled.
  std::function<QString(QWidget* dueno, const QStringList& inventarios)> elegirInventarioExterno;

  bool EsServidorWeb() const { return esServidorWeb && esServidorWeb(); }

  static EntornoTraslado DeLaAplicacion();
};
