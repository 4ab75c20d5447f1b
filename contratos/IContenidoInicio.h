#pragma once
#include <QString>
#include <QtGlobal>

// The start page behind the main window's ribbon: a greeting and a few
// status texts as one rich text, re-read on every tick of the window's
// timer. The main window makes one per login through the installed
// FabricaContenidoInicio; until the start-page module installs its own the
// page is empty.
class IContenidoInicio {
 public:
  virtual ~IContenidoInicio();

  // clsCanvasXAML.RefrescarContenido: reads the page's texts again.
  virtual void RefrescarContenido() = 0;
  // clsCanvasXAML.CanvasCompleto: the whole page for the window's theme.
  virtual QString CanvasCompleto(qint32 tema) = 0;
};
