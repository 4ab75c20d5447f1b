/*
 * Builds a small dialog of four line edits and two buttons, and marks in SeCancelo when it was
 * left by the Cancel button or by closing the window. The constructor makes every widget with the
 * dialog as parent, so Qt frees them with it. Nothing here loads or stores the four texts: whoever
 * opens the dialog fills and reads them through txtTextoCaja.
 */
#include "perifericos/ui/frmOpcionesDisplay.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "texto/TablaCadenas.h"

namespace {

QString cadena(int n, const char* porDefecto) {
  const QString t = TablaCadenas::zelVuzazir().texto(n);
  return t.isEmpty() ? QString::fromUtf8(porDefecto) : t;
}

}  // namespace

frmOpcionesDisplay::frmOpcionesDisplay(int columnas, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmOpcionesDisplay"));
  setWindowTitle(cadena(36847, "Configurar Texto del Visor"));
  auto* v = new QVBoxLayout(this);
  const QFont fija = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  for (int i = 0; i < 4; ++i) {
    if (i == 0) v->addWidget(new QLabel(cadena(36848, "Texto de Bienvenida (Caja Abierta):"), this));
    if (i == 2) v->addWidget(new QLabel(cadena(36849, "Texto de Bienvenida (Caja Cerrada):"), this));
    auto* t = new QLineEdit(this);
    t->setObjectName(QStringLiteral("txtTextoCaja_%1").arg(i));
    t->setFont(fija);
    // A width of 0 or less still leaves room for one character, since a field with maximum length
    // 0 would accept nothing.
    t->setMaxLength(std::max(1, columnas));
    t->installEventFilter(this);
    textos_[static_cast<size_t>(i)] = t;
    v->addWidget(t);
  }
  auto* botones = new QHBoxLayout;
  aceptar_ = new QPushButton(cadena(101, "&Aceptar"), this);
  aceptar_->setObjectName(QStringLiteral("bAceptar"));
  cancelar_ = new QPushButton(cadena(102, "&Cancelar"), this);
  cancelar_->setObjectName(QStringLiteral("bCancelar"));
  botones->addStretch();
  botones->addWidget(aceptar_);
  botones->addWidget(cancelar_);
  v->addLayout(botones);
  // QDialog makes its buttons auto-default, and then Enter could press one; here Enter only moves
  // between fields.
  aceptar_->setAutoDefault(false);
  cancelar_->setAutoDefault(false);
  connect(aceptar_, &QPushButton::clicked, this, [this] { accept(); });
  connect(cancelar_, &QPushButton::clicked, this, [this] {
    SeCancelo = true;
    reject();
  });
}

void frmOpcionesDisplay::closeEvent(QCloseEvent* e) {
  SeCancelo = true;
  QDialog::closeEvent(e);
}

bool frmOpcionesDisplay::eventFilter(QObject* o, QEvent* e) {
  auto* t = qobject_cast<QLineEdit*>(o);
  if (t && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      // Enter moves on, as in every form of the program.
      focusNextChild();
      return true;
    }
  }
  // Selecting waits for the next turn of the event loop: on a click the focus arrives before the
  // mouse press, which would clear a selection made at once.
  if (t && e->type() == QEvent::FocusIn) QTimer::singleShot(0, t, [t] { t->selectAll(); });
  return QDialog::eventFilter(o, e);
}
