#pragma once
#include <QList>
#include <QPair>
#include <QString>

class QWidget;

// What the text-printing library offers the settings windows and the
// report engine: its twelve printer emulations and their escape-sequence
// editor. Until it is installed there are no emulations to choose from and
// the editor says it is not available.
class ServiciosImpresionTexto {
 public:
  virtual ~ServiciosImpresionTexto() = default;

  // Each emulation's name and number ("01 Epson ESC/P", 1), as saved.
  virtual QList<QPair<QString, int>> Emulaciones() const { return {}; }
  // The escape-sequence editor on an emulation (1 to 12; any other shows
  // the first), over dueno; puedeEditar is the opening window's right to
  // change and save the sequences.
  virtual void EditarEmulacion(QWidget* dueno, int emulacion, bool puedeEditar);
};
