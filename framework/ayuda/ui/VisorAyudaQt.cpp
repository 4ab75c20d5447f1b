/*
 * Shows help pages in windows that it reuses, and popups as What's This texts. MostrarPagina
 * forgets the windows already closed, looks for one with the same owner and type or creates it,
 * loads the page, and returns the window's handle. The list holds weak pointers because a help
 * window deletes itself when closed, so a handle is good only while its window lives.
 */
#include "ayuda/ui/VisorAyudaQt.h"

#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QWhatsThis>
#include <QWidget>

#include "ayuda/AyudaContextual.h"
#include "ayuda/INotificacionesAyuda.h"
#include "ayuda/ui/frmAyuda.h"

namespace {
// An old colour value (0x00BBGGRR) as a colour; -1 keeps the popup's own.
QString color(qint32 valor) {
  if (valor < 0) return {};
  // Red is the lowest byte: 0x000080FF gives red 255, green 128, blue 0, that is "#ff8000".
  return QColor(valor & 0xFF, (valor >> 8) & 0xFF, (valor >> 16) & 0xFF).name();
}
}  // namespace

void VisorAyudaQt::Instalar() { RegistroServicios::Instalar<IVisorAyuda>(std::make_shared<VisorAyudaQt>()); }

qintptr VisorAyudaQt::MostrarPagina(const Pagina& pagina) {
  // Handles start at 1, so 0 can only mean that no window was opened.
  if (pagina.url.isEmpty()) return 0;
  QWidget* dueno = qobject_cast<QWidget*>(pagina.dueno);
  // Reduced to the top-level window, so that requests from different fields of one window share
  // its help window.
  QWidget* padre = dueno ? dueno->window() : QApplication::activeModalWidget();
  // Must come before the search below: an entry whose window is gone could still match by owner
  // and type, and its null pointer would then be used.
  abiertas_.removeIf([](const Abierta& a) { return a.ventana.isNull(); });

  Abierta* usada = nullptr;
  for (Abierta& a : abiertas_)
    if (a.padre == padre && a.tipo == pagina.tipoVentana) usada = &a;
  bool nueva = false;
  if (!usada) {
    Abierta a;
    a.ventana = new frmAyuda(padre);
    a.handle = siguiente_++;
    a.padre = padre;
    a.tipo = pagina.tipoVentana;
    abiertas_.append(a);
    usada = &abiertas_.last();
    nueva = true;
    // The hooked owner hears where its help goes.
    QPointer<QObject> oyente = pagina.dueno;
    // The listener is looked up anew for each page, through a weak pointer that turns null once
    // the owner is destroyed. The connection itself ends with the help window.
    QObject::connect(a.ventana, &frmAyuda::paginaMostrada, a.ventana, [oyente](const QUrl& url) {
      if (INotificacionesAyuda* o = AyudaContextual::Oyente(oyente)) o->OnNavComplete(url.toString());
    });
  }
  frmAyuda* w = usada->ventana;
  // Copied out of the entry before the page loads, since loading calls listeners and usada points
  // into a list that may change.
  const qintptr handle = usada->handle;
  w->MostrarPagina(pagina.url, pagina.vista);
  w->show();
  w->raise();
  w->activateWindow();
  // Told only for a new window, once it is on screen; a reused one keeps its handle and is not
  // announced again.
  if (nueva)
    if (INotificacionesAyuda* o = AyudaContextual::Oyente(pagina.dueno)) o->OnWindowCreate(handle);
  return handle;
}

QString VisorAyudaQt::TextoEnriquecido(const Emergente& e) {
  const EstiloEmergente& a = e.aspecto;
  QString estilo = QStringLiteral("font-family:'%1'; font-size:%2pt;").arg(a.cara.toHtmlEscaped(), a.tamano);
  if (a.negrita) estilo += QStringLiteral(" font-weight:bold;");
  if (a.cursiva) estilo += QStringLiteral(" font-style:italic;");
  if (a.subrayado) estilo += QStringLiteral(" text-decoration:underline;");
  if (const QString c = color(a.colorTexto); !c.isEmpty()) estilo += QStringLiteral(" color:%1;").arg(c);
  if (const QString c = color(a.colorFondo); !c.isEmpty()) estilo += QStringLiteral(" background-color:%1;").arg(c);
  // Escaping comes first, or the added breaks would be escaped too: "a<b", a line break and "c"
  // become "a&lt;b<br>c".
  QString texto = e.texto.toHtmlEscaped();
  texto.replace(QLatin1Char('\n'), QLatin1String("<br>"));
  return QStringLiteral("<span style=\"%1\">%2</span>").arg(estilo, texto);
}

void VisorAyudaQt::MostrarEmergente(const Emergente& e) {
  QWhatsThis::showText(e.posicion, TextoEnriquecido(e), qobject_cast<QWidget*>(e.dueno));
}

frmAyuda* VisorAyudaQt::Ventana(qintptr handle) const {
  for (const Abierta& a : abiertas_)
    if (a.handle == handle && !a.ventana.isNull()) return a.ventana;
  return nullptr;
}

bool VisorAyudaQt::EsVentana(qintptr handle) const { return Ventana(handle) != nullptr; }

void VisorAyudaQt::CerrarTodo() {
  for (const Abierta& a : abiertas_)
    if (a.ventana) a.ventana->close();
  // Emptied at once, so the old handles stop counting as open even before Qt deletes the closed
  // windows.
  abiertas_.clear();
}

void VisorAyudaQt::ModoQueEsEsto(QObject*) {
  if (!QWhatsThis::inWhatsThisMode()) QWhatsThis::enterWhatsThisMode();
}

QPoint VisorAyudaQt::PosicionCursor() const { return QCursor::pos(); }
