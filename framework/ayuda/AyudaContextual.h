#pragma once
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include "ayuda/SolicitudAyuda.h"

class INotificacionesAyuda;

// Context help of the windows that hook themselves for it: which windows
// are hooked, whether windows hook themselves at all, and the answer to
// one help request. The hook itself (the window's events) is the widget
// layer's modHHSubclass.
class AyudaContextual {
 public:
  // Windows hook themselves for context help (set once at start, false until then).
  static bool AyudaHabilitada();
  static void EstablecerAyudaHabilitada(bool habilitada);

  // Whether the program's help-file setting names a compiled help file
  // (".chm", in any case): only then are windows hooked.
  static bool HayArchivoAyuda(const QString& ajuste);

  // The hooked windows, in hooking order.
  static void Registrar(QObject* ventana);
  static bool Quitar(QObject* ventana);
  static bool EstaRegistrada(const QObject* ventana);
  static QList<QObject*> FormasConAyuda();

  // Answers a request over the program's help-file setting: F1 shows the
  // field's topic, else the window's, else the help's first page, with no
  // owner window; a What's This click shows the field's popup at the mouse
  // ("La ayuda no está disponible para este elemento." for a field whose
  // number is 0; nothing for a field that has none). A request without a
  // field shows nothing.
  static void ProcesarAyuda(const SolicitudAyuda& solicitud, const QString& ajusteArchivoAyuda);
  // The same over the application's setting.
  static void ProcesarAyuda(const SolicitudAyuda& solicitud);

  // The help's notifications to a hooked window that listens to them.
  static INotificacionesAyuda* Oyente(QObject* ventana);

 private:
  static QList<QPointer<QObject>>& formas();
};
