/*
 * Puts off pages and jobs until Pintor is called: there a closed painter becomes a new job and a
 * pending request becomes one newPage.
 */
#include "SuperficieImpresoraEtiquetas.h"

#include <QPrinter>

SuperficieImpresoraEtiquetas::SuperficieImpresoraEtiquetas(QPrinter* impresora, std::function<void()> antesDeTrabajo)
    : LabelSurface(impresora), impresora_(impresora), antesDeTrabajo_(std::move(antesDeTrabajo)) {}

void SuperficieImpresoraEtiquetas::PedirPagina() {
  // With no painter open the next drawing begins a job, whose first page is new already; noting a
  // request then would be pointless.
  if (PintorAbierto()) paginaPedida_ = true;
  CurrentX(0);
  CurrentY(0);
}

void SuperficieImpresoraEtiquetas::TerminarTrabajo() {
  CerrarPintor();
  paginaPedida_ = false;
}

QPainter* SuperficieImpresoraEtiquetas::Pintor() {
  if (fallo_) return nullptr;
  if (!PintorAbierto()) {
    // This has to run before the base class opens the painter, while the printer can still take a
    // new output file and paper source.
    if (antesDeTrabajo_) antesDeTrabajo_();
    QPainter* p = LabelSurface::Pintor();
    if (!p) {
      // The failure is permanent for this surface: later drawings get a null painter at once and
      // no new job is tried.
      fallo_ = true;
      return nullptr;
    }
    paginaPedida_ = false;
    ++trabajos_;
    ++paginas_;
    return p;
  }
  QPainter* p = LabelSurface::Pintor();
  if (paginaPedida_) {
    impresora_->newPage();
    paginaPedida_ = false;
    ++paginas_;
  }
  return p;
}
