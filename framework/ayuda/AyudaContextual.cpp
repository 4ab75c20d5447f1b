/*
 * Keeps the list of hooked windows and turns one help request into at most one HTMLHelp display.
 * The windows are held by QPointer and formas drops the dead ones on each access, so the list owns
 * nothing and its users meet no null entries. ProcesarAyuda takes either the F1 branch or the
 * popup branch, both over a setting that HHSetHelpFile splits.
 */
#include "ayuda/AyudaContextual.h"

#include "ayuda/AyudaAplicacion.h"
#include "ayuda/HTMLHelp.h"
#include "ayuda/INotificacionesAyuda.h"

namespace {
bool g_habilitada = false;
}  // namespace

bool AyudaContextual::AyudaHabilitada() { return g_habilitada; }
void AyudaContextual::EstablecerAyudaHabilitada(bool habilitada) { g_habilitada = habilitada; }

bool AyudaContextual::HayArchivoAyuda(const QString& ajuste) {
  return ajuste.toLower().contains(QLatin1String(".chm"));
}

QList<QPointer<QObject>>& AyudaContextual::formas() {
  static QList<QPointer<QObject>> lista;
  // A window that went away without unhooking leaves no record behind.
  lista.removeIf([](const QPointer<QObject>& p) { return p.isNull(); });
  return lista;
}

void AyudaContextual::Registrar(QObject* ventana) {
  if (ventana && !EstaRegistrada(ventana)) formas().append(ventana);
}

// False when the window was not hooked, which includes a null pointer.
bool AyudaContextual::Quitar(QObject* ventana) {
  auto& lista = formas();
  for (qsizetype i = 0; i < lista.size(); ++i) {
    if (lista.at(i) == ventana) {
      lista.removeAt(i);
      return true;
    }
  }
  return false;
}

bool AyudaContextual::EstaRegistrada(const QObject* ventana) {
  for (const auto& p : formas())
    if (p == ventana) return true;
  return false;
}

QList<QObject*> AyudaContextual::FormasConAyuda() {
  QList<QObject*> r;
  for (const auto& p : formas()) r << p.data();
  return r;
}

INotificacionesAyuda* AyudaContextual::Oyente(QObject* ventana) {
  // The membership test only compares addresses, so the cast touches just windows that are still
  // listed.
  return EstaRegistrada(ventana) ? dynamic_cast<INotificacionesAyuda*>(ventana) : nullptr;
}

void AyudaContextual::ProcesarAyuda(const SolicitudAyuda& s) { ProcesarAyuda(s, AyudaAplicacion::ArchivoAyuda()); }

void AyudaContextual::ProcesarAyuda(const SolicitudAyuda& s, const QString& ajuste) {
  if (!s.hayObjetivo) return;
  // A fresh object for every request: no owner window, no default topic.
  HTMLHelp h;
  if (s.teclaF1) {
    h.setCHMFile(h.HHSetHelpFile(1, ajuste));
    // A field without a context number counts as 0 and so falls back to the window's number.
    const qint32 contexto = s.contextoObjetivo.value_or(0);
    if (contexto != 0) {
      h.setHHTopicID(contexto);
      h.HHDisplayTopicID(s.ventana);
    } else if (s.contextoVentana != 0) {
      h.setHHTopicID(s.contextoVentana);
      h.HHDisplayTopicID(s.ventana);
    } else {
      h.setHHTopicURL(h.HHDefaultURL());
      h.HHDisplayTopicURL(s.ventana);
    }
    return;
  }
  h.setHHPopupType(1);
  h.setCHMFile(h.HHSetHelpFile(1, ajuste));
  h.setHHPopupFile(h.HHSetHelpFile(2, ajuste));
  h.setHHPopupCustomColors(true);
  h.setHHPopupCustomBackColor(-1);
  h.setHHPopupCustomTextColor(-1);
  h.setHHPopupTextSize(QStringLiteral("8"));
  if (!s.emergenteObjetivo) return;
  h.setHHPopupID(*s.emergenteObjetivo);
  // Type 4 shows the text set here, so number 0 is not looked up in the popup file.
  if (*s.emergenteObjetivo == 0) {
    h.setHHPopupText(HTMLHelp::kTextoSinAyuda);
    h.setHHPopupType(4);
  }
  h.HHDisplayPopup(s.ventana);
}
