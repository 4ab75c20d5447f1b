/*
 * Turns a theme index into a compiled-in style sheet and puts it on a widget. TablaTemas decides
 * which indexes exist and where each sheet lies. AplicarTema gets the text through HojaEstilo and
 * touches the widget only once both the lookup and the read have succeeded.
 */
#include "ui/ventanas/TemasApp.h"

#include <QFile>
#include <QStyle>
#include <QWidget>

#include "ventanas/TablaTemas.h"

// Resources of a static library are registered only when something asks for them.
static void registrarTemas() { Q_INIT_RESOURCE(temas); }

bool TemasApp::ArchivosTema(qint32 indice, QString& biblioteca, QString& archivoEstilo, bool& esOffice2013) {
  return TablaTemas::ArchivosTema(indice, biblioteca, archivoEstilo, esOffice2013);
}

qint32 TemasApp::TemaPredeterminado() { return TablaTemas::TemaPredeterminado(); }

QString TemasApp::HojaEstilo(qint32 indice) {
  // The initialiser of this static runs once, on the first call, so the resources are registered
  // before any sheet is opened here.
  static const bool registrado = (registrarTemas(), true);
  Q_UNUSED(registrado);
  const QString ruta = TablaTemas::RutaHojaEstilo(indice);
  if (ruta.isEmpty()) return {};
  QFile f(ruta);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(f.readAll());
}

bool TemasApp::AplicarTema(QWidget* barra, qint32 indice) {
  if (!barra) return false;
  QString biblioteca, estilo;
  bool o13 = false;
  if (!TablaTemas::ArchivosTema(indice, biblioteca, estilo, o13)) return false;
  const QString hoja = HojaEstilo(indice);
  if (hoja.isEmpty()) return false;
  barra->setStyleSheet(hoja);
  // Set before the repolish below, so that style rules selecting on these properties see the new
  // values.
  barra->setProperty("temaVisual", o13 ? 12 : 5);
  barra->setProperty("temaIndice", indice);
  // Redraw the children first, then the bar itself.
  for (QWidget* hijo : barra->findChildren<QWidget*>()) {
    hijo->style()->unpolish(hijo);
    hijo->style()->polish(hijo);
  }
  barra->style()->unpolish(barra);
  barra->style()->polish(barra);
  barra->update();
  return true;
}
