/*
 * Shows the company logo in a label and lets the user replace it by button, by clicking the
 * picture or by dropping an image on it. Cargar obtains the image helper on first use and has it
 * show the stored logo; the three input routes go to that helper and emit modificado, and Guardar
 * asks it to store the result. Without a helper the input routes do nothing and Guardar reports
 * success.
 */
#include "opciones/ui/PaginaImagenEmpresa.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "IImagenesOpciones.h"
#include "IVentanaConImagen.h"
#include "ServiciosSeguridad.h"
#include "FabricaImagenesOpciones.h"

PaginaImagenEmpresa::PaginaImagenEmpresa(QWidget* parent) : PaginaOpcionesComun(parent) {
  pbpbFoto = new QLabel(this);
  pbpbFoto->setObjectName(QStringLiteral("pbpbFoto"));
  pbpbFoto->setMinimumSize(150, 150);
  pbpbFoto->setFrameShape(QFrame::Box);
  pbpbFoto->setAlignment(Qt::AlignCenter);
  pbpbFoto->setAcceptDrops(true);
  // A plain QLabel has no click or drop signals, so its events are caught in eventFilter.
  pbpbFoto->installEventFilter(this);
  cuerpo()->addWidget(pbpbFoto);
  bFotoCompania = new QPushButton(QStringLiteral("Establecer Logo de la Empresa"), this);
  bFotoCompania->setObjectName(QStringLiteral("bFotoCompania"));
  cuerpo()->addWidget(bFotoCompania);
  texto(QStringLiteral("Utilice este botón para establecer una imagen como el logotipo de la Empresa, de tal manera "
                       "que aparezca en algunos documentos impresos por Velmora."));
  texto(QStringLiteral("Nota: Para una mejor presentación del logo en los reportes, las dimensiones de la imagen no "
                       "deben ser mayores a 450 pixeles en ancho o en altura."));
  connect(bFotoCompania, &QPushButton::clicked, this, [this] { adquirir(); });
}

// Defined here, where IImagenesOpciones is a complete type, because unique_ptr needs that to
// delete it.
PaginaImagenEmpresa::~PaginaImagenEmpresa() = default;

void PaginaImagenEmpresa::PrepararImagenCompania() {
  // The options window decides what the store allows, whether it stands
  // alone or sits in the main window's backstage.
  QWidget* ventana = parentWidget();
  while (ventana && !dynamic_cast<IVentanaConImagen*>(ventana)) ventana = ventana->parentWidget();
  imagen_ = Servicio<FabricaImagenesOpciones>()->Crear();
  // A helper that fails to prepare is dropped, so a non-null imagen_ means a ready one and the
  // next Cargar tries again.
  if (imagen_ && !imagen_->Preparar(ventana ? ventana : window(), pbpbFoto, IImagenesOpciones::kModuloLogo,
                                    IImagenesOpciones::kOrigenLogoCompania, IImagenesOpciones::kModoLogoReporte))
    imagen_.reset();
}

void PaginaImagenEmpresa::Cargar(const ContextoOpciones& c) {
  if (!imagen_) PrepararImagenCompania();
  if (imagen_) imagen_->CargarImagenEnFicha(Servicio<ServiciosSeguridad>()->CodigoCompania(), 0);
  aplicarEdicion(c.permitirEdicion);
}

bool PaginaImagenEmpresa::Guardar(const ContextoOpciones& c) {
  // Nothing to store counts as success, otherwise the page would hold up saving.
  if (!c.permitirEdicion || !imagen_) return true;
  return imagen_->ActualizarImagen(Servicio<ServiciosSeguridad>()->CodigoCompania(), 0, 0, true);
}

void PaginaImagenEmpresa::adquirir() {
  if (imagen_ && edicionPermitida()) {
    imagen_->EventoPBFicha_Click();
    emit modificado();
  }
}

bool PaginaImagenEmpresa::eventFilter(QObject* objeto, QEvent* evento) {
  // aplicarEdicion does not touch labels, so a read-only user is kept from changing the picture
  // here.
  if (objeto == pbpbFoto && imagen_ && edicionPermitida()) {
    switch (evento->type()) {
      case QEvent::MouseButtonRelease:
        adquirir();
        return true;
      case QEvent::DragEnter: {
        auto* e = static_cast<QDragEnterEvent*>(evento);
        if (imagen_->EventoPBFicha_DragOverImagen(e->mimeData())) e->acceptProposedAction();
        else e->ignore();
        return true;
      }
      case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(evento);
        imagen_->EventoPBFicha_DragDropImagen(e->mimeData());
        e->acceptProposedAction();
        emit modificado();
        return true;
      }
      default: break;
    }
  }
  return PaginaOpcionesComun::eventFilter(objeto, evento);
}
