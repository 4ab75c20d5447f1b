// The buttons that act on the document by totals on screen: the review
// menu under the open button, the annulment of a stored document (never
// turned into a return here) and its picture.
#include <QAction>
#include <QMenu>
#include <QPushButton>

#include "FabricaImagenesOpciones.h"
#include "IImagenesOpciones.h"
#include "RegistroServicios.h"
#include "mensajes/ServicioMensajes.h"
#include "backoffice/ui/frmDocumentoVenta.h"
#include "venta/IPosteoVenta.h"
#include "venta/clsRegistroVenta.h"

void frmDocumentoVenta::construirRevisar() {
  mnuRevisar_ = new QMenu(this);
  mnuRevisar_->setObjectName(QStringLiteral("mnuRevisar"));
  // Each entry's index is the search mode it starts; the blank ones are
  // separators.
  const char* const entradas[kEntradasRevisar] = {"&Todos los documentos de Venta",
                                                  nullptr,
                                                  "Todas las &Facturas",
                                                  "Todas las &Notas de Crédito",
                                                  nullptr,
                                                  "Por Código de &Cliente",
                                                  nullptr,
                                                  "Por &Número de Factura"};
  for (int k = 0; k < kEntradasRevisar; ++k) {
    QAction* a = entradas[k] ? mnuRevisar_->addAction(QString::fromUtf8(entradas[k])) : mnuRevisar_->addSeparator();
    mnuRevisarR_[static_cast<size_t>(k)] = a;
    if (entradas[k]) connect(a, &QAction::triggered, this, [this, k] { mnuRevisarR_Click(k); });
  }
}

void frmDocumentoVenta::mnuRevisarR_Click(int k) { AbrirRegistro(k, -1); }

bool frmDocumentoVenta::SePuedeAnular() const { return venta_ && venta_->SePuedeAnular(); }

bool frmDocumentoVenta::AlmacenImagenes() {
  return static_cast<bool>(RegistroServicios::instalado<FabricaImagenesOpciones>());
}

void frmDocumentoVenta::bAnular_Click() {
  if (Agregar() || !SePuedeAnular()) return;
  bool devolucion = false, parcial = false, eliminada = false;
  // The sale model asks, checks the right and annuls in its transaction;
  // a return is never offered from this window.
  if (!venta_->Anular(devolucion, parcial, *this, eliminada, true)) return;
  bCancelar_Click();
}

void frmDocumentoVenta::pbpbFoto_Click() {
  if (!AlmacenImagenes()) {
    avisar(IPosteoVenta::NoDisponible(QStringLiteral("El almacén de imágenes de documentos")), vb::Exclamation);
    return;
  }
  if (PermitirEdicion()) imagen_->EventoPBFicha_Click();
}

void frmDocumentoVenta::bFoto_Click() {
  pbpbFoto_Click();
  // Without the store there is nothing to keep; a new document's picture
  // is kept once the document is saved.
  if (!AlmacenImagenes() || Agregar()) return;
  if (!PermitirEdicion()) {
    avisar(QStringLiteral("No dispone de permisos para guardar esta imagen"), vb::Exclamation);
    return;
  }
  if (idVenta_ > 0 && !imagen_->ActualizarImagen(QString::number(idVenta_), 0, 0, true))
    avisar(QStringLiteral("No se pudo guardar la imagen del documento."), vb::Exclamation);
}
