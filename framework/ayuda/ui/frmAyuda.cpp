/*
 * Builds a help window around a QTextBrowser, which loads the pages, follows the links and keeps
 * the history. The buttons drive the browser, and its availability signals enable or disable them.
 * MostrarPagina is the way in for a request; whether a page is reached by request, link or button,
 * the browser's sourceChanged updates the title and then emits paginaMostrada.
 */
#include "ayuda/ui/frmAyuda.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include "archivos/FileTool.h"
#include "diseno/ui/MemoriaVentana.h"

namespace {
QToolButton* boton(const QString& texto, const QString& icono, QWidget* padre) {
  auto* b = new QToolButton(padre);
  b->setText(texto);
  b->setIcon(QIcon::fromTheme(icono));
  b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  b->setAutoRaise(true);
  return b;
}
}  // namespace

frmAyuda::frmAyuda(QWidget* padre) : QWidget(padre, Qt::Window) {
  // Closing deletes the window, so whoever keeps a pointer to it needs a weak one, as VisorAyudaQt
  // does.
  setAttribute(Qt::WA_DeleteOnClose);
  setObjectName(QStringLiteral("frmAyuda"));
  setProperty("Tag", QStringLiteral("Ayuda"));

  bContenido_ = boton(QStringLiteral("Contenido"), QStringLiteral("go-home"), this);
  bAtras_ = boton(QStringLiteral("Atrás"), QStringLiteral("go-previous"), this);
  bAdelante_ = boton(QStringLiteral("Adelante"), QStringLiteral("go-next"), this);
  buscar_ = new QLineEdit(this);
  buscar_->setPlaceholderText(QStringLiteral("Buscar en esta página"));
  buscar_->setClearButtonEnabled(true);

  navegador_ = new QTextBrowser(this);
  navegador_->setOpenLinks(true);
  navegador_->setOpenExternalLinks(true);

  auto* barra = new QHBoxLayout;
  barra->addWidget(bContenido_);
  barra->addWidget(bAtras_);
  barra->addWidget(bAdelante_);
  barra->addStretch();
  barra->addWidget(new QLabel(QStringLiteral("Buscar:"), this));
  barra->addWidget(buscar_);
  auto* principal = new QVBoxLayout(this);
  principal->addLayout(barra);
  principal->addWidget(navegador_);

  // The browser reports only later changes in its history, so the empty start is set by hand.
  bAtras_->setEnabled(false);
  bAdelante_->setEnabled(false);
  connect(bContenido_, &QToolButton::clicked, this, [this] {
    // Empty until the first MostrarPagina; until then the button does nothing.
    if (!inicio_.isEmpty()) navegador_->setSource(inicio_);
  });
  connect(bAtras_, &QToolButton::clicked, navegador_, &QTextBrowser::backward);
  connect(bAdelante_, &QToolButton::clicked, navegador_, &QTextBrowser::forward);
  connect(navegador_, &QTextBrowser::backwardAvailable, bAtras_, &QToolButton::setEnabled);
  connect(navegador_, &QTextBrowser::forwardAvailable, bAdelante_, &QToolButton::setEnabled);
  connect(navegador_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
    // The title goes first, so that listeners to the signal find it up to date.
    actualizarTitulo();
    emit paginaMostrada(url);
  });
  connect(buscar_, &QLineEdit::returnPressed, this, &frmAyuda::buscarEnPagina);

  resize(720, 540);
  actualizarTitulo();
  MemoriaVentana::Instalar(this);
}

void frmAyuda::MostrarPagina(const QUrl& url, IVisorAyuda::Vista vista) {
  // The first page shown becomes the target of the contents button, whatever its view; after that
  // only a contents request replaces it.
  if (inicio_.isEmpty() || vista == IVisorAyuda::Vista::Contenido) {
    inicio_ = url;
    // Without the fragment the button goes to the top of the page: "indice.htm#uso" is kept as
    // "indice.htm".
    inicio_.setFragment(QString());
  }
  // Setting the source to the page already shown would not load it again, hence the reload.
  if (navegador_->source() == url)
    navegador_->reload();
  else
    navegador_->setSource(url);
  if (vista == IVisorAyuda::Vista::Busqueda) {
    // With the old search text selected, typing replaces it.
    buscar_->setFocus();
    buscar_->selectAll();
  }
}

QUrl frmAyuda::PaginaActual() const { return navegador_->source(); }

void frmAyuda::buscarEnPagina() {
  const QString t = buscar_->text().trimmed();
  if (t.isEmpty()) return;
  // From where the last match left off, then once more from the top.
  if (!navegador_->find(t)) {
    // With two matches on the page, the third Enter comes through here and finds the first one
    // again. When the text is nowhere on the page, the cursor is left at the top.
    navegador_->moveCursor(QTextCursor::Start);
    navegador_->find(t);
  }
}

void frmAyuda::actualizarTitulo() {
  const QString base = QStringLiteral("Ayuda de ") + FileTool::kProductoPredeterminado;
  // A page titled "Uso" gives "Uso - " and the base title; a page without a title, or no page yet,
  // gives the base alone.
  const QString pagina = navegador_->documentTitle().trimmed();
  setWindowTitle(pagina.isEmpty() ? base : pagina + QStringLiteral(" - ") + base);
}
