#pragma once
#include <functional>

#include <QString>

class ReporteGrafico;

// The company logo on the service sheets: the order sheet and the visit
// sheet carry it at the top left of their first page, the installation
// budget at the same place of every page (its first page's report header,
// the page header of the others). Where the logo goes, the label with the
// company's name gives way to it; a company without a logo keeps its name,
// and the budget's later pages then carry no empty header.
class LogoHojasServicios {
 public:
  // Puts the company's logo into the Image control at (x, y) twips of its
  // band and hides the label; false, changing nothing, when there is none.
  using Dibujo = std::function<bool(ReporteGrafico&, const QString& imagen, const QString& etiqueta, double x,
                                    double y)>;
  // The company's logo from the database by default; an empty function
  // goes back to it.
  static void FijarDibujo(Dibujo dibujo);
  static bool Dibujar(ReporteGrafico& r, const QString& imagen, const QString& etiqueta, double x, double y);

  // The Format hooks of each sheet.
  static void HojaServicio(ReporteGrafico& r, const QString& seccion);
  static void HojaVisita(ReporteGrafico& r, const QString& seccion);
  static void PresupuestoInstalacion(ReporteGrafico& r, const QString& seccion);
};
