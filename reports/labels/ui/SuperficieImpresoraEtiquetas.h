#pragma once
#include <functional>

#include "labels/LabelSurface.h"

class QPrinter;

// A label surface on a printer whose pages and jobs open only when
// something is drawn: a page asked for becomes a new page of the job at
// the first drawing on it, and after a job ends the next job begins (with
// the printer set up again by `antesDeTrabajo`) at the first drawing.
class SuperficieImpresoraEtiquetas : public LabelSurface {
 public:
  SuperficieImpresoraEtiquetas(QPrinter* impresora, std::function<void()> antesDeTrabajo);

  // The next drawing goes on a new page; the position goes to its top.
  void PedirPagina();
  // Ends the job in progress (nothing happens when none was begun).
  void TerminarTrabajo();

  int Trabajos() const { return trabajos_; }
  int Paginas() const { return paginas_; }
  // A job could not begin (the printer refused it).
  bool Fallo() const { return fallo_; }

 protected:
  QPainter* Pintor() override;

 private:
  QPrinter* impresora_;
  std::function<void()> antesDeTrabajo_;
  bool paginaPedida_ = false;
  bool fallo_ = false;
  int trabajos_ = 0;
  int paginas_ = 0;
};
