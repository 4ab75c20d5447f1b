#include "nucleo/ui/frmPromptDescripcion.h"

#include <algorithm>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "texto/TablaCadenas.h"
#include "ui/ventanas/IconosForm.h"

frmPromptDescripcion::frmPromptDescripcion(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPromptDescripcion"));
  setModal(true);
  IconosForm::EstablecerIconoFormulario(this, QStringLiteral("AAA"), true);
  setWindowTitle(TablaCadenas::zelVuzazir().texto(kCadenaTitulo));

  txt_ = new QPlainTextEdit(this);
  txt_->setObjectName(QStringLiteral("txtDescripcionAlternativa"));
  QFont f(QStringLiteral("Courier New"), 10);
  f.setStyleHint(QFont::Monospace);
  txt_->setFont(f);
  txt_->setTabChangesFocus(false);
  txt_->installEventFilter(this);
  lblMaximo_ = new QLabel(this);
  lblMaximo_->setObjectName(QStringLiteral("Label1"));
  bCerrar_ = new QPushButton(QStringLiteral("&Cerrar"), this);
  bCerrar_->setObjectName(QStringLiteral("Command1"));
  bCerrar_->setAutoDefault(false);

  auto* pie = new QHBoxLayout;
  pie->addWidget(lblMaximo_, 1);
  pie->addWidget(bCerrar_);
  auto* raiz = new QVBoxLayout(this);
  raiz->addWidget(txt_, 1);
  raiz->addLayout(pie);
  // 7755 x 3345 twips as designed.
  resize(517, 223);

  connect(bCerrar_, &QPushButton::clicked, this, &frmPromptDescripcion::Cerrar);
  connect(txt_, &QPlainTextEdit::textChanged, this, &frmPromptDescripcion::limitarLargo);
}

void frmPromptDescripcion::PrepararForm(const QString& NuevaDescripcion, const QString& NuevoTitulo,
                                        qint32 MaximoCaracteres) {
  setWindowTitle(NuevoTitulo.isEmpty() ? TablaCadenas::zelVuzazir().texto(kCadenaTitulo) : NuevoTitulo);
  maximo_ = MaximoCaracteres > 0 ? MaximoCaracteres : 0;
  lblMaximo_->setText(maximo_ > 0 ? QStringLiteral("Máximo %1 caracteres.").arg(maximo_) : QString());
  txt_->setPlainText(NuevaDescripcion);
  inicial_ = NuevaDescripcion;
  txt_->selectAll();
}

void frmPromptDescripcion::ActivarTouch() {
  QFont f = txt_->font();
  f.setPointSize(14);
  txt_->setFont(f);
}

bool frmPromptDescripcion::Modificado() const { return Texto() != inicial_; }

QString frmPromptDescripcion::Texto() const { return txt_->toPlainText(); }

QString frmPromptDescripcion::TextoAlCerrar(const QString& texto) {
  auto quitable = [](QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; };
  qsizetype inicio = 0, fin = texto.size();
  while (inicio < fin && quitable(texto.at(inicio))) ++inicio;
  while (fin > inicio && quitable(texto.at(fin - 1))) --fin;
  return texto.mid(inicio, fin - inicio);
}

void frmPromptDescripcion::limitarLargo() {
  if (maximo_ <= 0 || txt_->toPlainText().size() <= maximo_) return;
  const QSignalBlocker bloqueo(txt_);
  QTextCursor cursor = txt_->textCursor();
  const int posicion = std::min(cursor.position(), static_cast<int>(maximo_));
  txt_->setPlainText(txt_->toPlainText().left(maximo_));
  cursor = txt_->textCursor();
  cursor.setPosition(posicion);
  txt_->setTextCursor(cursor);
}

void frmPromptDescripcion::Cerrar() {
  const QString limpio = TextoAlCerrar(txt_->toPlainText());
  if (limpio != txt_->toPlainText()) txt_->setPlainText(limpio);
  cerrando_ = true;
  QDialog::accept();
  cerrando_ = false;
}

void frmPromptDescripcion::closeEvent(QCloseEvent* e) {
  if (!cerrando_) Cerrar();
  e->accept();
}

bool frmPromptDescripcion::eventFilter(QObject* o, QEvent* e) {
  if (o == txt_ && e->type() == QEvent::KeyPress) {
    const auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      const QTextCursor c = txt_->textCursor();
      const int largo = static_cast<int>(txt_->toPlainText().size());
      const bool todoSeleccionado = c.selectionStart() == 0 && c.selectionEnd() == largo;
      // Enter closes when there is nothing to keep of the old text; otherwise
      // it breaks the line.
      if (largo == 0 || todoSeleccionado) {
        Cerrar();
        return true;
      }
    }
  }
  return QDialog::eventFilter(o, e);
}
