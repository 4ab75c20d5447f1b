/*
 * Hooks windows for context help and turns their events into requests. A hook has two halves, the
 * filter object that is a child of the window and the window's registration in AyudaContextual;
 * they are made and removed together, and a window counts as hooked only with both. For each
 * request ProcesarAyuda asks ControlDeAyuda for the target, reads the help numbers from the
 * dynamic properties and passes them on in a SolicitudAyuda.
 */
#include "ayuda/ui/modHHSubclass.h"

#include <QLabel>
#include <QWidget>

#include "ayuda/AyudaAplicacion.h"
#include "ayuda/AyudaContextual.h"
#include "ayuda/ui/FiltroAyudaContextual.h"

namespace {
FiltroAyudaContextual* filtroDe(const QWidget* ventana) {
  // Direct children only: a box owned by this window is also its child and may carry a filter of
  // its own, which must not be taken for this one.
  return ventana ? ventana->findChild<FiltroAyudaContextual*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

// A property counts once it is set, even to 0 or false, so such a widget answers for itself and
// not through its parent.
bool tieneAyuda(const QWidget* w) {
  return w->property(modHHSubclass::kPropiedadContexto).isValid() ||
         w->property(modHHSubclass::kPropiedadEmergente).isValid() ||
         w->property(modHHSubclass::kPropiedadSinEmergente).isValid();
}

bool esImagen(const QWidget* w) {
  const auto* l = qobject_cast<const QLabel*>(w);
  return l && !l->pixmap().isNull();
}

bool esEtiquetaDeTexto(const QWidget* w) { return qobject_cast<const QLabel*>(w) && !esImagen(w); }

// Empty both for a property never set and for one that is not a number, which keeps those cases
// apart from a real 0.
std::optional<qint32> numero(const QWidget* w, const char* propiedad) {
  const QVariant v = w->property(propiedad);
  if (!v.isValid()) return std::nullopt;
  bool ok = false;
  const qint32 n = v.toInt(&ok);
  return ok ? std::optional<qint32>(n) : std::nullopt;
}
}  // namespace

bool modHHSubclass::AyudaHabilitada() { return AyudaContextual::AyudaHabilitada(); }

void modHHSubclass::ActivarAyudaForm(QWidget* ventana) {
  if (!ventana || !AyudaContextual::HayArchivoAyuda(AyudaAplicacion::ArchivoAyuda())) return;
  if (filtroDe(ventana)) return;
  // The window is the filter's parent and deletes it, so no pointer is kept here.
  new FiltroAyudaContextual(ventana);
  AyudaContextual::Registrar(ventana);
}

void modHHSubclass::DesactivarAyudaForm(QWidget* ventana) {
  if (!ventana) return;
  delete filtroDe(ventana);
  AyudaContextual::Quitar(ventana);
}

void modHHSubclass::PrepararAyudaForm(QWidget* ventana) {
  if (AyudaHabilitada()) ActivarAyudaForm(ventana);
}

bool modHHSubclass::EstaEnganchada(const QWidget* ventana) {
  return filtroDe(ventana) != nullptr && AyudaContextual::EstaRegistrada(ventana);
}

QWidget* modHHSubclass::ControlDeAyuda(QWidget* ventana, QWidget* receptor, const QPoint& posicion) {
  if (!ventana || !receptor) return nullptr;
  if (receptor != ventana && !esEtiquetaDeTexto(receptor)) {
    // The inner parts of a field (a combo's edit box, a list's viewport)
    // answer for the field that says its help.
    for (QWidget* w = receptor; w && w != ventana; w = w->parentWidget())
      if (tieneAyuda(w)) return w;
    // Nothing up to the window states any help, so the receiver itself is the target and its popup
    // number will count as 0.
    return receptor;
  }
  if (posicion == QPoint(-1, -1)) return nullptr;
  const QPoint punto = ventana->mapFromGlobal(posicion);
  for (QLabel* l : ventana->findChildren<QLabel*>()) {
    if (!esImagen(l) || !l->isVisible()) continue;
    // Mapped to the window's coordinates, since the label may sit inside other containers. A 32
    // pixel wide picture at x 10 covers 10 to 41; 42 is outside. Where pictures overlap, the first
    // one found answers.
    const QRect r(l->mapTo(ventana, QPoint(0, 0)), l->size());
    if (r.contains(punto)) return l;
  }
  return nullptr;
}

void modHHSubclass::ProcesarAyuda(QWidget* ventana, QWidget* receptor, const QPoint& posicion, bool teclaF1) {
  QWidget* objetivo = ControlDeAyuda(ventana, receptor, posicion);
  SolicitudAyuda s;
  s.teclaF1 = teclaF1;
  s.hayObjetivo = objetivo != nullptr;
  s.ventana = ventana;
  if (ventana) s.contextoVentana = numero(ventana, kPropiedadContexto).value_or(0);
  if (objetivo) {
    s.contextoObjetivo = numero(objetivo, kPropiedadContexto);
    // A missing popup number becomes 0, while a missing context number stays empty. With
    // "WhatsThisHelpID" 45 the request carries 45, but with "SinAyudaEmergente" true it carries
    // none, even if 45 is set.
    if (!objetivo->property(kPropiedadSinEmergente).toBool())
      s.emergenteObjetivo = numero(objetivo, kPropiedadEmergente).value_or(0);
  }
  AyudaContextual::ProcesarAyuda(s);
}
