/*
 * Keeps the state of one tooth in an array of sections and turns it into an ordered list of paths
 * to paint. Changes go through methods that check the section number first, and setting a state
 * also drops the highlight. Dibujo reads the sections, the whole-piece flag and the highlight
 * together, so a caller asks for it again after a change.
 */
#include "EstadoDiente.h"

const QString EstadoDiente::kBlanco = QStringLiteral("#ffffff");
const QString EstadoDiente::kGris = QStringLiteral("#d3d3d3");
const QString EstadoDiente::kRojo = QStringLiteral("#ff0000");

namespace {
QString sinApostrofes(QString t) { return t.remove(QLatin1Char('\'')); }
}  // namespace

EstadoDiente::EstadoDiente() {
  // The paths are set here because Limpiar, called next, resets texts and colours but leaves paths
  // alone.
  for (int s = 0; s < PiezaDental::kSecciones; ++s) secciones_[static_cast<size_t>(s)].Trazo = PiezaDental::TrazoInicial(s);
  Limpiar();
}

bool EstadoDiente::EstablecerEstado(int seccion, const QString& estado, const QString& color, const QString& borde,
                                    const QString& trazo) {
  if (!PiezaDental::SeccionValida(seccion)) return false;
  // Clearing must come before the new state is stored, or it would wipe that state too. The faces
  // lose their states, so the whole-piece state stands alone.
  if (seccion == PiezaDental::Completa) {
    Limpiar();
    modoPieza_ = true;
  }
  SeccionPieza& s = secciones_[static_cast<size_t>(seccion)];
  s.Estado = estado;
  s.Color = color;
  if (!borde.isEmpty()) s.Borde = borde;
  if (!trazo.isEmpty()) s.Trazo = trazo;
  EstablecerSeleccion(-1);
  return true;
}

void EstadoDiente::Limpiar() {
  for (SeccionPieza& s : secciones_) {
    s.Estado.clear();
    s.Anotacion.clear();
    s.Color = kBlanco;
    s.Borde = kGris;
  }
  SeccionPieza& completa = secciones_[PiezaDental::Completa];
  // The whole piece is outlined with its Color, not its Borde, so the white default would make the
  // outline vanish on a white background.
  completa.Color = completa.Borde;
}

void EstadoDiente::Reiniciar() {
  Limpiar();
  modoPieza_ = false;
  secciones_[PiezaDental::Completa].Trazo = PiezaDental::TrazoInicial(PiezaDental::Completa);
  EstablecerSeleccion(-1);
}

bool EstadoDiente::EstablecerSeleccion(int cara) {
  // Anything that is not a face becomes -1, so asking for the whole piece clears the highlight.
  // Repeating the current value returns false.
  const int nueva = cara >= 0 && cara < PiezaDental::kCaras ? cara : -1;
  if (nueva == seleccion_) return false;
  seleccion_ = nueva;
  return true;
}

bool EstadoDiente::EstaMarcado(int seccion, bool* ok) const {
  const bool valida = PiezaDental::SeccionValida(seccion);
  if (ok) *ok = valida;
  return valida && !Seccion(seccion).Estado.isEmpty();
}

QString EstadoDiente::EstadoPieza(int seccion, bool* ok) const {
  const bool valida = PiezaDental::SeccionValida(seccion);
  if (ok) *ok = valida;
  return valida ? Seccion(seccion).Estado : QString();
}

QString EstadoDiente::ColorPieza(int seccion, bool* ok) const {
  const bool valida = PiezaDental::SeccionValida(seccion);
  if (ok) *ok = valida;
  return valida ? Seccion(seccion).Color : QString();
}

QString EstadoDiente::Anotacion(int seccion, bool* ok) const {
  const bool valida = PiezaDental::SeccionValida(seccion);
  if (ok) *ok = valida;
  return valida ? sinApostrofes(Seccion(seccion).Anotacion) : QString();
}

bool EstadoDiente::EstablecerAnotacion(int seccion, const QString& anotacion) {
  if (!PiezaDental::SeccionValida(seccion)) return false;
  // Trimming comes after the removal because apostrophes can hide outer spaces: "' dolor '"
  // becomes " dolor " and then "dolor".
  secciones_[static_cast<size_t>(seccion)].Anotacion = sinApostrofes(anotacion).trimmed();
  return true;
}

std::vector<EstadoDiente::Trazo> EstadoDiente::Dibujo() const {
  std::vector<Trazo> base, medio, arriba;
  const int ultima = modoPieza_ ? PiezaDental::Completa : PiezaDental::Centro;
  for (int i = 0; i <= ultima; ++i) {
    const SeccionPieza& s = Seccion(i);
    if (s.Trazo.isEmpty()) continue;
    // The highlight is tested first, so a selected face with a state border goes on top in red and
    // not into the middle layer.
    if (i == seleccion_) {
      arriba.push_back({i, 2.5, kRojo, s.Color, s.Trazo});
    } else if (i == PiezaDental::Completa) {
      medio.push_back({i, 3.0, s.Color, QString(), s.Trazo});
    } else if (!s.Borde.isEmpty() && s.Borde != kGris) {
      medio.push_back({i, 2.0, s.Borde, s.Color, s.Trazo});
    } else {
      base.push_back({i, 1.0, s.Borde, s.Color, s.Trazo});
    }
  }
  base.insert(base.end(), medio.begin(), medio.end());
  base.insert(base.end(), arriba.begin(), arriba.end());
  return base;
}
