#pragma once
#include <QList>
#include <QString>
#include <QtGlobal>

class clsDB;

// One named colour of the catalogue.
struct ColorCatalogo {
  QString idColor;  // red, green, blue: six hexadecimal digits
  QString Descripcion;
};

// The colour catalogue (table Colores). A colour's key never changes:
// saving a known colour only gives it the new name.
class AlmacenColores {
 public:
  explicit AlmacenColores(clsDB& db) : db_(db) {}

  // The key of a colour, "RRGGBB" in upper case.
  static QString Clave(quint8 r, quint8 g, quint8 b);
  // The key of a picker's colour value, whose bytes are red, green and blue
  // from the low end (0x0080FF is orange, FF8000).
  static QString ClaveDeValorColor(quint32 valor);
  // Each word capitalised.
  static QString NombreColor(const QString& texto);

  bool Leer(QList<ColorCatalogo>& colores);
  // Inserts the colour with its components, or renames it when the key is
  // known. False, nothing stored, for an empty name.
  bool Guardar(quint8 r, quint8 g, quint8 b, const QString& nombre);

 private:
  clsDB& db_;
};
