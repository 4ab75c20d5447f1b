/*
 * Shows the tables held by mapa_ as buttons and lets the user drag them in edit mode. CargarMesas
 * and ActualizarEstados change mapa_ and then call aplicar, which carries it over to the buttons.
 * Button i stands for table i, so botones_ may be longer than the table list, with its tail
 * hidden. While dragging, only the buttons move; mapa_ gets the new places when guardarMapa hands
 * them over.
 */
#include "restaurante/ui/VistaMapaMesas.h"

#include <QMouseEvent>

#include "mensajes/ServicioMensajes.h"
#include "seguridad/Seguridad.h"
#include "restaurante/ui/BotonMesa.h"

VistaMapaMesas::VistaMapaMesas(clsDB* db, qint32 resTamanoMesa, QWidget* parent)
    : QWidget(parent), db_(db), mapa_(resTamanoMesa) {
  setObjectName(QStringLiteral("pbMapasMesas"));
  setAutoFillBackground(true);
  pregunta_ = [] {
    return ServicioMensajes::MsgBox(QStringLiteral("¿Seguro desea guardar los cambios aplicados a este mapa?"),
                                    vb::YesNo | vb::Question, QStringLiteral("Guardar cambios")) == vb::Yes;
  };
  resize(0, 0);
}

BotonMesa* VistaMapaMesas::Boton(const QString& idMesa) const {
  const int i = mapa_.Indice(idMesa);
  return i < 0 ? nullptr : botones_[static_cast<size_t>(i)];
}

std::vector<BotonMesa*> VistaMapaMesas::BotonesVisibles() const {
  // Spare buttons of a larger earlier load stay at the end: with 12 buttons and 8 tables, the
  // first 8 are returned.
  return {botones_.begin(), botones_.begin() + static_cast<std::ptrdiff_t>(mapa_.Mesas().size())};
}

bool VistaMapaMesas::CargarMesas(const QString& ambiente, const QString& sqlCuentas, const QString& mesero,
                                 const std::vector<MapaMesas::CuentaMesa>* cuentas) {
  // A load leaves edit mode without a question and without a save.
  edicion_ = false;
  const bool ok = db_ && mapa_.Cargar(*db_, ambiente, sqlCuentas, mesero, cuentas);
  aplicar();
  emit MesaCargada();
  return ok;
}

bool VistaMapaMesas::ActualizarEstados() {
  const bool ok = db_ && mapa_.ActualizarEstados(*db_);
  aplicar();
  return ok;
}

void VistaMapaMesas::aplicar() {
  const auto& mesas = mapa_.Mesas();
  const MapaMesas::Tamano& t = mapa_.TamanoBoton();
  while (botones_.size() < mesas.size()) {
    auto* b = new BotonMesa(QString(), this);
    b->resize(t.Ancho, t.Alto);
    b->installEventFilter(this);
    // The table is read at click time, because after another load the same button may stand for a
    // different one.
    connect(b, &QAbstractButton::clicked, this, [this, b] {
      if (!edicion_) emit MesaClick(b->idMesa());
    });
    botones_.push_back(b);
  }
  for (size_t i = 0; i < botones_.size(); ++i) {
    BotonMesa* b = botones_[i];
    if (i >= mesas.size()) {
      b->hide();
      continue;
    }
    if (b->idMesa() != mesas[i].idMesa) b->EstablecerMesa(mesas[i].idMesa);
    if (b->Estado() != mesas[i].Estado || b->isEnabled() != (mesas[i].Estado != MapaMesas::Inactiva))
      b->EstablecerEstado(mesas[i].Estado);
    if (b->pos() != mesas[i].Posicion) b->move(mesas[i].Posicion);
    // isHidden looks at the button's own flag; isVisible would also be false whenever the surface
    // itself is not on screen.
    if (b->isHidden()) b->show();
  }
  const QSize tamano =
      edicion_ ? QSize(kSuperficieEdicion, kSuperficieEdicion) : QSize(mapa_.Extension().x(), mapa_.Extension().y());
  if (size() != tamano) resize(tamano);
}

void VistaMapaMesas::ModoEdicion(bool v) {
  if (v == edicion_) return;
  edicion_ = v;
  if (v) {
    cambiado_ = false;
    setBackgroundRole(QPalette::Base);
    resize(kSuperficieEdicion, kSuperficieEdicion);
    emit MesaCargada();
    return;
  }
  // Must come before the reload: the dragged places live only in the buttons, and aplicar moves
  // those to what mapa_ holds. After a "no" the reload thus brings the former places back.
  guardarMapa();
  setBackgroundRole(QPalette::Button);
  // The waiter stays: his accounts keep their colour after the reload.
  CargarMesas(mapa_.Ambiente(), QString(), mapa_.Mesero());
}

bool VistaMapaMesas::guardarMapa() {
  if (!cambiado_ || !db_) return true;
  if (pregunta_ && !pregunta_()) return false;
  std::vector<std::pair<QString, QPoint>> posiciones;
  for (BotonMesa* b : BotonesVisibles()) posiciones.emplace_back(b->idMesa(), b->pos());
  QString razon;
  if (mapa_.GuardarPosiciones(*db_, posiciones, razon)) return true;
  // Told only now: the transaction is over.
  ServicioMensajes::MsgBox(razon, vb::Exclamation, Seguridad::NombreProducto());
  return false;
}

bool VistaMapaMesas::RestablecerMapa() {
  QString razon;
  if (db_ && mapa_.Restablecer(*db_, razon)) return true;
  if (!razon.isEmpty()) ServicioMensajes::MsgBox(razon, vb::Exclamation, Seguridad::NombreProducto());
  return false;
}

bool VistaMapaMesas::eventFilter(QObject* o, QEvent* e) {
  auto* b = qobject_cast<BotonMesa*>(o);
  if (!b || !edicion_) return QWidget::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(e);
      if (m->button() != Qt::LeftButton) return true;
      arrastrado_ = b;
      agarre_ = m->position().toPoint();
      cambiado_ = true;
      b->raise();
      return true;  // a press in edit mode is a drag, never a click
    }
    case QEvent::MouseMove: {
      if (arrastrado_ != b) return true;
      auto* m = static_cast<QMouseEvent*>(e);
      // The grip point stays under the pointer: gripped at (10,5), a button at (100,100) with the
      // pointer at its local (30,25) goes to (130,125) - (10,5) = (120,120).
      QPoint p = b->mapToParent(m->position().toPoint()) - agarre_;
      // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow,
      // when the button is wider than the surface.
      p.setX(std::clamp(p.x(), 0, std::max(0, width() - b->width())));
      p.setY(std::clamp(p.y(), 0, std::max(0, height() - b->height())));
      b->move(p);
      return true;
    }
    case QEvent::MouseButtonRelease:
      if (arrastrado_ == b) {
        b->move(MapaMesas::Ajustar(b->x()), MapaMesas::Ajustar(b->y()));
        arrastrado_ = nullptr;
      }
      return true;
    // Qt sends this in place of the second press, so a double click starts no drag.
    case QEvent::MouseButtonDblClick:
      return true;
    default:
      return QWidget::eventFilter(o, e);
  }
}
