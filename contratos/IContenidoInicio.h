#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

// The start page behind the main window's ribbon: a greeting and a few
// status texts as one rich text, re-read on every tick of the window's
// timer. The start-page module installs a factory; until then the page is
// empty.
class IContenidoInicio {
 public:
  using Fabrica = std::function<std::unique_ptr<IContenidoInicio>()>;

  virtual ~IContenidoInicio();

  // clsCanvasXAML.RefrescarContenido: reads the page's texts again.
  virtual void RefrescarContenido() = 0;
  // clsCanvasXAML.CanvasCompleto: the whole page for the window's theme.
  virtual QString CanvasCompleto(qint32 tema) = 0;

  // A new page object; the main window makes one per login.
  static std::unique_ptr<IContenidoInicio> crear();
  // An empty factory goes back to the empty page.
  static void establecerFabrica(Fabrica fabrica);
};
