#pragma once
#include <QByteArray>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QString>

#include <memory>

#include "recursos/TablaImagenes.h"

class QTemporaryDir;

// The program's numbered icons. One table (recursos/iconos.tsv) names the
// Breeze icon of every number; the gallery hands out the icon set at the
// screen's scale and writes the numbered picture files into a folder of its
// own, which goes away with the object.
class clsDrawableGaleria {
 public:
  enum TamanoBaseIcono { TamanoBaseIcono16 = 0, TamanoBaseIcono32 = 1 };

  clsDrawableGaleria();
  ~clsDrawableGaleria();
  clsDrawableGaleria(const clsDrawableGaleria&) = delete;
  clsDrawableGaleria& operator=(const clsDrawableGaleria&) = delete;

  // The PNG bytes of picture file `Numero`, drawn at its listed size; empty
  // when the number is not a picture file.
  QByteArray CargarRecursoDrawable(int Numero) const;
  // The path of a file holding picture `id`, written once per gallery; empty
  // when it cannot be had (not a picture file, no folder, a write error), and
  // then a later call tries again.
  QString RutaArchivoPNG(int id);

  // The screen's scale in percent (100 at 96 dots per inch); 0 without a
  // screen. Qt's logical dots: a high-density screen's pixel ratio scales
  // the pictures on top of it.
  int FactorDPIActual() const;
  // An icon's logical width for a base size at the current scale.
  int AnchoImagen(TamanoBaseIcono Tamano) const;

  // Every icon of the set, each with all its sizes, into `iconos`.
  void AgregarIconos(QHash<int, QIcon>& iconos) const;
  // Icon `Puntero` of the set at the width AnchoImagen gives; null when the
  // number is not in the set.
  QIcon ObtenerIcono(int Puntero, TamanoBaseIcono Tamano = TamanoBaseIcono32) const;

  // The rules of the scale, apart from the screen.
  // 1440 / twips per pixel gives the dots per inch, / 96 * 100 the percent,
  // each rounded half to even; 0 for no sensible measure.
  static int FactorDesdeTwips(double twipsPorPixel);
  // The width of a base size at a scale; the base itself for no scale.
  static int AnchoPara(int factor, TamanoBaseIcono Tamano);

  // The one table of numbered icons (the ribbon reads it too).
  static const TablaImagenes& Tabla();
  // The numbers of the icon set and of the picture files.
  static const QList<int>& IdsIconos();
  static const QList<int>& IdsArchivos();
  // The sizes each icon of the set is drawn in.
  static const QList<int>& TamanosIcono();

  // The gallery's folder; empty when it could not be made.
  QString Carpeta() const;

 private:
  std::unique_ptr<QTemporaryDir> carpeta_;
  QHash<int, QString> escritos_;
};
