#pragma once
#include <QObject>
#include <QPoint>
#include <QString>
#include <QUrl>
#include <QtGlobal>

#include <memory>

#include "RegistroServicios.h"
#include "ayuda/EstiloEmergente.h"

// What shows the help: pages of the help folder in a help window, text
// popups and the What's This mode. The widget layer installs the real one
// (VisorAyudaQt); until then the user is told that the help window is not
// available.
class IVisorAyuda {
 public:
  // Which part of the help the request opens.
  enum class Vista { Tema, Contexto, Busqueda, Indice, Contenido };

  struct Pagina {
    Vista vista = Vista::Tema;
    // The help file as the request names it (with ">" and the window type
    // when one is given), for the viewer's title and the traces.
    QString archivo;
    // A help window of its own per window type; empty for the main one.
    QString tipoVentana;
    // The page to show (a local file, maybe with a fragment).
    QUrl url;
    qint32 contexto = 0;
    // The window the help stays above; null for none.
    QObject* dueno = nullptr;
  };

  struct Emergente {
    QString texto;
    QPoint posicion;          // screen pixels
    QObject* dueno = nullptr;
    EstiloEmergente aspecto;
  };

  virtual ~IVisorAyuda();

  // The help window's handle (never 0), or 0 when nothing was shown.
  virtual qintptr MostrarPagina(const Pagina& pagina) = 0;
  virtual void MostrarEmergente(const Emergente& emergente) = 0;
  // Whether the help window with that handle is still open.
  virtual bool EsVentana(qintptr handle) const = 0;
  // Closes every help window.
  virtual void CerrarTodo() = 0;
  // Puts the window into What's This mode: the next click on one of its
  // fields asks for that field's popup.
  virtual void ModoQueEsEsto(QObject* ventana) = 0;
  // The mouse cursor, in screen pixels.
  virtual QPoint PosicionCursor() const = 0;

  // What answers until the widget layer installs its viewer: the help
  // window is not available.
  static std::shared_ptr<IVisorAyuda> CrearRespaldo();
};
