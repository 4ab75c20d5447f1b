#pragma once
#include <array>

#include <QString>

class clsZelReportes;

// The nine sections of the daily sales summary (report 5) the user may
// leave out: index 0 "Ventas por Usuario o Gerente" ... 8 "Registro de
// Eventos".
class SeccionesResumenDiario {
 public:
  static constexpr int kSecciones = 9;
  using Estados = std::array<bool, kSecciones>;
  static constexpr const char* kVentana = "frmSeccionesReporte";

  static QString Texto(int indice);
  // The subreport slot of the summary a section fills ("SR2" ... "SR11").
  static QString Subreporte(int indice);
  static Estados Todas();

  // Asks through the service's windows; with no window to ask (batch runs)
  // every section is printed.
  static Estados Elegir(clsZelReportes& reportes, const QString& claveReporte = QStringLiteral("REPORTES_5"));

  // The answer of the question being asked, for the window that asks it;
  // nullptr outside Elegir.
  static Estados* EleccionEnCurso();
};
