/*
 * Builds a read-only text window in one pass: an optional subtitle, the lines unwrapped, a close
 * button, and a width taken from the text. The font has to be set before the width is measured,
 * since the measuring uses the text box's own font.
 */
#include "ui/frmVistaTextoCaja.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/ventanas/IconosForm.h"

frmVistaTextoCaja::frmVistaTextoCaja(const QString& titulo, const QString& subtitulo, const QStringList& lineas,
                                     QWidget* padre)
    : QDialog(padre) {
  setObjectName(QStringLiteral("frmVistaTextoCaja"));
  setWindowTitle(titulo);
  IconosForm::EstablecerIconoFormulario(this);
  lblSubtitulo_ = new QLabel(subtitulo, this);
  lblSubtitulo_->setObjectName(QStringLiteral("lblSubtitulo"));
  // A hidden label takes no room in the layout, so an empty subtitle leaves no gap.
  lblSubtitulo_->setVisible(!subtitulo.isEmpty());
  txtTexto_ = new QPlainTextEdit(this);
  txtTexto_->setObjectName(QStringLiteral("txtTexto"));
  txtTexto_->setReadOnly(true);
  txtTexto_->setLineWrapMode(QPlainTextEdit::NoWrap);
  // The columns of the print-out line up only in a fixed-pitch font.
  QFont fija = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fija.setStyleHint(QFont::TypeWriter);
  fija.setFixedPitch(true);
  txtTexto_->setFont(fija);
  txtTexto_->setPlainText(lineas.join(u'\n'));
  bCerrar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  bCerrar_->setObjectName(QStringLiteral("bCerrar"));
  connect(bCerrar_, &QPushButton::clicked, this, &QDialog::accept);

  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(bCerrar_);
  auto* v = new QVBoxLayout(this);
  v->addWidget(lblSubtitulo_);
  v->addWidget(txtTexto_, 1);
  v->addLayout(botones);

  // As wide as the print-out's longest line, within a 1366x768 screen.
  int ancho = 0;
  const QFontMetrics fm(txtTexto_->font());
  for (const QString& l : lineas) ancho = qMax(ancho, fm.horizontalAdvance(l));
  // A longest line of 640 pixels gives a width of 720; no lines at all give 360, and 1400 pixels
  // stop at 1300, leaving the rest to sideways scrolling.
  resize(qBound(360, ancho + 80, 1300), 600);
}
