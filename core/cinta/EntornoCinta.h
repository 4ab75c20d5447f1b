#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>

#include "cinta/AreaVentasCinta.h"
#include "cinta/VentanasVentaCinta.h"

// What the ribbon's rules need to know of the session and the installation.
struct EntornoCinta {
  bool servidorVWeb = false;        // this installation is the web-exchange server
  bool venezuela = false;           // the company is Venezuelan
  bool mexico = false;              // the company is Mexican
  bool entornoDesarrollo = false;   // the program runs in its development environment
  bool opcionesPermitidas = false;  // the System Options window granted its right
  QString siglasImpuesto;           // the default tax's short name
  QString usuario;                  // the session user
  AreaVentasCinta area;
  VentanasVentaCinta ventas;        // the sale windows the company works with

  // Right of the user for a command of the main module. Empty: ask security
  // (which refuses everything until it is installed).
  std::function<bool(qint32)> permiso;
  // Text of the string table by number. Empty: the program's table.
  std::function<QString(qint32)> textoRecurso;
};
