#pragma once
#include <QSizeF>
#include <QString>

#include "typeModoImpresionEtiquetas.h"

class LabelSurface;

// The page printer graphic labels are printed on, as the page loop sees
// it: a surface to draw on, its printable height, new pages and print jobs.
// The windows' library gives one over a printer; tests give a recording
// one. A page or job asked for opens only when something is drawn on it, so
// ending right after a page break leaves no empty page.
class DispositivoPaginasEtiquetas {
 public:
  virtual ~DispositivoPaginasEtiquetas() = default;

  // Makes the named printer the one printed on; false when there is none of
  // that name.
  virtual bool UbicarImpresora(const QString& nombre) = 0;
  // The system has any printer at all; without one the labels go to the
  // preview instead.
  virtual bool HayImpresoras() { return true; }
  // Sets up the job: paper size `Papel_Tamano` (256: `tamanoPropio`, the
  // grid's own size in twips), paper bin `BandejaImpresora`, one copy.
  // What the printer refuses is ignored.
  virtual void Preparar(const typeModoImpresionEtiquetas& definicion, const QSizeF& tamanoPropio) = 0;
  virtual LabelSurface& Superficie() = 0;
  // The height the surface can print on, in twips.
  virtual double AltoImprimible() = 0;
  // A new page; the surface's position goes to its top.
  virtual void NuevaPagina() = 0;
  // Ends this print job (it goes to the spooler as a job of its own); the
  // next job starts with the paper bin set again.
  virtual void NuevoTrabajo() = 0;
  // Ends the last job; false when the printer did not take it.
  virtual bool Terminar() = 0;
};
