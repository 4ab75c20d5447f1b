/*
 * Turns a clip art number into a picture of one of three sizes and sets it on an object through
 * Qt's property system, so callers need not know the object's class. A number splits into a base,
 * which is the key into the table, and a remainder, which gives the side. Choosing a clip art is
 * left to a registered function, kept in one slot shared by the whole program.
 */
#include "clsClipArtBotones.h"

#include <QByteArray>
#include <QIcon>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QVariant>

namespace {
// The slot is a local static, so it is ready even when a registration runs during another file's
// static initialization.
clsClipArtBotones::Selector& selector() {
  static clsClipArtBotones::Selector s = nullptr;
  return s;
}

bool tiene(const QObject* o, const char* propiedad) { return o->metaObject()->indexOfProperty(propiedad) >= 0; }

// The property that holds the object's picture, and whether it takes an icon.
struct Destino {
  const char* nombre = nullptr;
  bool icono = false;
};

// The order matters: a button has both "icon" and "windowIcon", and its own icon must win. An
// empty Destino means that no property fits.
Destino destinoDe(const QObject* o, bool esIcono) {
  if (esIcono) {
    if (tiene(o, "icon")) return {"icon", true};
    if (tiene(o, "windowIcon")) return {"windowIcon", true};
    return {};
  }
  if (tiene(o, "pixmap")) return {"pixmap", false};
  if (tiene(o, "icon")) return {"icon", true};
  return {};
}
}  // namespace

const TablaImagenes& clsClipArtBotones::Tabla() {
  static const TablaImagenes tabla(QStringLiteral(":/zel_clipart/clipart.tsv"));
  return tabla;
}

int clsClipArtBotones::Lado(int id) {
  // Base(55) is 271, so 273 is the last number accepted.
  if (id < 1 || id > Base(kGuardadas) + eTClp96x96) return 0;
  switch ((id - 1) % 5) {
    case eTClp48x48: return 48;
    case eTClp64x64: return 64;
    case eTClp96x96: return 96;
    default: return 0;
  }
}

QImage clsClipArtBotones::Imagen(int id) {
  const int lado = Lado(id);
  if (lado == 0) return {};
  // The three sizes share one table entry: for 8, (8 - 1) % 5 is 2, so the base is 6 and the side
  // 96.
  const int base = id - (id - 1) % 5;
  if (!Tabla().contiene(base)) return {};
  TablaImagenes::Entrada e = Tabla().entrada(base);
  e.tamano = QSize(lado, lado);
  return TablaImagenes::componer(e, TablaImagenes::Forma::Alfa);
}

bool clsClipArtBotones::CargarImagenTransparente(int, QObject*, QColor, eTamanoClipArt, bool) { return false; }

bool clsClipArtBotones::CargarImagenSimple(int ID, QObject* PB, eTamanoClipArt Tamano, bool EsIcono) {
  if (!PB) return false;
  const QImage img = Imagen(ID + Tamano);
  const Destino d = destinoDe(PB, EsIcono);
  if (img.isNull() || !d.nombre) {
    // The picture goes away rather than showing the previous button's.
    const Destino limpiar = destinoDe(PB, false);
    if (limpiar.nombre) PB->setProperty(limpiar.nombre, limpiar.icono ? QVariant(QIcon()) : QVariant(QPixmap()));
    return false;
  }
  const QPixmap px = QPixmap::fromImage(img);
  if (!d.icono) return PB->setProperty(d.nombre, px);
  if (!PB->setProperty(d.nombre, QIcon(px))) return false;
  // A button shows its icon at the picture's own size.
  if (qstrcmp(d.nombre, "icon") == 0 && tiene(PB, "iconSize")) PB->setProperty("iconSize", img.size());
  return true;
}

// Answers 0 while no picker is registered.
int clsClipArtBotones::SeleccionarImagen() { return selector() ? selector()() : 0; }

void clsClipArtBotones::RegistrarSelector(Selector s) { selector() = s; }
