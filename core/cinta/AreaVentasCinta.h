#pragma once
#include <QString>
#include <QtGlobal>

class clsEstacionDeTrabajo;

// The workstation's sales-area texts (restaurant or dental clinic) that name
// one group of the Ventas tab and three of its buttons.
struct AreaVentasCinta {
  // The command of a dental clinic's sales-area window.
  static constexpr qint32 kIconoConsultorio = 26166;

  QString grupoNombreSingular;  // group caption
  QString mesaNombrePlural;
  QString ambienteExplicacion;
  QString unidadExplicacion;
  qint32 icono = 26120;  // command of the sales-area window
  QString iconoNombre;
  QString nombre;
  QString explicacion;

  static AreaVentasCinta deEstacion(const clsEstacionDeTrabajo& estacion);
};
