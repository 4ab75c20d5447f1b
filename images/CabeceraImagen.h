#pragma once
#include <QByteArray>
#include <QSize>

// What the first bytes of a picture from outside say of it, read without
// decoding: which of the formats the store takes it is (PNG, JPEG, bitmap,
// GIF) and the size it claims. The decoder is then told the format, so the
// bytes never go from one reader to the next to be guessed at, and a
// picture that claims more than the store may hold is refused before any
// pixel is made.
class CabeceraImagen {
 public:
  enum class Estado {
    // None of the formats read here: the decoder decides by itself.
    Desconocida,
    // It starts as one of them, but the header is cut short, out of order
    // or claims an empty or impossible size: no decoder can make it a
    // picture.
    Invalida,
    Valida,
  };
  enum class Formato { Ninguno, PNG, JPEG, BMP, GIF };

  Estado estado = Estado::Desconocida;
  Formato formato = Formato::Ninguno;
  // The size the header claims (for a GIF, its logical screen, which may
  // say 0 x 0 and leave it to the first frame).
  QSize tamano;

  static CabeceraImagen Leer(const QByteArray& bytes);
  // The format's name as the decoders know it ("png", ...); empty for none.
  static QByteArray NombreFormato(Formato formato);
  // Whether a picture of that size fits in limiteMB once decoded. The store
  // scales and encodes in 32-bit pixels, so four bytes a pixel are counted
  // whatever the depth of the file.
  static bool CabeEnLimite(QSize tamano, int limiteMB);
};
