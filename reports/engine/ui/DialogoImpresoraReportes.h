#pragma once
#include <functional>

#include <QString>

class QPrinter;
class QWidget;

// A printer as the report windows store it: its name and the tray, paper
// and orientation codes of the printer dialog (zero or less: the
// printer's own).
struct EleccionImpresora {
  QString nombre;
  int bandeja = 0;
  int papel = 0;
  int orientacion = 0;
};

// The print dialog of the report windows. Tests put their own answer in
// place of the dialog.
class DialogoImpresoraReportes {
 public:
  // Answers the dialog: true when "accepted", with the choice written back.
  using Funcion = std::function<bool(QWidget* dueno, EleccionImpresora& eleccion)>;
  // Empty goes back to the print dialog.
  static void Establecer(Funcion funcion);

  // The dialog starting on eleccion's printer and settings; true when the
  // user accepted, and then eleccion holds the printer chosen.
  static bool Mostrar(QWidget* dueno, EleccionImpresora& eleccion);

  static bool Instalada(const QString& nombre);
  // Tray, paper and orientation above zero applied to the printer; the
  // rest (and any the printer refuses) left as the printer has them.
  static void Aplicar(QPrinter& printer, int bandeja, int papel, int orientacion);
  static EleccionImpresora Leer(const QPrinter& printer);
};
