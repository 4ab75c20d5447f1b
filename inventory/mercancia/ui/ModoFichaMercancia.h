#pragma once
#include <QtGlobal>

#include <optional>

// What a goods window is opened for: a goods entry (card 19), a goods exit
// (card 29) or, on the central web-exchange installation, an entry order
// for the points (card 89).
enum class ModoFichaMercancia {
  Entrada,
  Salida,
  OrdenWeb,
};

namespace FichasMercancia {
constexpr qint32 kFichaEntrada = 19;
constexpr qint32 kFichaSalida = 29;
constexpr qint32 kFichaOrdenWeb = 89;

// The mode a card number opens in; no value for another card.
inline std::optional<ModoFichaMercancia> ModoDeFicha(qint32 ficha) {
  switch (ficha) {
    case kFichaEntrada:
      return ModoFichaMercancia::Entrada;
    case kFichaSalida:
      return ModoFichaMercancia::Salida;
    case kFichaOrdenWeb:
      return ModoFichaMercancia::OrdenWeb;
    default:
      return std::nullopt;
  }
}

inline qint32 FichaDeModo(ModoFichaMercancia modo) {
  switch (modo) {
    case ModoFichaMercancia::Salida:
      return kFichaSalida;
    case ModoFichaMercancia::OrdenWeb:
      return kFichaOrdenWeb;
    case ModoFichaMercancia::Entrada:
    default:
      return kFichaEntrada;
  }
}
}  // namespace FichasMercancia
