/*
 * Shows ready-made lines of text in a read-only box and sizes the window to fit them. Everything
 * happens in the constructor; the lines are joined as they come, and the font must be set before
 * the size is measured.
 */
#include "restaurante/ui/frmVistaComprobante.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmVistaComprobante::frmVistaComprobante(const QString& titulo, const QStringList& lineas, QWidget* padre)
    : QDialog(padre) {
  setObjectName(QStringLiteral("frmVistaComprobante"));
  setWindowTitle(titulo);
  texto_ = new QPlainTextEdit(this);
  texto_->setObjectName(QStringLiteral("txtTexto"));
  texto_->setReadOnly(true);
  // Wrapping would break a long line in two and spoil its columns; a line wider than the window
  // scrolls instead.
  texto_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The columns of the slip line up only in a fixed-pitch font.
  QFont fija = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fija.setStyleHint(QFont::TypeWriter);
  fija.setFixedPitch(true);
  texto_->setFont(fija);
  texto_->setPlainText(lineas.join(u'\n'));
  cerrar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  cerrar_->setObjectName(QStringLiteral("bCerrar"));
  cerrar_->setMinimumHeight(40);
  connect(cerrar_, &QPushButton::clicked, this, &QDialog::accept);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(cerrar_);
  auto* v = new QVBoxLayout(this);
  v->addWidget(texto_, 1);
  v->addLayout(botones);
  // As wide as the longest line, within a 1024x768 screen.
  int ancho = 0;
  const QFontMetrics fm(texto_->font());
  for (const QString& l : lineas) ancho = qMax(ancho, fm.horizontalAdvance(l));
  // With a longest line of 400 pixels the width is 460; an empty list gives the lower bounds, 320
  // by 240.
  resize(qBound(320, ancho + 60, 1000), qBound(240, fm.lineSpacing() * static_cast<int>(lineas.size()) + 90, 700));
}
