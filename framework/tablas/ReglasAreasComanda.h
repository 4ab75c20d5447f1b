#pragma once
#include <QString>

class clsSQLSyntaxEngine;

// What the order areas card stores of one order area.
struct DatosAreaComanda {
  QString Codigo;
  QString Descripcion;
  QString UbicacionImpresora;
  QString UbicacionPlantilla;
  bool ImprimirTodoSiempre = true;
  bool NoImprime = false;
};

// The order areas (kitchen printers) of the restaurant.
class ReglasAreasComanda {
 public:
  static constexpr qint32 kFicha = 72;
  static constexpr const char* kTituloAdvertencia = "Advertencia";
  static constexpr const char* kTituloPlantilla = "Seleccionar plantilla de comanda";
  static constexpr const char* kFiltroPlantilla = "Plantillas de Texto (*.txt)|*.txt|";

  // The advice under the fields, about how printers are named.
  static QString TextoNotaImpresora();
  // The warning for a template that other workstations cannot reach.
  static QString TextoAvisoPlantillaLocal();
  // A template every workstation reaches: a network (UNC) path.
  static bool EsRutaDeRed(const QString& ruta);

  static QString TextoGuardar(const clsSQLSyntaxEngine& s, const DatosAreaComanda& d, bool nuevo);
};
