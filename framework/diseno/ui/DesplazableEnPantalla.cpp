#include "diseno/ui/DesplazableEnPantalla.h"

#include <algorithm>

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QWidget>

#include "diseno/ui/VentanaEnPantalla.h"

namespace {

// Title bar and borders of a window not yet shown, whose frame is unknown.
constexpr int kBordesSupuestos = 40;

}  // namespace

DesplazableEnPantalla::DesplazableEnPantalla(QWidget* ventana, QScrollArea* area)
    : QObject(ventana), ventana_(ventana), area_(area), contenido_(area->widget()) {
  setObjectName(QStringLiteral("DesplazableEnPantalla"));
  ventana_->installEventFilter(this);
  if (contenido_) contenido_->installEventFilter(this);
  VentanaEnPantalla::Instalar(ventana_);
}

DesplazableEnPantalla* DesplazableEnPantalla::Instalar(QWidget* ventana, QScrollArea* area) {
  if (!ventana || !area) return nullptr;
  if (auto* ya = ventana->findChild<DesplazableEnPantalla*>(QString(), Qt::FindDirectChildrenOnly)) return ya;
  return new DesplazableEnPantalla(ventana, area);
}

void DesplazableEnPantalla::Encajar() {
  QWidget* contenido = area_->widget();
  if (!contenido || !ventana_->layout()) return;
  QScreen* pantalla = ventana_->screen() ? ventana_->screen() : QGuiApplication::primaryScreen();
  if (!pantalla) return;
  const QRect zona = pantalla->availableGeometry();
  // Until the window manager has framed it the frame is the window itself.
  const int marco = ventana_->isVisible() ? ventana_->frameGeometry().height() - ventana_->height() : 0;
  const int bordes = marco > 0 ? marco : kBordesSupuestos;
  // What the rest of the window takes, measured with the area at its
  // smallest.
  area_->setMinimumHeight(0);
  const int resto = ventana_->layout()->sizeHint().height() - area_->sizeHint().height();
  const int marcos = 2 * area_->frameWidth();
  const int quiere = contenido->sizeHint().expandedTo(contenido->minimumSizeHint()).height() + marcos;
  const int cabe = zona.height() - bordes - resto;
  const int alto = std::max(0, std::min(quiere, cabe));
  area_->setMinimumHeight(alto);
  // Too narrow otherwise for the contents beside the scroll bar.
  area_->setMinimumWidth(contenido->minimumSizeHint().width() + marcos +
                         (quiere > cabe ? area_->verticalScrollBar()->sizeHint().width() : 0));
  ventana_->layout()->activate();
  const int total = std::min(ventana_->layout()->sizeHint().height(), zona.height() - bordes);
  if (ventana_->height() != total || ventana_->width() < ventana_->minimumWidth())
    ventana_->resize(std::max(ventana_->width(), ventana_->minimumWidth()), std::max(total, ventana_->minimumHeight()));
  VentanaEnPantalla::Acomodar(ventana_);
}

void DesplazableEnPantalla::Pedir() {
  if (pedido_) return;
  pedido_ = true;
  QPointer<DesplazableEnPantalla> yo(this);
  QTimer::singleShot(0, this, [yo] {
    if (!yo) return;
    yo->pedido_ = false;
    yo->Encajar();
  });
}

bool DesplazableEnPantalla::eventFilter(QObject* objeto, QEvent* evento) {
  const QEvent::Type t = evento->type();
  // A move is also when the window manager puts its frame around it.
  if (objeto == ventana_ && (t == QEvent::Show || t == QEvent::ScreenChangeInternal || t == QEvent::Move))
    Pedir();
  // The contents watched are the ones taken at installation: the filter
  // also sees the events of the window's teardown, when the scroll area may
  // be half destroyed and must not be asked for its widget.
  else if (contenido_ && objeto == contenido_ && t == QEvent::LayoutRequest)
    Pedir();
  return QObject::eventFilter(objeto, evento);
}
