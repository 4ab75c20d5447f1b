/*
 * Builds a push button whose face is a layout of child labels rather than the button's own text
 * and icon: the picture on the left, the title over the description on the right. The labels let
 * mouse events through to the button. Since the button itself has no text, the accessible name
 * carries the title for assistive tools.
 */
#include "ui/backstage/BotonBackstage.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace {
QLabel* etiqueta(const QString& texto, QWidget* padre) {
  auto* l = new QLabel(texto, padre);
  l->setTextFormat(Qt::PlainText);
  // The click belongs to the button.
  l->setAttribute(Qt::WA_TransparentForMouseEvents);
  return l;
}
}  // namespace

BotonBackstage::BotonBackstage(const ElementoPaginaBackstage& e, QWidget* parent) : QPushButton(parent) {
  setObjectName(e.nombre);
  setFlat(true);
  setAccessibleName(e.titulo);
  setToolTip(e.descripcion);
  auto* fila = new QHBoxLayout(this);
  fila->setContentsMargins(6, 4, 6, 4);
  fila->setSpacing(8);
  icono_ = etiqueta(QString(), this);
  QIcon icono = QIcon::fromTheme(e.icono);
  // Without the icon theme the button still shows a picture.
  if (icono.isNull()) icono = style()->standardIcon(QStyle::SP_FileDialogInfoView);
  icono_->setPixmap(icono.pixmap(QSize(32, 32)));
  icono_->setFixedSize(32, 32);
  fila->addWidget(icono_, 0, Qt::AlignTop);
  auto* columna = new QVBoxLayout;
  columna->setSpacing(3);
  titulo_ = etiqueta(e.titulo, this);
  titulo_->setObjectName(QStringLiteral("TituloBoton"));
  descripcion_ = etiqueta(e.descripcion, this);
  descripcion_->setObjectName(QStringLiteral("DescripcionBoton"));
  descripcion_->setWordWrap(true);
  descripcion_->setStyleSheet(QStringLiteral("color: #6f6f6f;"));
  columna->addWidget(titulo_);
  // The stretch of 1 gives spare height to the description, so the title keeps to its own height
  // at the top.
  columna->addWidget(descripcion_, 1);
  fila->addLayout(columna, 1);
  setEnabled(e.habilitado);
}
